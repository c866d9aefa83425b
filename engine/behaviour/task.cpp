/*
 * Carries control down the tree: _Run enters, ticks and ends a task, while _Pause and _End pass
 * through running branches only.
 */
#include "engine/behaviour/task.h"

#include "engine/behaviour/behaviour_tree.h"

Node& BehaviourTask::GetNode() const { return _tree->GetNode(); }

void BehaviourTask::Reset() {
    OnReset();
    for (const TaskPtr& child : _children)
        child->Reset();
}

void BehaviourTask::_Build(BehaviourTree& tree) {
    _tree = &tree;
    OnBuild();
    for (const TaskPtr& child : _children)
        child->_Build(tree);
}

// Once a task has stopped or paused its own tree, no other gets a turn in that tick.
TaskStatus BehaviourTask::_Run() {
    if (!_isRunning && _tree->_MayGoOn()) {
        _isRunning = true;
        OnStart();
    }
    // Asked again because OnStart may have stopped or disabled the tree; OnTick must not follow
    // then.
    if (!_tree->_MayGoOn())
        return TaskStatus::Running;
    const TaskStatus status = OnTick();
    if (status != TaskStatus::Running)
        _End();
    return status;
}

void BehaviourTask::_End() {
    if (!std::exchange(_isRunning, false))
        return;
    // Children end before their parent's OnEnd, and the cleared flag makes a repeated call do
    // nothing.
    for (const TaskPtr& child : _children)
        child->_End();
    OnEnd();
}

void BehaviourTask::_Pause(bool paused) {
    if (!_isRunning)
        return;
    OnPause(paused);
    for (const TaskPtr& child : _children)
        child->_Pause(paused);
}

TaskStatus DecoratorTask::OnTick() {
    // CanRunChild guards only a new run; a child already under way is carried on to its end.
    if (!IsChildRunning(0) && !CanRunChild())
        return TaskStatus::Success;
    const TaskStatus status = RunChild(0);
    if (status == TaskStatus::Running)
        return status;
    OnChildFinished(status);
    return CanRunChild() ? TaskStatus::Running : status;
}
