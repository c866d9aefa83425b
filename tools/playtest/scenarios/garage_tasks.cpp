#include "game/archive/archive_manager.h"
#include "game/garage/garage_menu_app.h"
#include "game/store/game_manager.h"
#include "game/tables/static_data.h"
#include "game/ui/tutorial/tutorial_base.h"
#include "tools/playtest/scenario.h"
#include "tools/robot/garage.h"
#include "tools/robot/garage_branches.h"
#include "tools/robot/garage_trucks.h"
#include "tools/robot/jobs.h"

namespace {

using enum KQTask;

/// Rounds of a task before the scenario gives up on it: a level can take a few purchases.
constexpr int kMostRounds = 4;
/// Seconds of play in which a store day may be closed.
constexpr float kLongWait = 900;

ArchivePlayerTask& Progress() { return Archives().PlayerTask(); }
int CurrentIndex() { return Progress().Garage_GetCurrentWorkingTaskIndex(); }

/// A business that has done well in the store and can afford all that the garage asks for.
void PrepareTheSave() {
    for (const TutorialID id :
         {TutorialID::InitialIntroductionGameScreen, TutorialID::InitialIntroductionTaskScreen,
          TutorialID::MenuButton_OrderApp, TutorialID::MenuButton_CloseBranch,
          TutorialID::MenuButton_Achievement})
        TryToCountTutorial(id);
    while (!Progress().Play_IsAllTaskCleared())
        Progress().Play_SetCurrentTaskComplete(true);
    Archives().Items().SetMoney(200000);
    Archives().Items().SetEnergy(5000);
    Archives().Status().BusinessLevel_SetCurrentLevel(30, true);
    garage_jobs::PrepareLaunchIntoGarage();
}

/// Sells for a day, closes the branch and comes back.
void SellADay(Robot& robot) {
    garage_jobs::StartSelling(robot, Archives().GlobalItems().CurrentBranch());
    jobs::EnterStore(robot);
    robot.Shot("day");
    robot.WaitUntil(
        "the day's end",
        [] {
            const KQStaticDataStoreOption& option = Tables().StoreOption;
            return Archives().DayAndNight().GetElapsedSeconds() >
                   float(option.OpeningHour * 3600) + option.MinimumOpeningTimeToCloseBranch;
        },
        kLongWait);
    jobs::CloseBranch(robot);
    garage_jobs::EnterGarage(robot);
}

void DoTask(Robot& robot, const KQStaticTaskInfoData& task) {
    const ArchiveGlobalItems& items = Archives().GlobalItems();
    switch (task.TaskType) {
    case GarageTask_StartSelling: SellADay(robot); return;
    case GarageTask_BuyNewFoodTruck: garage_jobs::BuyTruck(robot, task.TargetFoodTruckType); return;
    case GarageTask_BuyNewBranch: garage_jobs::BuyBranch(robot, task.TargetBranchType); return;
    case GarageTask_UpgradeBranch: garage_jobs::GrowBranch(robot, task.TargetBranchType); return;
    case GarageTask_AssignTruckToBranch:
        garage_jobs::ParkTruck(robot, task.TargetFoodTruckType);
        return;
    case GarageTask_UpgradeWorkSpeed:
        garage_jobs::RaiseWorkSpeed(robot, task.TargetWorkSpeedType);
        return;
    case GarageTask_UpgradeFoodTruck: garage_jobs::UpgradeTruck(robot); return;
    case GarageTask_InstallFacilityInTruck:
        garage_jobs::BuyFacility(robot, task.TargetInteractableType);
        return;
    case Task_SetPriceOfMenuInApp: garage_jobs::ChangePrice(robot, task.TargetRecipeType); return;
    case Task_HireStaff:
        if (Staff_IsTypeBusser(task.TargetStaffType))
            garage_jobs::AddBusser(robot, items.Util_GetFirstBranchToAssignBusser());
        else
            garage_jobs::AddCrew(robot, items.Util_GetFirstFoodTruckToAssignCrew(KQCityType::None));
        return;
    default:
        // Restocking and bigger storages: the page points at what to tap.
        while (garage_jobs::TapTaskHint(robot)) {
        }
        return;
    }
}

std::string PlayGarageTasks(Robot& robot) {
    PrepareTheSave();
    garage_jobs::EnterGarage(robot);
    const int count = Tables().TaskInfoGarage.GetTotalTaskCount();
    while (!Progress().Garage_IsAllTaskCleared()) {
        const int index = CurrentIndex();
        const KQStaticTaskInfoData& task = *Tables().TaskInfoGarage.TaskOf(index);
        for (int round = 0; round < kMostRounds && CurrentIndex() == index; ++round) {
            garage_jobs::OpenTaskPage(robot);
            if (round == 0)
                robot.Shot(fmt::format("task_{:02}", index));
            DoTask(robot, task);
        }
        if (CurrentIndex() == index && !Progress().Garage_IsAllTaskCleared())
            FailPlay("the task {} ({}) is still open", index, EnumName(task.TaskType));
    }
    robot.Shot("all_done");
    return fmt::format("followed all {} of the garage's tasks", count);
}

const Scenario kGarageTasks("garage-tasks", "follows the garage's tasks to the end of the chain",
                            PlayGarageTasks);

}  // namespace
