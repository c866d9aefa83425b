/*
 * Carries a character through creation, movement and release to the pool. Creation records the
 * scale and finds the body points; DestroySelf may shrink the node first, and Cleanup undoes that.
 * Agent and tree stay null until a subclass calls _FindAgentAndTree, and the methods here allow
 * for it.
 */
#include "game/people/npc_base.h"

#include "engine/behaviour/behaviour_tree.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/tween/tween.h"
#include "game/core/afx_global.h"
#include "game/people/animation/body_point_manager.h"

namespace {
constexpr float kWarpReach = 0.25f;
}

void KQPfNPCBase::OnCreate() {
    _originalLocalScale = LocalScale();
    if (!_bodyPointManager)
        _bodyPointManager = GetNode().Get<KQPfNPCBodyPointManager>();
    if (_bodyPointManager)
        _MyAwake();
}

void KQPfNPCBase::OnDestroy() {
    tween::Kill(GetNode());
    _MyOnDestroy();
}

void KQPfNPCBase::DestroySelf(float delay, float durationEffect) {
    if (delay <= 0 && durationEffect <= 0)
        return _DestroySelfNow();
    // Drops a shrink already under way, so a second call starts the wait again instead of adding
    // another.
    tween::Kill(GetNode());
    tween::Scale(GetNode(), Vec3{0}, durationEffect)
        .SetDelay(delay)
        .OnComplete({this, &KQPfNPCBase::_DestroySelfNow});
}

void KQPfNPCBase::_DestroySelfNow() {
    if (_poolingAtDestroy)
        KQObjectPoolItemBase::DestroySelf();
    else
        GetNode().Destroy();
}

void KQPfNPCBase::Cleanup() {
    tween::Kill(GetNode());
    // The shrink ends at scale 0, which would leave a reused character invisible.
    SetLocalScale(_originalLocalScale);
    NPC_ID = 0;
}

void KQPfNPCBase::SetPosition(Vec3 position) {
    if (_navAgent)
        AfxGlobal::NavMesh_SetAgentPosition(_navAgent, position, kWarpReach);
    else
        KQObjectPoolItemBase::SetPosition(position);
}

void KQPfNPCBase::SetPositionBesideOthers(Vec3 position) {
    SetPosition(_navAgent ? RoomNear(position, _navAgent->radius, _navAgent) : position);
}

void KQPfNPCBase::SetAgentAvoidancePriority(int priority) {
    if (_navAgent)
        _navAgent->avoidancePriority = priority;
}

void KQPfNPCBase::EnableMovable(bool enable) {
    if (_navAgent)
        _navAgent->SetEnabled(enable);
}

void KQPfNPCBase::EnableBehaviourTree(bool enable) {
    if (_behaviorTree)
        _behaviorTree->SetEnabled(enable);
}

bool KQPfNPCBase::_FindAgentAndTree() {
    _navAgent = GetNode().Get<NavMeshAgent>();
    _behaviorTree = GetNode().Get<BehaviourTree>();
    // Only a missing agent counts as failure; the tree is optional.
    return Wired(_navAgent);
}

void KQPfNPCBase::_RestartTree() {
    EnableBehaviourTree(true);
    if (_behaviorTree)
        _behaviorTree->Restart();
}

void KQPfNPCBase::_Halt() {
    if (_behaviorTree)
        _behaviorTree->Stop();
    // Lifts a pause left from before, while the agent stays off until EnableMovable(true).
    EnableBehaviourTree(true);
    EnableMovable(false);
}
