#pragma once

#include "game/people/behaviour/task_bases.h"

class KQBTSetIntAdd : public ActionTask {
public:
    SharedInt addingValue;
    SharedInt storeResult;

private:
    TaskStatus OnTick() override;
    void OnReset() override;
};

/// Also succeeds without a box.
class KQBTIsContainerBoxEmpty : public ActionTask {
public:
    KQSharedContainerBox CurrentHoldingContainerBox;

private:
    TaskStatus OnTick() override;
};

class KQBTHasPurchaseRecipe : public ActionTask {
public:
    KQSharedMenuTypeList PurchaseRecipes;

private:
    TaskStatus OnTick() override { return SucceedIf(!PurchaseRecipes.Value().empty()); }
};

/// Puts that counter of the customer's truck back as its template made it, which closes it.
class KQBTCleanupCashierDesk : public CustomerAction {
public:
    KQSharedInteractableType CashierDeskType;

private:
    TaskStatus _Tick(KQPfNPCCustomer& customer) override;
};

/// Runs its child until `CurrentRecipe` has passed the end of the list.
class KQBTRepeatUntilPurchase : public DecoratorTask {
public:
    KQSharedMenuTypeList PurchaseRecipes;
    SharedInt CurrentRecipe;

protected:
    bool CanRunChild() override;
};

/// The same, and then on until a run has succeeded.
class KQBTCustomerRepeatUntilCashierOrderComplete : public KQBTRepeatUntilPurchase {
    bool CanRunChild() override { return KQBTRepeatUntilPurchase::CanRunChild() || !_succeeded; }
    void OnChildFinished(TaskStatus status) override { _succeeded = status == TaskStatus::Success; }
    void OnEnd() override { _succeeded = false; }

    bool _succeeded = false;
};

/// Runs its child while the box holds something for which a machine has room.
class KQBTRepeatUntilPlacingAllStocks : public DecoratorTask {
public:
    KQSharedContainerBox HoldingContainerBox;

private:
    bool CanRunChild() override;
};
