/*
 * Turns level floors and blocks into Detour tiles by running Recast over one square of the floor
 * plan at a time. The constructor fixes the grid from the floors alone, and a tile's index stands
 * for its column and row in that grid. Bake hands out a tile, and _Bake takes it through the
 * stages: solid heightfield, open heightfield, closed cells, erosion, regions, contours, polygons,
 * Detour bytes. Each stage reads what the one before it left, so their order is fixed. A stage
 * that finds nothing to walk on ends the bake with an empty tile.
 */
#include "engine/navigation/nav_mesh_baker.h"

#include "engine/core/log.h"

#include <DetourAlloc.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

namespace {

// With cells of 0.1 a tile is 6.4 wide.
constexpr int kTileCells = 64;
constexpr float kCellHeight = 0.02f;
constexpr float kAgentHeight = 1.6f;
constexpr float kClimb = 0.2f;
// Must stay kAgentHeight / kCellHeight: 1.6 / 0.02 = 80.
constexpr int kHeightCells = 80;
// Must stay kClimb / kCellHeight: 0.2 / 0.02 = 10.
constexpr int kClimbCells = 10;
constexpr int kCornersPerPolygon = 6;
constexpr float kEdgeErrorInCells = 1;
/// Recast rounds a floor up to the next cell. With the grid this much above the round heights, a
/// floor at a round height stays where it is.
constexpr float kGridLift = 0.001f;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Require(bool succeeded) { Expect(succeeded, "a navigation tile could not be baked"); }

void RasterizeFloor(rcContext& context, std::span<const Vec3> floor, rcHeightfield& field) {
    // A fan round the first corner, which covers the floor only if it is convex: four corners give
    // the triangles 0-1-2 and 0-2-3. Fewer than three corners give none.
    for (size_t i = 2; i < floor.size(); ++i)
        Require(rcRasterizeTriangle(&context, &floor[0].x, &floor[i - 1].x, &floor[i].x,
                                    RC_WALKABLE_AREA, field));
}

/// A block closes the cells whose centres it covers, so a thin one is widened to cover some.
std::array<Vec3, 4> Footprint(const NavBlock& block, float leastWidth) {
    // Works from the centre, so widening leaves the block in its place. At a least width of 0.15,
    // a side of 0.04 grows to 0.15 and a side of 2 stays 2.
    const auto& corners = block.corners;
    const auto half = [&](Vec3 side) {
        return Normalized(side) * std::max(Length(side), leastWidth) / 2.0f;
    };
    const Vec3 center = (corners[0] + corners[2]) / 2.0f;
    const Vec3 a = half(corners[1] - corners[0]);
    const Vec3 b = half(corners[3] - corners[0]);
    return {center - a - b, center + a - b, center + a + b, center - a + b};
}

void CloseCells(rcContext& context, const NavBlock& block, rcCompactHeightfield& field) {
    // A level square 1.5 cells wide holds a circle of that width, and a circle wider than 1.42
    // cells covers a cell centre wherever it lies.
    const auto corners = Footprint(block, 1.5f * field.cs);
    // A block from height 0 to 1 closes floors from about -1.6, where a head would meet its
    // underside, up to 0.96. The two cells left out at the top keep a floor at 1 open.
    const float bottom = corners[0].y;
    // A floor may lie on top of a block, and a block may hang over people's heads.
    rcMarkConvexPolyArea(&context, &corners[0].x, int(corners.size()), bottom - kAgentHeight,
                         bottom + block.height - 2 * kCellHeight, RC_NULL_AREA, field);
}

NavMeshBaker::Tile ToDetour(rcPolyMesh& mesh, IVec2 tile, float agentRadius) {
    // Detour's default filter passes only polygons that have some flag set, so with flags of 0 no
    // query would find them.
    std::fill_n(mesh.flags, mesh.npolys, 1);
    dtNavMeshCreateParams params{};
    params.verts = mesh.verts;
    params.vertCount = mesh.nverts;
    params.polys = mesh.polys;
    params.polyFlags = mesh.flags;
    params.polyAreas = mesh.areas;
    params.polyCount = mesh.npolys;
    params.nvp = mesh.nvp;
    params.tileX = tile.x;
    params.tileY = tile.y;
    rcVcopy(params.bmin, mesh.bmin);
    rcVcopy(params.bmax, mesh.bmax);
    // Takes the lift out again. For a floor at 0 the grid starts at -0.999; the floor is rounded
    // up to cell 50, which is 0.001, and this brings it back to 0.
    params.bmin[1] -= kGridLift;
    params.walkableHeight = kAgentHeight;
    params.walkableRadius = agentRadius;
    params.walkableClimb = kClimb;
    params.cs = mesh.cs;
    params.ch = mesh.ch;

    unsigned char* data = nullptr;
    int size = 0;
    Require(dtCreateNavMeshData(&params, &data, &size));
    // The bytes come from Detour's allocator, so they are copied into a vector and released with
    // dtFree.
    NavMeshBaker::Tile bytes(data, data + size);
    dtFree(data);
    return bytes;
}

}  // namespace

