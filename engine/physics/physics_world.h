#pragma once

// For the sources of this folder only: it shows Bullet's types.

#include "engine/core/services.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact_tracker.h"
#include "engine/physics/rigidbody.h"

#include <btBulletDynamicsCommon.h>

/// An enabled collider as the world last saw it.
struct ColliderProxy {
    Collider& collider;
    uint64_t serial;
    Volume volume;
    int layer;
    uint32_t poseVersion;
    Ref<Rigidbody> body;  ///< Null unless the simulation moves it.
    bool hasListener = false;
    std::unique_ptr<btCollisionShape> bulletShape;
    std::unique_ptr<btCollisionObject> object;

    /// Whether the two take notice of each other at all.
    bool Meets(const ColliderProxy& other) const;
    bool Blocks(const ColliderProxy& other) const;
};

/// Keeps Bullet in step with the colliders. Changes are only noted, and caught up with by the next
/// query or step; Bullet is stepped only while a body is awake.
class PhysicsWorld : public Object {
public:
    PhysicsWorld();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void NoteMoved(Collider& collider);
    void NoteChanged(Collider& collider);

    /// Candidates by their bounds, in the order in which they were enabled.
    std::vector<ColliderProxy*> Near(const Bounds& bounds, LayerMask layers = kAllLayers);
    std::vector<ColliderProxy*> Along(const Ray& ray, float length, LayerMask layers);
    /// What may block `mover` within the bounds.
    std::vector<Volume> SolidsFor(const Collider& mover, const Bounds& bounds);

private:
    struct PairFilter : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
    };

    void _Sync();
    void _Follow(Collider& collider);
    void _MakeProxy(Collider& collider);
    void _DropProxy(Collider& collider);
    void _WakeBodiesTouching(const ColliderProxy& proxy);

    void _Step();
    bool _PushBodies();
    void _PullBodies();
    void _FindCollisions(std::vector<Contact>& contacts) const;
    void _FindTriggerOverlaps(std::vector<Contact>& contacts);

    /// Bullet's default pools hold 4,096 contact manifolds and as many pair algorithms, 4 MB that
    /// it touches at once, where a busy store keeps next to none; past the pools it takes from
    /// the heap.
    static btDefaultCollisionConstructionInfo _SmallPools();

    btDefaultCollisionConfiguration _configuration{_SmallPools()};
    btCollisionDispatcher _dispatcher{&_configuration};
    btDbvtBroadphase _broadphase;
    btSequentialImpulseConstraintSolver _solver;
    PairFilter _filter;
    btDiscreteDynamicsWorld _world{&_dispatcher, &_broadphase, &_solver, &_configuration};

    std::vector<Ref<Collider>> _awaitingSync;
    std::vector<ColliderProxy*> _bodies;
    std::vector<ColliderProxy*> _listened;
    ContactTracker _contacts;
    uint64_t _lastSerial = 0;
    bool _contactsAreStale = false;
};
