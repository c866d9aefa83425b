#pragma once

#include "engine/core/object.h"
#include "engine/navigation/nav_mesh_baker.h"

/// One data set in the world, with its obstacles cut out. Points are in world space.
class PlacedNavMesh : public Object {
public:
    explicit PlacedNavMesh(const NavMeshData& data);
    ~PlacedNavMesh() override;

    /// Puts it in its place and re-bakes the tiles whose obstacles differ; true if anything
    /// changed.
    bool Update(Vec3 position, Quat rotation, std::span<const NavBlock> obstacles);

    std::optional<Vec3> Nearest(Vec3 point, float radius) const;

    // These take points that are on the mesh; from any other there is no way.
    struct Path {
        std::vector<Vec3> corners;  ///< Without the start.
        bool arrives = false;       ///< Otherwise it ends as near as one can get.
    };
    Path FindPath(Vec3 from, Vec3 to) const;
    bool IsStraightWalk(Vec3 from, Vec3 to) const;
    /// Where a step ends that slides along the mesh's edges.
    Vec3 Slide(Vec3 from, Vec3 to) const;

private:
    struct Detour;
    struct Tile {
        std::vector<NavBlock> obstacles;
        NavMeshBaker::Tile data;
        uint32_t reference = 0;
        bool isBaked = false;
    };

    Vec3 _ToLocal(Vec3 world) const { return glm::conjugate(_rotation) * (world - _position); }
    Vec3 _ToWorld(Vec3 local) const { return _position + _rotation * local; }
    bool _UpdateTile(int index, std::span<const NavBlock> obstacles);

    std::shared_ptr<NavMeshBaker> _baker;
    std::vector<Tile> _tiles;
    std::unique_ptr<Detour> _detour;
    Vec3 _position{0};
    Quat _rotation;
};
