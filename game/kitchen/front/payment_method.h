#pragma once

#include "game/catalog/business_types.h"
#include "game/catalog/people_types.h"
#include "game/kitchen/tappable_object.h"

/// The card or the cash that a customer holds out. Tapping it begins the payment.
class KQPfPaymentMethod : public KQPfInteractableTappableObject {
public:
    // Set by the template.
    Ref<Node> _rootCredit;
    Ref<Node> _rootCash;

    KQPaymentType PaymentType() const { return _paymentType; }
    void SetPaymentMethod(KQPaymentType type);
    void ShowPaymentMethod() { SetObjectActive(true); }
    void HidePaymentMethod() { SetObjectActive(false); }

    /// Since its last Cleanup.
    bool IsPaymentMethodTapped() const { return _isPaymentMethodClicked; }
    /// Without a sound.
    void ForceTap() { _isPaymentMethodClicked = true; }
    Node& GetTutorialHandPoint() const { return GetNode(); }

    /// A hidden card that has not been tapped.
    void Cleanup() override;
    /// Only ShowPaymentMethod and HidePaymentMethod show and hide it.
    void ShowObject(bool, bool) override {}
    /// It never falls.
    void EnableGravity(bool) override { KQPfInteractableTappableObject::EnableGravity(false); }

protected:
    void _MyAwake() override;
    void _OnTapObject() override;

private:
    KQPaymentType _paymentType = KQPaymentType::CreditCard;
    bool _isPaymentMethodClicked = false;
};
