/*
 * Moves three tutorial hands: one drags between two objects in the world, one swipes along a list
 * of strokes and one runs along a path of nodes. Each adds up time in its update and turns it into
 * a position. The first is a state machine whose stage changes all go through _Enter, which also
 * restarts the clock. The second counts strokes and rounds in unscaled time. The third measures
 * its path once, in _MyAwake, and later looks points up by distance.
 */
#include "game/ui/tutorial/gesture_hands.h"

#include "engine/platform/input.h"
#include "engine/platform/platform.h"
#include "game/core/my_helper.h"

namespace {
constexpr float kRestAtDrop = 0.25f;
}

void KQPfUITutorialDragAndDrop::StartTutorial(IDragPosition* from, IDragPosition* to,
                                              float delayTime) {
    if (IsStarted() || !Wired(_pivotMove))
        return;
    partFrom = from;
    partTo = to;
    _delayTime = delayTime;
    _Enter(KQDragAndDropStage::Delay);
}

void KQPfUITutorialDragAndDrop::StopTutorial() {
    if (!IsStarted())
        return;
    // The parts and the stage are cleared before the callback runs, so a callback that starts the
    // tutorial again is not ignored, and its new parts are not wiped.
    partFrom = partTo = nullptr;
    _Enter(KQDragAndDropStage::None);
    _onTutorialStop();
}

void KQPfUITutorialDragAndDrop::SetPositionInWorld(Vec3 posInWorld) {
    _pivotMove->SetPosition(MyHelper::WorldToOverlayPoint(posInWorld));
}

void KQPfUITutorialDragAndDrop::CleanupObjectPool() {
    // Stopping comes first so that the callback still hears of this stop; only then is it dropped,
    // to keep it from the next user.
    StopTutorial();
    _onTutorialStop = nullptr;
}

void KQPfUITutorialDragAndDrop::OnUpdate() {
    using enum KQDragAndDropStage;
    if (!IsStarted())
        return;
    // This relies on the order of the enum: Move, FinalStage and BreakTimeForNext react to a
    // finger, while the first Delay does not.
    const bool touched = _autoDestroyOnTouch && _stage >= Move && !GetInput().Touches().empty();
    if (touched || !partFrom || !partTo)
        return StopTutorial();

    _elapsed += Time::Delta();
    if (_stage == Move) {
        // Both ends are read again in each update, so the hand keeps up with objects that move.
        SetPositionInWorld(Lerp(partFrom->GetCenterPosition(), partTo->GetCenterPosition(),
                                InverseLerp(0, _moveDuration, _elapsed)));
        if (_elapsed >= _moveDuration)
            _Enter(FinalStage);
    } else if (_stage == FinalStage) {
        if (_elapsed >= kRestAtDrop)
            _Enter(BreakTimeForNext);
    } else if (_elapsed >= (_stage == Delay ? _delayTime : _breakTimeForNextIteration)) {
        SetPositionInWorld(partFrom->GetCenterPosition());
        _Enter(Move);
    }
}

void KQPfUITutorialDragAndDrop::_Enter(KQDragAndDropStage stage) {
    using enum KQDragAndDropStage;
    _stage = stage;
    _elapsed = 0;
    _pivotMove->SetActive(stage == Move || stage == FinalStage);
}

void KQPfUITutorialMoveHandMultiplePoint::_MyUpdate() {
    if (!_moveRoot || _movement.empty() || _iterated >= _iterationCount)
        return;
    if (_remainedTimeForNextIteration > 0) {
        _remainedTimeForNextIteration -= Time::UnscaledDelta();
        return;
    }
    _elapsedTimeForEachMovement += Time::UnscaledDelta();
    const HandMovement& stroke = _movement[_currentMovementIndex];
    const float progress = InverseLerp(0, _durationForEachMovement, _elapsedTimeForEachMovement);
    const Vec2 screen = GetPlatform().ScreenSize();
    _moveRoot->SetPosition({Lerp(stroke.from, stroke.to, progress) * screen, 0});

    const float period = _durationForEachMovement + _pauseTimeBetwwnEachMovement;
    // A period is a stroke and the pause after it. With 1 and 0.2 seconds, an elapsed time of 1.25
    // moves on and carries 0.05 into the next stroke, so the rhythm does not drift with the frame
    // rate.
    if (_elapsedTimeForEachMovement > period) {
        _elapsedTimeForEachMovement -= period;
        _GoToNextMovement();
    }
}

void KQPfUITutorialMoveHandMultiplePoint::_GoToNextMovement() {
    if (++_currentMovementIndex < _movement.size())
        return;
    _currentMovementIndex = 0;
    _remainedTimeForNextIteration = _pauseTimeBetweenIteration;
    // A round ends when the index wraps: with two strokes and three rounds, the sixth call hides
    // the hand.
    if (++_iterated >= _iterationCount)
        GetNode().SetActive(false);
}

void PfUITutorialMoveJoystick::SetDurationOneway(float seconds) {
    if (seconds > 0)
        _durationOneway = seconds;
}

void PfUITutorialMoveJoystick::SetTotalDuration(float seconds) {
    if (seconds > 0)
        _totalDuration = seconds;
}

void PfUITutorialMoveJoystick::StartTutorial(float delayTime) {
    KQTutorialBase::StartTutorial(delayTime);
    _handRoot->SetPosition({});
}

void PfUITutorialMoveJoystick::_MyAwake() {
    if (!Wired(_handRoot) || !Wired(_pathRoot))
        return;
    for (const Node* point : _pathRoot->Children()) {
        const Vec2 position = point->Position();
        // Each entry is the length from the first node up to that one: nodes at (0, 0), (30, 0)
        // and (30, 40) give 0, 30 and 70. The distance is taken before the push, while back() is
        // still the previous node.
        _totalLength += _nodes.empty() ? 0 : Distance(_nodes.back(), position);
        _nodes.push_back(position);
        _accumulatedLength.push_back(_totalLength);
    }
}

void PfUITutorialMoveJoystick::_MyUpdate() {
    if (_totalDuration > 0)
        _elapsed += Time::Delta();
    // Without a total duration the clock stays at 0, so time cannot end the hint and only a press
    // can.
    const bool timeIsUp = _totalDuration > 0 && _elapsed > _totalDuration;
    if (timeIsUp || (DestroyOnMouseTouch() && GetInput().PressBegan())) {
        OnTutorialFinished();
        return DestroySelf();
    }
    // Each run starts over from the first node instead of turning back: at 2 seconds one way, 3
    // seconds give 0.5 as the input of the curve.
    const float progress = _curvePattern.Evaluate(Repeat(_elapsed / _durationOneway, 1));
    _handRoot->SetPosition({_PointAt(progress * _totalLength), 0});
}

// Takes the first segment that ends beyond the distance: with lengths of 0, 30 and 70, a distance
// of 50 is halfway between the second node and the third. For distances from 0 up, the strict
// comparison passes over segments without length, which could not be interpolated. At or past the
// end it gives the last node, and for an empty path the zero point.
Vec2 PfUITutorialMoveJoystick::_PointAt(float distance) const {
    for (size_t i = 1; i < _nodes.size(); ++i)
        if (distance < _accumulatedLength[i])
            return Lerp(_nodes[i - 1], _nodes[i],
                        InverseLerp(_accumulatedLength[i - 1], _accumulatedLength[i], distance));
    return _nodes.empty() ? Vec2{0} : _nodes.back();
}
