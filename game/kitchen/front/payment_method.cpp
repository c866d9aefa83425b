/*
 * Shows either a card or cash and remembers the first tap, which others read through
 * IsPaymentMethodTapped. Choosing the type and showing the object are separate steps.
 */
#include "game/kitchen/front/payment_method.h"

#include "game/core/audio_manager.h"
#include "game/core/managers.h"

void KQPfPaymentMethod::_MyAwake() {
    KQPfInteractableTappableObject::_MyAwake();
    if (!Wired(_rootCredit) || !Wired(_rootCash))
        return;
    SetPaymentMethod(_paymentType);
    HidePaymentMethod();
}

void KQPfPaymentMethod::Cleanup() {
    KQPfInteractableTappableObject::Cleanup();
    _isPaymentMethodClicked = false;
    SetPaymentMethod(KQPaymentType::CreditCard);
    HidePaymentMethod();
}

void KQPfPaymentMethod::SetPaymentMethod(KQPaymentType type) {
    _paymentType = type;
    _rootCredit->SetActive(type == KQPaymentType::CreditCard);
    _rootCash->SetActive(type == KQPaymentType::Cash);
}

void KQPfPaymentMethod::_OnTapObject() {
    // Only the first tap makes a sound. After ForceTap the flag is already up, so a later tap
    // stays silent.
    if (std::exchange(_isPaymentMethodClicked, true))
        return;
    if (_paymentType == KQPaymentType::CreditCard)
        Hub().Audio->PlaySfxTapCardToBeginCheckout();
    else if (_paymentType == KQPaymentType::Cash)
        Hub().Audio->PlaySfxTapCashToBeginCheckout();
}
