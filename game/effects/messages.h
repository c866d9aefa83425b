#pragma once

#include "engine/core/color.h"
#include "game/core/objects/pool_item.h"

class Label;

/// Base of the messages that are popped, filled and started, and return to the pool by themselves,
/// on game time.
class MessageEffectBase : public KQObjectPoolItemBase {
public:
    // Set by the template.
    Ref<Label> _text;

    const std::string& Message() const;
    void SetMessage(std::string_view message);
    float FontSize() const;
    /// A negative size is ignored.
    void SetFontSize(float size);
    Color TextColor() const;
    void SetTextColor(Color color);

protected:
    void _ResetText(float fontSize);
};

/// Says why something was refused, or what was obtained. The hub's UtilShow... functions show it.
class KQPfUIEffectInformMessage : public MessageEffectBase {
public:
    static constexpr float DefaultFontSize = 56;
    /// Seconds that it holds still, and then seconds and units of its rise.
    static constexpr float kShowingDuration = 1;
    static constexpr float kMoveUpDuration = 1.5f;
    static constexpr float kMoveUpOffset = 256;

    // Set by the template.
    Ref<Node> _posFrom;
    Ref<Node> _imageFrame;  ///< Its rectangle is fitted around the text.
    Vec2 _padding{0, 0};
    float _maxTextWidth = 1300;

    /// Seconds, at least 0.01.
    float ShowingDuration() const { return _showingDuration; }
    void SetShowingDuration(float seconds) { _showingDuration = std::max(seconds, 0.01f); }
    float MoveUpDuration() const { return _moveUpDuration; }
    void SetMoveUpDuration(float seconds) { _moveUpDuration = std::max(seconds, 0.01f); }
    float MoveUpOffset() const { return _moveUpOffset; }
    void SetMoveUpOffset(float offset) { _moveUpOffset = offset; }

    /// A message within half a second of the last is dropped. The delay is not used.
    void StartEffect(float delay);
    void StopEffect();

    void CleanupObjectPool() override;

protected:
    void OnCreate() override;

private:
    Routine _CoroutineShow();
    void _FitFrame();

    float _showingDuration = kShowingDuration;
    float _moveUpDuration = kMoveUpDuration;
    float _moveUpOffset = kMoveUpOffset;
};

/// Large words that rise and fade.
class KQPfUIEffectToastMessage : public MessageEffectBase {
public:
    static constexpr float DefaultFontSize = 128;

    // Every pop resets these two.
    float TextShowingTime = 0;
    Vec3 TextMoveOffset{0};

    void SetPositionInWorld(Vec3 posInWorld);
    /// Pixels from the centre of the screen.
    void SetPositionInScreen(Vec3 posInScreen);
    /// Canvas units from the centre.
    void SetPositionInUGUI(Vec3 posInUGUI);
    void SetPositionToCenter() { SetPositionInScreen({}); }

    void StartEffect(float delay);
    void StopEffect();

    void InitializeObjectPool() override;

private:
    Routine _CoroutineShow(float delay);
};