NavMeshBaker::NavMeshBaker(NavMeshSource source) : _source(std::move(source)) {
    for (const auto& floor : _source.floors)
        for (const Vec3& corner : floor)
            _bounds.Encapsulate(corner);
    // Without floors there are no tiles, and TileCount is 0.
    if (_bounds.IsEmpty())
        return;
    // Starting from a whole number puts the cell steps kGridLift above the multiples of
    // kCellHeight, whatever height the lowest floor has.
    _bounds.min.y = std::floor(_bounds.min.y) - 1 + kGridLift;
    _bounds.max.y += 1;
    // Rounded up, so the last column and row may reach past the floors: 10 by 4 with tiles of 6.4
    // gives 2 by 1.
    _tiles = {CeilToInt(_bounds.Size().x / TileSize()), CeilToInt(_bounds.Size().z / TileSize())};
    _bare.resize(TileCount());
}

float NavMeshBaker::TileSize() const { return kTileCells * _source.cellSize; }

int NavMeshBaker::_RadiusInCells() const {
    // Clearance is kept in whole cells: 0.3 / 0.1 = 3, which makes the border 6.
    return RoundToInt(_source.agentRadius / _source.cellSize);
}

Bounds NavMeshBaker::_BoundsOf(int tile) const {
    // Tiles are numbered row by row along x: in a grid two wide, tile 3 is column 1, row 1. Height
    // is not divided.
    const Vec3 corner = _bounds.min + Vec3(tile % _tiles.x, 0, tile / _tiles.x) * TileSize();
    const Vec3 border = Vec3{1, 0, 1} * (float(_BorderInCells()) * _source.cellSize);
    // Must span exactly the cells that _Bake asks for: 6.4 + 2 * 0.6 = 7.6, or 76 cells of 0.1.
    return {corner - border, corner + Vec3{TileSize(), _bounds.Size().y, TileSize()} + border};
}

// The block must be in the mesh's own space. The border counts as part of the tile, because a
// block just outside still pushes the edge of the walkable area inwards.
bool NavMeshBaker::Touches(int tile, const NavBlock& block) const {
    Bounds bounds;
    for (const Vec3& corner : block.corners)
        bounds.Encapsulate(corner);
    // Matches CloseCells, which also closes floors up to an agent's height below the block.
    bounds.min.y -= kAgentHeight;
    bounds.max.y += block.height;
    return bounds.Intersects(_BoundsOf(tile));
}

NavMeshBaker::Tile NavMeshBaker::Bake(int tile, std::span<const NavBlock> obstacles) {
    if (!obstacles.empty())
        return _Bake(tile, obstacles);
    // The optional tells a tile that is not baked yet from one that was baked and came out empty.
    if (!_bare[tile])
        _bare[tile] = _Bake(tile, {});
    // Callers get a copy of their own, since Detour writes its links into the bytes of a tile that
    // is added.
    return *_bare[tile];
}

NavMeshBaker::Tile NavMeshBaker::_Bake(int tile, std::span<const NavBlock> obstacles) const {
    rcContext context(false);
    const Bounds bounds = _BoundsOf(tile);
    const int cells = kTileCells + 2 * _BorderInCells();

    const Owned<rcHeightfield> solid(rcAllocHeightfield(), rcFreeHeightField);
    Require(rcCreateHeightfield(&context, *solid, cells, cells, &bounds.min.x, &bounds.max.x,
                                _source.cellSize, kCellHeight));
    for (const auto& floor : _source.floors)
        RasterizeFloor(context, floor, *solid);
    // Has to precede the compact field, which takes over only spans still marked walkable. A floor
    // with another one 1 above it is dropped here.
    rcFilterWalkableLowHeightSpans(&context, kHeightCells, *solid);

    const Owned<rcCompactHeightfield> open(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    Require(rcBuildCompactHeightfield(&context, kHeightCells, kClimbCells, *solid, *open));
    if (open->spanCount == 0)
        return {};
    // Blocks and obstacles are closed before the erosion, so that the agent's radius is kept clear
    // of them just as of the floor's edges.
    for (const auto blocks : {std::span<const NavBlock>(_source.blocks), obstacles})
        for (const NavBlock& block : blocks)
            if (Touches(tile, block))
                CloseCells(context, block, *open);
    Require(rcErodeWalkableArea(&context, _RadiusInCells(), *open));
    // Layer regions need no distance field, so none is built. The 0 keeps even the smallest
    // region.
    Require(rcBuildLayerRegions(&context, *open, _BorderInCells(), 0));

    const Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
    Require(rcBuildContours(&context, *open, kEdgeErrorInCells, 0, *contours));
    if (contours->nconts == 0)
        return {};
    const Owned<rcPolyMesh> mesh(rcAllocPolyMesh(), rcFreePolyMesh);
    Require(rcBuildPolyMesh(&context, *contours, kCornersPerPolygon, *mesh));
    // dtCreateNavMeshData refuses a mesh without polygons, which Require would take for a failure.
    if (mesh->npolys == 0)
        return {};
    return ToDetour(*mesh, {tile % _tiles.x, tile / _tiles.x}, _source.agentRadius);
}
