#pragma once

#include "engine/core/ordered.h"
#include "game/catalog/level_types.h"
#include "game/ui/kit/optional_parts.h"

/// One step of a KQPfUILevelProgress.
class KQPfUILevelProgressItem : public SceneObjectProperty {
public:
    // Set by the template.
    Ref<Image> _imageProgressButtonNormal;   ///< Shown once it is passed.
    Ref<Image> _imageProgressButtonDisable;  ///< Shown until then.
    Ref<Image> _imageIcon;

    void SetStatusPassed() { SetPassed(true); }
    void SetStatusNotPassed() { SetPassed(false); }
    void SetPassed(bool passed);
    void ShowIcon(bool show);
    void SetIcon(SpritePtr sprite) { SetSprite(_imageIcon, std::move(sprite)); }
};

/// A row of steps between a first and a last one that have icons.
class KQPfUILevelProgress : public Component {
public:
    // Set by the template.
    std::vector<Ref<KQPfUILevelProgressItem>> _levelProgressItems;
    Ref<KQPfUILevelProgressItem> _levelProgressBegin;
    Ref<KQPfUILevelProgressItem> _levelProgressEnd;

    void Reset();
    void ShowProgress(bool show) { GetNode().SetActive(show); }
    /// Both counts take in the first and the last step.
    void SetProgressCount(int count);
    void SetPassedCount(int count);
    void SetIconForBegin(SpritePtr sprite) { _levelProgressBegin->SetIcon(std::move(sprite)); }
    void SetIconForEnd(SpritePtr sprite) { _levelProgressEnd->SetIcon(std::move(sprite)); }

protected:
    void OnCreate() override;
};

/// One level of a KQPfUILevelProgress2.
class KQPfUILevelProgress2Item : public SceneObjectProperty {
public:
    // Set by the template.
    Ref<Node> _imageNormal;
    Ref<Node> _imageActivated;
    Ref<Node> _frameBorderLight;
    Ref<Node> _frameHard;
    Ref<Node> _frameVeryHard;
    Ref<Label> _textLevel;
    bool _activated = false;

    void SetActivated(bool activated);
    /// Only the two hard ones have a frame.
    void SetDifficulty(KQLevelDifficulty difficulty);
    void SetLevelNumber(int level) { SetText(_textLevel, std::to_string(level)); }

protected:
    void OnCreate() override;
};

/// A row of numbered levels.
class KQPfUILevelProgress2 : public Component {
public:
    // Set by the template.
    std::vector<Ref<KQPfUILevelProgress2Item>> _levelProgressItems;

    int GetProgressCount() const { return int(_levelProgressItems.size()); }
    /// The first item gets `currentLevel`; the difficulties are by level number.
    void SetLevelNumber(int currentLevel, const OrderedMap<int, KQLevelDifficulty>& difficulties);
};
