#pragma once

#include "engine/navigation/navigation.h"

#include <span>

/// A point on a mesh.
struct NavPlace {
    const PlacedNavMesh* mesh;
    Vec3 point;

    bool operator==(const NavPlace&) const = default;
};

/// One direction of a link.
struct NavCrossing {
    NavPlace entry;
    NavPlace exit;
    float width;

    bool operator==(const NavCrossing&) const = default;
};

/// The end of a straight leg. Its pointer holds only until the world's version changes.
struct Waypoint {
    Vec3 point;
    const PlacedNavMesh* mesh = nullptr;  ///< What the leg runs on; null when it runs on none.
    float width = 0;                      ///< The room of a leg that runs on no mesh.
};

using Route = std::vector<Waypoint>;

/// The first waypoint is the start. Links are taken only where the mesh itself has no way.
Route FindRoute(const NavPlace& start, const NavPlace& goal,
                std::span<const NavCrossing> crossings);
