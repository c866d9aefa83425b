/*
 * Drives nested coroutines as one task. A RoutineTask resumes its innermost routine, goes down
 * when that awaits another, and climbs back to the caller when it ends. Awaiting a Pause hands the
 * task to the Scheduler, which calls Step again when the pause is over.
 */
#include "engine/scene/routine.h"

#include "engine/core/services.h"
#include "engine/scene/scheduler.h"

void Routine::await_suspend(Coroutine caller) { caller.promise().task->Enter(_coroutine); }

void Pause::await_suspend(Routine::Coroutine routine) const {
    PerEngine<Scheduler>().Sleep(*routine.promise().task, *this);
}

Routine Until(std::function<bool()> condition) {
    while (!condition())
        co_await NextFrame();
}

RoutineHandle::RoutineHandle(RoutineTask& task) : _task(task) {}

bool RoutineHandle::IsRunning() const { return _task && !_task->IsStopped(); }

void RoutineHandle::Stop() {
    // Stopping frees the routine's locals, and this handle may be one of them.
    if (RoutineTask* task = std::exchange(_task, nullptr))
        task->Stop();
}

Routine RoutineHandle::Ended() const {
    return Until([handle = *this] { return !handle.IsRunning(); });
}

RoutineTask::RoutineTask(Component& owner, Routine routine)
    : _owner(owner), _outermost(std::move(routine)) {
    Enter(_outermost._coroutine);
}

void RoutineTask::Enter(Routine::Coroutine callee) {
    callee.promise() = {.task = this, .caller = _innermost};
    _innermost = callee;
    _entered = true;
}

void RoutineTask::Step() {
    _stepping = true;
    while (_innermost) {
        _entered = false;
        _innermost.resume();
        // A callee just entered is suspended but not done, so without this flag it would pass for
        // a pause.
        if (_entered)
            continue;
        if (!_innermost.done())
            break;
        _innermost = _innermost.promise().caller;
    }
    _stepping = false;
    if (_stopped || !_innermost)
        _Finish();
}

void RoutineTask::Stop() {
    // Inside a step the coroutine is still running and its frame must not be destroyed, so Step
    // finishes the task afterwards.
    if (!std::exchange(_stopped, true) && !_stepping)
        _Finish();
}

void RoutineTask::_Finish() {
    _stopped = true;
    auto& routines = _owner._routines;
    const auto place = std::ranges::find(routines, this, &std::unique_ptr<RoutineTask>::get);
    // Destroying the routine's locals can run code that uses this list, so the task outlives the
    // erase and dies on return. Callers must not touch a member after that.
    const std::unique_ptr<RoutineTask> self = std::move(*place);
    routines.erase(place);
}
