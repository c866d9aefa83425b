#include "game/flow/store_day/task_targets.h"

#include "game/archive/archive_manager.h"
#include "game/core/my_helper.h"
#include "game/kitchen/boxes/container_box.h"
#include "game/kitchen/front/counter_base.h"
#include "game/kitchen/front/menu_serve_table.h"
#include "game/kitchen/front/table_base.h"
#include "game/kitchen/front/trash_can_base.h"
#include "game/kitchen/machines/grill.h"
#include "game/kitchen/machines/machine.h"
#include "game/kitchen/machines/prep_tray.h"
#include "game/kitchen/point_space.h"
#include "game/kitchen/storage/ingredient_storage.h"
#include "game/people/customer.h"
#include "game/player/character_player.h"
#include "game/store/city/install_areas.h"
#include "game/store/food_truck.h"
#include "game/store/game_manager.h"
#include "game/store/managers/customer_manager.h"
#include "game/store/points/nearest.h"
#include "game/tables/task_info.h"

using enum KQTask;

namespace {

using Task = KQStaticTaskInfoData;
constexpr auto kRaw = KQCookingStatus::Raw;
constexpr Vec3 kAboveFloor{0, 0.05f, 0};
/// Clear of the units on a station's tray or grill.
constexpr Vec3 kAboveTray{0, 0.1f, 0};

KQGameManagerStock& Stock() { return GameManager().Stock(); }

KQPfStorageIngredients* IngredientStorageOf(const Task& task) {
    const KQPfFoodTruckBase* truck = Stock().FoodTruck_Get(task.TargetFoodTruckType);
    return truck ? truck->IngredientStorage_Get(KQType::IngredientsStorage) : nullptr;
}

KQPfMachineBase* MachineToFill(const Task& task, bool dontCheckSpace) {
    return Stock().FindMachineToFillWith(task.TargetFoodTruckType, kRaw,
                                         task.TargetInteractableType, dontCheckSpace);
}

KQPfTrashCanBase* NearestTrashCan(const KQPfCharacterPlayer& player) {
    return Stock().FindNearestTrashCan(player.GetPosition(), true, false);
}

bool HoldsBoxOf(const KQPfCharacterPlayer& player, KQType type) {
    const KQPfContainerBox* held = player.GetHoldingContainerBox();
    return held && held->GetCurrentContainingItemType() == type;
}

/// The floor nearest to the player that takes the furniture.
KQPfFurnitureInstallableArea* FloorFor(KQType type, const KQPfCharacterPlayer& player) {
    return Stock().InstallAreaGetNearestFor(type, player.GetPosition());
}

/// For serving at any truck: at the nearest, the step that an order waits for now. Food waits at
/// the pick-up window, a paid order at the station, and otherwise the next customer at the counter.
KQPfStaffOccupyFacilityBase* NextServingStep(const KQPfCharacterPlayer& player) {
    std::vector<KQPfMenuServeTable*> tables;
    for (const KQPfFoodTruckBase* truck : Stock().FoodTruck_GetOpenedAll())
        if (KQPfMenuServeTable* table = truck->MenuServeTable_Get(KQType::MenuServeTable_Front))
            tables.push_back(table);
    KQPfMenuServeTable* table = NearestOf(tables, player.GetPosition());
    const KQFoodTruckType type =
        table ? table->FoodTruck_GetParentFoodTruckType() : KQFoodTruckType::None;
    const KQPfFoodTruckBase* truck = Stock().FoodTruck_Get(type);
    ArchiveFoodTruckWrapper* records = Archives().FoodTruckDataOf(type);
    if (!truck || !records)
        return table;
    // An order already put out at the window waits for its customer alone, and a finished dish
    // that nobody waits for leads nowhere.
    const auto waiting = records->CustomerWaitingMenu().GetAllCustomerWaitingMenuForAll(true);
    if (std::ranges::any_of(waiting, [&](const KQMenuWaitingCustomerData& order) {
            return records->CompletedMenu_HasAll(
                MyHelper::ListToDictionaryCount(order.OrderedMenu));
        }))
        return table;
    const std::vector<KQPfMachineBase*> stations = truck->Machine_GetAll(true);
    if (!waiting.empty() && !stations.empty())
        return stations.front();
    if (KQPfCounterBase* counter = truck->_counterFront)
        return counter;
    return table;
}

/// The table to clear; with none, one at which a guest sits, since theirs is the next tray to
/// clear.
TableChair TableToLeadTo() {
    if (const TableChair dirty = Stock().FindTableToClean())
        return dirty;
    for (KQPfTableBase* table : Stock().Table_GetAll())
        for (int chair = 0; !table->IsRelocating() && chair < table->GetChairCount(); ++chair)
            if (table->IsChairOccupiedByCustomer(chair))
                return {table, chair};
    return {};
}

/// With no table to clear yet, a guest must be served first; but from the closing hour, when the
/// player is told to close up and whatever waits is refunded, serving makes no table to clear:
/// the task waits for the next day, and nothing points away from it meanwhile.
KQPfStaffOccupyFacilityBase* ServingForATable(const KQPfCharacterPlayer& player) {
    return GameManager().DayAndNight().IsStoreClosingTime() ? nullptr : NextServingStep(player);
}

/// Whether somebody has begun to pay at a counter: they stay through the closing hour until they
/// have paid, where the others in the line go home.
bool IsAnyonePaying() {
    using enum KQPfNPCCustomer::KQCustomerStatus;
    return std::ranges::any_of(
        GameManager().Customer().GetAllCustomers(), [](const KQPfNPCCustomer* customer) {
            return customer->CurrentStatus() != WaitingMenu && !customer->DidPaymentComplete() &&
                   !customer->ShouldGoOutOnStoreClose();
        });
}

/// Whether an order is still to be served: paid for, or being paid for.
bool IsAnyOrderToServe() {
    return IsAnyonePaying() || Archives().FoodTruck_GetCountForCustomerWaitingMenu(
                                   Archives().GlobalItems().CurrentBranch()) > 0;
}

/// For the tasks that are done while working at one; null for the others.
KQPfStaffOccupyFacilityBase* FacilityToWorkAt(const Task& task, const KQPfCharacterPlayer& player) {
    const KQFoodTruckType truck = task.TargetFoodTruckType;
    const KQType type = task.TargetInteractableType;
    switch (task.TaskType) {
    case Task_CheckoutCustomer: return Stock().FoodTruck_GetCounter(truck, type);
    case Task_PreparePizza:
    case Task_CookMenu: return Stock().FindMachineToCook(truck, task.TargetRecipeType);
    case Task_EnterMachineToCook:
        return Stock().FindNearestMachine(player.GetPosition(), truck, type);
    case Task_GrillIngredient: return MachineToFill(task, true);
    case Task_ServeCustomer:
        if (truck == KQFoodTruckType::None)
            return NextServingStep(player);
        return Stock().FoodTruck_GetMenuServeTable(truck, type);
    default: return nullptr;
    }
}

GuidanceTarget Over(const KQPfInteractableObjectBase* object, Vec3 offset = Vec3{0}) {
    if (!object)
        return {};
    return {&object->GetIndicatorPoint(), object->GetIndicatorDirection(), offset};
}

/// On the station's tray for that ingredient, where the refill goes; on the station when it has
/// no such tray.
GuidanceTarget OnTrayFor(const KQPfMachineBase* machine, KQType ingredient) {
    const KQPfPrepTrayBase* tray =
        machine ? machine->PrepTray_GetAvailableTrayToPush(kRaw, ingredient) : nullptr;
    return tray ? Over(tray, kAboveTray) : Over(machine);
}

GuidanceTarget OnGrillOf(const KQPfMachineBase* machine) {
    const KQPfMachineGrillBase* grill =
        machine && machine->Grill_GetGrillCount() > 0 ? machine->Grill_GetGrill(0) : nullptr;
    const KQPfPointSpace* spaces = grill ? grill->_spaces.Get() : nullptr;
    if (!spaces || spaces->_points.empty())
        return Over(machine);
    // The grill's origin is at its edge; its middle place is on the bars.
    Node* middle = spaces->_points[spaces->_points.size() / 2];
    return {middle, KQDirection::Down, kAboveTray};
}

Node* NodeOf(const Component* component) { return component ? &component->GetNode() : nullptr; }

Node* WorkingPointOf(const KQPfStaffOccupyFacilityBase* facility) {
    return facility ? &facility->GetStaffWorkingPoint() : nullptr;
}

template <class Facility>
Node* VisitingPointOf(const Facility* facility) {
    return facility ? &facility->GetStaffVisitingPoint() : nullptr;
}

}  // namespace

