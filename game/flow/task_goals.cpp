/*
 * Judges a task by what the archives hold now, not by the event that brought it about, so a goal
 * reached before the task came up counts at once. Nothing is changed by asking.
 */
#include "game/flow/task_goals.h"

#include "game/archive/archive_manager.h"
#include "game/tables/task_info.h"

std::optional<bool> IsSharedTaskGoalMet(const KQStaticTaskInfoData& task) {
    const ArchiveGlobalStaff& staff = Archives().Staff();
    switch (task.TaskType) {
    case KQTask::Task_AcquireLicence:
        return Archives().FoodTruckMenuPrice().IsMenuAcquired(task.TargetRecipeType);
    case KQTask::Task_ExpandStore: {
        const ArchiveBranchWrapper* branch = Archives().CurrentBranchData();
        // With no current branch the answer is false, not nothing. A level above the target also
        // counts: for a target of 2, level 3 will do.
        return branch && branch->Util_GetBranchSectionLevel(
                             Archives().GlobalItems().CurrentBranch()) >= task.TargetInt;
    }
    case KQTask::Task_SetPriceOfMenuInApp:
        // Whether in the garage, at the menu board or on the phone: once is what the task asks.
        if (task.TargetRecipeType == kNoMenu)
            return std::nullopt;
        return Archives().FoodTruckMenuPrice().IsPriceSet(task.TargetRecipeType);
    case KQTask::Task_UpgradeStoreLevel:
        return Archives().Status().BusinessLevel_GetCurrentLevel() >= task.TargetInt;
    case KQTask::Task_HireStaff:
        // Any one of the three is enough, so a total above zero meets the goal even when the first
        // two say no.
        return staff.HasStaffHiredPermanantly(task.TargetStaffType) ||
               staff.HasStaffHiredTemporarily(task.TargetStaffType) ||
               staff.GetTemporaryHireTotalCount(task.TargetStaffType) > 0;
    default: return std::nullopt;
    }
}
