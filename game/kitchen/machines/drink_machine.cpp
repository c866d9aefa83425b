/*
 * Lets a customer hold the machine and passes cups and liquid to the outlet that serves a given
 * drink. The machine finds the outlet through _OutletOf, and the outlet keeps the cup from PushCup
 * until PopupCup or Cleanup. Occupying and cup handling are independent here: no cup operation
 * checks who holds the machine.
 */
#include "game/kitchen/machines/drink_machine.h"

#include "game/effects/liquid_drip.h"
#include "game/kitchen/front/customer_cup.h"
#include "game/people/customer.h"

bool KQPfMachineDrinkOutlet::PushCup(KQPfCustomerCupBase* cup) {
    // On false the outlet has not taken the cup, so it stays the caller's to place or return.
    if (!cup || _cup)
        return false;
    _cup = cup;
    if (_pointCup)
        cup->SetObjectParent(_pointCup);
    return true;
}

KQPfCustomerCupBase* KQPfMachineDrinkOutlet::PopupCup(Node* parent) {
    // Empties the slot as it hands the cup over, so the outlet can take the next one and Cleanup
    // won't return this one to the pool.
    KQPfCustomerCupBase* cup = std::exchange(_cup, nullptr);
    if (cup)
        cup->SetObjectParent(parent);
    return cup;
}

void KQPfMachineDrinkOutlet::TryToStartFillCustomerCup() {
    if (_effectLiquidDrip)
        _effectLiquidDrip->StartLiquidFlow();
}

void KQPfMachineDrinkOutlet::TryToStopFillCustomerCup() {
    if (_effectLiquidDrip)
        _effectLiquidDrip->StopLiquidFlow();
}

void KQPfMachineDrinkOutlet::Cleanup() { ReturnToPool(_cup); }

KQPfMachineDrinkOutlet* KQPfMachineDrink::_OutletOf(KQMenuType drink) const {
    // An entry without an outlet is passed over: if the first entry for a drink has none and the
    // second has one, the second serves.
    for (const _KQOutletInfo& info : _outletInfo)
        if (IsMenuTypeDrink(drink) && info.DrinkMenu == drink && info.Outlet)
            return info.Outlet;
    return nullptr;
}

void KQPfMachineDrink::Cleanup() {
    KQPfMachineBase::Cleanup();
    for (const _KQOutletInfo& info : _outletInfo)
        if (info.Outlet)
            info.Outlet->Cleanup();
    // The customer is merely forgotten, whereas the cups go back to the pool.
    _occupyingCustomer = nullptr;
}

void KQPfMachineDrink::Customer_Occupy(KQPfNPCCustomer* customer) {
    if (!_occupyingCustomer)
        _occupyingCustomer = customer;
}

void KQPfMachineDrink::Customer_Unoccupy(KQPfNPCCustomer* customer) {
    // Only the customer who holds the machine can free it; a call for another one changes nothing.
    if (_occupyingCustomer == customer)
        _occupyingCustomer = nullptr;
}

bool KQPfMachineDrink::PushCustomerCup(KQPfCustomerCupBase* cup, float durationPush) {
    KQPfMachineDrinkOutlet* outlet = cup ? _OutletOf(cup->MenuType()) : nullptr;
    if (!outlet || !outlet->PushCup(cup))
        return false;
    // Runs only once the outlet has accepted the cup, so a refused cup isn't moved.
    cup->DO_LocalReset(0, durationPush, true, true);
    return true;
}

KQPfCustomerCupBase* KQPfMachineDrink::PopupCustomerCup(KQMenuType drinkMenuType, Node* parent) {
    KQPfMachineDrinkOutlet* outlet = _OutletOf(drinkMenuType);
    return outlet ? outlet->PopupCup(parent) : nullptr;
}

void KQPfMachineDrink::TryToStartFillCustomerCup(KQMenuType drinkMenuType) {
    if (KQPfMachineDrinkOutlet* outlet = _OutletOf(drinkMenuType))
        outlet->TryToStartFillCustomerCup();
}

void KQPfMachineDrink::TryToStopFillCustomerCup(KQMenuType drinkMenuType) {
    if (KQPfMachineDrinkOutlet* outlet = _OutletOf(drinkMenuType))
        outlet->TryToStopFillCustomerCup();
}
