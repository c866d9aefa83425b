/*
 * Keeps four amounts and redraws all price labels from them whenever one changes. A payment goes
 * from waiting, through SetPaymentMethod and any number of SetPaymentCashGiving calls, to
 * NotifyPaymentCorrect; Cleanup leads back to waiting. The card prop flies into the reader for
 * card payments and stays until NotifyCustomerLeave or Cleanup hides it. Apart from this, one of
 * two tutorial guides can flicker at a time.
 */
#include "game/kitchen/front/pos_device.h"

#include "engine/render/sprite_renderer.h"
#include "engine/ui/label.h"
#include "game/core/audio_manager.h"
#include "game/core/managers.h"
#include "game/core/money.h"
#include "game/core/objects/scene_object.h"
#include "game/kitchen/front/flight.h"
#include "game/tables/locale_handler.h"

namespace {

constexpr float kFlourishDuration = 0.25f;
constexpr float kCardDuration = 0.75f;

std::string Price(float money) { return AfxGlobal::PriceToString(money, false, true, true); }

}  // namespace

void KQPfPosDevice::OnCreate() {
    const bool hasBlocks = Wired(_rootTitlePayment) && Wired(_rootWaitingPayment) &&
                           Wired(_rootPaymentCard) && Wired(_rootPaymentCash) &&
                           Wired(_rootTitleEffectPaymentCorrect);
    const bool hasTexts = Wired(_textPaymentTitle) && Wired(_textTotalPrice1) &&
                          Wired(_textTotalPrice2) && Wired(_textCashReceived) &&
                          Wired(_textCashChange) && Wired(_textCashGiving);
    if (!hasBlocks || !hasTexts || !Wired(_creditCardInPosDevice) ||
        !Wired(_creditCardInPosDevicePosition))
        return;
    SetActive(_tutorialMoneyGuide_Total, false);
    SetActive(_tutorialMoneyGuide_Change, false);
    // Cleanup uses the blocks, texts and card without checking them, so it has to come after the
    // wiring checks.
    Cleanup();
}

void KQPfPosDevice::Cleanup() {
    _totalPrice = _cashReceived = _cashChange = _cashGiving = 0;
    _ShowFigures();
    _textPaymentTitle->SetText(Localized("TextPaymentWaiting"));
    _rootWaitingPayment->SetActive(true);
    _rootTitlePayment->SetActive(true);
    _rootPaymentCard->SetActive(false);
    _rootPaymentCash->SetActive(false);
    _rootTitleEffectPaymentCorrect->SetActive(false);
    _creditCardInPosDevice->SetActive(false);
}

void KQPfPosDevice::SetPaymentMethod(KQPaymentType paymentType, float totalPrice,
                                     float cashReceived, Node* parentOfPayment) {
    // Starting from the waiting state hides an earlier card and sets the change counted out back
    // to zero.
    Cleanup();
    const bool isCash = paymentType == KQPaymentType::Cash;
    const bool isCard = paymentType == KQPaymentType::CreditCard;
    _totalPrice = totalPrice;
    // For a total of 7.25 and 10 received, the change is 2.75. With a card both cash figures stay
    // at zero.
    if (isCash) {
        _cashReceived = cashReceived;
        _cashChange = AfxGlobal::RoundMoney(cashReceived - totalPrice);
    }
    _ShowFigures();
    // Other payment types keep the waiting block on screen, with the total already filled in.
    if (!isCash && !isCard)
        return;

    _textPaymentTitle->SetText(
        Localized("TextPaymentMethod") + ": " +
        Localized(isCash ? "TextPaymentMethodCash" : "TextPaymentMethodCard"));
    _rootWaitingPayment->SetActive(false);
    _rootPaymentCard->SetActive(isCard);
    _rootPaymentCash->SetActive(isCash);
    if (isCard && parentOfPayment)
        _InsertCard(*parentOfPayment);
}

void KQPfPosDevice::SetPaymentCashGiving(float cashGiving) {
    _cashGiving = cashGiving;
    _ShowFigures();
}

