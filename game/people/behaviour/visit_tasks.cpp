/*
 * Carries out the steps of a customer's visit, from entering and choosing a truck to ordering,
 * waiting for food and leaving. The steps share state through the customer:
 * KQBTCustomerFindTargetCounter sets the target truck and counter, which the tasks that register
 * and order read afterwards, so it has to succeed before them. The rest is mostly passed on to the
 * game manager, which is asked anew on each tick.
 */
#include "game/people/behaviour/visit_tasks.h"

#include "game/archive/archive_manager.h"
#include "game/kitchen/front/counter_base.h"
#include "game/store/food_truck.h"
#include "game/store/game_manager.h"

namespace {

constexpr KQType kCounter = KQType::Counter_FrontDesk1;

bool HasRoomToWait() {
    ArchiveBranchWrapper* branch = Archives().CurrentBranchData();
    // Without branch data there is no limit to compare with, so it counts as no room and the
    // search for a counter fails.
    if (!branch)
        return false;
    // People waiting for food and people still in line at a counter share one allowance, as those
    // in line will need a place to wait later.
    const int waiting = Archives().FoodTruck_GetCountForCustomerWaitingMenu(
                            Archives().GlobalItems().CurrentBranch()) +
                        GameManager().Stock().FoodTruck_GetCustomerCountWaitInCounter();
    // The count must be below both limits, since the newcomer is not in it yet: with limits of 8
    // and 6, a count of 5 admits one more and 6 does not.
    return waiting < branch->GlobalData().GetMaximumCustomerCountToWaitMenu(true, true) &&
           waiting < GameManager().City_GetStoreMenuWaitPointMaxCount();
}

/// Null for a target that is neither a counter nor a kiosk.
KQPfCounterBase* CounterOf(const KQPfNPCCustomer& customer) {
    KQPfCounterBase* counter = customer.TargetCounter();
    return counter && IsTypeCounterOrKiosk(counter->InteractableType()) ? counter : nullptr;
}

}  // namespace

TaskStatus KQBTCustomerShowTalk::_Tick(KQPfNPCCustomer& customer) {
    customer.ShowChatDialogTalk(CustomerTalkType.Value());
    return TaskStatus::Success;
}

TaskStatus KQBTCustomerCanVisitStore::OnTick() {
    return SucceedIf(GameManager().Util_CanCustomerVisitStore() &&
                     !GameManager().Customer().IsStoreFull());
}

TaskStatus KQBTCustomerEnterStore::_Tick(KQPfNPCCustomer& customer) {
    GameManager().Customer().NotifyCustomerEnterStore(&customer);
    return TaskStatus::Success;
}

TaskStatus KQBTCustomerFindTargetCounter::_Tick(KQPfNPCCustomer& customer) {
    const std::vector<KQPfFoodTruckBase*> trucks = GameManager().Stock().FoodTruck_GetAll();
    if (trucks.empty() || !HasRoomToWait())
        return TaskStatus::Failure;
    // min needs at least one element, which the check for empty trucks above ensures. Lines of 3,
    // 1 and 1 choose the second truck.
    const KQPfFoodTruckBase* truck = std::ranges::min(trucks, {}, [](const auto* candidate) {
        return candidate->Counter_GetWaitingCustomerCount(kCounter);
    });
    KQPfCounterBase* counter = truck->Counter_Get(kCounter);
    if (!counter)
        return TaskStatus::Failure;
    // Both targets are written only once the counter is known, so a failed search leaves the
    // customer's earlier targets as they were.
    customer.SetTargetFoodTruck(truck->FoodTruckType());
    customer.SetTargetCounter(counter);
    return TaskStatus::Success;
}

TaskStatus KQBTCustomerRegisterCounter::_Tick(KQPfNPCCustomer& customer) {
    KQPfCounterBase* counter = CounterOf(customer);
    return SucceedIf(counter && counter->PendingOrder_RegisterCustomer(&customer));
}

TaskStatus KQBTCustomerUnregisterCounter::_Tick(KQPfNPCCustomer& customer) {
    if (KQPfCounterBase* counter = CounterOf(customer))
        counter->PendingOrder_UnregisterCustomer(&customer);
    return TaskStatus::Success;
}

TaskStatus KQBTCustomerBuildOrder::_Tick(KQPfNPCCustomer& customer) {
    if (!customer.TargetCounter())
        return TaskStatus::Failure;
    // The menus depend on the truck alone; the counter is tested above only as a condition for
    // ordering.
    std::vector<KQMenuType> menus =
        GameManager().Stock().GetNextCustomerMenuToOrder(customer.TargetFoodTruckType());
    if (menus.empty())
        return TaskStatus::Failure;
    customer.SetMenuToOrder(std::move(menus));
    return TaskStatus::Success;
}

TaskStatus KQBTCustomerRegisterInWaitingMenu::_Tick(KQPfNPCCustomer& customer) {
    if (IsRegister)
        GameManager().Customer().RegisterCustomerWaitingForMenu(&customer);
    else
        GameManager().Customer().UnregisterCustomerFromWaitingFormenu(&customer);
    return TaskStatus::Success;
}

TaskStatus KQBTCustomerShouldGoOutStore::_Tick(KQPfNPCCustomer& customer) {
    // Unlike KQBTCustomerCanVisitStore this does not ask whether the store is full, so a full
    // store alone sends nobody out.
    return SucceedIf(customer.ShouldGoOutOnStoreClose() &&
                     !GameManager().Util_CanCustomerVisitStore());
}

TaskStatus KQBTCustomerLeaveStore::_Tick(KQPfNPCCustomer& customer) {
    GameManager().Customer().NotifyCustomerLeaveStore(&customer);
    return TaskStatus::Success;
}

TaskStatus KQBTCustomerReturnToPool::_Tick(KQPfNPCCustomer& customer) {
    customer.ReturnSelf();
    return TaskStatus::Success;
}
