/*
 * Mirrors the enabled colliders into a Bullet world through one ColliderProxy each, either a
 * simulated body or a static fixture. Changes are only queued when they happen; _Sync applies them
 * before a query or a step. _Step hands velocities to Bullet, simulates while a body is awake,
 * copies poses back to the nodes and passes the contacts to the ContactTracker. Since Bullet is
 * set not to refresh every bounding box, code here that moves an object must update its box and
 * wake its neighbours itself.
 */
#include "engine/physics/physics_world.h"

#include "engine/core/containers.h"
#include "engine/scene/engine.h"

namespace {

constexpr float kGravity = 9.81f;
constexpr float kMargin = 0.01f;
/// Surfaces nearer than this touch.
constexpr float kTouching = 0.02f;
constexpr float kSleepSpeed = 0.1f;
constexpr float kSleepSpin = 0.3f;

btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

btTransform TransformOf(const Volume& volume) {
    const Quat q = volume.rotation;
    return btTransform({q.x, q.y, q.z, q.w}, ToBullet(volume.center));
}

ColliderProxy& ProxyOf(const btCollisionObject* object) {
    return *static_cast<ColliderProxy*>(object->getUserPointer());
}

ColliderProxy& ProxyOf(const btBroadphaseProxy* entry) {
    return ProxyOf(static_cast<const btCollisionObject*>(entry->m_clientObject));
}

// Only for proxies with a body; for a fixture the upcast yields null.
btRigidBody& BulletBodyOf(const ColliderProxy& proxy) {
    return *btRigidBody::upcast(proxy.object.get());
}

bool HaveSameSize(const Volume& a, const Volume& b) {
    constexpr float kTolerance = 1e-4f;
    return Distance(a.extents, b.extents) < kTolerance &&
           std::abs(a.radius - b.radius) < kTolerance;
}

std::unique_ptr<btCollisionShape> MakeBulletShape(const Volume& volume) {
    if (!volume.IsBox())
        return std::make_unique<btCapsuleShape>(volume.radius, 2 * volume.extents.y);
    // Bullet wants the distance between the ball centres, not the full height: radius 0.3 and
    // height 1.7 give extents.y 0.55 and so 1.1 here. A sphere becomes a capsule of length 0.
    auto box = std::make_unique<btBoxShape>(ToBullet(volume.extents));
    // This call can only lower the margin, so a box that already has a smaller one keeps it.
    box->setSafeMargin(kMargin, 1);
    return box;
}

std::unique_ptr<btCollisionObject> MakeBulletBody(const Rigidbody& body, btCollisionShape& shape) {
    // There is no motion state; _PullBodies reads the pose from the body instead.
    btRigidBody::btRigidBodyConstructionInfo info(body._mass, nullptr, &shape);
    shape.calculateLocalInertia(body._mass, info.m_localInertia);
    info.m_friction = body._friction;
    info.m_linearDamping = body._drag;
    info.m_angularDamping = body._angularDrag;
    info.m_linearSleepingThreshold = kSleepSpeed;
    info.m_angularSleepingThreshold = kSleepSpin;
    return std::make_unique<btRigidBody>(info);
}

/// Whatever is not simulated is a static object, put in its new place whenever its node moves.
std::unique_ptr<btCollisionObject> MakeBulletFixture(btCollisionShape& shape) {
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(&shape);
    object->setFriction(1);
    object->setActivationState(ISLAND_SLEEPING);
    return object;
}

void Place(ColliderProxy& proxy) {
    // Unlike setWorldTransform, this also renews the interpolation pose and the world inertia of
    // the body.
    if (proxy.body)
        BulletBodyOf(proxy).setCenterOfMassTransform(TransformOf(proxy.volume));
    else
        proxy.object->setWorldTransform(TransformOf(proxy.volume));
}

// Null means that the collider becomes a fixture. Only the collider that the node's Get returns
// can be simulated, so one Rigidbody never drives two Bullet bodies.
Rigidbody* SimulatedBodyOf(const Collider& collider) {
    const Node& node = collider.GetNode();
    Rigidbody* body = node.Get<Rigidbody>();
    const bool isSimulated = body && body->IsActiveAndEnabled() && !body->IsKinematic() &&
                             !collider.IsTrigger() && node.Get<Collider>() == &collider;
    return isSimulated ? body : nullptr;
}

class Gatherer : public btDbvt::ICollide {
public:
    explicit Gatherer(LayerMask layers) : _layers(layers) {}

