/*
 * Holds small steps and loop conditions that work mostly on shared cells: adding to a number,
 * testing a box, resetting a counter and deciding whether a decorator runs its child again.
 */
#include "game/people/behaviour/utility_tasks.h"

#include "game/kitchen/boxes/container_box.h"
#include "game/kitchen/front/counter_base.h"
#include "game/store/game_manager.h"

TaskStatus KQBTSetIntAdd::OnTick() {
    // The result cell is also an operand, so repeated runs accumulate: from 2, adding 1 gives 3,
    // then 4.
    storeResult.SetValue(storeResult.Value() + addingValue.Value());
    return TaskStatus::Success;
}

void KQBTSetIntAdd::OnReset() {
    addingValue = 0;
    storeResult = 0;
}

TaskStatus KQBTIsContainerBoxEmpty::OnTick() {
    const KQPfContainerBox* box = CurrentHoldingContainerBox.Value();
    return SucceedIf(!box || box->IsEmptyBox());
}

TaskStatus KQBTCleanupCashierDesk::_Tick(KQPfNPCCustomer& customer) {
    KQPfCounterBase* counter = GameManager().Stock().FoodTruck_GetCounter(
        customer.TargetFoodTruckType(), CashierDeskType.Value());
    if (counter)
        counter->Cleanup();
    return SucceedIf(counter);
}

bool KQBTRepeatUntilPurchase::CanRunChild() {
    const int count = CountOf(PurchaseRecipes.Value());
    // With three recipes the child runs at 0, 1 and 2 and stops at 3; the index is only read here.
    return count > 0 && CurrentRecipe.Value() < count;
}

bool KQBTRepeatUntilPlacingAllStocks::CanRunChild() {
    const KQPfContainerBox* box = HoldingContainerBox.Value();
    return box && !box->IsEmptyBox() &&
           GameManager().Stock().FindMachineToFillWith(KQCookingStatus::Raw,
                                                       box->GetCurrentContainingItemType(), false);
}
