#pragma once

#include "game/people/animation/anim_adapter.h"

/// A customer at the wheel of a car.
class KQAnimCustomerCarDriver : public AnimAdapter {
public:
    static constexpr int _valDriveIdle = 11;
    static constexpr int _valDriveWaitInLine = 12;
    static constexpr int _valDrivePasssover = 13;

    void AnimDriveIdle() { _SetValue(_valDriveIdle); }
    void AnimDriveWaitInLine() { _SetValue(_valDriveWaitInLine); }
    void AnimDrivePassOver() { _SetValue(_valDrivePasssover); }
};

/// Somebody who only stands, walks and picks things up.
class AnimErrandRunner : public AnimAdapter {
public:
    static constexpr int _valNone = 0;
    static constexpr int _valIdleNormal = 1;
    static constexpr int _valWalk = 2;
    static constexpr int _valPickUp = 11;

    void AnimIdleNormal() { _SetValue(_valIdleNormal); }
    void AnimWalk() { _SetValue(_valWalk); }
    void AnimPickup() { _SetValue(_valPickUp); }
};

class KQAnimDeliveryMan : public AnimErrandRunner {};
class KQAnimNPCAD : public AnimErrandRunner {};

/// For a player character that has a body.
class KQPfPlayerCharacterAnimation : public AnimAdapter {
public:
    void AnimAttack() { _SetTrigger(anim_parameter::kAttack); }
    void AnimDead() { _SetTrigger(anim_parameter::kDie); }
};
