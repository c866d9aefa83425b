/*
 * Turns a held finger into a direction no longer than 1 and moves the handle to match. Arrange
 * also gives the platform the ring's centre and radius as its stick, as long as a raycast at the
 * centre hits this joystick; disabling zeroes the direction and withdraws the stick.
 */
#include "engine/ui/controls/joystick.h"

#include "engine/platform/platform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"

namespace {
constexpr float kDeadZone = 0.05f;
constexpr float kHandleTravel = 0.6f;  // Of the ring's radius, so that the handle stays in it.
}  // namespace

void Joystick::OnCreate() {
    if (!Wired(_ring) || !Wired(_handle))
        SetEnabled(false);
    _Show(false);
}

void Joystick::OnDisable() {
    _Push({0, 0});
    _Show(false);
    GetPlatform().stick.reset();
}

void Joystick::Arrange() {
    // Under a dialog, a key would press whatever lies over the stick.
    const Vec2 center = _ring->WorldCenter();
    const Node* hit = GetUi().Raycast(center);
    if (hit && hit->IsInside(GetNode()))
        GetPlatform().stick = {center, _Radius() * _ring->GetNode().WorldScale().x};
    else
        GetPlatform().stick.reset();
}

void Joystick::OnPointerHeld(const Touch& touch) {
    const auto point = _ring->ScreenToLocal(touch.position);
    if (!point || _Radius() <= 0)
        return;
    const Vec2 push = (*point - _ring->LocalRect().Center()) / _Radius();
    // A push of length 0.03 counts as none, one of 0.5 stays as it is, and one of 2 is cut to 1.
    _Push(Length(push) < kDeadZone ? Vec2{0} : push / std::max(Length(push), 1.0f));
}

void Joystick::_Show(bool held) {
    if (_look)
        _look->SetAlpha(held ? 1 : _idleAlpha);
}

void Joystick::_Push(Vec2 direction) {
    _direction = direction;
    if (_ring && _handle)
        _handle->SetAnchoredPosition(direction * _Radius() * kHandleTravel);
}
