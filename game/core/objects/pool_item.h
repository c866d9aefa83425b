#pragma once

#include "game/catalog/pool_id.h"
#include "game/core/objects/scene_object.h"

/// Base of everything that the pool hands out. Hold one by Lease.
class KQObjectPoolItemBase : public SceneObjectProperty {
public:
    /// None for an object that the pool did not make.
    PoolId ObjectItemType() const { return _objectItemType; }

    /// On every hand-out, after the enable hook.
    virtual void InitializeObjectPool() {}
    /// On every return, before the disable hook and while leases still hold.
    virtual void CleanupObjectPool() {}

    /// Gives it back to the pool. An override may play an effect first; this one ignores both
    /// times.
    virtual void DestroySelf(float delay = 0, float durationEffect = 0);
    /// Any inactive object counts as pooled.
    virtual bool IsObjectPooled() const { return !GetNode().IsActiveSelf(); }

    void SetObjectActive(bool active) { GetNode().SetActive(active); }
    /// Keeps the world pose.
    void SetObjectParent(Node* parent) { GetNode().SetParent(parent); }

private:
    friend class ObjectPoolManager;

    PoolId _objectItemType{};  ///< None until the pool hands it out.
    bool _waitsInPool = false;
};

/// Gives back what the handle holds, if anything, and empties the handle.
template <class PoolHandle>
void ReturnToPool(PoolHandle& handle) {
    if (auto* object = std::exchange(handle, nullptr).Get())
        object->DestroySelf(0, 0);
}
