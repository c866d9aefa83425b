/*
 * Holds the velocities that callers set on a body, and has the node's collider rebuilt whenever
 * the body is switched on or off or its kinematic flag changes.
 */
#include "engine/physics/rigidbody.h"

#include "engine/physics/collider.h"

void Rigidbody::SetKinematic(bool isKinematic) {
    if (_isKinematic == isKinematic)
        return;
    _isKinematic = isKinematic;
    _Halt();
}

void Rigidbody::SetVelocity(Vec3 velocity) {
    if (_isKinematic)
        return;
    _velocity = velocity;
    _wasPushed = true;
}

void Rigidbody::SetAngularVelocity(Vec3 velocity) {
    if (_isKinematic)
        return;
    _angularVelocity = velocity;
    _wasPushed = true;
}

// Adds to the stored velocity, so several forces before one step add up.
void Rigidbody::AddForce(Vec3 force) { SetVelocity(_velocity + force * Time::kFixedStep / _mass); }

void Rigidbody::OnDisable() { _Halt(); }

void Rigidbody::_Halt() {
    _velocity = _angularVelocity = Vec3{0};
    _RebuildCollider();
}

void Rigidbody::_RebuildCollider() {
    if (Collider* collider = GetNode().Get<Collider>())
        collider->_Rebuild();
}