void KQPfPosDevice::_ShowFigures() {
    _textTotalPrice1->SetText(Price(_totalPrice));
    _textTotalPrice2->SetText(Price(_totalPrice));
    _textCashReceived->SetText(Price(_cashReceived));
    _textCashChange->SetText(fmt::format("<#ffff00>{}</color>", Price(_cashChange)));
    // With 2.75 due, 2.00 counted out shows red and 2.75 shows green. After Cleanup both are zero,
    // so the figure is green.
    const bool isExact = AfxGlobal::IsTwoPriceSame(_cashGiving, _cashChange);
    _textCashGiving->SetText(
        fmt::format("<#{}>{}</color>", isExact ? "00ff00" : "ff0000", Price(_cashGiving)));
}

void KQPfPosDevice::_InsertCard(const Node& from) {
    // FlyTo starts from the pose the card has at the call, so the card must be put at the
    // customer's end first.
    _creditCardInPosDevice->SetPositionAndRotation(from.Position(), from.Rotation());
    _creditCardInPosDevice->SetActive(true);
    FlyTo(*_creditCardInPosDevice, *_creditCardInPosDevicePosition, _creditCardMovePattern,
          kCardDuration);
}

void KQPfPosDevice::NotifyPaymentCorrect(bool byPlayer) {
    if (byPlayer)
        Hub().Audio->PlaySfxPaymentCorrect();
    Node& flourish = *_rootTitleEffectPaymentCorrect;
    flourish.SetActive(true);
    // Ends a flourish that is still running, so that two tweens do not set the same scale. OutBack
    // swells a little past full size before it settles.
    tween::Kill(flourish);
    tween::Scale(flourish, Vec3{1}, kFlourishDuration).From(Vec3{0}).SetEase(Ease::OutBack);
    // The title block stays hidden until the next Cleanup, which SetPaymentMethod also runs.
    _rootTitlePayment->SetActive(false);
    _textPaymentTitle->SetText(Localized("TextPaymentWaiting"));
}

void KQPfPosDevice::NotifyCustomerLeave() { _creditCardInPosDevice->SetActive(false); }

void KQPfPosDevice::ShowMoneyGuide_Total(bool show) {
    _ShowMoneyGuide(_tutorialMoneyGuide_Total, show);
}

void KQPfPosDevice::ShowMoneyGuide_Change(bool show) {
    _ShowMoneyGuide(_tutorialMoneyGuide_Change, show);
}

void KQPfPosDevice::_ShowMoneyGuide(SpriteRenderer* guide, bool show) {
    if (!guide)
        return;
    SetActive(guide, show);
    // Showing a guide ends whichever flicker is running. Hiding one ends the flicker only if it is
    // that guide's own: hiding Total while Change flickers leaves Change alone.
    if (show || guide == _tutorialFlickeringGuide)
        _StopFlicker();
    if (!show)
        return;
    _tutorialFlickeringGuide = guide;
    // Yoyo runs the colour there and back without end, so only _StopFlicker finishes it.
    tween::To<Color>(
        guide, nullptr, [guide](Color color) { guide->color = color; }, _tutorialColorFlickerTo,
        _tutorialColorFlickerDuration)
        .From(_tutorialColorFlickerFrom)
        .SetLoops(kLoopForever, Loop::Yoyo);
}

void KQPfPosDevice::_StopFlicker() {
    if (SpriteRenderer* guide = std::exchange(_tutorialFlickeringGuide, nullptr)) {
        tween::Kill(guide);
        // The killed tween may have stopped between the two colours, so the starting one is
        // restored.
        guide->color = _tutorialColorFlickerFrom;
    }
}

Node& KQPfPosDevice::GetMoneyGuidePoint_Total() const {
    return _tutorialPosMoneyGuide_Total ? *_tutorialPosMoneyGuide_Total : GetNode();
}

Node& KQPfPosDevice::GetMoneyGuidePoint_Change() const {
    return _tutorialPosMoneyGuide_Change ? *_tutorialPosMoneyGuide_Change : GetNode();
}
