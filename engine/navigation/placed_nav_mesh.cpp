/*
 * Puts a baked data set into the world and answers queries on it through Detour. Update sets the
 * pose and re-bakes tiles whose obstacles have changed; until its first call the mesh holds no
 * tiles. Detour works in the mesh's own space, so the public queries convert points on the way in
 * and out, and moving the mesh leaves the tiles as they are unless obstacles shift against it. The
 * baker is shared with other placements of the same data, while the tile bytes belong to this one.
 */
#include "engine/navigation/placed_nav_mesh.h"

#include "engine/core/containers.h"
#include "engine/core/log.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

namespace {

constexpr int kMaxPolygonsInTile = 256;
constexpr int kMaxSearchNodes = 8192;
constexpr int kMaxPathPolygons = 512;
constexpr int kMaxCorners = 128;
/// How far from the mesh a point still counts as on it.
constexpr Vec3 kOnMesh{0.02f, 0.25f, 0.02f};

struct Spot {
    dtPolyRef polygon = 0;  ///< 0 when there is none.
    Vec3 point{0};
};

}  // namespace

/// The queries, in the mesh's own space.
struct PlacedNavMesh::Detour {
    // The query keeps a pointer to this mesh, so the struct must stay where it was made.
    dtNavMesh mesh;
    dtNavMeshQuery query;
    dtQueryFilter filter;

    Spot Locate(Vec3 point, Vec3 reach = kOnMesh) const {
        Spot spot;
        // The reach is measured from the point to each side, so kOnMesh allows 0.02 sideways and
        // 0.25 up or down. When the polygon comes back as 0, the point means nothing.
        query.findNearestPoly(&point.x, &reach.x, &filter, &spot.polygon, &spot.point.x);
        return spot;
    }

    /// Corners lie on the very edge, so both ends are drawn in a little and located anew.
    bool IsStraightWalk(Vec3 from, Vec3 to) const {
        constexpr float kInset = 0.01f;
        const Spot start = Locate(MoveTowards(from, to, kInset));
        // Locating may snap to a polygon beside the line. A start more than 0.02 from `from`, seen
        // from above, is refused.
        if (!start.polygon || Length(Flat(start.point - from)) > 2 * kInset)
            return false;
        const Vec3 end = MoveTowards(to, from, kInset);
        dtRaycastHit hit{};
        const dtStatus status =
            query.raycast(start.polygon, &start.point.x, &end.x, &filter, 0, &hit);
        // Detour gives the fraction of the way at which a wall was hit, 0.5 for one halfway, and a
        // huge number when the end was reached.
        return dtStatusSucceed(status) && hit.t >= 1;
    }

    /// The search goes by the middles of edges, which leaves needless corners in open ground.
    std::vector<Vec3> Straighten(std::span<const Vec3> corners) const {
        std::vector<Vec3> kept;
        for (size_t from = 0; from + 1 < corners.size();) {
            size_t to = corners.size() - 1;
            // Tries the farthest corner first and steps back. The next corner is taken untested,
            // since the search has already joined the two, so the loop always moves on. With A, B,
            // C, D, where A sees C but not D, the result is C, D; the start is left out.
            while (to > from + 1 && !IsStraightWalk(corners[from], corners[to]))
                --to;
            kept.push_back(corners[to]);
            from = to;
        }
        return kept;
    }
};

PlacedNavMesh::PlacedNavMesh(const NavMeshData& data)
    : _baker(data._baker), _tiles(_baker->TileCount()), _detour(std::make_unique<Detour>()) {
    const Vec3 origin = _baker->Origin();
    const dtNavMeshParams params{.orig = {origin.x, origin.y, origin.z},
                                 .tileWidth = _baker->TileSize(),
                                 .tileHeight = _baker->TileSize(),
                                 .maxTiles = std::max(CountOf(_tiles), 1),
                                 .maxPolys = kMaxPolygonsInTile};
    // Detour packs tile, polygon and a salt of at least 10 bits into a 32-bit reference. 256
    // polygons take 8 bits, which leaves 14, so more than 16384 tiles are refused.
    Expect(dtStatusSucceed(_detour->mesh.init(&params)) &&
               dtStatusSucceed(_detour->query.init(&_detour->mesh, kMaxSearchNodes)),
           "the navigation mesh is too large");
}

// Defined here because Detour is an incomplete type in the header.
PlacedNavMesh::~PlacedNavMesh() = default;

