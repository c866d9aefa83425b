#pragma once

#include "engine/core/callback.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "engine/scene/routine.h"

#include <array>
#include <source_location>

/// Behaviour on a node. Add one with Node::Add; the node is not known yet in the constructor.
class Component : public Object {
public:
    Component();
    ~Component() override;

    Node& GetNode() const { return *_node; }

    /// The component's own flag. A disabled one gets no frame hooks, but its routines run on.
    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// True between its enable hook and its disable hook.
    bool IsActiveAndEnabled() const { return _running; }
    /// True from the start of its creation hook.
    bool IsCreated() const { return _created; }
    /// True from the start of its last disable hook and its destruction hook.
    bool HasEnded() const { return _ended; }
    /// Takes this component off its node at the end of the frame.
    void DestroyComponent();

    /// Runs the first step now. On a node that is not active nothing runs and the handle is empty.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

protected:
    /// Runs inside Node::Add, before the template has set any field: the place to add the
    /// components that this one cannot do without.
    virtual void OnAttach() {}
    /// Once, when the node first becomes active, even if the component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first per-frame hook.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only if OnCreate has run. The whole subtree that is ending can still be reached.
    virtual void OnDestroy() {}

    /// The node has got another parent. These two run on inactive nodes too.
    virtual void OnParentChanged() {}
    /// A child has come, gone, changed its place in the order or its own active flag.
    virtual void OnChildrenChanged() {}
    /// After WatchPose: the node or an ancestor has moved, or its layer has changed. It is not
    /// called again until the world pose has been read. Only take a note here.
    virtual void OnMoved() {}
    void WatchPose();

    /// Whether the template has set a reference (a handle, pointer or Template) or filled a list.
    /// One that it has not is reported as a content fault: `if (!Wired(_a) || !Wired(_b)) return;`.
    template <class T>
    bool Wired(const T& reference,
               std::source_location where = std::source_location::current()) const {
        if constexpr (requires { reference.empty(); })
            return !reference.empty() || _ReportUnwired(where);
        else
            return static_cast<bool>(reference) || _ReportUnwired(where);
    }

    /// For a base class that passes OnUpdate on to a hook of its own: call it from that hook's
    /// default body, and objects that do not override the hook cost nothing per frame.
    void ForgoUpdates() { _Forgo(Hook::Update); }

private:
    friend class Node;
    friend class Scenes;
    friend class Scheduler;
    friend class RoutineTask;

    enum class Hook : int32_t { Update, LateUpdate, FixedUpdate, Count };

    // Override these like the hooks above. They are private because a default body, once it has
    // run, takes the component off that hook's list.
    virtual void OnUpdate() { _Forgo(Hook::Update); }
    virtual void OnLateUpdate() { _Forgo(Hook::LateUpdate); }
    virtual void OnFixedUpdate() { _Forgo(Hook::FixedUpdate); }

    void _Forgo(Hook hook);
    void _RunDueHooks();
    void _RunEndingHooks();
    void _SetRunning(bool running);
    bool _ReportUnwired(std::source_location where) const;

    Node* _node = nullptr;
    bool _enabled = true;
    bool _created = false;
    bool _started = false;
    bool _running = false;
    bool _ended = false;
    uint8_t _forgoneHooks = 0;
    std::array<int32_t, size_t(Hook::Count)> _placeInHookList{-1, -1, -1};
    std::vector<std::unique_ptr<RoutineTask>> _routines;
};
