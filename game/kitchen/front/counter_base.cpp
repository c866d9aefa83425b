/*
 * Holds the state of one checkout at a counter: who is being served, and the type, total and cash
 * of their payment. A customer registers first, then submits a payment, and both are dropped
 * together when the customer is cleared, unregistered or the counter is cleaned up. The tip jar
 * and the tray are optional, and calls meant for them do nothing or answer false when they are
 * absent.
 */
#include "game/kitchen/front/counter_base.h"

#include "game/archive/archive_manager.h"
#include "game/kitchen/front/customer_tray.h"
#include "game/kitchen/front/pos_device.h"
#include "game/kitchen/front/tip_box.h"
#include "game/people/customer.h"

void KQPfCounterBase::_MyAwake() {
    KQPfStaffOccupyFacilityBase::_MyAwake();
    if (IsInteractableTypeKiosk(InteractableType()))
        return;
    const bool isComplete = Wired(WaitLine()) && Wired(_posTray) && Wired(_pointCashChangeTo) &&
                            Wired(_pointCashChangeFrom) && Wired(_posDevice);
    // The jar is connected only when the counter's other parts are in place. _TipBox() is virtual,
    // so a derived counter can supply a different one.
    if (isComplete && _TipBox())
        _TipBox()->SetConnectedCounterRef(this);
}

void KQPfCounterBase::Cleanup() {
    KQPfStaffOccupyFacilityBase::Cleanup();
    ClearCustomer();
    ReturnToPool(_tray);
    if (_posDevice)
        _posDevice->Cleanup();
}

bool KQPfCounterBase::PendingOrder_RegisterCustomer(KQPfNPCCustomer* customer) {
    // Another customer is turned away while one is being served, and so is the same one
    // registering twice.
    if (!customer || _pendingCustomer || !Archives().CurrentBranchData())
        return false;
    // One who went back to the pool from here has left their payment behind.
    ClearCustomer();
    _pendingCustomer = customer;
    // 0 means no order number yet; a customer who already has one keeps it.
    if (customer->CurrentCustomerOrderID() == 0)
        customer->SetCustomerOrderID(Archives().ID().GetNextCustomerOrderID());
    if (_posDevice && !IsInteractableTypeKiosk(InteractableType()))
        _posDevice->Cleanup();
    return true;
}

bool KQPfCounterBase::PendingOrder_UnregisterCustomer(KQPfNPCCustomer* customer) {
    // The null test matters: with nobody being served, null would equal PendingCustomer() and
    // count as a success.
    if (!customer || customer != PendingCustomer())
        return false;
    ClearCustomer();
    return true;
}

void KQPfCounterBase::PendingOrder_SubmitRequestPayment(KQPaymentType paymentType, float totalPrice,
                                                        float cash) {
    // Replaces any earlier request. The change due is not kept: for a total of 12.50 and 20 in
    // cash, the checkout derives 7.50 itself.
    _pendingPaymentType = paymentType;
    _pendingPaymentTotalPrice = totalPrice;
    _pendingPaymentCash = cash;
}

void KQPfCounterBase::ClearCustomer() {
    _pendingCustomer = nullptr;
    // Resets the payment too, so that the next customer can't inherit a total or cash.
    PendingOrder_SubmitRequestPayment(KQPaymentType::None, 0, 0);
}

bool KQPfCounterBase::TipBox_IsValid() const { return _TipBox() && _TipBox()->IsVisible(); }

void KQPfCounterBase::TipBox_Show(bool show) {
    if (KQPfTipBox* jar = _TipBox())
        jar->ShowObject(show, false);
}

void KQPfCounterBase::TipBox_SetCurrentTip(float tip) {
    if (KQPfTipBox* jar = _TipBox())
        jar->SetCurrentTip(tip);
}

void KQPfCounterBase::TipBox_AddTip(float tip, Node* moneyFrom, bool byPlayer) {
    if (KQPfTipBox* jar = _TipBox())
        jar->AddTip(tip, moneyFrom, byPlayer);
}

bool KQPfCounterBase::PendingOrder_IsTrayHasStocks() const { return _tray && _tray->HasItems(); }

bool KQPfCounterBase::PendingOrder_IsTrayItemClicked() const { return _tray && _tray->IsClicked(); }

void KQPfCounterBase::TryToShowTutorialHandForTapTray() {
    if (_tray)
        _tray->TryToShowTutorialHandForClick();
}
