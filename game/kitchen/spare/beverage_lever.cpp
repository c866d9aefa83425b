/*
 * Drives a lever that pours and a cup that tips. The lever reports being ready and pouring through
 * callbacks, and the pour itself is a routine that advances each frame until the ingredient's drip
 * time is used up. The cup swings into and out of its pouring pose with tweens, while its liquid
 * is started and stopped by separate calls.
 */
#include "game/kitchen/spare/beverage_lever.h"

#include "engine/tween/tween.h"
#include "game/effects/liquid_drip.h"
#include "game/tables/static_data.h"

namespace {

constexpr float kDurationPouring = 0.5f;
constexpr float kDurationReset = 0.2f;

}  // namespace

void KQPfBeverageMachineLeverBase::_MyAwake() {
    KQPfInteractableObjectBase::_MyAwake();
    Wired(_effectLiquidDrip);
    _showOutlineAtAiming = false;
}

Node& KQPfBeverageMachineLeverBase::_GetTutorialUIHandPoint() const {
    return _posTutorialUIHand ? *_posTutorialUIHand : GetNode();
}

void KQPfBeverageMachineLeverBase::SetLeverActionReady(bool byPlayer) {
    OnIngredientReadyStart(*this, 0, byPlayer);
    OnIngredientReadyDoing(*this, 1, byPlayer);
    OnIngredientReadyEnd(*this, 0, byPlayer);
    OnIngredientReadyComplete(*this, byPlayer);
}

void KQPfBeverageMachineLeverBase::SetLeverActionReadyComplete(bool byPlayer) {
    if (byPlayer) {
        SetInteractable(true);
        ShowOutline(true, true);
    }
}

void KQPfBeverageMachineLeverBase::SetLeverActionNotReady(bool turnOffOutline) {
    SetInteractable(false);
    if (turnOffOutline)
        ShowOutline(false, true);
}

Routine KQPfBeverageMachineLeverBase::StartLeverAction(float actionSpeed) {
    // The flag is set as it is tested, so a second call ends without touching the running pour.
    if (std::exchange(_isLeverWorking, true))
        co_return;
    _effectLiquidDrip->StartLiquidFlow();
    OnIngredientMakingStart(*this);
    const float duration = Tables().StoreOption.DripTimeOf(IngredientType);
    for (float elapsed = 0;; co_await NextFrame()) {
        elapsed += Time::Delta() * actionSpeed;
        // Clamped, because the last frame can overshoot: the final report is 1. At speed 2 a drip
        // time of 3 seconds takes 1.5.
        OnIngredientMaking(*this, Clamp01(elapsed / duration));
        if (elapsed >= duration)
            break;
    }
    // Cleared before the end is reported, so that a listener can start the next pour.
    _isLeverWorking = false;
    _effectLiquidDrip->StopLiquidFlow();
    OnIngredientMakingEnd(*this);
}

float KQPfBeverageMachineShotCupBase::ShowMixAnimation() {
    tween::Kill(&GetNode());
    tween::MoveLocal(GetNode(), _localPosPouringPos, kDurationPouring).SetEase(_moveTimingPattern);
    tween::RotateLocal(GetNode(), Euler(_pouringAngle), kDurationPouring)
        .SetEase(_rotateTimingPattern);
    return kDurationPouring;
}

void KQPfBeverageMachineShotCupBase::ResetToOriginal() {
    // A tween still heading for the pouring pose would pull against the way back.
    tween::Kill(&GetNode());
    tween::MoveLocal(GetNode(), Vec3{0}, kDurationReset);
    tween::RotateLocal(GetNode(), Euler(_beginAngle), kDurationReset);
}

void KQPfBeverageMachineShotCupBase::StartEffectPouring() {
    if (!_effectLiquidDrip->IsDripping())
        _effectLiquidDrip->StartLiquidFlow();
}

void KQPfBeverageMachineShotCupBase::StopEffectPouring() { _effectLiquidDrip->StopLiquidFlow(); }