GuidanceTarget ArrowTargetOf(const Task& task, const KQPfCharacterPlayer& player) {
    const KQType type = task.TargetInteractableType;
    switch (task.TaskType) {
    case Task_Ingredient_PickUp: {
        const KQPfStorageIngredients* storage = IngredientStorageOf(task);
        GuidanceTarget target = Over(storage);
        if (const auto* bin = storage ? storage->GetStorageOf(type) : nullptr)
            target.point = &bin->GetIndicatorPoint();
        return target;
    }
    case Task_Ingredient_PlaceOnMachine: return OnTrayFor(MachineToFill(task, false), type);
    case Task_GrillIngredient: return OnGrillOf(MachineToFill(task, true));
    case Task_PickUpContainerBox: return Over(Stock().FindContainerBoxWith(type));
    case Task_PlaceStockOnShelf:
        return Over(
            Stock().FindMachineToFillWith(kRaw, type, task.FindTotalyEmptyStorageOnPlaceStock));
    case Task_TrashEmptyContainerBox: return Over(NearestTrashCan(player));
    case Task_CleanTable:
        if (const TableChair table = TableToLeadTo())
            return Over(table.table);
        return Over(ServingForATable(player));
    case Task_PlaceBranchFurniture:
        if (!HoldsBoxOf(player, type))
            return Over(Stock().FindContainerBoxWith(type));
        return FloorTargetOf(type, player);
    default: return Over(FacilityToWorkAt(task, player));
    }
}