    using ICollide::Process;
    void Process(const btDbvtNode* leaf) override {
        ColliderProxy& proxy = ProxyOf(static_cast<const btDbvtProxy*>(leaf->data));
        if (_layers & MaskOf(proxy.layer))
            _found.push_back(&proxy);
    }

    std::vector<ColliderProxy*> TakeInOrder() {
        // The order of the tree's leaves depends on how it was built; sorting by serial makes the
        // results repeatable.
        std::ranges::sort(_found, {}, &ColliderProxy::serial);
        return std::move(_found);
    }

private:
    LayerMask _layers;
    std::vector<ColliderProxy*> _found;
};

Contact ContactOf(const ColliderProxy& a, const ColliderProxy& b, bool isTrigger) {
    return {
        .first = {a.serial, a.collider}, .second = {b.serial, b.collider}, .isTrigger = isTrigger};
}

}  // namespace

// It is enough that one of the two ignores the other's layer.
bool ColliderProxy::Meets(const ColliderProxy& other) const {
    return this != &other && !(collider.IgnoredLayers() & MaskOf(other.layer)) &&
           !(other.collider.IgnoredLayers() & MaskOf(layer));
}

// Not symmetric: a collider whose node is inside the other's does not block that other, so a
// carried thing does not stop its carrier.
bool ColliderProxy::Blocks(const ColliderProxy& other) const {
    return Meets(other) && !collider.IsTrigger() && !other.collider.IsTrigger() &&
           !collider.GetNode().IsInside(other.collider.GetNode());
}

bool PhysicsWorld::PairFilter::needBroadphaseCollision(btBroadphaseProxy* a,
                                                       btBroadphaseProxy* b) const {
    const ColliderProxy& first = ProxyOf(a);
    const ColliderProxy& second = ProxyOf(b);
    // Two fixtures make no pair. Otherwise each body in the pair must be blocked by its partner,
    // which is asked in both directions when both are bodies.
    return (first.body || second.body) && (!first.body || second.Blocks(first)) &&
           (!second.body || first.Blocks(second));
}

btDefaultCollisionConstructionInfo PhysicsWorld::_SmallPools() {
    constexpr int kPooled = 256;
    btDefaultCollisionConstructionInfo info;
    // These pools are allocated up front. Their size is no limit on contacts, as Bullet turns to
    // the heap when one runs out.
    info.m_defaultMaxPersistentManifoldPoolSize = kPooled;
    info.m_defaultMaxCollisionAlgorithmPoolSize = kPooled;
    return info;
}

PhysicsWorld::PhysicsWorld() {
    _world.setGravity({0, -kGravity, 0});
    // Bullet now refreshes the boxes of active objects only, hence the calls of updateSingleAabb
    // for whatever is moved here.
    _world.setForceUpdateAllAabbs(false);
    _world.getPairCache()->setOverlapFilterCallback(&_filter);
    Engine::Current().On(Phase::Physics).Add(this, &PhysicsWorld::_Step);
}

void PhysicsWorld::Add(Collider& collider) {
    // The proxy is not made until the next _Sync, so several changes right after enabling cost one
    // build.
    collider._serial = ++_lastSerial;
    NoteMoved(collider);
}

void PhysicsWorld::Remove(Collider& collider) {
    _DropProxy(collider);
    // A queued entry may stay behind; with neither proxy nor serial, _Sync merely clears its flag.
    collider._serial = 0;
}

void PhysicsWorld::NoteMoved(Collider& collider) {
    // The flag keeps a collider from being queued twice, however often it moves between two syncs.
    if (!std::exchange(collider._awaitsSync, true))
        _awaitingSync.emplace_back(collider);
}

void PhysicsWorld::NoteChanged(Collider& collider) {
    _DropProxy(collider);
    NoteMoved(collider);
}

std::vector<ColliderProxy*> PhysicsWorld::Near(const Bounds& bounds, LayerMask layers) {
    _Sync();
    Gatherer gatherer(layers);
    const auto box = btDbvtVolume::FromMM(ToBullet(bounds.min), ToBullet(bounds.max));
    // The broadphase keeps moving and resting objects in separate trees, so both are searched. Its
    // boxes may be larger than the volumes, so a find is only a candidate.
    for (const btDbvt& tree : _broadphase.m_sets)
        tree.collideTV(tree.m_root, box, gatherer);
    return gatherer.TakeInOrder();
}

std::vector<ColliderProxy*> PhysicsWorld::Along(const Ray& ray, float length, LayerMask layers) {
    _Sync();
    Gatherer gatherer(layers);
    for (const btDbvt& tree : _broadphase.m_sets)
        btDbvt::rayTest(tree.m_root, ToBullet(ray.origin), ToBullet(ray.At(length)), gatherer);
    return gatherer.TakeInOrder();
}

