/*
 * Picks the animation for a code from an enum shared with the staff, and fires the reactions that
 * play once at a payment.
 */
#include "game/people/animation/anim_customer.h"

#include "engine/animation/animator.h"

void KQAnimCustomer::InvokeAnim(KQNPCAnimType animType) {
    using enum KQNPCAnimType;
    switch (animType) {
    case Customer_IdleNormal: return AnimIdleNormal();
    case Customer_Walk: return AnimWalk();
    case Customer_IdleSitDown: return AnimSitdown();
    case Customer_StandUp: return AnimStandUp();
    case Customer_PassOverCheckout: return AnimPassOver();
    case Customer_PassOverCheckout_End: return AnimPassOverEnd();
    case Customer_PickUpHigh: return AnimPickUpHigh();
    case Customer_PickUpMiddle: return AnimPickUpMiddle();
    case Customer_PickUpLow: return AnimPickUpLow();
    case Customer_Payment_Fail: return AnimPaymentFail();
    case Customer_Payment_Success: return AnimPaymentSuccess();
    case Customer_Payment_Success_With_Joy: return AnimPaymentSuccessWithJoy();
    case Customer_Upper_None: return AnimUpperNone();
    case Customer_Upper_Holding: return AnimUpperHolding();
    case Customer_Upper_Eating: return AnimUpperEating();
    case Customer_Upper_Drinking: return AnimUpperDrinking();
    case Customer_WaitMenu_Idle1: return AnimWaitMenuIdle1();
    case Customer_WaitMenu_Idle2: return AnimWaitMenuIdle2();
    case Customer_WaitMenu_Idle3: return AnimWaitMenuIdle3();
    case Customer_WaitMenu_Idle4: return AnimWaitMenuIdle4();
    default: return;
    }
}

void KQAnimCustomer::_React(std::string_view trigger) {
    using namespace anim_parameter;
    Animator* animator = _Animator();
    if (!animator)
        return;
    // Takes back the last walking or idle value, so that only the trigger is left asking for a
    // whole-body animation.
    _SetValue(_valNone);
    // All three are reset before the new one is set; the other way round, the payment just asked
    // for would be withdrawn with them. After a pending fail, a success leaves only
    // TriggerPaymentSuccess set.
    for (const std::string_view payment : {kPaymentSuccess, kPaymentFail, kPaymentSuccessWithJoy})
        animator->ResetTrigger(payment);
    animator->SetTrigger(trigger);
}
