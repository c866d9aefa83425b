#pragma once

#include "game/player/input_simulator.h"

struct KQSwipeInput;

/// An earlier behaviour of the player's input: any finger that moves away gives up a hold, and a
/// press outlasts being switched off, unheard meanwhile. It can also be fed by a gesture
/// controller.
class KQPfUIInputHandlerSimulator_Tallowmere_v_1_0_15 : public KQPfUIInputHandlerSimulator {
public:
    void _OnTouchPressed(const KQSwipeInput& input);
    void _OnTouchDrag(const KQSwipeInput& input);
    void _OnTouchReleased(const KQSwipeInput& input);

private:
    void _OnTouchFingerMove(const Touch& touch) override;
    void _OnSwitchedOff() override {}

    bool _isTouchBeginOnUI = false;
};
