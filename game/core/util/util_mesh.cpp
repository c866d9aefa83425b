/*
 * Compares meshes and gives them texture coordinates. Most mapping functions only supply a formula
 * and leave the walk to MapVertices, which calls it once for each vertex in order, or to
 * ForEachCorner, which goes by triangle through the index list. They overwrite the caller's mesh,
 * whereas UVGenerator changes a copy and shares it as const. The comparisons ignore the index list
 * and read the vertices as an outline or as rings around an axis.
 */
#include "game/core/util/util_mesh.h"

#include "engine/render/mesh_renderer.h"
#include "game/core/chance.h"
#include "game/core/my_helper.h"

#include <map>

using RandomGenerator::GetRange;
using UtilMesh::BaseAxis;

namespace {

// Each drops the axis it is named for, so (1, 2, 3) becomes (3, 2), (1, 3) and (1, 2).
Vec2 AlongX(Vec3 p) { return {p.z, p.y}; }
Vec2 AlongY(Vec3 p) { return {p.x, p.z}; }
Vec2 AlongZ(Vec3 p) { return {p.x, p.y}; }

/// 0 for a whole of 0.
float ShareOf(float part, float whole) { return whole != 0 ? part / whole : 0; }

template <class Function>
void MapVertices(Mesh& mesh, Function coordinatesOf) {
    for (Vertex& vertex : mesh.vertices)
        vertex.uv = coordinatesOf(vertex);
}

/// Gives each corner with the normal of its triangle, which is not of unit length.
template <class Function>
void ForEachCorner(Mesh& mesh, Function visit) {
    // Adding to the index, not subtracting from the size, keeps an empty list from wrapping
    // around. A vertex shared by several triangles is visited for each of them, so the last one to
    // write decides its coordinates.
    for (size_t first = 0; first + 2 < mesh.indices.size(); first += 3) {
        const auto corner = [&](int i) -> Vertex& {
            return mesh.vertices[mesh.indices[first + i]];
        };
        const Vec3 origin = corner(0).position;
        const Vec3 normal = glm::cross(corner(1).position - origin, corner(2).position - origin);
        for (int i = 0; i < 3; ++i)
            visit(corner(i), normal);
    }
}

/// The radius of the first vertex at each distance along the axis, in the order of the distances.
std::vector<std::pair<float, float>> ProfileOf(const Mesh& mesh, BaseAxis axis) {
    // The map sorts by distance, and try_emplace keeps the first radius found. Only exactly equal
    // distances count as one.
    std::map<float, float> radii;
    for (const Vertex& vertex : mesh.vertices) {
        Vec3 across = vertex.position;
        const float along = std::exchange(across[int(axis)], 0);
        radii.try_emplace(along, glm::length(across));
    }
    return {radii.begin(), radii.end()};
}

// A difference of 2 from a reference of 8 gives 0.75, and one of 8 or more gives 0. A reference of
// 0 can't be divided by, so there only an exact match counts.
float Likeness(float difference, float reference) {
    if (reference == 0)
        return difference == 0 ? 1 : 0;
    return Clamp01(1 - std::abs(difference) / reference);
}

}  // namespace

// Half the length of the summed cross products of neighbouring corners, with the last joined to
// the first. A unit square in the xy plane sums to length 2, so its area is 1. An empty mesh gives
// 0.
float UtilMesh::_MeshCompareGetSurfaceAreaOfMesh(const Mesh& mesh) {
    Vec3 sum{0};
    const size_t count = mesh.vertices.size();
    for (size_t i = 0; i < count; ++i)
        sum += glm::cross(mesh.vertices[i].position, mesh.vertices[(i + 1) % count].position);
    return glm::length(sum) / 2;
}

