#pragma once

#include "game/people/behaviour/task_bases.h"

class KQPfMachineDrink;

// A customer pours their own drink. No truck has a drink machine, so no order holds a drink.

class KQBTCustomerHasDrinkMenu : public CustomerCondition {
    TaskStatus _Tick(KQPfNPCCustomer& customer) override {
        return SucceedIf(customer.HasDrinkMenu());
    }
};

/// Finds the drink machine of the customer's truck, and a place at which to wait for it.
class KQBTCustomerFindDrinkMachine : public CustomerAction {
public:
    KQSharedMachine DrinkMachine;
    bool RegisterWaitingCount = true;
    SharedBool SetDestinationOnSuccess;
    SharedTransform TargetDestination;

private:
    TaskStatus _Tick(KQPfNPCCustomer& customer) override;
};

/// Fails while somebody else uses it. Its visiting point replaces the destination, if there is one.
class KQBTCustomerOccupyDrinkMachine : public CustomerAction {
public:
    KQSharedMachine OccupyingDrinkMachine;
    bool SetTargetDesinationForCustomer = true;
    SharedTransform TargetDestination;

private:
    TaskStatus _Tick(KQPfNPCCustomer& customer) override;
};

/// A cup goes from the tray under the tap, is filled and comes back.
class KQBTCustomerFillDrinkInCup : public Timed<CustomerAction> {
public:
    KQSharedMachine CurrentDrinkMachine;
    // Seconds.
    float InitialDelayForStarting = 0.5f;
    float DurationStartFilling_Start = 0.5f;
    float DurationStartFilling_End = 0.5f;
    float DurationFilling = 4;
    float DurationEndFilling_Start = 0.5f;
    float DurationEndFilling_End = 0.5f;

private:
    enum class _KQDrinkFillStatus : int32_t {
        None,
        StartFilling_Start,
        StartFilling_End,
        Filling,
        EndFilling_Start,
        EndFilling_End,
        Complete,
    };

    void OnStart() override;
    TaskStatus _Tick(KQPfNPCCustomer& customer) override;

    float _DurationOfStatus() const;
    void _FinishStatus(KQPfMachineDrink& machine, KQPfMenuServeCustomerTrayOrBag& tray,
                       KQMenuType drink);
    void _SetCupUnderTap(KQPfMachineDrink& machine, KQPfMenuServeCustomerTrayOrBag& tray,
                         KQMenuType drink);

    _KQDrinkFillStatus _status = _KQDrinkFillStatus::None;
    double _lastSnapTime = 0;
};

class KQBTCustomerUnoccupyDrinkMachine : public CustomerAction {
public:
    KQSharedMachine OccupyingDrinkMachine;

private:
    TaskStatus _Tick(KQPfNPCCustomer& customer) override;
};

/// No longer counts as waiting at the machine.
class KQBTCustomerUnregisterWaitingObjectOfMachine : public CustomerAction {
public:
    KQSharedMachine OccupyingMachine;

private:
    TaskStatus _Tick(KQPfNPCCustomer& customer) override;
};
