#pragma once

#include "engine/behaviour/task.h"
#include "engine/scene/component.h"

/// Ticks a tree of tasks once a frame, from Restart until Stop or the end of its root. It never
/// starts by itself. Disabling the component, or deactivating its node, pauses it.
/// A task may stop or restart its own tree, or return its own object to the pool.
class BehaviourTree : public Component {
public:
    /// Set by the template, before the first start.
    TaskPtr _root;

    /// Aborts what is running and begins anew with the next tick, not inside this call.
    void Restart();
    /// Aborts what is running.
    void Stop();
    bool IsRunning() const { return _isRunning; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class BehaviourTask;

    void OnUpdate() override;
    bool _MayGoOn() const { return !_isAborting && IsActiveAndEnabled(); }

    bool _isBuilt = false;
    bool _isRunning = false;
    bool _isTicking = false;
    bool _isAborting = false;
};
