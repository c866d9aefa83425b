/*
 * Forwards each call to the engine's one NavigationWorld and reduces its answers to plain points.
 */
#include "engine/navigation/navigation.h"

#include "engine/core/services.h"
#include "engine/navigation/navigation_world.h"

namespace Navigation {

NavMeshHandle AddData(const NavMeshData& data, Vec3 position, Quat rotation) {
    // Without a carrier the mesh stays at the given pose.
    return PerEngine<NavigationWorld>().AddMesh(data, position, rotation, nullptr);
}

void RemoveData(NavMeshHandle handle) { PerEngine<NavigationWorld>().RemoveMesh(handle); }

void RemoveAllData() { PerEngine<NavigationWorld>().RemoveAllMeshes(); }

std::optional<Vec3> SamplePosition(Vec3 point, float radius) {
    const auto place = PerEngine<NavigationWorld>().Nearest(point, radius);
    return place ? std::optional(place->point) : std::nullopt;
}

std::vector<Vec3> FindPath(Vec3 from, Vec3 to) {
    std::vector<Vec3> corners;
    // Only the points are passed on, so a caller cannot tell which corners are reached over a
    // link.
    for (const Waypoint& waypoint : PerEngine<NavigationWorld>().FindRoute(from, to))
        corners.push_back(waypoint.point);
    return corners;
}

}  // namespace Navigation
