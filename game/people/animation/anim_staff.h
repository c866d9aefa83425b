#pragma once

#include "game/catalog/people_types.h"
#include "game/people/animation/anim_adapter.h"

/// Plays the animations of crew, bussers, the promoter and the investor.
class KQAnimStaff : public AnimAdapter {
public:
    // The values of the whole body's states, and of the upper body's.
    static constexpr int _valIdleNormal = 1;
    static constexpr int _valWalk = 2;
    static constexpr int _valCheckout = 11;
    static constexpr int _valChef_Work = 21;
    static constexpr int _valCleaningTable = 31;
    static constexpr int _valIdleReadyToHire = 41;

    static constexpr int _valUpperNone = 0;
    static constexpr int _valUpperHoldingBox = 11;
    static constexpr int _valUpperHoldingTray = 12;
    static constexpr int _valUpperHoldingCampaignBoard = 13;

    /// A code that is not the staff's does nothing.
    void InvokeAnim(KQNPCAnimType animType);
    /// Only Staff_Chef_Work has a speed to set; 1 is normal.
    void AnimSetSpeed(KQNPCAnimType animType, float speed);

    void AnimIdleNormal() { _SetValue(_valIdleNormal); }
    void AnimWalk() { _SetValue(_valWalk); }
    void AnimCheckout() { _SetValue(_valCheckout); }
    void AnimChef_Work() { _SetValue(_valChef_Work); }
    void AnimCleaningTable() { _SetValue(_valCleaningTable); }
    void AnimIdleReadyToHire() { _SetValue(_valIdleReadyToHire); }

    void AnimUpperNone() { _SetUpperValue(_valUpperNone); }
    void AnimUpperHoldingBox() { _SetUpperValue(_valUpperHoldingBox); }
    void AnimUpperHoldingTray() { _SetUpperValue(_valUpperHoldingTray); }
    void AnimUpperHoldingCampaignBoard() { _SetUpperValue(_valUpperHoldingCampaignBoard); }
};
