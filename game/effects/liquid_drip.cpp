/*
 * Fades a liquid stream in and out by driving two properties of its own material copy.
 * StartLiquidFlow and StopLiquidFlow set the state and restart the clock through _Enter, and
 * OnUpdate then runs _Animate until _durationDrip has passed. Cleanup returns to the empty look
 * and hides the pivot, both at creation and on return to the pool.
 */
#include "game/effects/liquid_drip.h"

#include "engine/render/renderer.h"

void KQPfEffectLiquidDrip::OnCreate() {
    if (!Wired(_pivot) || !Wired(_rendererLiquid) || !Wired(_liquidMaterial))
        return;
    // Set only once the wiring has been checked, so a null copy also tells the other methods that
    // the stream cannot be used.
    _matCopied = _liquidMaterial->Copy();
    _rendererLiquid->SetMaterial(_matCopied);
    Cleanup();
}

void KQPfEffectLiquidDrip::StartLiquidFlow() {
    if (!_matCopied)
        return;
    _verifiedOriginalRotation = true;
    _pivot->SetActive(true);
    _rendererLiquid->SetMaterial(_matCopied);
    _Enter(_KQEffectStatus::StartFlow);
}

void KQPfEffectLiquidDrip::SetLiquidDripColor(Color color) {
    if (_matCopied)
        _matCopied->SetColor(property::kLiquidColor, color);
}

void KQPfEffectLiquidDrip::Cleanup() {
    _Enter(_KQEffectStatus::None);
    _SetLiquid(_liquidBegin, _flowAmountEmpty);
    SetActive(_pivot, false);
}

void KQPfEffectLiquidDrip::OnUpdate() {
    if (_flagDrip)
        _Animate();
    if (_useLookingAtFloor && _verifiedOriginalRotation)
        _pivot->SetLocalEulerAngles({-Euler().x, 0, 0});
}

void KQPfEffectLiquidDrip::_Enter(_KQEffectStatus status) {
    _dripStatus = status;
    _flagDrip = status != _KQEffectStatus::None;
    _elapsed = 0;
}

void KQPfEffectLiquidDrip::_Animate() {
    _elapsed += Time::Delta();
    // Decided before t, so the last step lands exactly on 1: with 0.2 seconds, 0.15 gives 0.75 and
    // 0.25 gives 1. A duration of 0 is never divided by.
    _flagDrip = _elapsed < _durationDrip;
    const float t = _flagDrip ? _elapsed / _durationDrip : 1;
    if (IsDripping()) {
        _SetLiquid(Lerp(_liquidBegin, _liquidFull, _curveFillFulling.Evaluate(t)),
                   Lerp(_flowAmountEmpty, _flowAmountFull, _curveFlowAmoutFulling.Evaluate(t)));
        return;
    }
    _SetLiquid(Lerp(_liquidFull, _liquidEnd, _curveFillEmptying.Evaluate(t)),
               Lerp(_flowAmountFull, _flowAmountEmpty, _curveFlowAmoutEmptying.Evaluate(t)));
    // The pivot is hidden only when the emptying is done; a finished start returns above and stays
    // visible.
    if (!_flagDrip)
        SetActive(_pivot, false);
}

void KQPfEffectLiquidDrip::_SetLiquid(float state, float flowAmount) {
    if (!_matCopied)
        return;
    _matCopied->SetFloat(property::kLiquidState, state);
    _matCopied->SetFloat(property::kFlowAmount, flowAmount);
}