bool PlacedNavMesh::Update(Vec3 position, Quat rotation, std::span<const NavBlock> obstacles) {
    bool changed = position != _position || rotation != _rotation;
    // The pose has to be set before the obstacles are converted, as _ToLocal reads it.
    _position = position;
    _rotation = rotation;

    std::vector<NavBlock> local(obstacles.begin(), obstacles.end());
    for (NavBlock& block : local)
        for (Vec3& corner : block.corners)
            corner = _ToLocal(corner);
    for (int index = 0; index < CountOf(_tiles); ++index)
        changed = _UpdateTile(index, local) || changed;
    return changed;
}

bool PlacedNavMesh::_UpdateTile(int index, std::span<const NavBlock> obstacles) {
    std::vector<NavBlock> touching;
    for (const NavBlock& block : obstacles)
        if (_baker->Touches(index, block))
            touching.push_back(block);
    Tile& tile = _tiles[index];
    // The flag makes the first call bake a tile that no obstacle touches. The lists are compared
    // in order, so the same obstacles in another order cause a new bake.
    if (tile.isBaked && tile.obstacles == touching)
        return false;

    // Detour does not own the bytes but reads them in place, so the old tile must leave the mesh
    // before its data is replaced.
    if (tile.reference)
        _detour->mesh.removeTile(tile.reference, nullptr, nullptr);
    // This also sets the reference back to 0, which stays if the new tile is empty. The bytes are
    // added only once they are in the member, where they remain until the next bake.
    tile = {.obstacles = touching, .data = _baker->Bake(index, touching), .isBaked = true};
    if (!tile.data.empty())
        _detour->mesh.addTile(tile.data.data(), CountOf(tile.data), 0, 0, &tile.reference);
    return true;
}

std::optional<Vec3> PlacedNavMesh::Nearest(Vec3 point, float radius) const {
    if (_tiles.empty())
        return {};
    const Vec3 local = _ToLocal(point);
    const Spot spot = _detour->Locate(local, Vec3{radius});
    // Detour searches a box, whose corners lie up to 1.73 times the radius away, so the true
    // distance is checked as well.
    if (!spot.polygon || Distance(spot.point, local) > radius)
        return {};
    return _ToWorld(spot.point);
}

PlacedNavMesh::Path PlacedNavMesh::FindPath(Vec3 from, Vec3 to) const {
    const Spot start = _detour->Locate(_ToLocal(from));
    const Spot end = _detour->Locate(_ToLocal(to));
    if (!start.polygon || !end.polygon)
        return {};
    // In the simple case the goal is returned exactly as given, without a search.
    if (_detour->IsStraightWalk(start.point, end.point))
        return {.corners = {to}, .arrives = true};

    std::array<dtPolyRef, kMaxPathPolygons> polygons;
    int polygonCount = 0;
    _detour->query.findPath(start.polygon, end.polygon, &start.point.x, &end.point.x,
                            &_detour->filter, polygons.data(), &polygonCount, kMaxPathPolygons);
    if (polygonCount == 0)
        return {};
    // A path that falls short has its end brought to the edge of its last polygon.
    std::array<Vec3, kMaxCorners> corners;
    int cornerCount = 0;
    _detour->query.findStraightPath(&start.point.x, &end.point.x, polygons.data(), polygonCount,
                                    &corners[0].x, nullptr, nullptr, &cornerCount, kMaxCorners);

    Path path{.corners = _detour->Straighten(std::span(corners).first(cornerCount)),
              .arrives = polygons[polygonCount - 1] == end.polygon};
    for (Vec3& corner : path.corners)
        corner = _ToWorld(corner);
    return path;
}

bool PlacedNavMesh::IsStraightWalk(Vec3 from, Vec3 to) const {
    return _detour->IsStraightWalk(_ToLocal(from), _ToLocal(to));
}

Vec3 PlacedNavMesh::Slide(Vec3 from, Vec3 to) const {
    const Spot start = _detour->Locate(_ToLocal(from));
    // From a point off the mesh no step is made.
    if (!start.polygon)
        return from;
    const Vec3 wanted = _ToLocal(to);
    Vec3 reached;
    std::array<dtPolyRef, 16> crossed;
    int crossedCount = 0;
    _detour->query.moveAlongSurface(start.polygon, &start.point.x, &wanted.x, &_detour->filter,
                                    &reached.x, crossed.data(), &crossedCount, CountOf(crossed));
    // moveAlongSurface does not fit its result to the height of the mesh, so the step keeps the
    // height of its start.
    reached.y = start.point.y;
    return _ToWorld(reached);
}
