/*
 * Runs the payment loop at a counter: claim it, wait for a customer, ask for payment, wait for the
 * means of payment, put it through the device, settle, then wait for the next customer. The
 * counter holds the state of the sale, namely the pending customer, payment type, price and cash,
 * and the handlers read it afresh at each step. The cashier leaves the loop by trying to change
 * role, when nobody is queueing or the ingredients have run out.
 */
#include "game/archive/truck/truck_wrapper.h"
#include "game/kitchen/front/checkout.h"
#include "game/kitchen/front/counter_base.h"
#include "game/kitchen/front/pos_device.h"
#include "game/people/customer.h"
#include "game/people/staff_food_truck_crew.h"
#include "game/store/food_truck.h"
#include "game/store/game_manager.h"
#include "game/store/points/wait_line.h"

// The cashier takes payments, and always gets the change right.

using Crew = KQPfNPCStaffFoodTruckCrew;

namespace {

bool HasQueue(const KQPfCounterBase& counter) {
    return counter.WaitLine() && counter.WaitLine()->GetCurrentOccuypingPointCount() > 0;
}

}  // namespace

bool Crew::_StaffRole_CanWorkAsCashier() const {
    return std::ranges::any_of(_workingFoodTruck->Counter_GetAll(true), [](const auto* counter) {
        return counter->CanStaffOccupy() && HasQueue(*counter);
    });
}

// A customer returned here also proves that there is a current counter, which the handlers below
// rely on when they dereference it.
KQPfNPCCustomer* Crew::_Cashier_PendingCustomer() const {
    return _cashier_currentCounter ? _cashier_currentCounter->PendingCustomer() : nullptr;
}

void Crew::_Handle_Cashier_WaitAvailableCounter() {
    KQPfCounterBase* counter = _workingFoodTruck->Counter_Get(KQType::Counter_FrontDesk1);
    if (!counter)
        return;
    if (!counter->CanStaffOccupy()) {
        _Staff_MoveToReadyStatus(Status::Common_None);
        return _TryToChangeStaffRole();
    }
    // The counter is claimed before the walk starts, not on arrival.
    counter->SetOccupyingReserve(true);
    counter->Occupy(this);
    _cashier_currentCounter = counter;
    _SetOutFor(counter->GetStaffWorkingPoint(), kOnTheSpot, Status::Cashier_Checkout_WaitCustomer);
}

void Crew::_Handle_Cashier_CheckoutWaitCustomer() {
    KQPfCounterBase* counter = _cashier_currentCounter;
    KQPfNPCCustomer* customer = _Cashier_PendingCustomer();
    // With a queue but nobody at the counter yet, or with a customer who has already paid, the
    // cashier just waits; only an empty queue and no customer end the work here.
    if (!counter || (!customer && !HasQueue(*counter)))
        return _TryToChangeStaffRole();
    if (!customer || customer->DidPaymentComplete())
        return;
    // A payment type already set means that payment has been asked for, so it is not requested a
    // second time.
    if (counter->PendingPaymentType() == KQPaymentType::None)
        customer->RequestPayment(
            KQGameManager::UtilCalculateTotalPriceOfMenu(customer->GetMenuToOrder()), counter,
            false);
    _TransitStaffStatusTo(Status::Cashier_Checkout_WaitPayFromCustomer);
}

void Crew::_Handle_Cashier_CheckoutWaitPayFromCustomer() {
    if (_Cashier_PendingCustomer() &&
        _cashier_currentCounter->PendingPaymentType() != KQPaymentType::None)
        _TransitStaffStatusTo(Status::Cashier_Checkout_WaitAutomaticPay);
}

void Crew::_Handle_Cashier_CheckoutWaitAutomaticPay() {
    KQPfNPCCustomer* customer = _Cashier_PendingCustomer();
    // If the customer has gone, the sale is dropped and the cashier claims a counter anew.
    if (!customer)
        return _TransitStaffStatusTo(Status::Cashier_Checkout_WaitAvailableCounter);
    customer->PaymentMethod_Hide();
    customer->InvokeAnimWaitInCounter();
    customer->PaymentMethod_ForceTap();

    const KQPfCounterBase& counter = *_cashier_currentCounter;
    counter.PosDevice()->SetPaymentMethod(
        counter.PendingPaymentType(), counter.PendingPaymentTotalPrice(),
        counter.PendingPaymentCash(), &customer->GetParentHandOfPaymentMethod());
    InvokeAnim(KQNPCAnimType::Staff_Checkout);
    _TransitStaffStatusTo(Status::Cashier_Checkout_WaitPaymentComplete);
}

void Crew::_Handle_Cashier_CheckoutWaitPaymentComplete() {
    InvokeAnim(KQNPCAnimType::Staff_IdleNormal);
    if (_Cashier_PendingCustomer()) {
        KQPfCounterBase& counter = *_cashier_currentCounter;
        const KQPaymentType type = counter.PendingPaymentType();
        const float total = counter.PendingPaymentTotalPrice();
        // For cash the value is the change to give back: a total of 13.5 paid with 20 gives 6.5.
        // For other types it is the total itself, 13.5.
        const float value =
            type == KQPaymentType::Cash ? counter.PendingPaymentCash() - total : total;
        SettlePayment(counter, type, value, KQWorkedBy::ByStaff, ParentTask());
    }
    _TransitStaffStatusTo(Status::Cashier_Checkout_WaitCustomer);
    // Checked after the status is set, so that a change of role has the last word; if the role
    // stays, the cashier goes on waiting for customers.
    if (!_TruckRecord()->Util_HasIngredientToMakeAnyFood())
        _TryToChangeStaffRole();
}