// The guide's area is the reference, so swapping the meshes can change the result. A likeness of
// 0.5 becomes 0.65 plus the bonus, so 0.8 to 0.9; a full likeness is cut to 1.
float UtilMesh::CalculateMeshSimilarity(const Mesh& guide, const Mesh& compare) {
    const float area = _MeshCompareGetSurfaceAreaOfMesh(guide);
    const float likeness = Likeness(area - _MeshCompareGetSurfaceAreaOfMesh(compare), area);
    const float bonus = GetRange(0.15f, 0.25f);
    const float least = GetRange(0.15f, 0.2f);
    return std::clamp(likeness * 1.3f + bonus, least, 1.0f);
}

float UtilMesh::_MeshCompareCalculateMeshSimilarityByRadiusAlongAxis(const Mesh& guide,
                                                                     BaseAxis guideAxis,
                                                                     const Mesh& compare,
                                                                     BaseAxis compareAxis) {
    constexpr size_t kTerms = 29;
    const auto model = ProfileOf(guide, guideAxis);
    const auto copy = ProfileOf(compare, compareAxis);
    if (model.empty() || copy.empty())
        return 0;
    float sum = 0;
    for (size_t i = 1; i < kTerms; ++i) {
        // The division comes before the multiplication, which keeps the index in range: 100 rings
        // give a step of 3 and the samples 3, 6 and so on up to 84.
        const float radius = model[model.size() / kTerms * i].second;
        sum += Likeness(radius - copy[copy.size() / kTerms * i].second, radius);
    }
    const float length = model.back().first - model.front().first;
    sum += Likeness(length - (copy.back().first - copy.front().first), length * length);
    return sum / kTerms;
}

void UtilMesh::_UVMapCreateUV1(Mesh& mesh) {
    ForEachCorner(mesh, [](Vertex& corner, Vec3 normal) {
        // The parts of the normal are only compared with each other, so its length doesn't matter.
        // A triangle without area has a zero normal, matches no branch and keeps its coordinates.
        const Vec3 n = glm::abs(normal);
        if (n.x > std::max(n.y, n.z))
            corner.uv = AlongX(corner.position);
        else if (n.y > std::max(n.x, n.z))
            corner.uv = AlongY(corner.position);
        else if (n.z > std::max(n.x, n.y))
            corner.uv = AlongZ(corner.position);
    });
}

void UtilMesh::_UVMapCreateUV2(Mesh& mesh) {
    MapVertices(mesh, [](const Vertex& v) { return AlongY(v.position); });
}

void UtilMesh::_UVMapCreateUV3(Mesh& mesh) {
    MapVertices(mesh, [](const Vertex& v) { return Vec2{v.position.y, v.position.x}; });
}

void UtilMesh::_UVMapCreateUV4(Mesh& mesh) {
    MapVertices(mesh, [](const Vertex& v) {
        // The vertical is tested first, so a normal of (0.7, 0.7, 0) is mapped from above. One
        // with neither y nor x beyond 0.5 falls to z.
        if (std::abs(v.normal.y) > 0.5f)
            return AlongY(v.position);
        return std::abs(v.normal.x) > 0.5f ? AlongX(v.position) : AlongZ(v.position);
    });
}

void UtilMesh::_UVMapCreateUV8(Mesh& mesh) {
    // The points go in by vertex order, not by the index list, so a run of three is a triangle
    // only where the vertices are laid out that way. One result comes back for each point, which
    // keeps the iterator below in range.
    std::vector<Vec3> points;
    for (const Vertex& vertex : mesh.vertices)
        points.push_back(vertex.position);
    const std::vector<Vec2> coordinates = UVCalculator::CalculateUVs(points, 1);
    MapVertices(mesh, [next = coordinates.begin()](const Vertex&) mutable { return *next++; });
}

void UtilMesh::_UVMapCreateUV9(Mesh& mesh) {
    MapVertices(mesh, [](const Vertex& v) {
        // Dividing by the horizontal length takes the slope out of the normal's x. A normal
        // straight up or down has no such length and gets 0.
        const float level = glm::length(AlongY(v.normal));
        return Vec2{level > 1e-5f ? v.position.z * v.normal.x / level : 0, v.position.y};
    });
}

