#pragma once

#include "game/catalog/people_types.h"
#include "game/core/objects/pool_item.h"

class BehaviourTree;
class KQPfNPCBodyPointManager;
class NavMeshAgent;

/// Base of everybody in a branch but the player. Its node also carries its body points, its
/// navigation agent and, if it has one, its behaviour tree. All resetting happens on the way back
/// to the pool.
class KQPfNPCBase : public KQObjectPoolItemBase {
public:
    // Set by the template.
    Ref<KQPfNPCBodyPointManager> _bodyPointManager;  ///< The own node's when null.
    bool _poolingAtDestroy = true;                   ///< False destroys it for good.

    uint64_t NPC_ID = 0;  ///< Given by whoever spawns it.

    KQPfNPCBodyPointManager* BodyPointManager() const { return _bodyPointManager; }

    void CleanupObjectPool() override { Cleanup(); }
    /// With either time above 0 it shrinks away first.
    void DestroySelf(float delay = 0, float durationEffect = 0) override;
    virtual void Cleanup();

    /// Onto the walkable ground, if that is within a step of the position.
    void SetPosition(Vec3 position) override;
    /// The same, but beside whoever stands there already: for one who comes into the branch.
    void SetPositionBesideOthers(Vec3 position);
    void SetAgentAvoidancePriority(int priority);
    void EnableMovable(bool enable);
    /// A disabled tree is paused.
    void EnableBehaviourTree(bool enable);

    virtual void InvokeAnim(KQNPCAnimType /*animType*/) {}

protected:
    /// Does not run without body points.
    virtual void _MyAwake() {}
    virtual void _MyStart() {}
    virtual void _MyUpdate() { ForgoUpdates(); }
    virtual void _MyOnDestroy() {}
    virtual void _DestroySelfNow();

    /// Fills the two fields below; false without an agent.
    bool _FindAgentAndTree();
    /// From its root, if there is a tree.
    void _RestartTree();
    /// Stops the tree, which stays enabled, and switches the agent off.
    void _Halt();

    Ref<NavMeshAgent> _navAgent;
    Ref<BehaviourTree> _behaviorTree;

private:
    void OnCreate() final;
    void OnStart() final { _MyStart(); }
    void OnUpdate() final { _MyUpdate(); }
    void OnDestroy() final;

    Vec3 _originalLocalScale{1};
};
