#pragma once

#include "engine/scene/component.h"

/// Lets gravity and collisions move its node, in the shape of the node's first collider. It rests
/// while it is kinematic or that collider is off or a trigger. It never collides with what it
/// carries below its node, and setting the node's pose teleports it.
class Rigidbody : public Component {
public:
    // Set by the template.
    float _mass = 1;  ///< Kilograms, above 0.
    float _friction = 0.6f;
    float _drag = 0;  ///< Share of the speed that is lost in a second, 0..1.
    float _angularDrag = 0.2f;

    /// False by default. Becoming kinematic stops it.
    bool IsKinematic() const { return _isKinematic; }
    void SetKinematic(bool isKinematic);

    /// Metres and radians a second. A kinematic body ignores the setters and AddForce.
    Vec3 Velocity() const { return _velocity; }
    Vec3 AngularVelocity() const { return _angularVelocity; }
    void SetVelocity(Vec3 velocity);
    void SetAngularVelocity(Vec3 velocity);
    /// Newtons, for one fixed step: 300 throws a kilogram at 6 m/s.
    void AddForce(Vec3 force);

protected:
    void OnEnable() override { _RebuildCollider(); }
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    void _Halt();
    void _RebuildCollider();

    bool _isKinematic = false;
    bool _wasPushed = false;
    Vec3 _velocity{0};
    Vec3 _angularVelocity{0};
};