void UtilMesh::_UVMapCreateUV10(Mesh& mesh) {
    MapVertices(mesh,
                [](const Vertex&) { return Vec2{GetRange(0.0f, 1.0f), GetRange(0.0f, 1.0f)}; });
}

void UtilMesh::_UVMapCreateUV11(Mesh& mesh) {
    ForEachCorner(mesh, [](Vertex& corner, Vec3 normal) {
        corner.uv = glm::inverse(LookRotation(-normal)) * corner.position;
    });
}

void UtilMesh::UVMapCreateUVMap(Mesh& mesh) {
    const auto [center, halfSize] = GetMeshBounds(&mesh);
    MapVertices(mesh, [corner = center - halfSize, size = halfSize * 2.0f](const Vertex& v) {
        const Vec3 inside = v.position - corner;
        return Vec2{ShareOf(inside.x, size.x), ShareOf(inside.y, size.z)};
    });
}

void UtilMesh::_UVMapCreateUVMain(Mesh& mesh) {
    UVMapCreateUVMap(mesh);
    MapVertices(mesh, [](const Vertex& v) { return glm::clamp(v.uv, 0.0f, 1.0f); });
}

UtilMesh::MeshBounds UtilMesh::GetMeshBounds(const Mesh* mesh) {
    if (!mesh || mesh->vertices.empty())
        return {};
    const Bounds bounds = MyHelper::CalculateMeshBounds(mesh);
    return {bounds.Center(), bounds.Size() / 2.0f};
}

Mesh UtilMesh::DuplicateMesh(const Mesh& mesh, std::string_view suffix) {
    Mesh copy = mesh;
    copy.name += suffix;
    copy.RecalculateBounds();
    return copy;
}

MeshPtr UtilMesh::_UVMapCreateUV6(MeshPtr mesh) {
    UVGenerator generator;
    generator.Source = std::move(mesh);
    return generator.Generate();
}

bool UtilMesh::SetNewMesh(Node* object, MeshPtr mesh) {
    auto* renderer = object ? object->GetInChildren<MeshRenderer>(Inactive::Include) : nullptr;
    if (renderer)
        renderer->mesh = std::move(mesh);
    return renderer;
}

std::vector<Vec2> UVCalculator::CalculateUVs(std::span<const Vec3> vertices, float scale) {
    std::vector<Vec2> coordinates(vertices.size(), Vec2{0, 1});
    for (size_t first = 0; first + 2 < vertices.size(); first += 3) {
        const Vec3 a = vertices[first];
        const Vec3 n = glm::abs(glm::cross(vertices[first + 1] - a, vertices[first + 2] - a));
        // Here a tie is still projected: a normal of (2, 2, 1) isn't steepest in y, and z isn't
        // above x, so it goes along x. A triangle without area counts as facing up.
        const bool facesUp = n.y > std::max(n.x, n.z) || n == Vec3{0};
        const auto project = facesUp ? AlongY : n.z > n.x ? AlongZ : AlongX;
        for (size_t i = first; i < first + 3; ++i)
            coordinates[i] = project(vertices[i]) / scale;
    }
    return coordinates;
}

std::vector<Vec2> UVGenerator::GetCoords(Coord coord) const {
    if (coord == Coord::None || !Source)
        return {};
    if (coord != Coord::First)
        return FurtherCoords[int(coord) - 1];
    std::vector<Vec2> coordinates;
    for (const Vertex& vertex : Source->vertices)
        coordinates.push_back(vertex.uv);
    return coordinates;
}

MeshPtr UVGenerator::Generate() {
    if (Source) {
        Mesh mesh = *Source;
        std::vector<Vec2> coordinates = GetCoords(First);
        // Cut or filled to one entry for each vertex; with fewer, the iterator below would run
        // past the end.
        coordinates.resize(mesh.vertices.size(), Vec2{0});
        MapVertices(mesh, [next = coordinates.begin()](const Vertex&) mutable { return *next++; });
        mesh.name += " (Copied Coords)";
        _generated = std::make_shared<const Mesh>(std::move(mesh));
    }
    return _generated;
}
