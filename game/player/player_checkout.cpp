/*
 * Runs the cashier desk from the player's side as a small state machine held in
 * _playerCheckoutStatus. Taking the counter sets Checkout_WaitCustomer; the update step then asks
 * the pending customer to pay, waits for a tap on the payment they hold out and opens a payment
 * panel. From there the panel's callbacks take over, until a settled payment puts the status back
 * to Checkout_WaitCustomer for the next customer. The steps share _currentCounter, _paymentToOffer
 * and _uiPaymentMethod, and the handlers they call rely on the counter being set.
 */
#include "game/core/define.h"
#include "game/dialogs/checkout/checkout_method_base.h"
#include "game/kitchen/front/checkout.h"
#include "game/kitchen/front/counter_base.h"
#include "game/kitchen/front/pos_device.h"
#include "game/kitchen/machines/guidance.h"
#include "game/people/customer.h"
#include "game/player/character_player.h"
#include "game/store/game_manager.h"
#include "game/tables/locale_handler.h"
#include "game/tables/terms.h"
#include "game/ui/kit/popups/banners.h"
#include "game/ui/tutorial/tutorial_base.h"

namespace {

// Outline and tappability change together, so that a payment never looks ready while it ignores
// taps.
void OfferToken(KQPfNPCCustomer& customer, bool isOffered) {
    customer.PaymentMethod_ShowOutline(isOffered);
    customer.PaymentMethod_SetInteractable(isOffered);
}

}  // namespace

bool KQPfCharacterPlayer::_HandleInteractableActionStartCashierDeskCheckout(
    KQPfCounterBase& counter) {
    if (!_Occupy(counter))
        return false;
    _currentCounter = counter;
    _playerCheckoutStatus = KQPlayerCheckoutStatus::Checkout_WaitCustomer;
    _TryToShowUIExitFacility(KQInteractionType::Counter_StopCheckout, &counter);
    return true;
}

bool KQPfCharacterPlayer::_HandleInteractableActionStopCashierDeskCheckout(
    KQPfCounterBase& counter) {
    // On success this also clears _currentCounter, so the rest of the method has to work with the
    // parameter.
    if (!_Unoccupy(counter))
        return false;
    _playerCheckoutStatus = KQPlayerCheckoutStatus::None;
    _paymentToOffer = nullptr;
    // The customer may still be waiting to pay; without this their payment would stay outlined and
    // tappable with nobody at the desk.
    if (KQPfNPCCustomer* customer = counter.PendingCustomer())
        OfferToken(*customer, false);
    _StepBackFrom(counter);
    return true;
}

void KQPfCharacterPlayer::NotifyPaymentComplement() {
    _playerCheckoutStatus = KQPlayerCheckoutStatus::Checkout_WaitCustomer;
}

void KQPfCharacterPlayer::_UpdateForCheckout() {
    // With no counter or no pending customer the status is kept as it is.
    // Checkout_WaitPaymentComplete has no branch below, because _OnPaymentComplete ends that
    // state.
    KQPfNPCCustomer* customer = _currentCounter ? _currentCounter->PendingCustomer() : nullptr;
    if (!customer)
        return;
    if (_playerCheckoutStatus == KQPlayerCheckoutStatus::Checkout_WaitCustomer)
        _HandleCheckoutWaitCustomer(*customer);
    else if (_playerCheckoutStatus == KQPlayerCheckoutStatus::Checkout_WaitPayFromCustomer)
        _HandleCheckoutWaitPayFromCustomer(*customer);
}

void KQPfCharacterPlayer::_HandleCheckoutWaitCustomer(KQPfNPCCustomer& customer) {
    // Moved on before either path below, so that one customer is asked to pay once and not on each
    // update.
    _playerCheckoutStatus = KQPlayerCheckoutStatus::Checkout_WaitPayFromCustomer;
    // The counter already has a payment pending, so it is offered straight away instead of being
    // requested again.
    if (_currentCounter->PendingPaymentType() != KQPaymentType::None) {
        OfferToken(customer, true);
        return;
    }
    customer.RequestPayment(KQGameManager::UtilCalculateTotalPriceOfMenu(customer.GetMenuToOrder()),
                            _currentCounter, true);
    // Outlined, tappable and pointed at only once it is in the customer's raised hand.
    OfferToken(customer, false);
    _paymentToOffer = Lease(customer);
}

// Works once per request: _paymentToOffer names the customer whose payment is still to be offered,
// and it is cleared as soon as that payment is held out. Calls before and after that return early.
void KQPfCharacterPlayer::_OfferPaymentOnceHeldOut(KQPfNPCCustomer& customer) {
    if (_paymentToOffer != &customer || !customer.PaymentMethod_IsHeldOut())
        return;
    _paymentToOffer = nullptr;
    OfferToken(customer, true);
    // The banner and the hand teach the checkout task; past it, they would contradict the next.
    if (guidance::IsTaskBehind(KQTask::Task_CheckoutCustomer))
        return;
    // The count limits the banner alone; the pointing hand is asked for whether or not the banner
    // is shown.
    if (TryToCountTutorial(TutorialID::TapPaymentMethod, Define::TutorialCountForPayment))
        KQPfUIWhatToDo::Instance()->ShowWhatToDo(Localized(terms::WhatToDoTapPaymentMethod));
    customer.TryToShowTutorialHandClickForPayment();
}

