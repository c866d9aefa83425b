#pragma once

#include "engine/physics/collider.h"

struct RaycastHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

/// Questions about the enabled colliders, triggers included, as they are at this very moment.
namespace Physics {

/// Rays pass through colliders on this layer unless their mask asks for it.
inline constexpr int kIgnoreRaycastLayer = 2;
inline constexpr LayerMask kDefaultRaycastLayers = ~MaskOf(kIgnoreRaycastLayer);

/// The nearest hit. A ray does not hit a collider that it starts inside.
std::optional<RaycastHit> Raycast(const Ray& ray, float length = kInfinity,
                                  LayerMask layers = kDefaultRaycastLayers);
/// One hit for each collider, the nearest first.
std::vector<RaycastHit> RaycastAll(const Ray& ray, float length = kInfinity,
                                   LayerMask layers = kDefaultRaycastLayers);
/// In the order in which they were enabled.
std::vector<Collider*> OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation = {},
                                  LayerMask layers = kAllLayers);

}  // namespace Physics
