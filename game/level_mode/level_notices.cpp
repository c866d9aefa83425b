/*
 * Runs the small notices of the level mode. The goal banner and the difficulty warning are pooled:
 * each ends itself, by its timing or by its button, and CleanupObjectPool resets what the
 * animation and the button changed. The unlock panel only records that its button was pressed and
 * leaves its removal to the owner. The move counter and the reward grid just refresh what they
 * show.
 */
#include "game/level_mode/level_notices.h"

#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "game/core/money.h"
#include "game/ui/kit/buttons/simple_button.h"
#include "game/ui/kit/layout/layouts.h"

namespace {
constexpr float kFlightTime = 0.5f;
constexpr float kStayTime = 1;
constexpr float kLingerTime = 0.1f;
constexpr float kPulseScale = 1.3f;
constexpr float kPulseTime = 0.15f;
}  // namespace

Routine KQPfUIGoal::RoutineShowTargetGoal(int level, int goal) {
    if (_flight || !Wired(_moveObject) || !Wired(_moveFrom) || !Wired(_moveTarget) ||
        !Wired(_moveTo))
        co_return;
    SetText(_textLevel, AfxGlobal::LevelNumberToLevelText(level));
    SetText(_textTargetGoal, std::to_string(goal));
    // The flight is a routine of its own, and its handle is what turns away a second call while
    // the banner shows.
    _flight = StartRoutine(_CoroutineFly());
    co_await _flight.Ended();
}

Routine KQPfUIGoal::_CoroutineFly() {
    tween::MoveLocal(*_moveObject, _moveTarget->LocalPosition(), kFlightTime)
        .From(_moveFrom->LocalPosition())
        .SetEase(Ease::OutBack);
    // The tween is not awaited, so the wait covers it: 0.5 s in and 1 s of rest. With the 0.6 s
    // below, the banner lasts 2.1 s.
    co_await Seconds(kFlightTime + kStayTime);
    tween::MoveLocal(*_moveObject, _moveTo->LocalPosition(), kFlightTime).SetEase(Ease::InBack);
    co_await Seconds(kFlightTime + kLingerTime);
    _ReturnToPool();
}

void KQPfUIGoal::CleanupObjectPool() {
    tween::Kill(_moveObject);
    if (_moveObject && _moveTo)
        _moveObject->SetPosition(_moveTo->Position());
}

void KQPfUIMoveCount::SetMoveCount(int currentCount, int totalCount) {
    // Never below zero: 12 moves of 10 show 0.
    SetText(_textRemainedMoveCount, std::to_string(std::max(0, totalCount - currentCount)));
}

void KQPfUIMoveCount::ShowMoveCountEffect() {
    if (!_textRemainedMoveCount)
        return;
    Node& count = _textRemainedMoveCount->GetNode();
    // Ends a pulse that still runs, so quick calls do not overlap; the new one starts from scale 1
    // again.
    tween::Kill(count);
    tween::Scale(count, Vec3{kPulseScale}, kPulseTime)
        .From(Vec3{1})
        .SetEase(Ease::InOutSine)
        .SetLoops(2, Loop::Yoyo);
}

void KQPfUILevelDifficultyInfo::OnCreate() {
    if (!Wired(_frameScale) || !Wired(_btnPlay))
        return;
    _btnPlay->OnClick(this, [this] {
        // Off before the callback runs, so a second press cannot call it again; CleanupObjectPool
        // turns it back on.
        _btnPlay->SetEnabled(false);
        _onExit.Take()();
        _ReturnToPool();
    });
}

void KQPfUILevelDifficultyInfo::StartLevelDifficultyInfo(KQDifficultyInfoLevelDifficulty difficulty,
                                                         Action onComplete) {
    if (!onComplete)
        return;
    // Stored before the test for a running notice, or a repeated call could not replace the
    // callback.
    _onExit = std::move(onComplete);
    if (std::exchange(_pending, true))
        return;
    SetActive(_rootHard, difficulty == KQDifficultyInfoLevelDifficulty::LevelHard);
    SetActive(_rootVeryHard, difficulty == KQDifficultyInfoLevelDifficulty::LevelVeryHard);
    tween::Scale(*_frameScale, Vec3{1}, _durationShow).From(Vec3{0});
}

void KQPfUILevelDifficultyInfo::CleanupObjectPool() {
    // Killed first, since a tween still running would overwrite the scale set next.
    tween::Kill(_frameScale);
    _frameScale->SetLocalScale(1);
    _btnPlay->SetEnabled(true);
    _onExit = nullptr;
    _pending = false;
}

void KQPfUIUnlockNewEquipment::OnCreate() {
    if (!Wired(_textEquipmentName) || !Wired(_iconEquipment) || !Wired(_btnExit))
        return;
    _btnExit->OnClick(this, [this] {
        _btnExit->SetEnabled(false);
        _exitButtonClicked = true;
    });
}

void KQPfUIRewardItems::SetRewards(std::span<const KQRewardDataInfo> rewards) {
    if (!rewards.empty() && _layoutGrid)
        _layoutGrid->RefreshLayout();
}
