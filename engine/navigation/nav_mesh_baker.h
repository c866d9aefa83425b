#pragma once

#include "engine/navigation/nav_mesh_data.h"

#include <optional>
#include <span>

/// Bakes a source with Recast, one square tile at a time, so that an obstacle costs only the tiles
/// that it touches.
class NavMeshBaker {
public:
    /// In Detour's format; empty where there is nothing to walk on.
    using Tile = std::vector<unsigned char>;

    explicit NavMeshBaker(NavMeshSource source);

    Vec3 Origin() const { return _bounds.min; }
    float TileSize() const;
    int TileCount() const { return _tiles.x * _tiles.y; }

    bool Touches(int tile, const NavBlock& block) const;
    /// The tile without obstacles is baked once and kept.
    Tile Bake(int tile, std::span<const NavBlock> obstacles);

private:
    int _RadiusInCells() const;
    int _BorderInCells() const { return _RadiusInCells() + 3; }
    /// With the border that Recast needs round it.
    Bounds _BoundsOf(int tile) const;
    Tile _Bake(int tile, std::span<const NavBlock> obstacles) const;

    NavMeshSource _source;
    Bounds _bounds;
    IVec2 _tiles{0, 0};
    std::vector<std::optional<Tile>> _bare;
};
