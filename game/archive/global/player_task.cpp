/*
 * Counts what the player does against two ordered lists of tasks, one for the store and one for
 * the garage, each with its own index and counts. An action enters by task type or by task index.
 * The type route looks up the current task and hands over to the index route, which checks the
 * details, adds 1 and, once the total is reached, advances the index. Skipping and rewinding edit
 * the same index and counts, so these must change together before a save.
 */
#include "game/archive/global/player_task.h"

#include "game/archive/format/archive_stream.h"
#include "game/archive/lookup.h"
#include "game/archive/record_bounds.h"
#include "game/catalog/menu_type_list.h"
#include "game/tables/static_data.h"

namespace {

using Task = KQStaticTaskInfoData;

/// Reaches the total of any task.
constexpr int kSkippedCount = 999999;

const KQStaticDataTaskInfo& TasksOf(bool inGarage) {
    return inGarage ? Tables().TaskInfoGarage : Tables().TaskInfo;
}

// A detail that is set must equal the task's target, so an action naming a truck fails a task
// whose truck target is `None`. An unset `number` falls back to `TargetInt` and compares equal to
// itself.
bool Matches(const TaskDetails& details, const Task& task) {
    const auto fits = []<class Enum>(Enum given, Enum target) {
        return given == Enum::None || given == target;
    };
    return fits(details.branch, task.TargetBranchType) &&
           fits(details.foodTruck, task.TargetFoodTruckType) &&
           fits(details.interactable, task.TargetInteractableType) &&
           fits(details.recipe, task.TargetRecipeType) &&
           fits(details.staff, task.TargetStaffType) &&
           fits(details.workSpeed, task.TargetWorkSpeedType) &&
           details.number.value_or(task.TargetInt) == task.TargetInt;
}

}  // namespace

void ArchivePlayerTask::_KQClearedTaskInfo::Transfer(ArchiveStream& io) {
    io(TaskIndex, ClearedCount, _reserved);
}

int ArchivePlayerTask::Chain::ClearedCount(int taskIndex) const {
    return FindOrBlank(cleared, taskIndex).ClearedCount;
}

void ArchivePlayerTask::Chain::SetClearedCount(int taskIndex, int count) {
    // `Add` leaves an existing record alone; a new one needs its `TaskIndex`, which `[]` would
    // leave at 0.
    cleared.Add(taskIndex, {.TaskIndex = taskIndex});
    cleared[taskIndex].ClearedCount = count;
}

bool ArchivePlayerTask::Chain::IsCleared(int taskIndex) const {
    const Task* task = TasksOf(inGarage).TaskOf(taskIndex);
    return task && cleared.Contains(taskIndex) && ClearedCount(taskIndex) >= task->TotalCount;
}

bool ArchivePlayerTask::Chain::IsAllCleared() const {
    const int length = TasksOf(inGarage).GetTotalTaskCount();
    // The index may stand one past the end: with 3 tasks, both 2 and 3 pass, provided task 2 is
    // cleared.
    return length <= 0 ||
           (cleared.Count() >= length && currentIndex >= length - 1 && IsCleared(length - 1));
}

void ArchivePlayerTask::_OnClear() {
    // The flag is set again because it picks the task table and is not part of the stored record.
    _play = {.inGarage = false};
    _garage = {.inGarage = true};
}

void ArchivePlayerTask::_Transfer(ArchiveStream& io) {
    using record_bounds::kTasksInChain;
    io(_play.currentIndex, _garage.currentIndex, AtMost(kTasksInChain, _play.cleared),
       AtMost(kTasksInChain, _garage.cleared));
}

bool ArchivePlayerTask::_AddTaskClearCount(Chain& chain, bool& needRefresh, int taskIndex,
                                           const TaskDetails& details, bool updateArchive) {
    const Task* task = TasksOf(chain.inGarage).TaskOf(taskIndex);
    needRefresh = task && Matches(details, *task);
    if (!needRefresh)
        return false;
    chain.SetClearedCount(taskIndex, chain.ClearedCount(taskIndex) + 1);
    const bool cleared = chain.IsCleared(taskIndex);
    if (cleared)
        ++chain.currentIndex;
    _SaveIf(updateArchive);
    return cleared;
}

bool ArchivePlayerTask::_AddTaskClearCount(Chain& chain, bool& needRefresh, KQTask type,
                                           const TaskDetails& details, bool updateArchive) {
    needRefresh = false;
    const Task* task = TasksOf(chain.inGarage).TaskOf(chain.currentIndex);
    if (!task || task->TaskType != type || chain.IsAllCleared())
        return false;
    return _AddTaskClearCount(chain, needRefresh, chain.currentIndex, details, updateArchive);
}

void ArchivePlayerTask::Play_RewindTo(int taskIndex, bool updateArchive) {
    if (taskIndex < 0 || taskIndex > _play.currentIndex)
        return;
    // Must run before the index moves back, as that is the loop's end: from 5 to 3 it drops the
    // counts of 3, 4 and 5.
    for (int index = taskIndex; index <= _play.currentIndex; ++index)
        _play.cleared.Remove(index);
    _play.currentIndex = taskIndex;
    _SaveIf(updateArchive);
}

bool ArchivePlayerTask::_SetCurrentTaskComplete(Chain& chain, bool updateArchive) {
    // Written whether or not the task was ever counted: a skipped task must read as done, or the
    // chain behind it would never finish.
    chain.SetClearedCount(chain.currentIndex, kSkippedCount);
    // Only after the count is written, which goes to the task at the old index.
    ++chain.currentIndex;
    return _Commit(true, updateArchive);
}
