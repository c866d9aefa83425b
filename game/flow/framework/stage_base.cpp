/*
 * Plays the tasks of a stage in list order and gathers their accuracy. OnCreate links each task to
 * the stage, HandleReadyStage hooks the completion callback, and HandleStartStage then runs the
 * first task. When a task reports its end, the stage lets it finish, then starts the next one or
 * reports itself cleared or failed to the level.
 */
#include "game/flow/framework/stage_base.h"

#include "engine/core/containers.h"
#include "game/core/game_state.h"
#include "game/flow/framework/task_base.h"

void KQStageBase::OnCreate() {
    if (!Wired(_taskList))
        return;
    for (int i = 0; i < CountOf(_taskList); ++i) {
        KQTaskBase& task = *_taskList[i];
        task.ParentStage = this;
        task.TaskIndex = i;
        task.TaskTotalCount = CountOf(_taskList);
        task.OnAccuracyChanged = {
            this, [this](KQTaskBase& changed, float value) { _taskAccuracy[changed] = value; }};
    }
}

bool KQStageBase::IsFirstTask(const KQTaskBase* task) const {
    return !_taskList.empty() && _taskList.front() == task;
}

float KQStageBase::GetAccuracy() const {
    float sum = 0;
    for (const KQTaskBase* task : _taskList)
        sum += task->GetAccuracy();
    return _taskList.empty() ? 0 : std::trunc(sum / float(_taskList.size()));
}

float KQStageBase::CurrentTaskAccuracy() const {
    return _taskAccuracy.ValueOr(ElementOrDefault(_taskList, _currentTask));
}

float KQStageBase::_CalcuateStageAccuracy() const {
    float sum = 0;
    int count = 0;
    for (const auto& [task, accuracy] : _taskAccuracy) {
        // Tasks that have not reported are not in the map and do not lower the mean: reports of
        // 0.8 and 0.6 give 0.7, even with a third task still silent.
        if (task->UseForAccuracy) {
            sum += accuracy;
            ++count;
        }
    }
    return count > 0 ? sum / float(count) : 0;
}

void KQStageBase::PrepareStage() {
    for (KQTaskBase* task : _taskList)
        task->TaskAwake();
}

void KQStageBase::HandleReadyStage() {
    for (KQTaskBase* task : _taskList)
        task->OnTaskComplete = {this, &KQStageBase::_OnTaskComplete};
    OnStageReadyComplete(*this);
}

void KQStageBase::HandleStartStage() {
    _currentTask = 0;
    if (!_taskList.empty())
        StartRoutine(_CoroutineHandleStartTask(_taskList.front()));
}

void KQStageBase::HandleCleanupByStageComplete() {
    for (KQTaskBase* task : _taskList)
        task->CleanupByStageComplete();
}

void KQStageBase::HandleCleanupByLevelComplete() {
    for (KQTaskBase* task : _taskList)
        task->CleanupByLevelComplete();
}

Routine KQStageBase::_CoroutineHandleStartTask(Ref<KQTaskBase> task) {
    co_await task->CoroutineInitialCamera();
    co_await task->CoroutinePrepareTask();
    co_await task->CoroutinePlayCamera(true);
    // Reached only when the cameras and the preparation are through, so a task is not marked as
    // started while its view is still moving.
    co_await task->CoroutineStartTask();
}

void KQStageBase::_OnTaskComplete(KQTaskBase& task, bool succeeded, bool) {
    StartRoutine(_CoroutineOnTaskComplete(task, succeeded));
}

Routine KQStageBase::_CoroutineOnTaskComplete(Ref<KQTaskBase> task, bool succeeded) {
    // The set lets the finishing routines run once for each task, and its size tells how many
    // tasks are done.
    if (_finishedTaskList.Add(task)) {
        co_await task->CoroutineCompleteTask(succeeded);
        co_await task->CoroutineCompleteCamera();
    }
    // With three tasks, the first success makes the count 1 and moves on to index 1; the third
    // makes it 3 and ends the stage. A failure ends it whatever the count.
    if (succeeded && _finishedTaskList.Count() < CountOf(_taskList)) {
        co_await _CoroutineHandleStartTask(_taskList[++_currentTask]);
        co_return;
    }
    // Stored before the callback, because the level runs its success or failure hook inside it.
    GameState::Current().SetLevelAccuracy(_CalcuateStageAccuracy());
    OnStageCleared(*this, succeeded);
}
