/*
 * Answers ray and box queries in two stages: PhysicsWorld supplies candidates by their bounding
 * boxes, after catching up with moved colliders, and the exact volumes then decide.
 */
#include "engine/physics/physics.h"

#include "engine/physics/physics_world.h"

namespace Physics {

std::optional<RaycastHit> Raycast(const Ray& ray, float length, LayerMask layers) {
    const std::vector<RaycastHit> hits = RaycastAll(ray, length, layers);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RaycastHit> RaycastAll(const Ray& ray, float length, LayerMask layers) {
    constexpr float kLongestRay = 10'000;
    std::vector<RaycastHit> hits;
    const Ray unit{ray.origin, Normalized(ray.direction)};
    if (unit.direction == Vec3{0} || !(length > 0))
        return hits;

    // The default length is infinite, which would give the tree search an end point that is not
    // finite.
    length = std::min(length, kLongestRay);
    for (const ColliderProxy* proxy : PerEngine<PhysicsWorld>().Along(unit, length, layers)) {
        const auto hit = proxy->volume.Raycast(unit);
        if (hit && hit->distance <= length)
            hits.push_back({proxy->collider, unit.At(hit->distance), hit->normal, hit->distance});
    }
    // Candidates arrive in order of enabling, and a stable sort keeps that order among hits at
    // equal distance.
    std::ranges::stable_sort(hits, {}, &RaycastHit::distance);
    return hits;
}

std::vector<Collider*> OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation, LayerMask layers) {
    const Volume box{.center = center, .rotation = rotation, .extents = glm::abs(halfExtents)};
    std::vector<Collider*> found;
    for (const ColliderProxy* proxy : PerEngine<PhysicsWorld>().Near(box.GetBounds(), layers))
        if (box.Overlaps(proxy->volume))
            found.push_back(&proxy->collider);
    return found;
}

}  // namespace Physics
