/*
 * Turns raw pointer events into presses, drags, swipes and taps. KQPointerInputManager polls the
 * touches each frame and emits signals; KQGestureController listens and keeps one KQActiveGesture
 * per input id from press to release. Each event adds a point to that gesture, and listeners are
 * handed a snapshot built from it.
 */
#include "game/player/gestures/gesture_controller.h"

#include "engine/platform/input.h"

namespace {

// Normalizing a zero vector would give NaN, so a negligible move counts as having no direction.
Vec2 DirectionOf(Vec2 move) { return glm::length(move) > 1e-5f ? glm::normalize(move) : Vec2{0}; }

}  // namespace

KQActiveGesture::KQActiveGesture(int inputId, Vec2 position, double time)
    : InputId(inputId),
      StartTime(time),
      EndTime(time),
      StartPosition(position),
      EndPosition(position) {}

void KQActiveGesture::SubmitPoint(Vec2 position, double time) {
    // Set before the early return, so that a pointer held still goes on ageing and can become too
    // slow for a tap or a swipe.
    EndTime = time;
    const Vec2 step = position - EndPosition;
    if (step == Vec2{0})
        return;
    PreviousPosition = std::exchange(EndPosition, position);
    TravelDistance += glm::length(step);
    _accumulatedNormalized += DirectionOf(step);
    // Samples still equals the number of steps here, which is why it is raised only afterwards.
    // The result is the mean step direction projected on the line from start to end. One step
    // right and an equal step up average to (0.5, 0.5), which gives about 0.71; a return to the
    // start gives 0.
    SwipeDirectionSameness =
        glm::dot(DirectionOf(position - StartPosition), _accumulatedNormalized / float(Samples));
    ++Samples;
}

// SwipeDirection reads this object's own positions, so they must stay declared before it. The
// speed is path length over time, not straight distance, and is 0 for a fresh press, whose
// duration is 0.
KQSwipeInput::KQSwipeInput(const KQActiveGesture& gesture)
    : InputId(gesture.InputId),
      StartPosition(gesture.StartPosition),
      PreviousPosition(gesture.PreviousPosition),
      EndPosition(gesture.EndPosition),
      SwipeDirection(DirectionOf(EndPosition - StartPosition)),
      SwipeVelocity(gesture.Duration() > 0 ? float(gesture.TravelDistance / gesture.Duration())
                                           : 0),
      TravelDistance(gesture.TravelDistance),
      SwipeDuration(gesture.Duration()),
      SwipeSameness(gesture.SwipeDirectionSameness) {}

KQTapInput::KQTapInput(const KQActiveGesture& gesture)
    : PressPosition(gesture.StartPosition),
      ReleasePosition(gesture.EndPosition),
      TapDuration(gesture.Duration()),
      TapDrift(gesture.TravelDistance),
      TimeStamp(gesture.EndTime) {}

namespace {

int InputIdOf(const Touch& touch) {
    switch (touch.pointer) {
    case PointerKind::Mouse: return KQInputHelpers::LeftMouseInputId;
    case PointerKind::Pen: return KQInputHelpers::PenInputId;
    default: return touch.finger;
    }
}

}  // namespace

bool KQPointerInputManager::_Uses(PointerKind pointer) const {
    switch (pointer) {
    case PointerKind::Mouse: return m_UseMouse;
    case PointerKind::Pen: return m_UsePen;
    default: return m_UseTouch;
    }
}

void KQPointerInputManager::OnUpdate() {
    for (const Touch& touch : GetInput().Touches()) {
        if (!_Uses(touch.pointer))
            continue;
        const KQPointerInput input{.Contact = !touch.IsOver(),
                                   .InputId = InputIdOf(touch),
                                   .Position = touch.position,
                                   .Pressure = touch.pressure};
        // Tested first, so a touch that has ended is reported only as released. A touch that rests
        // without moving emits nothing.
        if (touch.IsOver())
            Released.Emit(input, Time::UnscaledNow());
        else if (touch.phase == TouchPhase::Began)
            Pressed.Emit(input, Time::UnscaledNow());
        else if (touch.phase == TouchPhase::Moved)
            Dragged.Emit(input, Time::UnscaledNow());
    }
}

void KQGestureController::OnCreate() {
    if (!Wired(inputManager))
        return;
    inputManager->Pressed.Add(this, &KQGestureController::_OnPressed);
    inputManager->Dragged.Add(this, &KQGestureController::_OnDragged);
    inputManager->Released.Add(this, &KQGestureController::_OnReleased);
}

bool KQGestureController::_IsValidSwipe(const KQActiveGesture& gesture) const {
    // Distance is measured along the path, so the sameness test is what rejects scribbles. With
    // the default limits, a straight 20 pixels in 0.3 seconds passes, and the same stroke in 0.6
    // seconds does not.
    return gesture.TravelDistance >= minSwipeDistance && gesture.Duration() <= maxSwipeDuration &&
           gesture.SwipeDirectionSameness >= swipeDirectionSamenessThreshold;
}

void KQGestureController::_OnPressed(KQPointerInput input, double time) {
    const KQActiveGesture gesture(input.InputId, input.Position, time);
    // Replaces any gesture still stored under this id, so a press whose release was never heard
    // cannot leak into the new one.
    _activeGestures.insert_or_assign(input.InputId, gesture);
    OnPressed.Emit(KQSwipeInput(gesture));
}

void KQGestureController::_OnDragged(KQPointerInput input, double time) {
    const auto found = _activeGestures.find(input.InputId);
    if (found == _activeGestures.end())
        return;
    KQActiveGesture& gesture = found->second;
    gesture.SubmitPoint(input.Position, time);
    OnDrag.Emit(KQSwipeInput(gesture));
    if (_IsValidSwipe(gesture))
        OnPotentiallySwiped.Emit(KQSwipeInput(gesture));
}

void KQGestureController::_OnReleased(KQPointerInput input, double time) {
    // Taken out of the map before any signal goes out, so a listener finds the id free; the
    // extracted entry keeps the gesture alive until the end. A release without a known press is
    // ignored.
    const auto entry = _activeGestures.extract(input.InputId);
    if (!entry)
        return;
    KQActiveGesture& gesture = entry.mapped();
    gesture.SubmitPoint(input.Position, time);
    if (_IsValidSwipe(gesture))
        OnSwiped.Emit(KQSwipeInput(gesture));
    // Independent of the swipe test. The default limits exclude both at once, since a tap drifts
    // at most 10 pixels and a swipe needs 15, but other limits could let both fire.
    if (gesture.TravelDistance <= maxTapDrift && gesture.Duration() <= maxTapDuration)
        OnTapped.Emit(KQTapInput(gesture));
    OnReleased.Emit(KQSwipeInput(gesture));
}
