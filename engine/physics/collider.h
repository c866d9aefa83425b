#pragma once

#include "engine/physics/volume.h"
#include "engine/scene/component.h"

struct ColliderProxy;

/// A volume on a node that rays hit and bodies bump into while it is active and enabled. It follows
/// its node's pose, scale and layer, and costs nothing while the node stands still.
class Collider : public Component {
public:
    ~Collider() override;

    /// In the node's space.
    Vec3 Center() const { return _center; }
    void SetCenter(Vec3 center);
    /// A trigger blocks nothing, but rays and overlaps find it, and it reports what enters it.
    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool isTrigger);
    /// It passes through colliders on these layers, and they through it; none by default.
    LayerMask IgnoredLayers() const { return _ignoredLayers; }
    void SetIgnoredLayers(LayerMask layers);

    /// Both answer while it is disabled too.
    Volume WorldVolume() const;
    Bounds WorldBounds() const { return WorldVolume().GetBounds(); }

protected:
    explicit Collider(Vec3 center);

    void OnAttach() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;
    void OnParentChanged() override;

    /// The extents and the radius under a scale that is not negative.
    virtual Volume _Measure(Vec3 scale) const = 0;
    /// To be called when anything but the pose has changed.
    void _Rebuild();

private:
    friend class PhysicsWorld;
    friend class Rigidbody;
    friend struct Contact;

    Vec3 _center;
    bool _isTrigger = false;
    LayerMask _ignoredLayers = 0;
    uint64_t _serial = 0;  ///< New on each enabling, 0 while disabled.
    bool _awaitsSync = false;
    std::unique_ptr<ColliderProxy> _proxy;
};

/// `node.Add<BoxCollider>(size, center)`.
class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec3 size = Vec3{1}, Vec3 center = {}) : Collider(center), _size(size) {}

    Vec3 Size() const { return _size; }
    void SetSize(Vec3 size);

private:
    Volume _Measure(Vec3 scale) const override;

    Vec3 _size;
};

class SphereCollider : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f, Vec3 center = {})
        : Collider(center), _radius(radius) {}

private:
    Volume _Measure(Vec3 scale) const override;

    float _radius;
};

/// Stands along the node's y; the height includes both caps.
class CapsuleCollider : public Collider {
public:
    explicit CapsuleCollider(float radius = 0.5f, float height = 2, Vec3 center = {})
        : Collider(center), _radius(radius), _height(height) {}

private:
    Volume _Measure(Vec3 scale) const override;

    float _radius;
    float _height;
};

struct Collision {
    Collider& other;
    Vec3 point;
    Vec3 normal;  ///< Away from the other.
};

/// Derive a component from this as well, and put it on a collider's own node. Calls come in the
/// fixed step, also to a disabled component. A collider that is switched off sends no exit.
class ContactListener {
public:
    /// One of the two is a trigger; neither needs a rigid body.
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    /// Both are solid, and at least one is a rigid body that is not kinematic.
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}

protected:
    ~ContactListener() = default;
};
