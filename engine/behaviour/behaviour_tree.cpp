/*
 * Drives the root task once per update, and puts off an abort asked for inside a tick until that
 * tick has unwound.
 */
#include "engine/behaviour/behaviour_tree.h"

void BehaviourTree::Restart() {
    if (!Wired(_root))
        return;
    Stop();
    if (!std::exchange(_isBuilt, true))
        _root->_Build(*this);
    _isRunning = true;
}

void BehaviourTree::Stop() {
    if (!std::exchange(_isRunning, false))
        return;
    // OnUpdate ends the root after _Run returns; if Restart has set _isRunning again by then, the
    // next tick enters it afresh.
    if (_isTicking)
        _isAborting = true;
    else
        _root->_End();
}

void BehaviourTree::OnEnable() {
    if (_isRunning)
        _root->_Pause(false);
}

void BehaviourTree::OnDisable() {
    if (_isRunning)
        _root->_Pause(true);
}

void BehaviourTree::OnUpdate() {
    if (!_isRunning)
        return;
    _isTicking = true;
    const TaskStatus status = _root->_Run();
    _isTicking = false;
    if (std::exchange(_isAborting, false))
        _root->_End();
    else if (status != TaskStatus::Running)
        _isRunning = false;
}
