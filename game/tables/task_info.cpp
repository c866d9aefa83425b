/*
 * Holds guided tasks in the order of their rows and finds them by place or by kind; a task's index
 * is simply its position in _tasks.
 */
#include "game/tables/task_info.h"

#include "engine/core/json_reader.h"
#include "game/tables/rows.h"

const KQStaticTaskInfoData* KQStaticDataTaskInfo::TaskOf(int taskIndex) const {
    // The pointer leads into _tasks, so it must not be kept across a change to that vector.
    return IsValidTaskIndex(taskIndex) ? &_tasks[taskIndex] : nullptr;
}

int KQStaticDataTaskInfo::FindFirstTask(KQTask taskType) const {
    const KQStaticTaskInfoData* task = FirstRow(_tasks, &KQStaticTaskInfoData::TaskType, taskType);
    // FirstRow returns the address of an element of _tasks, so subtracting the start of the vector
    // gives its index: the third row gives 2.
    return task ? int(task - _tasks.data()) : -1;
}

void KQStaticTaskInfoData::Read(JsonReader& in) {
    READ_FIELD(TaskType);
    READ_FIELD(TotalCount);
    READ_FIELD(TargetInt);
    READ_FIELD(TargetBranchType);
    READ_FIELD(TargetFoodTruckType);
    READ_FIELD(TargetInteractableType);
    READ_FIELD(TargetRecipeType);
    READ_FIELD(TargetForBaking);
    READ_FIELD(TargetStaffType);
    READ_FIELD(TargetWorkSpeedType);
    READ_FIELD(FindTotalyEmptyStorageOnPlaceStock);
    READ_FIELD(OverrideDescription);
    READ_FIELD(ShowArrowIndicator);
    READ_FIELD(ShowPathToDestination);
    READ_FIELD(ShowTutorialHand);
    READ_FIELD(ShowCameraAtTarget);
}

void KQStaticDataTaskInfo::Read(JsonReader& in) { in.Field("Tasks", _tasks); }
