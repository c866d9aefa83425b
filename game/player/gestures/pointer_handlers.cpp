/*
 * Turns polled touches into clicks, swipes, drags and axis values. KQInputHandlerBase picks the
 * touch to follow, and _Step translates its phase into calls to _OnMoveStart, _OnMoving,
 * _OnMoveEnd and _OnTap, which the swipe and drag handlers override. KQInputHandlerClick and
 * KQColliderTouchDetector instead look at the first touch themselves and cast a ray through the
 * camera. Lengths are mostly taken relative to the screen width, so that a gesture means the same
 * at any resolution.
 */
#include "game/player/gestures/pointer_handlers.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/platform/input.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "game/core/my_helper.h"

namespace {

float ScreenWidth() { return float(GetPlatform().ScreenSize().x); }

const Touch* OldestTouch() {
    const auto touches = GetInput().Touches();
    return touches.empty() ? nullptr : &touches.front();
}

bool BeginsOffTheUi(const Touch& touch) {
    return touch.phase == TouchPhase::Began &&
           !MyHelper::PointOverGuiExclude(touch.position, TagName::TagAcceptInputOnGUI);
}

Collider* ColliderAt(Vec2 point) {
    const Camera* camera = MyHelper::GetCamera();
    const auto hit = camera ? Physics::Raycast(camera->ScreenPointToRay(point)) : std::nullopt;
    return hit ? &*hit->collider : nullptr;
}

}  // namespace

float KQInputHandlerBase::_MoveScreenDeltaToWorldDelta(float screenDelta) const {
    // With a speed of 10, half the screen's width gives 5.
    return screenDelta / ScreenWidth() * _inputSpeed;
}

void KQInputHandlerBase::OnUpdate() {
    const Touch* touch = _FollowedTouch();
    // Without tracking, a frame with no touch is still passed on, so that handlers can let their
    // values fall back; with tracking it is skipped.
    if (touch || !_trackTouch)
        _Step(touch);
    _MyUpdate();
}

const Touch* KQInputHandlerBase::_FollowedTouch() {
    if (!_trackTouch)
        return OldestTouch();
    const Touch* touch = _trackedFinger ? GetInput().FindTouch(*_trackedFinger) : nullptr;
    if (!touch) {
        const auto touches = GetInput().Touches();
        // Only a touch that begins now, off the UI, can be taken up. A finger that was already
        // down when the followed one vanished is not adopted.
        const auto fresh = std::ranges::find_if(touches, BeginsOffTheUi);
        touch = fresh != touches.end() ? &*fresh : nullptr;
    }
    // The ending touch is still returned once, so its release gets handled, but it is forgotten
    // for the next frame.
    _trackedFinger = touch && !touch->IsOver() ? std::optional(touch->finger) : std::nullopt;
    return touch;
}

void KQInputHandlerBase::_Step(const Touch* touch) {
    const float deltaTime = Time::Delta();
    _elapsedTimeFromTouch += deltaTime;
    if (!touch) {
        _OnMoving({.deltaTime = deltaTime});
    } else if (BeginsOffTheUi(*touch)) {
        _elapsedTimeFromTouch = 0;
        _touched = true;
        _OnMoveStart(touch->position);
        // Follows _OnMoveStart, so handlers have their start position before the first motion
        // arrives.
        _OnMoving({.position = touch->position});
    } else if (touch->IsOver()) {
        _OnMoving({.deltaTime = deltaTime, .position = touch->position});
        _touched = false;
        _OnMoveEnd(touch->position);
        if (_elapsedTimeFromTouch <= _maxTimeForTap)
            _OnTap(touch->position);
    } else if (_touched && touch->phase != TouchPhase::Began) {
        _OnMoving({deltaTime, true, touch->position, touch->delta});
    }
}

void KQInputHandlerClick::_MyUpdate() {
    const Touch* touch = OldestTouch();
    if (!touch || (touch->phase != TouchPhase::Began && !touch->IsOver()))
        return;
    Collider* collider = ColliderAt(touch->position);
    const bool qualifies = collider && (!_checkCollider || collider == _checkCollider);
    // Cleared on every press and release, whether or not it hit. A press beside the collider
    // therefore wipes an older time, and the release that follows it cannot count as a click.
    const std::optional<double> pressed = std::exchange(_touchTimeForClick, std::nullopt);
    if (!qualifies)
        return;
    if (!touch->IsOver())
        _touchTimeForClick = Time::Now();
    else if (pressed && Time::Now() - *pressed <= _clickTimeThreshold)
        OnClicked(*collider);
}