void KQPfCharacterPlayer::_HandleCheckoutWaitPayFromCustomer(KQPfNPCCustomer& customer) {
    _OfferPaymentOnceHeldOut(customer);
    // A tap counts only while the counter has a payment type pending and the customer has not
    // finished paying.
    if (_currentCounter->PendingPaymentType() == KQPaymentType::None ||
        !customer.PaymentMethod_IsTapped() || customer.DidPaymentComplete())
        return;
    OfferToken(customer, false);
    customer.PaymentMethod_Hide();
    // Done with: left to fade, it would ask for the next customer's before they hold it out.
    if (const std::string hint = Localized(terms::WhatToDoTapPaymentMethod);
        KQPfUIWhatToDo::Instance()->IsShowing(hint))
        KQPfUIWhatToDo::Instance()->HideWhatToDo(0);
    customer.InvokeAnimWaitInCounter();
    // A panel that is already open is kept, so a second one is never stacked on top of it.
    if (!_uiPaymentMethod)
        _OpenPaymentPanel(customer);
}

void KQPfCharacterPlayer::_OpenPaymentPanel(KQPfNPCCustomer& customer) {
    const KQPfCounterBase& counter = *_currentCounter;
    const KQPaymentType type = counter.PendingPaymentType();
    _uiPaymentMethod = Pool().PopupUIPaymentMethod<KQPfUICheckoutMethodBase>(type, &GetNode());
    if (!_uiPaymentMethod)
        return;

    // Callbacks and amounts are set before StartCheckout, so the panel has them from its first
    // moment.
    _uiPaymentMethod->OnCheckoutChanged = {this, &KQPfCharacterPlayer::_OnPaymentValueChanged};
    _uiPaymentMethod->OnCheckoutComplete = {this, &KQPfCharacterPlayer::_OnPaymentComplete};
    _uiPaymentMethod->SetTotalPrice(counter.PendingPaymentTotalPrice());
    _uiPaymentMethod->SetSubmittedCash(counter.PendingPaymentCash());
    _TryToShowTutorialForCheckout();
    _ShowMoneyGuideFor(type);
    // Only cash involves handing back change, so the other types start without change points or a
    // range.
    if (type == KQPaymentType::Cash)
        _uiPaymentMethod->StartCheckout(counter.GetCashChangePointFrom(),
                                        counter.GetCashChangePointTo(),
                                        counter.GetCashChangeHalfRange());
    else
        _uiPaymentMethod->StartCheckout(nullptr, nullptr, Vec2{0});

    if (KQPfPosDeviceBase* display = counter.PosDevice())
        display->SetPaymentMethod(type, counter.PendingPaymentTotalPrice(),
                                  counter.PendingPaymentCash(),
                                  &customer.GetParentHandOfPaymentMethod());
    // Reached only with a panel open. From here the update step does nothing more for this
    // customer.
    _playerCheckoutStatus = KQPlayerCheckoutStatus::Checkout_WaitPaymentComplete;
}

// Card shows the total guide and cash the change guide; any other type turns both off.
void KQPfCharacterPlayer::_ShowMoneyGuideFor(KQPaymentType type) const {
    if (KQPfPosDeviceBase* display = _currentCounter ? _currentCounter->PosDevice() : nullptr) {
        display->ShowMoneyGuide_Total(type == KQPaymentType::CreditCard);
        display->ShowMoneyGuide_Change(type == KQPaymentType::Cash);
    }
}

void KQPfCharacterPlayer::_OnPaymentValueChanged(KQPaymentType paymentType, float value) {
    if (paymentType == KQPaymentType::Cash && _currentCounter && _currentCounter->PosDevice())
        _currentCounter->PosDevice()->SetPaymentCashGiving(value);
}

void KQPfCharacterPlayer::_OnPaymentComplete(KQPaymentType paymentType, float value) {
    // If the payment does not settle, the panel stays open and the status is unchanged, so the
    // player can go on with it.
    if (!_currentCounter ||
        !SettlePayment(*_currentCounter, paymentType, value, KQWorkedBy::ByPlayer, _parentTask))
        return;
    _TryToClearTutorialForCheckout();
    // The member is emptied before StopCheckout, so whatever that call sets off no longer finds an
    // open panel.
    if (KQPfUICheckoutMethodBase* panel = std::exchange(_uiPaymentMethod, nullptr))
        panel->StopCheckout();
    NotifyPaymentComplement();
}
