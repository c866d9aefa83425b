#include "game/people/behaviour/destination_tasks.h"

#include "game/kitchen/boxes/container_box.h"
#include "game/kitchen/front/counter_base.h"
#include "game/kitchen/front/menu_serve_table.h"
#include "game/kitchen/front/table_base.h"
#include "game/kitchen/front/trash_can_base.h"
#include "game/people/behaviour/wait_line_tasks.h"
#include "game/store/game_manager.h"
#include "game/store/managers/customer_manager.h"
#include "game/store/points/wait_line.h"

namespace {

/// More than any section holds.
constexpr int kMostMenuWaitPoints = 16;

const KQPfTableChairBase* ChairOf(const KQSharedTable& table, const SharedInt& chairIndex) {
    return table.Value() ? table.Value()->GetChairAt(chairIndex.Value()) : nullptr;
}

}  // namespace

TaskStatus KQBTSetTargetDestinationOfStoreEntrance::OnTick() {
    return StorePoint(storeResult,
                      GameManager().City_GetStoreRandomInitialEntrancePointForCustomer());
}

/// Points come round at random, each once a round; one that another customer has taken is passed
/// over, unless every one of them is taken.
TaskStatus KQBTSetTargetDestinationOfStoreMenuWait::_Tick(KQPfNPCCustomer& customer) {
    const auto isTaken = [&](const Node* point) {
        return std::ranges::any_of(GameManager().Customer().GetAllCustomers(), [&](auto* other) {
            return other != &customer && other->TargetDestination() == point;
        });
    };
    Node* point = nullptr;
    for (int i = 0; i < kMostMenuWaitPoints && (!point || isTaken(point)); ++i)
        point = GameManager().City_GetStoreRandomMenuWaitPointForCustomer(
            customer.TargetFoodTruckType());
    return StorePoint(storeResult, point);
}

TaskStatus KQBTSetTargetDestinationOfTargetCounter::_Tick(KQPfNPCCustomer& customer) {
    KQCustomerWaitLine* line = CounterLineOf(customer);
    if (!line)
        return TaskStatus::Failure;
    return StorePoint(
        storeResult, _setDestinationWithCustomerOutPoint
                         ? customer.TargetCounter()->GetCustomerGoOutPoint(_customerGoOutPointIndex)
                         : line->PeekPoint());
}

TaskStatus KQBTSetTargetDestinationOfMenuServeTable::_Tick(KQPfNPCCustomer& customer) {
    KQPfMenuServeTable* table = ServeTableOf(customer, TargetMenuServeTable.Value());
    if (!table || !TargetDestination.Value())
        return TaskStatus::Failure;
    return StorePoint(TargetDestination, table->WaitPoint_PeekRandomPoint());
}

TaskStatus KQBTSetTargetDestinationOfTable::OnTick() {
    const KQPfTableChairBase* chair = ChairOf(CurrentTable, CurrentChairIndex);
    return StorePoint(storeResult, chair ? &chair->GetCleaningPoint() : nullptr);
}

TaskStatus KQBTSetTargetDestinationOfTableChair::OnTick() {
    const KQPfTableChairBase* chair = ChairOf(CurrentTable, CurrentChairIndex);
    if (!chair)
        return TaskStatus::Failure;
    return StorePoint(storeResult,
                      IsSittingPoint ? &chair->GetSittingPoint() : &chair->GetEnteringTablePoint());
}

TaskStatus KQBTSetTargetDestinationOfTrashCan::OnTick() {
    const KQPfTrashCanBase* can = CurrentTrashCan.Value();
    return StorePoint(storeResult, can ? &can->GetStaffWorkingPoint() : nullptr);
}

TaskStatus KQBTSetTargetDestinationOfContainerBox::OnTick() {
    const KQPfContainerBox* box = TargetContainerBox.Value();
    return StorePoint(storeResult, box ? &box->GetNode() : nullptr);
}

TaskStatus KQBTStaffFindNearestTrashCan::OnTick() {
    KQPfTrashCanBase* can = GameManager().Stock().FindNearestTrashCan(
        GetNode().Position(), IncludeOutdoorTrashCan.Value(), IncludeIndoorTrashCan.Value());
    if (can)
        StoreTrashCan.SetValue(can);
    return SucceedIf(can && StoreTrashCan.IsBound());
}
