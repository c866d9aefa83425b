/*
 * Remembers the finger and the collider of one press and compares them with what lies under the
 * finger when it lifts. A tap recognised elsewhere skips that comparison and goes straight to the
 * raycast.
 */
#include "game/player/input_handler_3d_click.h"

#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/core/my_helper.h"

namespace {

// In unscaled seconds, so a paused game does not stretch it; exactly 0.25 still counts.
constexpr float kThresholdForTouch = 0.25f;

Collider* ColliderUnder(Vec2 screenPoint) {
    const Camera* camera = MyHelper::GetCamera();
    if (!camera)
        return nullptr;
    const auto hit = Physics::Raycast(camera->ScreenPointToRay(screenPoint));
    return hit ? hit->collider.Get() : nullptr;
}

}  // namespace

void KQInputHandler3DClick::_OnTapped(Vec2 releasePosition) {
    if (Collider* collider = _clicksEnabled ? ColliderUnder(releasePosition) : nullptr)
        OnClickObject(collider);
}

void KQInputHandler3DClick::OnDisable() {
    TouchListener::OnDisable();
    _press.reset();
}

void KQInputHandler3DClick::_OnTouchFingerDown(const Touch& touch) {
    // A press on nothing is stored too, with a null collider, so a second finger cannot start a
    // click while the first is down.
    if (_clicksEnabled && !_press && !MyHelper::PointOverGui(touch.position))
        _press = Press{touch.finger, ColliderUnder(touch.position)};
}

void KQInputHandler3DClick::_OnTouchFingerUp(const Touch& touch) {
    // Any finger that is lifted ends the press.
    const auto press = std::exchange(_press, std::nullopt);
    // The press has been cleared by now, so switching clicks off in the middle of one leaves
    // nothing behind for the next.
    if (!_clicksEnabled || !press || press->finger != touch.finger || !press->collider)
        return;
    const bool isQuick = Time::UnscaledNow() - touch.startTime <= kThresholdForTouch;
    if (touch.phase == TouchPhase::Ended && isQuick &&
        ColliderUnder(touch.position) == press->collider)
        OnClickObject(press->collider);
}
