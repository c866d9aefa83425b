/*
 * Finds the player's current store task from saved progress and the static tables; the filtered
 * lookup builds on the plain one, so both give null once all tasks are cleared.
 */
#include "game/ui/phone/guided_task.h"

#include "game/archive/archive_manager.h"
#include "game/tables/static_data.h"

const KQStaticTaskInfoData* CurrentStoreTask() {
    const ArchivePlayerTask& progress = Archives().PlayerTask();
    if (progress.Play_IsAllTaskCleared())
        return nullptr;
    return Tables().TaskInfo.TaskOf(progress.Play_GetCurrentWorkingTaskIndex());
}

const KQStaticTaskInfoData* StoreTaskToPointAt(KQTask kind) {
    const KQStaticTaskInfoData* task = CurrentStoreTask();
    return task && task->TaskType == kind && task->ShowArrowIndicator ? task : nullptr;
}
