/*
 * Feeds the inherited press, look, tap and release steps from gesture signals, leaving out presses
 * that begin on the UI, and lets a move cancel a hold before it counts as a look.
 */
#include "game/player/gestures/older_input_simulator.h"

#include "game/core/my_helper.h"
#include "game/player/gestures/gesture_controller.h"

using OlderSimulator = KQPfUIInputHandlerSimulator_Tallowmere_v_1_0_15;

void OlderSimulator::_OnTouchFingerMove(const Touch& touch) {
    if (!_TryToCancelHold(touch.position))
        KQPfUIInputHandlerSimulator::_OnTouchFingerMove(touch);
}

void OlderSimulator::_OnTouchPressed(const KQSwipeInput& input) {
    _isTouchBeginOnUI = MyHelper::PointOverGui(input.EndPosition);
    if (!_isTouchBeginOnUI)
        _BeginPress(input.EndPosition);
}

void OlderSimulator::_OnTouchDrag(const KQSwipeInput& input) {
    if (!_isTouchBeginOnUI && !_TryToCancelHold(input.EndPosition))
        _LookTo(input.EndPosition);
}

void OlderSimulator::_OnTouchReleased(const KQSwipeInput& input) {
    // The exchange comes first, so the flag is cleared even while disabled. The finger is released
    // below in every case.
    if (!std::exchange(_isTouchBeginOnUI, false) && GetEnabled())
        _TryToTap(input.SwipeDuration);
    _ReleaseFinger();
}
