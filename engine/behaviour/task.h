#pragma once

#include "engine/behaviour/shared_variable.h"
#include "engine/scene/node.h"

class BehaviourTree;
class BehaviourTask;

using TaskPtr = std::unique_ptr<BehaviourTask>;

enum class TaskStatus : int32_t { Inactive, Failure, Success, Running };

constexpr TaskStatus SucceedIf(bool condition) {
    return condition ? TaskStatus::Success : TaskStatus::Failure;
}

/// A node of a behaviour tree. Derive from ActionTask, ConditionTask or DecoratorTask, and put
/// trees together with builders.h.
class BehaviourTask {
public:
    virtual ~BehaviourTask() = default;

    /// Both are known from OnBuild on. The node is the one that carries the tree.
    BehaviourTree& Tree() const { return *_tree; }
    Node& GetNode() const;

    void AddChild(TaskPtr child) { _children.push_back(std::move(child)); }
    /// Puts the settings of this task and of those below it back to their defaults.
    void Reset();

protected:
    /// Once, when the tree first starts.
    virtual void OnBuild() {}
    /// Each time the task is entered; its first tick follows at once.
    virtual void OnStart() {}
    /// Once a frame until it answers other than Running.
    virtual TaskStatus OnTick() = 0;
    /// When it has finished, and when it is aborted.
    virtual void OnEnd() {}
    /// Only while it is running.
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnReset() {}

    size_t ChildCount() const { return _children.size(); }
    bool IsChildRunning(size_t index) const { return _children.at(index)->_isRunning; }
    TaskStatus RunChild(size_t index) { return _children.at(index)->_Run(); }

private:
    friend class BehaviourTree;

    void _Build(BehaviourTree& tree);
    TaskStatus _Run();
    void _End();
    void _Pause(bool paused);

    BehaviourTree* _tree = nullptr;
    std::vector<TaskPtr> _children;
    bool _isRunning = false;
};

/// A leaf that does something, over any number of frames.
class ActionTask : public BehaviourTask {};

/// A leaf that answers at once.
class ConditionTask : public BehaviourTask {};

/// Runs its one child again and again, at most once a frame, for as long as CanRunChild holds.
class DecoratorTask : public BehaviourTask {
protected:
    /// Asked before each run, and right after one so that the decorator can end in that frame.
    virtual bool CanRunChild() = 0;
    virtual void OnChildFinished(TaskStatus /*status*/) {}

private:
    /// Ends with the result of the run after which CanRunChild failed; with success if it failed
    /// before a run.
    TaskStatus OnTick() final;
};
