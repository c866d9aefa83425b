#pragma once

#include "game/player/global_touch_handler.h"

class Joystick;
class KQPfInteractableObjectBase;
class KQPfNPCStaffBase;

/// Turns touches into the player's input: the joystick's axes, and from one more finger the look,
/// taps and long presses. A finger that goes down on the UI is never that finger.
class KQPfUIInputHandlerSimulator : public TouchListener {
public:
    /// Look units for one pixel of a screen that is 1920 wide.
    static constexpr float DefaultCorrectionValue = 0.0075f;

    // Set by the template.
    Ref<Node> _pivot;
    Ref<Joystick> _joystick;     ///< Shown while it is on.
    float _holdingDuration = 2;  ///< Seconds of game time.
    /// Pixels that a finger may stray and still hold.
    float _holdingCancelHoldOnMoveDistance = 32;
    /// Canvas units that a finger may wander and still tap: about the millimetre by which a
    /// fingertip rolls as it presses a phone. A finger that goes further looks round, and a short
    /// look must not open what lies under it.
    float _tapSlop = 20;
    LayerMask _layerMaskForInteractable = 0xffffff;
    float _tapShresholdDuration = 0.2f;  ///< The longest tap, in real seconds.
    bool _invokeTapEvent = false;
    Vec2 _sensitivenessRange{1, 5};  ///< The look's factor at the two ends of the option.

    /// Right and up are positive.
    Callback<void(float horizontal, float vertical)> OnRotatingDelta;
    Callback<void(KQPfInteractableObjectBase*)> OnTapObject;
    Callback<void(KQPfNPCStaffBase*)> OnTapStaff;
    /// A press begins a hold whether or not holds are monitored. Only one that is completed ends;
    /// one that is given up reports null and a progress of 0.
    Callback<void(KQPfInteractableObjectBase*)> OnHoldBegin;
    Callback<void(KQPfInteractableObjectBase*, float progress)> OnHolding;
    Callback<void(KQPfInteractableObjectBase*, bool success)> OnHoldEnd;
    Callback<void(KQPfNPCStaffBase*)> OnHoldStaffBegin;
    Callback<void(KQPfNPCStaffBase*, float progress)> OnHoldingStaff;
    Callback<void(KQPfNPCStaffBase*, bool success)> OnHoldStaffEnd;

    /// It switches itself on at creation. Switching it off drops the finger for good. This hides
    /// the component's own switch.
    void SetEnabled(bool enable);
    bool GetEnabled() const { return _inputEnabled; }

    float GetJoystickHorizontal() const;
    float GetJoystickVertical() const;
    /// The last look movement, once; here downwards is positive.
    float GetRotationAxisHorizontal() { return std::exchange(_currentRotateDelta.x, 0.0f); }
    float GetRotationAxisVertical() { return -std::exchange(_currentRotateDelta.y, 0.0f); }
    void Initialize() { _currentRotateDelta = {0, 0}; }
    float GetSensitiveOf(float factor) const;
    /// The look units that one pixel of a drag makes now.
    float LookUnitsPerPixel() const;

    void StartMonitorTap() { _monitorTap = true; }
    void StopMonitorTap() { _monitorTap = false; }
    void StartMonitoringHold() { _monitorHolding = true; }
    void StopMonitoringHold();
    /// Gives up the press: it becomes neither a tap nor a hold.
    void ResetHoldTouch();

    /// What a press at that screen point would be on. Staff come before any object.
    KQPfInteractableObjectBase* _GetRaycastObject(Vec2 screenPoint) const;
    KQPfNPCStaffBase* _GetRaycastStaff(Vec2 screenPoint) const;

protected:
    void OnCreate() override;
    void OnStart() override { StartMonitorTap(); }
    void _OnTouchFingerMove(const Touch& touch) override;
    virtual void _OnSwitchedOff() { _ReleaseFinger(); }

    void _BeginPress(Vec2 position);
    /// True when a move to there has given up the hold.
    bool _TryToCancelHold(Vec2 position);
    void _LookTo(Vec2 position);
    /// A press of that length has ended.
    void _TryToTap(double duration);
    void _ReleaseFinger();

private:
    void OnUpdate() override;
    void _OnTouchFingerDown(const Touch& touch) override;
    void _OnTouchFingerUp(const Touch& touch) override;
    bool _IsHolding() const;
    void _ForgetPress();

    bool _inputEnabled = false;
    bool _monitorTap = false;
    bool _monitorHolding = false;
    std::optional<int> _touchFinger;
    Vec2 _pressPosition{0};
    float _farthestTravel = 0;  ///< Pixels from the press, so far.
    Vec2 _previousFingerTouch{0};
    Vec2 _currentRotateDelta{0};
    Lease<KQPfInteractableObjectBase> _currentTouchObject;
    Lease<KQPfNPCStaffBase> _currentTouchStaff;
    float _holdingElapsed = 0;
};
