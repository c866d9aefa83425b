/*
 * Follows one finger from press to release and decides what it means. The press looks up what lies
 * under it, moves turn the view and may give up a hold, OnUpdate times the hold, and the release
 * may become a tap. Whichever outcome comes first clears the stored target, so one press cannot be
 * both a completed hold and a tap. The finger itself stays followed until it lifts or the input is
 * switched off.
 */
#include "game/player/input_simulator.h"

#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/joystick.h"
#include "game/archive/archive_manager.h"
#include "game/core/define.h"
#include "game/core/my_helper.h"
#include "game/core/util/component_finder.h"
#include "game/kitchen/interactable.h"
#include "game/people/staff_base.h"
#include "game/tables/static_data.h"

void KQPfUIInputHandlerSimulator::OnCreate() {
    if (Wired(_pivot) && Wired(_joystick))
        SetEnabled(true);
}

void KQPfUIInputHandlerSimulator::SetEnabled(bool enable) {
    // Asking for the present state changes nothing, so a repeated call neither drops the finger
    // nor touches the joystick.
    if (_inputEnabled == enable)
        return;
    _inputEnabled = enable;
    SetActive(_joystick, enable);
    if (!enable)
        _OnSwitchedOff();
}

float KQPfUIInputHandlerSimulator::GetJoystickHorizontal() const {
    return _joystick ? _joystick->Horizontal() : 0;
}

float KQPfUIInputHandlerSimulator::GetJoystickVertical() const {
    return _joystick ? _joystick->Vertical() : 0;
}

float KQPfUIInputHandlerSimulator::GetSensitiveOf(float factor) const {
    return Lerp(_sensitivenessRange.x, _sensitivenessRange.y, factor);
}

// The correction makes a drag over the same share of any screen turn the view equally. At half
// sensitivity the default range 1 to 5 gives a factor of 3: a pixel is worth 0.0225 on a screen as
// wide as UGUIWidth, and 0.045 on one half as wide. A width of 0 leaves the correction at 1.
float KQPfUIInputHandlerSimulator::LookUnitsPerPixel() const {
    const int width = GetPlatform().ScreenSize().x;
    const float correction = width > 0 ? Define::UGUIWidth / float(width) : 1;
    // A saved speed is kept as it was read, even outside the slider's range.
    const float sensitivity = Clamp01(Archives().Option().Sensitivity());
    return DefaultCorrectionValue * correction * GetSensitiveOf(sensitivity);
}

void KQPfUIInputHandlerSimulator::StopMonitoringHold() {
    // Must come before the flag is cleared, or the listeners would not get their null report and
    // would keep the last progress.
    ResetHoldTouch();
    _monitorHolding = false;
}

void KQPfUIInputHandlerSimulator::ResetHoldTouch() {
    // The null reports go out whenever holds are monitored, even if nothing was held, so listeners
    // must accept them repeatedly.
    if (_monitorHolding) {
        OnHolding(nullptr, 0);
        OnHoldingStaff(nullptr, 0);
    }
    _ForgetPress();
}

void KQPfUIInputHandlerSimulator::_OnTouchFingerDown(const Touch& touch) {
    if (!_inputEnabled || _touchFinger || MyHelper::PointOverGui(touch.position))
        return;
    _touchFinger = touch.finger;
    _BeginPress(touch.position);
}

void KQPfUIInputHandlerSimulator::_BeginPress(Vec2 position) {
    // Set before the early return, because looking and the tap's travel need these even when
    // neither taps nor holds are monitored.
    _pressPosition = _previousFingerTouch = position;
    _farthestTravel = 0;
    if (!_monitorTap && !_monitorHolding)
        return;

    _holdingElapsed = 0;
    _currentTouchStaff = _GetRaycastStaff(position);
    _currentTouchObject = _currentTouchStaff ? nullptr : _GetRaycastObject(position);
    if (_currentTouchStaff)
        OnHoldStaffBegin(_currentTouchStaff);
    else if (_currentTouchObject)
        OnHoldBegin(_currentTouchObject);
}

void KQPfUIInputHandlerSimulator::_OnTouchFingerMove(const Touch& touch) {
    if (!_inputEnabled || _touchFinger != touch.finger)
        return;
    _farthestTravel = std::max(_farthestTravel, Distance(_pressPosition, touch.position));
    // Small moves turn the view even during a hold. The move that gives up the hold does not, and
    // leaves the previous position as it was, so the next move makes up for it: with a look at 30
    // pixels and the hold given up at 32, a move to 35 turns by 5.
    if (!_TryToCancelHold(touch.position))
        _LookTo(touch.position);
}

bool KQPfUIInputHandlerSimulator::_TryToCancelHold(Vec2 position) {
    if (!_IsHolding() || Distance(_pressPosition, position) < _holdingCancelHoldOnMoveDistance)
        return false;
    ResetHoldTouch();
    return true;
}

