#include "tools/robot/garage_tasks.h"
#include "game/archive/archive_manager.h"
#include "game/garage/garage_menu_app.h"
#include "game/store/game_manager.h"
#include "game/tables/static_data.h"
#include "tools/playtest/scenario.h"
#include "tools/robot/garage.h"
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
    jobs::SkipIntroductions();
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
    if (task.TaskType == GarageTask_StartSelling)
        SellADay(robot);
    else
        garage_jobs::DoTask(robot, task);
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
