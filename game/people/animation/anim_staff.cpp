/*
 * Picks the staff animation for a code, and sets how fast the cooking one plays. The promoter's
 * campaign board has no code here and is reached by calling AnimUpperHoldingCampaignBoard
 * directly.
 */
#include "game/people/animation/anim_staff.h"

#include "engine/animation/animator.h"

void KQAnimStaff::InvokeAnim(KQNPCAnimType animType) {
    using enum KQNPCAnimType;
    switch (animType) {
    case Staff_IdleNormal: return AnimIdleNormal();
    case Staff_Walk: return AnimWalk();
    case Staff_Checkout: return AnimCheckout();
    case Staff_Chef_Work: return AnimChef_Work();
    case Staff_CleaningTable: return AnimCleaningTable();
    case Staff_IdleReadyToHire: return AnimIdleReadyToHire();
    case Staff_Upper_None: return AnimUpperNone();
    case Staff_Upper_Holding_Box: return AnimUpperHoldingBox();
    case Staff_Upper_Holding_Tray: return AnimUpperHoldingTray();
    default: return;
    }
}

void KQAnimStaff::AnimSetSpeed(KQNPCAnimType animType, float speed) {
    Animator* animator = _Animator();
    // A speed for another animation is dropped, so callers may pass whatever code is playing.
    if (animator && animType == KQNPCAnimType::Staff_Chef_Work)
        animator->SetFloat(anim_parameter::kSpeedCooking, speed);
}
