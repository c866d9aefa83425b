#pragma once

#include "engine/core/math.h"

#include <array>
#include <memory>
#include <vector>

class NavMeshBaker;

/// An upright box that agents walk round.
struct NavBlock {
    std::array<Vec3, 4> corners;  ///< Of its underside, in order round it.
    float height = 0;

    /// A box given in the space of `pose`, which should stand upright.
    static NavBlock Of(const Pose& pose, Vec3 center, Vec3 size);
    bool operator==(const NavBlock&) const = default;
};

/// What a navigation mesh is baked from: level floors, less the blocks that stand on them. Floors
/// that touch and differ by at most 0.2 in height join up. The mesh keeps `agentRadius` clear of
/// every edge and block, so an agent's centre may be anywhere on it.
struct NavMeshSource {
    float cellSize = 0.1f;  ///< How finely edges are followed; 0.05 suits an interior.
    float agentRadius = 0.3f;
    std::vector<std::vector<Vec3>> floors;  ///< Convex polygons.
    std::vector<NavBlock> blocks;

    /// A rectangle of `size` (x, z) at the height of `center`, turned by `yaw` degrees.
    void AddFloor(Vec3 center, Vec2 size, float yaw = 0);
    void AddBlock(Vec3 center, Vec3 size, float yaw = 0);
};

/// A navigation mesh in its own space. It is baked when it is first added to the world, copies
/// share the result, and it holds nothing of an engine: keep it in a static to bake it only once.
class NavMeshData {
public:
    /// No data.
    NavMeshData() = default;
    explicit NavMeshData(NavMeshSource source);

    explicit operator bool() const { return _baker != nullptr; }

private:
    friend class PlacedNavMesh;

    std::shared_ptr<NavMeshBaker> _baker;
};