std::vector<Volume> PhysicsWorld::SolidsFor(const Collider& mover, const Bounds& bounds) {
    std::vector<Volume> solids;
    // Near syncs before the mover's proxy is read, so one that was enabled a moment ago has it by
    // then. The mover must be enabled.
    for (const ColliderProxy* proxy : Near(bounds))
        if (proxy->Blocks(*mover._proxy) && proxy->volume.GetBounds().Intersects(bounds))
            solids.push_back(proxy->volume);
    return solids;
}

void PhysicsWorld::_Sync() {
    for (Collider* collider : _awaitingSync) {
        if (!collider)
            continue;
        collider->_awaitsSync = false;
        if (collider->_proxy)
            _Follow(*collider);
        else if (collider->_serial != 0)
            _MakeProxy(*collider);
    }
    _awaitingSync.clear();
}

void PhysicsWorld::_Follow(Collider& collider) {
    ColliderProxy& proxy = *collider._proxy;
    const Node& node = collider.GetNode();
    const Volume volume = collider.WorldVolume();
    // Bullet's shape and the stored layer are fixed when the proxy is made, so a change of either
    // needs a new one.
    if (node.Layer() != proxy.layer || !HaveSameSize(volume, proxy.volume)) {
        _DropProxy(collider);
        _MakeProxy(collider);
        return;
    }
    // An equal version means that the node has not moved since, or that _PullBodies moved it and
    // has already noted the version.
    if (std::exchange(proxy.poseVersion, node.PoseVersion()) == node.PoseVersion())
        return;

    // Woken at the old place, so that what rested on it can fall, and again at the new one, so
    // that what it now touches can react.
    _WakeBodiesTouching(proxy);
    proxy.volume = volume;
    Place(proxy);
    // Bullet ignores this for static objects, so it wakes only a simulated body.
    proxy.object->activate();
    _world.updateSingleAabb(proxy.object.get());
    _WakeBodiesTouching(proxy);
    _contactsAreStale = true;
}

void PhysicsWorld::_MakeProxy(Collider& collider) {
    const Node& node = collider.GetNode();
    collider._proxy = std::make_unique<ColliderProxy>(
        ColliderProxy{.collider = collider,
                      .serial = collider._serial,
                      .volume = collider.WorldVolume(),
                      .layer = node.Layer(),
                      .poseVersion = node.PoseVersion(),
                      .body = SimulatedBodyOf(collider),
                      .hasListener = node.Get<ContactListener>() != nullptr});
    ColliderProxy& proxy = *collider._proxy;
    proxy.bulletShape = MakeBulletShape(proxy.volume);
    proxy.object = proxy.body ? MakeBulletBody(*proxy.body, *proxy.bulletShape)
                              : MakeBulletFixture(*proxy.bulletShape);
    // Needed before the object is added, because Bullet may call the pair filter during the
    // adding, and that reads this pointer.
    proxy.object->setUserPointer(&proxy);
    Place(proxy);

    _WakeBodiesTouching(proxy);
    if (proxy.body) {
        // A new Bullet body starts at rest; this makes the next _PushBodies give it the
        // component's velocities.
        proxy.body->_wasPushed = true;
        _world.addRigidBody(&BulletBodyOf(proxy));
        _bodies.push_back(&proxy);
    } else {
        _world.addCollisionObject(proxy.object.get());
    }
    if (proxy.hasListener)
        _listened.push_back(&proxy);
    _contactsAreStale = true;
}

void PhysicsWorld::_DropProxy(Collider& collider) {
    const std::unique_ptr<ColliderProxy> proxy = std::move(collider._proxy);
    if (!proxy)
        return;
    // Taken off the list before _WakeBodiesTouching runs, since that reads the broadphase handle
    // of sleeping bodies and Bullet clears the handle on removal. The local pointer keeps the
    // volume alive until then.
    RemoveFirst(_bodies, proxy.get());
    RemoveFirst(_listened, proxy.get());
    _world.removeCollisionObject(proxy->object.get());
    _WakeBodiesTouching(*proxy);
    _contactsAreStale = true;
}

