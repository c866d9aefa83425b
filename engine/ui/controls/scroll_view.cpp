/*
 * Moves the content by a single offset along one axis. A glide drives that offset while there is
 * one; otherwise a held finger does, and without a finger the content coasts and springs back. A
 * press or a new ScrollTo cancels both glide and momentum. Drags and momentum may pass an end,
 * whereas ScrollTo clamps its target.
 */
#include "engine/ui/controls/scroll_view.h"

#include "engine/ui/canvas.h"

namespace {

constexpr float kStretch = 0.35f;  // The share of a drag past an end that the content follows.
constexpr float kRestingSpeed = 8;
constexpr float kWheelStep = 140;
constexpr float kWheelDuration = 0.12f;

// Rates of exponential decay, per second.
constexpr float kFriction = 3;
constexpr float kFrictionPastEnd = 30;
constexpr float kSpring = 14;
constexpr float kVelocitySmoothing = 20;

// The share that remains after `seconds`. Shares of successive frames multiply, so the decay does
// not depend on the frame rate.
float Decay(float rate, float seconds) { return std::exp(-rate * seconds); }

}  // namespace

void ScrollView::OnAttach() {
    Control::OnAttach();
    GetNode().Add<RectMask>();
    const Placement fromTop{anchor::kTopLeft, anchor::kTopRight, anchor::kTop};
    const Placement fromLeft{anchor::kBottomLeft, anchor::kTopLeft, anchor::kLeft};
    _content = AddRect(GetNode(), "Content", _axis == Axis::Vertical ? fromTop : fromLeft);
}

void ScrollView::OnDisable() {
    _grabbedAt.reset();
    _velocity = 0;
}

float ScrollView::MaxOffset() const {
    return std::max(_content->Size()[IndexOf(_axis)] - ViewLength(), 0.0f);
}

void ScrollView::ScrollTo(float offset, float duration) {
    _velocity = 0;
    _glide.reset();
    offset -= _Overshoot(offset);
    if (duration > 0)
        _glide = {offset, duration};
    else
        _SetOffset(offset);
}

void ScrollView::Arrange() {
    if (_thumb)
        _PlaceThumb();
}

void ScrollView::OnPointerDown(const Touch& touch) {
    _velocity = 0;
    _glide.reset();
    // Undoes the damping of OnPointerHeld, so that a press past an end causes no jump: content 35
    // units past it counts as a drag of 100, which is damped to 35 again.
    _grabbedAt = _offset + _Overshoot(_offset) * (1 / kStretch - 1) - _FingerTravel(touch);
}

void ScrollView::OnPointerHeld(const Touch& touch) {
    if (!_grabbedAt || MaxOffset() <= 0)
        return;
    const float wanted = *_grabbedAt + _FingerTravel(touch);
    const float offset = wanted - _Overshoot(wanted) * (1 - kStretch);
    // Must run before the offset is replaced, as it measures the change. At 60 frames per second
    // about 72% of the old velocity stays, which evens out jerky fingers.
    if (const float step = Time::UnscaledDelta(); step > 0)
        _velocity = Lerp((offset - _offset) / step, _velocity, Decay(kVelocitySmoothing, step));
    _SetOffset(offset);
}

bool ScrollView::TakesDrag(Vec2 travel) const {
    const int along = IndexOf(_axis);
    // Declining a crosswise drag, or any drag when nothing can scroll, leaves the finger to a
    // control further up.
    return MaxOffset() > 0 && std::abs(travel[along]) >= std::abs(travel[1 - along]);
}

bool ScrollView::OnWheel(float notches) {
    // Counting from a pending target lets quick notches add up: two of -1 during one glide move
    // the target by 280.
    ScrollTo((_glide ? _glide->target : _offset) - notches * kWheelStep, kWheelDuration);
    return MaxOffset() > 0;
}

void ScrollView::OnUpdate() {
    const float step = Time::UnscaledDelta();
    if (_glide) {
        // Dividing by the time left keeps the speed constant: with 0.12 s left, a step of 0.03
        // covers a quarter, and the next a third of the rest. The divisor is above 0, because a
        // glide that has run out is reset.
        _SetOffset(Lerp(_offset, _glide->target, step / _glide->secondsLeft));
        _glide->secondsLeft -= step;
        if (_glide->secondsLeft <= 0)
            _glide.reset();
    } else if (!_grabbedAt) {
        _Coast(step);
    }
}

void ScrollView::_Coast(float step) {
    const float overshoot = _Overshoot(_offset);
    _velocity *= Decay(overshoot == 0 ? kFriction : kFrictionPastEnd, step);
    if (std::abs(_velocity) < kRestingSpeed)
        _velocity = 0;
    const float left = std::abs(overshoot) < 0.5f ? 0 : overshoot * Decay(kSpring, step);
    // `_offset - overshoot` is the end itself, or the offset when within the ends. At 60 frames
    // per second about 79% of an overshoot is left after each frame, and below half a unit it is
    // dropped.
    _SetOffset(_offset - overshoot + left + _velocity * step);
}

float ScrollView::_FingerTravel(const Touch& touch) const {
    const Vec2 point = GetRect().ScreenToLocal(touch.position).value_or(Vec2{0});
    // Signed so that a finger moving up, or to the left, increases the offset.
    return _axis == Axis::Vertical ? point.y : -point.x;
}

void ScrollView::_SetOffset(float offset) {
    _offset = offset;
    _content->SetAnchoredPosition(_axis == Axis::Vertical ? Vec2{0, offset} : Vec2{-offset, 0});
}

void ScrollView::_PlaceThumb() {
    _thumb->GetNode().SetActive(MaxOffset() > 0);
    const float length = MaxOffset() + ViewLength();
    const float from = InverseLerp(0, length, _offset);
    const float to = InverseLerp(0, length, _offset + ViewLength());
    // Vertical anchors count from the bottom, hence the flip: content of 1000 in a view of 250 at
    // offset 500 gives 0.5 to 0.75, so anchors 0.25 to 0.5.
    if (_axis == Axis::Vertical)
        _thumb->SetAnchors({0, 1 - to}, {1, 1 - from});
    else
        _thumb->SetAnchors({from, 0}, {to, 1});
}
