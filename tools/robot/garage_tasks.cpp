/*
 * Prices the garage's tasks and carries them out. CostOf works a price out from the tables and the
 * player's present levels, CanAfford holds it against the money and energy at hand, and DoTask
 * passes the task to the job that plays it by touch. Price and action are separate switches over
 * the task type, so a new type has to be considered in both: left out, it costs nothing and is
 * played by following the hints on the page.
 */
#include "tools/robot/garage_tasks.h"

#include "game/archive/archive_manager.h"
#include "game/tables/static_data.h"
#include "tools/robot/garage.h"
#include "tools/robot/garage_branches.h"
#include "tools/robot/garage_trucks.h"

namespace garage_jobs {
namespace {

using enum KQTask;

/// Money that the price of each storage level after the truck's present one, up to the task's,
/// adds up to; a truck not yet bought starts at the first level.
float StoragePriceUpTo(const KQStaticTaskInfoData& task) {
    ArchiveFoodTruckWrapper* truck = Archives().FoodTruckDataOf(task.TargetFoodTruckType);
    const int present =
        truck ? truck->IngredientsStorage().GetIngredientStorageLevel(task.TargetInteractableType)
              : 1;
    float total = 0;
    // From level 2 to a target of 5 this adds the prices of 3, 4 and 5. A storage already at the
    // target or past it costs 0.
    for (int next = present + 1; next <= task.TargetInt; ++next)
        total += Tables().FoodTruck.IngredientStorage_GetUpgradePrice(next);
    return total;
}

int HirePrice(KQStaffType type) {
    // Counts the whole staff kind and not just `type`, because the table's price goes by that
    // number.
    const int hired = Archives().Staff().Util_GetAllStaffKindCount(StaffKindOf(type),
                                                                   /*includePermanentOnly=*/true);
    return Tables().StaffInfo.PermanantHirePriceOf(type, hired);
}

/// Beyond any price: what the store's level has not unlocked yet.
constexpr Cost kLocked{.money = kInfinity};

}  // namespace

Cost CostOf(const KQStaticTaskInfoData& task) {
    const KQStaticDataFoodTruck& trucks = Tables().FoodTruck;
    const int level = Archives().Status().BusinessLevel_GetCurrentLevel();
    switch (task.TaskType) {
    case GarageTask_BuyNewFoodTruck:
        if (level < trucks.UnlockBusinessLevelOf(task.TargetFoodTruckType))
            return kLocked;
        return {.money = trucks.PriceOf(task.TargetFoodTruckType)};
    case GarageTask_BuyNewBranch:
        if (level < Tables().Branch.UnlockBusinessLevelOf(task.TargetBranchType))
            return kLocked;
        return {.money = Tables().Branch.PriceOf(task.TargetBranchType)};
    case GarageTask_UpgradeBranch:
        // The price of the target level alone, whereas work speeds and storage add up the levels
        // still missing.
        return {.money = Tables().Branch.PriceForUpgrade(task.TargetBranchType, task.TargetInt)};
    case GarageTask_UpgradeWorkSpeed: {
        Cost cost;
        // From level 1 to a target of 3 this adds the prices of 2 and 3, and nothing if the target
        // is reached.
        for (int next = Archives().WorkSpeed().GetWorkSpeedLevel(task.TargetWorkSpeedType) + 1;
             next <= task.TargetInt; ++next)
            cost.money += Tables().WorkingSpeed.PriceForUpgrade(task.TargetWorkSpeedType, next);
        return cost;
    }
    case GarageTask_UpgradeFoodTruck:
        return {.money = trucks.PriceForUpgrade(task.TargetFoodTruckType, task.TargetInt)};
    case GarageTask_InstallFacilityInTruck:
        return {.money =
                    trucks.Facility_PriceOf(task.TargetFoodTruckType, task.TargetInteractableType)};
    case GarageTask_UpgradeIngredientStorage: return {.money = StoragePriceUpTo(task)};
    case Task_HireStaff: return {.energy = HirePrice(task.TargetStaffType)};
    default: return {};
    }
}

bool CanAfford(const KQStaticTaskInfoData& task, float reserve) {
    // With a price of 100 and a reserve of 20, the money has to be more than 120. A task that
    // costs no money passes this part whatever the money is, even below zero. Energy may be spent
    // to the last unit. The infinite price of a locked task fails against any sum.
    const Cost cost = CostOf(task);
    // A work speed is not sold for all of the money.
    return (cost.money <= 0 || cost.money + reserve < Archives().Items().Money()) &&
           cost.energy <= Archives().Items().Energy();
}

void DoTask(Robot& robot, const KQStaticTaskInfoData& task) {
    const ArchiveGlobalItems& items = Archives().GlobalItems();
    switch (task.TaskType) {
    case GarageTask_BuyNewFoodTruck: BuyTruck(robot, task.TargetFoodTruckType); return;
    case GarageTask_BuyNewBranch: BuyBranch(robot, task.TargetBranchType); return;
    case GarageTask_UpgradeBranch: GrowBranch(robot, task.TargetBranchType); return;
    case GarageTask_AssignTruckToBranch: ParkTruck(robot, task.TargetFoodTruckType); return;
    // Buys one level for each call, so a target further off takes several.
    case GarageTask_UpgradeWorkSpeed: RaiseWorkSpeed(robot, task.TargetWorkSpeedType); return;
    // The task's truck is not passed on, here or to BuyFacility, so it has to be the selected one
    // already.
    case GarageTask_UpgradeFoodTruck: UpgradeTruck(robot); return;
    case GarageTask_InstallFacilityInTruck: BuyFacility(robot, task.TargetInteractableType); return;
    case Task_SetPriceOfMenuInApp: ChangePrice(robot, task.TargetRecipeType); return;
    case Task_HireStaff:
        // The place for the new member is not read from the task: the records name the first
        // branch or truck that is to get one.
        if (Staff_IsTypeBusser(task.TargetStaffType))
            AddBusser(robot, items.Util_GetFirstBranchToAssignBusser());
        else
            AddCrew(robot, items.Util_GetFirstFoodTruckToAssignCrew(KQCityType::None));
        return;
    // The loop ends when TapTaskHint sees no hint in its time. A task type without a case above
    // and without a hint therefore returns with nothing done and no failure.
    default:
        // Restocking and bigger storages: the page points at what to tap.
        while (TapTaskHint(robot)) {
        }
        return;
    }
}

}  // namespace garage_jobs
