/*
 * Builds blocks and floors from centre, size and turn, and wraps a source in a shared baker
 * without baking a tile yet.
 */
#include "engine/navigation/nav_mesh_data.h"

#include "engine/navigation/nav_mesh_baker.h"

NavBlock NavBlock::Of(const Pose& pose, Vec3 center, Vec3 size) {
    const auto corner = [&](float x, float z) {
        // A size of (2, 1, 4) puts the corners at x ±1, y -0.5, z ±2 before the pose is applied.
        return pose.TransformPoint(center + size * Vec3{x, -1, z} * 0.5f);
    };
    return {.corners = {corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1)},
            .height = size.y * pose.scale.y};
}

void NavMeshSource::AddFloor(Vec3 center, Vec2 size, float yaw) {
    // With no height, the underside is the floor itself.
    const auto corners = NavBlock::Of({center, Yaw(yaw)}, {}, {size.x, 0, size.y}).corners;
    floors.emplace_back(corners.begin(), corners.end());
}

void NavMeshSource::AddBlock(Vec3 center, Vec3 size, float yaw) {
    blocks.push_back(NavBlock::Of({center, Yaw(yaw)}, {}, size));
}

NavMeshData::NavMeshData(NavMeshSource source)
    : _baker(std::make_shared<NavMeshBaker>(std::move(source))) {}
