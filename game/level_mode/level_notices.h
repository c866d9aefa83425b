#pragma once

#include "game/core/objects/pool_item.h"
#include "game/level_mode/reward_data.h"
#include "game/ui/kit/optional_parts.h"

class KQPfUISimpleButton;
class KQUILayoutGrid;

/// Base of the level mode's pop-ups: they return to the pool by themselves, but whoever ends one
/// from outside destroys it.
class LevelPopupBase : public KQObjectPoolItemBase {
public:
    void DestroySelf(float = 0, float = 0) override { GetNode().Destroy(); }

protected:
    void _ReturnToPool() { KQObjectPoolItemBase::DestroySelf(); }
};

/// A banner that flies in with a level's goal, stays a second and flies out.
class KQPfUIGoal : public LevelPopupBase {
public:
    // Set by the template. The three marks are siblings of what moves.
    Ref<Node> _moveObject;
    Ref<Node> _moveFrom;
    Ref<Node> _moveTarget;
    Ref<Node> _moveTo;
    Ref<Label> _textLevel;
    Ref<Label> _textTargetGoal;

    /// Does nothing while it shows.
    Routine RoutineShowTargetGoal(int level, int goal);
    void CleanupObjectPool() override;

private:
    Routine _CoroutineFly();

    RoutineHandle _flight;
};

/// The moves that are left.
class KQPfUIMoveCount : public SceneObjectProperty {
public:
    // Set by the template.
    Ref<Label> _textTitle;
    Ref<Label> _textRemainedMoveCount;

    void SetMoveCount(int currentCount, int totalCount);
    void SetTitle(std::string_view title) { SetText(_textTitle, title); }
    void ShowMoveCountEffect();
};

/// Warns of a hard level before it starts.
class KQPfUILevelDifficultyInfo : public LevelPopupBase {
public:
    enum class KQDifficultyInfoLevelDifficulty : int32_t { LevelHard, LevelVeryHard };

    // Set by the template.
    Ref<Node> _frameScale;
    Ref<KQPfUISimpleButton> _btnPlay;
    Ref<Node> _rootHard;
    Ref<Node> _rootVeryHard;
    float _durationShow = 0.5f;

    /// Nothing without a callback; while it shows, only the callback is replaced.
    void StartLevelDifficultyInfo(KQDifficultyInfoLevelDifficulty difficulty, Action onComplete);
    void CleanupObjectPool() override;

protected:
    void OnCreate() override;

private:
    Action _onExit;
    bool _pending = false;
};

/// Shows a piece of equipment that has been unlocked; its owner fills it and removes it.
class KQPfUIUnlockNewEquipment : public Component {
public:
    // Set by the template.
    Ref<Label> _textEquipmentName;
    Ref<Image> _iconEquipment;
    Ref<KQPfUISimpleButton> _btnExit;

    bool WasExitClicked() const { return _exitButtonClicked; }

protected:
    void OnCreate() override;

private:
    bool _exitButtonClicked = false;
};

/// Lays out the reward pictures that its template holds.
class KQPfUIRewardItems : public Component {
public:
    // Set by the template.
    Ref<KQUILayoutGrid> _layoutGrid;

    void SetRewards(std::span<const KQRewardDataInfo> rewards);
};