void PhysicsWorld::_WakeBodiesTouching(const ColliderProxy& proxy) {
    if (_bodies.empty())
        return;
    Bounds bounds = proxy.volume.GetBounds();
    bounds = {bounds.min - kTouching, bounds.max + kTouching};
    for (const ColliderProxy* body : _bodies) {
        if (body->object->isActive())
            continue;
        const btBroadphaseProxy& entry = *body->object->getBroadphaseHandle();
        if (bounds.Intersects({FromBullet(entry.m_aabbMin), FromBullet(entry.m_aabbMax)}) &&
            proxy.Blocks(*body))
            body->object->activate();
    }
}

void PhysicsWorld::_Step() {
    _Sync();
    if (_PushBodies()) {
        // With 0 substeps Bullet takes a single step of exactly this length and keeps no time over
        // for later.
        _world.stepSimulation(Time::kFixedStep, 0);
        _PullBodies();
        // Catches up with colliders that the pulled nodes carried along. It also empties the
        // queue, so that Near, called while _listened is being walked, does not alter that list.
        _Sync();
        _contactsAreStale = true;
    }
    // Cleared before the listeners are called, so that what they change is looked at in the next
    // step.
    if (!std::exchange(_contactsAreStale, false))
        return;
    std::vector<Contact> contacts;
    _FindCollisions(contacts);
    _FindTriggerOverlaps(contacts);
    _contacts.Update(std::move(contacts));
}

/// Hands the game's velocities over; true when any body is awake.
bool PhysicsWorld::_PushBodies() {
    bool isAnyAwake = false;
    // Does not stop at the first body awake, because the rest may still have velocities to hand
    // over.
    for (const ColliderProxy* proxy : _bodies) {
        btRigidBody& body = BulletBodyOf(*proxy);
        if (std::exchange(proxy->body->_wasPushed, false)) {
            body.setLinearVelocity(ToBullet(proxy->body->_velocity));
            body.setAngularVelocity(ToBullet(proxy->body->_angularVelocity));
            body.activate();
        }
        isAnyAwake = isAnyAwake || body.isActive();
    }
    return isAnyAwake;
}

void PhysicsWorld::_PullBodies() {
    for (ColliderProxy* proxy : _bodies) {
        const btRigidBody& body = BulletBodyOf(*proxy);
        proxy->body->_velocity = FromBullet(body.getLinearVelocity());
        proxy->body->_angularVelocity = FromBullet(body.getAngularVelocity());
        if (!body.isActive())
            continue;

        const btQuaternion q = body.getOrientation();
        Volume& volume = proxy->volume;
        // Bullet puts w last, the Quat constructor takes it first.
        volume.rotation = glm::normalize(Quat(q.w(), q.x(), q.y(), q.z()));
        volume.center = FromBullet(body.getCenterOfMassPosition());
        Node& node = proxy->collider.GetNode();
        // Undoes the collider's offset to find the node: with centre {0, 1, 0}, scale 2 and no
        // rotation, a body at height 5 puts the node at height 3.
        const Vec3 offset = volume.rotation * (node.WorldScale() * proxy->collider.Center());
        node.SetPositionAndRotation(volume.center - offset, volume.rotation);
        proxy->poseVersion = node.PoseVersion();
        // Bullet computes boxes before it moves the bodies within a step, so without this, queries
        // would search the previous place.
        _world.updateSingleAabb(proxy->object.get());
    }
}

void PhysicsWorld::_FindCollisions(std::vector<Contact>& contacts) const {
    for (int i = 0; i < _dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *_dispatcher.getManifoldByIndexInternal(i);
        const ColliderProxy& a = ProxyOf(manifold.getBody0());
        const ColliderProxy& b = ProxyOf(manifold.getBody1());
        // A manifold can outlive the touch while the boxes still overlap, and then holds no
        // points.
        if (manifold.getNumContacts() == 0 || !(a.hasListener || b.hasListener))
            continue;
        Contact& contact = contacts.emplace_back(ContactOf(a, b, false));
        contact.point = FromBullet(manifold.getContactPoint(0).getPositionWorldOnB());
        // Bullet's normal points from B towards A, which is the second-to-first direction that
        // Contact asks for.
        contact.normal = FromBullet(manifold.getContactPoint(0).m_normalWorldOnB);
    }
}

void PhysicsWorld::_FindTriggerOverlaps(std::vector<Contact>& contacts) {
    for (const ColliderProxy* listened : _listened) {
        const Collider& own = listened->collider;
        for (const ColliderProxy* other : Near(listened->volume.GetBounds())) {
            if ((own.IsTrigger() || other->collider.IsTrigger()) &&
                &own.GetNode() != &other->collider.GetNode() && listened->Meets(*other) &&
                listened->volume.Overlaps(other->volume))
                contacts.push_back(ContactOf(*listened, *other, true));
        }
    }
}
