/*
 * Holds the tips left at a counter and shows them as the fill level of a jar. AddTip raises the
 * amount at once; the bill that then flies to the jar is only for show, so no money depends on it
 * arriving. On arrival the bill returns to the pool, a sound plays if the player caused it, and
 * the jar pulses.
 */
#include "game/kitchen/front/tip_box.h"

#include "engine/render/renderer.h"
#include "game/catalog/pool_id_list.h"
#include "game/core/audio_manager.h"
#include "game/core/managers.h"
#include "game/core/object_pool.h"
#include "game/kitchen/front/counter_base.h"
#include "game/kitchen/front/flight.h"

namespace {

/// Dollars that fill the jar, and the metres that they stand in it.
constexpr float kFullTip = 30;
constexpr float kFullHeight = 0.17f;
constexpr float kFlightDuration = 0.75f;
constexpr float kPulseScale = 1.1f;
constexpr float kPulseDuration = 0.2f;

}  // namespace

void KQPfEffectMoneyForTipBox::DOMoveTo(const Node* destination, const Curve& movePattern,
                                        float duration, Action onExit) {
    // A bill can be sent off again, and two movements must not pull at one node.
    tween::Kill(GetNode());
    // With nowhere to fly, the callback runs straight away, so the bill still gets back to the
    // pool.
    if (destination && onExit)
        FlyTo(GetNode(), *destination, movePattern, duration).OnComplete(std::move(onExit));
    else
        onExit();
}

void KQPfEffectMoneyForTipBox::CleanupObjectPool() { tween::Kill(GetNode()); }

void KQPfTipBox::_MyAwake() {
    KQPfInteractableObjectBase::_MyAwake();
    if (!Wired(_rendererMoney) || !Wired(_rootScale) || !Wired(_moneyMoveArrive))
        return;
    // Draws the starting amount, so the jar's level matches it before any tip comes in.
    SetCurrentTip(_currentTip);
}

void KQPfTipBox::_OnVerifyAwake() {
    KQPfInteractableObjectBase::_OnVerifyAwake();
    // Has to be read before the first pulse, as _KillTween restores this scale.
    if (_rootScale)
        _originalScale = _rootScale->LocalScale();
}

InteractionOffers KQPfTipBox::GetInteractableActionsForTarget(KQPfInteractableObjectBase* holding) {
    if (holding || _currentTip <= 0)
        return {};
    return {KQInteractionType::TipBox_Collect};
}

void KQPfTipBox::Cleanup() {
    KQPfInteractableObjectBase::Cleanup();
    // The amount is dropped, not paid out to anyone.
    SetCurrentTip(0);
    _connectedCounterRef = nullptr;
}

void KQPfTipBox::SetConnectedCounterRef(KQPfCounterBase* counter) {
    _connectedCounterRef = counter;
}

KQType KQPfTipBox::ConnectedCounterRefType() const {
    return _connectedCounterRef ? _connectedCounterRef->InteractableType() : KQType::None;
}

void KQPfTipBox::SetCurrentTip(float tip) {
    _currentTip = tip;
    // The level runs from -0.17 when empty to 0 when full: 15 dollars give 0.5 * 0.17 - 0.17 =
    // -0.085. Above 30 the jar looks no fuller, though _currentTip goes on counting.
    _rendererMoney->OwnMaterial().SetFloat(property::kFillAmount,
                                           Clamp01(tip / kFullTip) * kFullHeight - kFullHeight);
}

void KQPfTipBox::AddTip(float tip, const Node* moneyFrom, bool byPlayer) {
    SetCurrentTip(_currentTip + tip);
    if (!moneyFrom)
        return;
    const Lease bill =
        Pool().PopupObject<KQPfEffectMoneyForTipBox>(PoolId::KQPfEffectMoneyForTipBox, &GetNode());
    if (!bill)
        return;
    // The bill is a child of the box, so it is first moved to where the money comes from.
    bill->GetNode().SetPositionAndRotation(moneyFrom->Position(), moneyFrom->Rotation());
    bill->DOMoveTo(_moneyMoveArrive, _patternMonveMove, kFlightDuration,
                   {this, [this, bill, byPlayer] { _OnMoneyArrived(bill, byPlayer); }});
}

void KQPfTipBox::_OnMoneyArrived(Lease<KQPfEffectMoneyForTipBox> bill, bool byPlayer) {
    ReturnToPool(bill);
    if (byPlayer)
        Hub().Audio->PlaySfxCashCentButtonClick();
    ShowScaleEffect();
}

void KQPfTipBox::ShowScaleEffect() {
    // Also resets the scale, so bills that arrive close together restart the pulse instead of
    // adding to it.
    _KillTween();
    // Two yoyo loops go up to 1.1 times the size and back, 0.2 seconds each way, ending at the
    // original scale.
    tween::Scale(*_rootScale, _originalScale * kPulseScale, kPulseDuration)
        .SetEase(Ease::InOutSine)
        .SetLoops(2, Loop::Yoyo);
}

void KQPfTipBox::_KillTween() {
    KQPfInteractableObjectBase::_KillTween();
    if (_rootScale) {
        tween::Kill(*_rootScale);
        // A pulse stopped halfway would otherwise leave the jar too big, say at 1.05.
        _rootScale->SetLocalScale(_originalScale);
    }
}