void KQInputHandlerDragCollect::_OnMoving(const Motion& motion) {
    if (!motion.touched)
        return;
    OnMouseMoving(motion.position);
    const Collider* collider = ColliderAt(motion.position);
    // Reported again for each touched motion over the same object, so the listener has to cope
    // with repeats.
    if (collider && collider->GetNode().Tag() == _tagCollectingObject)
        OnObjectCollecting(collider->GetNode());
}

void KQInputHandlerSwipe::_OnMoveStart(Vec2 position) {
    _swipeBeginPosition = position;
    _elapsed = 0;
}

void KQInputHandlerSwipe::_OnMoving(const Motion& motion) {
    if (motion.touched)
        _elapsed += motion.deltaTime;
}

void KQInputHandlerSwipe::_OnMoveEnd(Vec2 position) {
    // Without a recorded start the release position stands in for it, which makes the stroke zero
    // and ends the call below.
    const Vec2 stroke = position - std::exchange(_swipeBeginPosition, {}).value_or(position);
    const bool tooSlow = _swipeAcceptableTime > 0 && _elapsed > _swipeAcceptableTime;
    // A time limit of 0 or less means no limit. The zero test matters when the minimum ratio is 0,
    // since a stroke of no length would otherwise come out as Down. The minimum is a share of the
    // width even for vertical strokes.
    if (tooSlow || stroke == Vec2{0} || glm::length(stroke) < _minSwipeRatio * ScreenWidth())
        return;
    using enum KQSwipeDirection;
    // The longer axis wins, and a tie counts as vertical: (120, -80) is Right, (80, -80) is Down.
    if (std::abs(stroke.x) > std::abs(stroke.y))
        OnSwipe(stroke.x > 0 ? Right : Left);
    else
        OnSwipe(stroke.y > 0 ? Up : Down);
}

void KQInputHandlerSwipeAllDirection::_OnMoving(const Motion& motion) {
    using enum KQSwipeType;
    OnMoving(motion.deltaTime, motion.touched, motion.position, motion.delta);
    // Accumulating goes on from the last value and holds it without a touch; the other modes start
    // each call from zero.
    Vec2 value = _swipeValueType == ValueFromTouchAccumulate ? _currentSwipeInput : Vec2{0};
    if (motion.touched) {
        const Vec2 pixels =
            _swipeValueType == ValueFromTouch ? motion.position - _mouseDownPosition : motion.delta;
        // With a sensitiveness of 1, a ratio of 0.25 and a width of 1000, 100 pixels give 0.4.
        value += pixels * _sensitiveness / (_maxSwipeRatio * ScreenWidth());
    }
    // The clamped value is what gets stored, so a long push past the limit builds up no surplus,
    // and turning back takes effect at once.
    _currentSwipeInput = glm::clamp(value, -1.0f, 1.0f);
    OnSwipe(motion.touched, _currentSwipeInput.x, _currentSwipeInput.y, motion.deltaTime);
}

void KQInputHandlerSwipeLeftRight::_OnMoveStart(Vec2 position) {
    // A press that lands on a collider sets no start, which leaves that touch to whatever was hit.
    if (!ColliderAt(position))
        _mouseDownPosition = position;
}

void KQInputHandlerSwipeLeftRight::_OnMoving(const Motion& motion) {
    // Sent even without a start position, but then reported as not touched; OnSwipe stays silent
    // in that case.
    OnMoving(motion.touched && _mouseDownPosition, motion.position, motion.delta.x);
    if (!_mouseDownPosition)
        return;
    const float fullSwipe = _maxSwipeRatio * ScreenWidth();
    float value = 0;
    if (_accumulatePosFromPrevious)
        value = _currentSwipeInput + _sensitivenessX * motion.delta.x / fullSwipe;
    else if (motion.touched)
        value = (motion.position.x - _mouseDownPosition->x) / fullSwipe;
    _currentSwipeInput = std::clamp(value, -1.0f, 1.0f);
    OnSwipe(motion.touched, _currentSwipeInput, motion.deltaTime);
}

void KQInputHandlerTouchMove::_OnMoving(const Motion& motion) {
    if (motion.touched)
        OnMoving(motion.deltaTime, motion.position);
}

void KQColliderTouchDetector::OnUpdate() {
    // Advances before the early returns, so a finger that slides off the collider and back is
    // still timed from its press. Unscaled time keeps the limit the same when game time is slowed.
    _clickElapsed += Time::UnscaledDelta();
    const Touch* touch = OldestTouch();
    if (!touch || !_touchCollider || MyHelper::PointOverGui(touch->position) ||
        ColliderAt(touch->position) != _touchCollider)
        return;
    if (touch->phase == TouchPhase::Began)
        _clickElapsed = 0;
    else if (touch->IsOver() && _clickElapsed <= _maxTimeForClick)
        OnColliderClicked(*this, *_touchCollider);
}
