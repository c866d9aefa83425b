#pragma once

#include "engine/physics/collider.h"

/// An upright capsule with its feet at the node, which walks by Move and is itself a collider.
/// It has no gravity of its own. Setting the node's position teleports it.
class CharacterController : public CapsuleCollider {
public:
    explicit CharacterController(float radius = 0.3f, float height = 1.7f)
        : CapsuleCollider(radius, height, {0, height / 2, 0}) {}

    // Set by the template.
    float _stepOffset = 0.15f;  ///< The highest edge that it climbs; keep it under the radius.

    /// Moves the node, sliding along solid colliders. Does nothing while it is disabled.
    void Move(Vec3 displacement);

private:
    Vec3 _WayOut(const Volume& capsule, const Volume::Gap& gap) const;
    void _PushOut(Volume& capsule, std::span<const Volume> solids) const;
};