GuidanceTarget FloorTargetOf(KQType piece, const KQPfCharacterPlayer& player) {
    if (player.FurnitureBeingPlaced())
        return {player.SpotForThePiece(), KQDirection::Down, kAboveFloor};
    if (KQPfFurnitureInstallableArea* floor = FloorFor(piece, player))
        return {&floor->GetNode(), KQDirection::Down, kAboveFloor};
    return {};
}

Node* PathTargetOf(const Task& task, const KQPfCharacterPlayer& player) {
    const KQType type = task.TargetInteractableType;
    const KQPfContainerBox* held = player.GetHoldingContainerBox();
    const bool holdsTarget = held && held->GetCurrentContainingItemType() == type;
    switch (task.TaskType) {
    case Task_Ingredient_PickUp:
        return player.TrayToMove_IsHolding() ? nullptr : VisitingPointOf(IngredientStorageOf(task));
    case Task_Ingredient_PlaceOnMachine:
        return player.TrayToMove_IsHolding() ? VisitingPointOf(MachineToFill(task, false))
                                             : nullptr;
    case Task_OpenContainerBox:
        if (held)
            return nullptr;
        [[fallthrough]];
    case Task_PickUpContainerBox:
        return NodeOf(Stock().FindContainerBoxWith(KQType::Table_TableAnd2Chair_1));
    case Task_PlaceStockOnShelf:
        if (task.TargetFoodTruckType == KQFoodTruckType::None)
            return nullptr;
        return holdsTarget
                   ? VisitingPointOf(MachineToFill(task, task.FindTotalyEmptyStorageOnPlaceStock))
                   : NodeOf(Stock().FindContainerBoxWith(type));
    case Task_TrashEmptyContainerBox:
        if (const KQPfTrashCanBase* can = NearestTrashCan(player))
            return held && held->IsEmptyBox() ? WorkingPointOf(can)
                                              : NodeOf(Stock().FindEmptyContainerBoxWith());
        return nullptr;
    case Task_PlaceBranchFurniture:
        return holdsTarget ? NodeOf(FloorFor(type, player))
                           : NodeOf(Stock().FindContainerBoxWith(type));
    case Task_CleanTable: {
        // The table stands in a hole of the walkable floor: the line ends where a busser stands.
        if (const auto [table, chair] = TableToLeadTo(); table)
            return table->GetChairCleaningPoint(chair);
        return WorkingPointOf(ServingForATable(player));
    }
    default: return WorkingPointOf(FacilityToWorkAt(task, player));
    }
}

bool HasAChanceLeftToday(const Task& task) {
    if (!GameManager().DayAndNight().IsStoreClosingTime())
        return true;
    switch (task.TaskType) {
    case Task_CheckoutCustomer: return IsAnyonePaying();
    case Task_ServeCustomer:
    case Task_UpgradeStoreLevel: return IsAnyOrderToServe();
    case Task_CleanTable: return bool(TableToLeadTo());
    default: return true;
    }
}

bool IsServingAtAnyTruck(const Task& task) {
    return task.TaskType == Task_ServeCustomer && task.TargetFoodTruckType == KQFoodTruckType::None;
}

bool HasTargetThatMovesOn(const Task& task) {
    return IsServingAtAnyTruck(task) || task.TaskType == Task_CleanTable;
}

bool HasArrowThatFollowsTheBox(const Task& task) {
    return task.TaskType == Task_TrashEmptyContainerBox ||
           task.TaskType == Task_PlaceBranchFurniture;
}

bool IsOrderAppTask(const Task& task, const KQPfCharacterPlayer& player) {
    switch (task.TaskType) {
    case Task_SetPriceOfMenuInApp: return !player.IsQueryRecipePriceShowing();
    case Task_OrderInventory:
    case Task_AcquireLicence:
    case Task_ExpandStore:
    case Task_HireStaff: return true;
    default: return false;
    }
}