void KQPfUIInputHandlerSimulator::_LookTo(Vec2 position) {
    // Replaced and not summed: of two moves between reads, the axis getters see the second alone,
    // while the callback gets both.
    _currentRotateDelta = (position - _previousFingerTouch) * LookUnitsPerPixel();
    _previousFingerTouch = position;
    OnRotatingDelta(_currentRotateDelta.x, _currentRotateDelta.y);
}

void KQPfUIInputHandlerSimulator::_OnTouchFingerUp(const Touch& touch) {
    if (!_inputEnabled || _touchFinger != touch.finger)
        return;
    // A finger that wandered, though it came back, was looking round, however quickly.
    const float travel = std::max(_farthestTravel, Distance(_pressPosition, touch.position));
    // The slop is turned from canvas units into pixels: 20 units at a scale of 0.5 allow less than
    // 10 pixels. The tap has to be tried before the finger is released, since that clears the
    // target.
    if (touch.phase == TouchPhase::Ended && travel < _tapSlop * Canvas::ScaleFactor())
        _TryToTap(Time::UnscaledNow() - touch.startTime);
    _ReleaseFinger();
}

void KQPfUIInputHandlerSimulator::_TryToTap(double duration) {
    if (!_monitorTap || !_invokeTapEvent || duration > _tapShresholdDuration)
        return;
    if (_currentTouchStaff)
        OnTapStaff(_currentTouchStaff);
    else if (_currentTouchObject)
        OnTapObject(_currentTouchObject);
}

void KQPfUIInputHandlerSimulator::OnUpdate() {
    if (!_IsHolding())
        return;
    _holdingElapsed += Time::Delta();
    // With a duration of 2, half a second gives 0.25. A duration of 0 reports 0 and completes in
    // the same frame.
    const float progress = _holdingDuration > 0 ? Clamp01(_holdingElapsed / _holdingDuration) : 0;
    if (_currentTouchObject)
        OnHolding(_currentTouchObject, progress);
    if (_currentTouchStaff)
        OnHoldingStaff(_currentTouchStaff, progress);
    // A progress listener may have called ResetHoldTouch, which puts the elapsed time back to 0; a
    // hold with a positive duration then stops here.
    if (_holdingElapsed < _holdingDuration)
        return;

    if (_currentTouchObject)
        OnHoldEnd(_currentTouchObject, true);
    if (_currentTouchStaff)
        OnHoldStaffEnd(_currentTouchStaff, true);
    // Without a target, the later release is no tap and the hold cannot complete twice, but the
    // finger can still look round.
    _ForgetPress();
}

bool KQPfUIInputHandlerSimulator::_IsHolding() const {
    return _monitorHolding && (_currentTouchObject || _currentTouchStaff);
}

void KQPfUIInputHandlerSimulator::_ForgetPress() {
    _holdingElapsed = 0;
    _currentTouchObject = nullptr;
    _currentTouchStaff = nullptr;
}

void KQPfUIInputHandlerSimulator::_ReleaseFinger() {
    _touchFinger.reset();
    // A look movement that nobody has read yet is dropped with the finger.
    _currentRotateDelta = {0, 0};
    ResetHoldTouch();
}

KQPfInteractableObjectBase* KQPfUIInputHandlerSimulator::_GetRaycastObject(Vec2 screenPoint) const {
    const Camera* camera = MyHelper::GetCamera();
    if (!camera)
        return nullptr;
    const auto rankOf = [](const KQPfInteractableObjectBase* object) {
        return Tables().RaycastPriority.GetPriorityOf(object->InteractableType());
    };

    KQPfInteractableObjectBase* best = nullptr;
    for (const RaycastHit& hit :
         Physics::RaycastAll(camera->ScreenPointToRay(screenPoint), Define::MaxAimDistance,
                             _layerMaskForInteractable)) {
        auto* object = UtilComponentFinder::FindComponent<KQPfInteractableObjectBase>(
            &hit.collider->GetNode());
        // The lowest rank wins, and a tie keeps the earlier hit: of ranks 3, 1 and 1 the second is
        // taken.
        if (object && !object->IgnoreInteractableTarget() &&
            (!best || rankOf(object) < rankOf(best)))
            best = object;
    }
    return best;
}

KQPfNPCStaffBase* KQPfUIInputHandlerSimulator::_GetRaycastStaff(Vec2 screenPoint) const {
    const Camera* camera = MyHelper::GetCamera();
    if (!camera)
        return nullptr;
    // Takes a single hit and no layer mask, unlike the search for objects: if that hit is not on
    // staff, the answer is null.
    const auto hit =
        Physics::Raycast(camera->ScreenPointToRay(screenPoint), Define::MaxAimDistance);
    return hit ? UtilComponentFinder::FindComponent<KQPfNPCStaffBase>(&hit->collider->GetNode())
               : nullptr;
}
