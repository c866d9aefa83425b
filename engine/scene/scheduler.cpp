/*
 * Keeps a list of components for each hook and lists of paused routines by what they wait for.
 * BeginFrame gathers the routines that are due and ResumeDue steps them; one that pauses again
 * lands in a list for a later pass. Each component stores its own place in the hook lists, which
 * Join, Leave and _CloseHoles must keep true.
 */
#include "engine/scene/scheduler.h"

#include "engine/core/services.h"
#include "engine/scene/clock.h"

namespace {
/// Sums of float steps fall a hair short of round times; that must not cost a frame.
constexpr double kAlarmSlack = 1e-6;
}  // namespace

Scheduler::Scheduler() : _clock(PerEngine<Clock>()) {}

void Scheduler::Join(Component& component, Hook hook) {
    int32_t& place = component._placeInHookList[size_t(hook)];
    if (place >= 0 || component._forgoneHooks & (1 << int(hook)))
        return;
    std::vector<Component*>& components = _hookLists[size_t(hook)].components;
    place = int32_t(components.size());
    components.push_back(&component);
}

void Scheduler::Leave(Component& component, Hook hook) {
    const int32_t place = std::exchange(component._placeInHookList[size_t(hook)], -1);
    if (place < 0)
        return;
    // Erasing here would shift the later places, also under a run in progress.
    _hookLists[size_t(hook)].components[place] = nullptr;
    _hookLists[size_t(hook)].hasHoles = true;
}

void Scheduler::_CloseHoles(Hook hook) {
    HookList& list = _hookLists[size_t(hook)];
    if (!std::exchange(list.hasHoles, false))
        return;
    std::erase(list.components, nullptr);
    // Closing [A, null, C] moves C from place 2 to 1; with a stale place, Leave would clear the
    // wrong slot.
    for (size_t i = 0; i < list.components.size(); ++i)
        list.components[i]->_placeInHookList[size_t(hook)] = int32_t(i);
}

void Scheduler::RunStartHooks() {
    // A hook may enable more components, which then start in this same pass.
    for (size_t i = 0; i < _unstarted.size(); ++i) {
        Component* component = _unstarted[i];
        // A component that is not running leaves the queue unstarted, and one that was queued
        // twice starts once.
        if (component && component->_running && !std::exchange(component->_started, true))
            component->OnStart();
    }
    _unstarted.clear();
}

void Scheduler::RunHooks(Hook hook) {
    RunStartHooks();
    _CloseHoles(hook);
    const std::vector<Component*>& components = _hookLists[size_t(hook)].components;
    // The count is fixed beforehand, so components that join during the run wait for the next one.
    for (size_t i = 0, count = components.size(); i < count; ++i) {
        Component* component = components[i];
        if (!component)
            continue;
        if (hook == Hook::Update)
            component->OnUpdate();
        else if (hook == Hook::LateUpdate)
            component->OnLateUpdate();
        else
            component->OnFixedUpdate();
    }
}

void Scheduler::Sleep(RoutineTask& task, const Pause& pause) {
    // Negative and NaN lengths count as 0.
    const double seconds = pause.seconds > 0 ? pause.seconds : 0;
    switch (pause.kind) {
    case Pause::Kind::Frame: _nextFrame.emplace_back(task); break;
    case Pause::Kind::FixedStep: _afterFixedStep.emplace_back(task); break;
    case Pause::Kind::EndOfFrame: _atEndOfFrame.emplace_back(task); break;
    case Pause::Kind::Scaled:
        // The running number makes alarms of equal time ring in the order in which they were set.
        _scaledAlarms.push({_clock.now + seconds, _alarmCount++, task});
        break;
    case Pause::Kind::Unscaled:
        _unscaledAlarms.push({_clock.unscaledNow + seconds, _alarmCount++, task});
        break;
    }
}

void Scheduler::BeginFrame() {
    // ResumeDue has left _due empty, so the swap also gives this frame's new pauses an empty list.
    _due.swap(_nextFrame);
    _CollectRinging(_scaledAlarms, _clock.now);
    _CollectRinging(_unscaledAlarms, _clock.unscaledNow);
    // A paused game runs no fixed steps, and its list must not grow meanwhile.
    _CloseHoles(Hook::FixedUpdate);
}

void Scheduler::_CollectRinging(Alarms& alarms, double now) {
    // With the slack, an alarm set for 2.0 already rings at 1.9999995, as the limit is then
    // 2.0000005.
    for (; !alarms.empty() && alarms.top().time <= now + kAlarmSlack; alarms.pop())
        _due.push_back(alarms.top().task);
}

void Scheduler::ResumeDue() { _ResumeAll(_due); }

void Scheduler::_ResumeAll(Tasks& tasks) {
    // A resumed routine may pause on the same list again, so the list is emptied before the first
    // step. Routines that ended since their pause are null here.
    _resuming.swap(tasks);
    for (RoutineTask* task : _resuming)
        if (task)
            task->Step();
    _resuming.clear();
}
