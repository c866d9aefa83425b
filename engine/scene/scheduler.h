#pragma once

#include "engine/scene/component.h"

#include <queue>

struct Clock;

/// One started routine, with the routines that it is waiting on. Its component owns it.
class RoutineTask : public Object {
public:
    RoutineTask(Component& owner, Routine routine);

    /// Runs to the next pause. If the routine is over by then, this object is destroyed.
    void Step();
    /// Destroys this object, at once or when the step that it is in comes to a pause.
    void Stop();
    bool IsStopped() const { return _stopped; }
    /// Makes `callee` the routine that runs, until it ends.
    void Enter(Routine::Coroutine callee);

private:
    void _Finish();

    Component& _owner;
    Routine _outermost;
    Routine::Coroutine _innermost;
    bool _entered = false;
    bool _stepping = false;
    bool _stopped = false;
};

/// Knows whose hooks and routines are due, so that whatever is idle costs nothing.
class Scheduler {
public:
    using Hook = Component::Hook;

    Scheduler();

    void Join(Component& component, Hook hook);
    void Leave(Component& component, Hook hook);
    void QueueStart(Component& component) { _unstarted.emplace_back(component); }
    void Sleep(RoutineTask& task, const Pause& pause);

    /// Sets aside the routines that paused in earlier frames, as the only ones that may go on.
    void BeginFrame();
    void RunStartHooks();
    void RunHooks(Hook hook);
    void ResumeDue();
    void ResumeAfterFixedStep() { _ResumeAll(_afterFixedStep); }
    void ResumeAtEndOfFrame() { _ResumeAll(_atEndOfFrame); }

private:
    using Tasks = std::vector<Ref<RoutineTask>>;

    struct Alarm {
        double time;
        uint64_t order;
        Ref<RoutineTask> task;

        bool operator>(const Alarm& other) const {
            return time != other.time ? time > other.time : order > other.order;
        }
    };
    using Alarms = std::priority_queue<Alarm, std::vector<Alarm>, std::greater<>>;

    /// Leaving makes a hole, which is closed between runs, so that a run survives any change.
    struct HookList {
        std::vector<Component*> components;
        bool hasHoles = false;
    };

    void _CloseHoles(Hook hook);
    void _CollectRinging(Alarms& alarms, double now);
    void _ResumeAll(Tasks& tasks);

    const Clock& _clock;
    std::array<HookList, size_t(Hook::Count)> _hookLists;
    std::vector<Ref<Component>> _unstarted;
    Tasks _nextFrame;
    Tasks _due;
    Tasks _afterFixedStep;
    Tasks _atEndOfFrame;
    Tasks _resuming;
    Alarms _scaledAlarms;
    Alarms _unscaledAlarms;
    uint64_t _alarmCount = 0;
};
