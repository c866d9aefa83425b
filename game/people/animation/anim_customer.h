/*
 * Maps each animation of a customer to a number or a trigger of the animator. The whole body and
 * the upper body have a parameter each, so a customer can walk and hold something at once, and a
 * value set for one leaves the other as it was. Payment and kiosk reactions go through _React,
 * which clears the whole body's value and fires a trigger.
 */
#pragma once

#include "game/catalog/people_types.h"
#include "game/people/animation/anim_adapter.h"

/// Plays a customer's animations.
class KQAnimCustomer : public AnimAdapter {
public:
    // The values of the whole body's states, and of the upper body's.
    static constexpr int _valNone = 0;
    static constexpr int _valIdleNormal = 1;
    static constexpr int _valWalk = 2;
    static constexpr int _valIdleSitDown = 3;
    static constexpr int _valSitDown = 4;
    static constexpr int _valStandUp = 5;
    static constexpr int _valPassover = 6;
    static constexpr int _valPassoverEnd = 7;
    static constexpr int _valPickUpHigh = 11;
    static constexpr int _valPickUpMiddle = 12;
    static constexpr int _valPickUpLow = 13;
    static constexpr int _valWaitMenuIdle1 = 31;
    static constexpr int _valWaitMenuIdle2 = 32;
    static constexpr int _valWaitMenuIdle3 = 33;
    static constexpr int _valWaitMenuIdle4 = 34;

    // These numbers may repeat the ones above, since they go to AnimUpperValue: 1 is holding here
    // and standing idle there.
    static constexpr int _valUpperNone = 0;
    static constexpr int _valUpperHolding = 1;
    static constexpr int _valUpperEating = 11;
    static constexpr int _valUpperDrinking = 12;

    /// A code that is not a walking customer's does nothing. Customer_IdleSitDown sits down first.
    void InvokeAnim(KQNPCAnimType animType);

    void AnimIdleNormal() { _SetValue(_valIdleNormal); }
    void AnimWalk() { _SetValue(_valWalk); }
    // InvokeAnim does not lead here: for Customer_IdleSitDown it sets 4 through AnimSitdown, while
    // this sets 3 directly.
    void AnimIdleSitDown() { _SetValue(_valIdleSitDown); }
    void AnimSitdown() { _SetValue(_valSitDown); }
    void AnimStandUp() { _SetValue(_valStandUp); }
    void AnimPassOver() { _SetValue(_valPassover); }
    void AnimPassOverEnd() { _SetValue(_valPassoverEnd); }
    void AnimPickUpHigh() { _SetValue(_valPickUpHigh); }
    void AnimPickUpMiddle() { _SetValue(_valPickUpMiddle); }
    void AnimPickUpLow() { _SetValue(_valPickUpLow); }
    void AnimWaitMenuIdle1() { _SetValue(_valWaitMenuIdle1); }
    void AnimWaitMenuIdle2() { _SetValue(_valWaitMenuIdle2); }
    void AnimWaitMenuIdle3() { _SetValue(_valWaitMenuIdle3); }
    void AnimWaitMenuIdle4() { _SetValue(_valWaitMenuIdle4); }

    void AnimUpperNone() { _SetUpperValue(_valUpperNone); }
    void AnimUpperHolding() { _SetUpperValue(_valUpperHolding); }
    void AnimUpperEating() { _SetUpperValue(_valUpperEating); }
    void AnimUpperDrinking() { _SetUpperValue(_valUpperDrinking); }

    // These play once, and withdraw a payment reaction that has not started yet.
    void AnimPaymentFail() { _React(anim_parameter::kPaymentFail); }
    void AnimPaymentSuccess() { _React(anim_parameter::kPaymentSuccess); }
    void AnimPaymentSuccessWithJoy() { _React(anim_parameter::kPaymentSuccessWithJoy); }
    // Withdraws a pending payment reaction too, but is not itself withdrawn by a later one.
    void AnimKioskCheckout() { _React(anim_parameter::kKioskCheckout); }

private:
    // Leaves the upper body's value alone during the reaction.
    void _React(std::string_view trigger);
};
