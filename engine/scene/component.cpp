/*
 * Takes a component through its life: created once when its node is first active, then enabled and
 * disabled as its own flag and the node's change, and ended once. A change of running first
 * updates the scheduler's hook lists and then calls the enable or disable hook. The flags are set
 * before the hooks run, so a hook that leads back here does not set off the same one again.
 */
#include "engine/scene/component.h"

#include "engine/core/faults.h"
#include "engine/core/services.h"
#include "engine/core/type_name.h"
#include "engine/scene/scenes.h"
#include "engine/scene/scheduler.h"

Component::Component() = default;

Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    // Before creation the flag is just stored; `_RunDueHooks` reads it once the node is active.
    if (_created)
        _RunDueHooks();
}

void Component::DestroyComponent() { GetScenes()._doomedComponents.emplace_back(this); }

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!_node->IsActiveInHierarchy() || _ended)
        return {};
    RoutineTask& task =
        *_routines.emplace_back(std::make_unique<RoutineTask>(*this, std::move(routine)));
    const RoutineHandle handle(task);
    task.Step();
    return handle;
}

void Component::StopAllRoutines() {
    const auto isGoing = [](const auto& task) { return !task->IsStopped(); };
    // Searches from the start after each stop, so no iterator has to outlive a change to the list.
    for (auto task = std::ranges::find_if(_routines, isGoing); task != _routines.end();
         task = std::ranges::find_if(_routines, isGoing))
        (*task)->Stop();
}

void Component::WatchPose() { _node->_watched = true; }

void Component::_Forgo(Hook hook) {
    _forgoneHooks |= 1 << int(hook);
    PerEngine<Scheduler>().Leave(*this, hook);
}

// Any hook may switch anything, so this compares what is with what should be, each time anew.
void Component::_RunDueHooks() {
    if (_ended)
        return;
    if (_node->IsActiveInHierarchy() && !std::exchange(_created, true))
        OnCreate();
    _SetRunning(_enabled && _node->IsActiveInHierarchy());
}

void Component::_RunEndingHooks() {
    // Set first, so that from here no routine can start and no due hook can run.
    if (std::exchange(_ended, true))
        return;
    StopAllRoutines();
    _SetRunning(false);
    if (_created)
        OnDestroy();
}

void Component::_SetRunning(bool running) {
    if (std::exchange(_running, running) == running)
        return;
    Scheduler& scheduler = PerEngine<Scheduler>();
    for (const Hook hook : {Hook::Update, Hook::LateUpdate, Hook::FixedUpdate}) {
        if (running)
            scheduler.Join(*this, hook);
        else
            scheduler.Leave(*this, hook);
    }
    if (running && !_started)
        scheduler.QueueStart(*this);
    if (running)
        OnEnable();
    else
        OnDisable();
}

bool Component::_ReportUnwired(std::source_location where) const {
    ReportFault("{} on \"{}\" lacks a reference ({}:{})", TypeName(typeid(*this)), _node->Path(),
                where.file_name(), where.line());
    return false;
}
