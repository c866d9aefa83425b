#pragma once

#include "engine/mesh/mesh.h"

#include <span>
#include <string_view>

class Node;

/// Measures, compares and copies meshes, and gives them texture coordinates.
namespace UtilMesh {

enum class BaseAxis : int32_t { AxisX, AxisY, AxisZ };

/// How alike the two areas are, with a generous random margin: at least 0.15, at most 1.
float CalculateMeshSimilarity(const Mesh& guide, const Mesh& compare);
/// Of the polygon through the vertices in their order.
float _MeshCompareGetSurfaceAreaOfMesh(const Mesh& mesh);
/// How alike the profiles of two turned shapes are, in 0..1.
float _MeshCompareCalculateMeshSimilarityByRadiusAlongAxis(const Mesh& guide, BaseAxis guideAxis,
                                                           const Mesh& compare,
                                                           BaseAxis compareAxis);

// Each of these replaces the mesh's texture coordinates.
/// Each triangle along the axis that it faces most; one that faces two equally is left alone.
void _UVMapCreateUV1(Mesh& mesh);
inline void _UVMapCreateUV5(Mesh& mesh) { _UVMapCreateUV1(mesh); }
/// From above.
void _UVMapCreateUV2(Mesh& mesh);
inline void _UVMapCreateUV13(Mesh& mesh) { _UVMapCreateUV2(mesh); }
/// From the front, with the axes swapped.
void _UVMapCreateUV3(Mesh& mesh);
/// Each vertex along the axis of its normal.
void _UVMapCreateUV4(Mesh& mesh);
/// By UVCalculator.
void _UVMapCreateUV8(Mesh& mesh);
/// Around the vertical.
void _UVMapCreateUV9(Mesh& mesh);
/// At random.
void _UVMapCreateUV10(Mesh& mesh);
/// Each triangle in its own plane.
void _UVMapCreateUV11(Mesh& mesh);
/// From the front: x as a share of the width, y as a share of the depth.
void UVMapCreateUVMap(Mesh& mesh);
/// The same, kept within 0..1.
void _UVMapCreateUVMain(Mesh& mesh);
/// The same as UVMapCreateUVMap.
inline void _UVMapCreateUVMain2(Mesh& mesh) { UVMapCreateUVMap(mesh); }

struct MeshBounds {
    Vec3 center{0};
    Vec3 halfSize{0};
};
/// From the vertices as they are now; zero without any.
MeshBounds GetMeshBounds(const Mesh* mesh);
inline Vec3 GetMeshCenter(const Mesh* mesh) { return GetMeshBounds(mesh).center; }
/// A copy that may be changed, with fresh bounds, named like the mesh with the suffix after it.
Mesh DuplicateMesh(const Mesh& mesh, std::string_view suffix = {});
/// For the first renderer at or under the node; false when there is none.
bool SetNewMesh(Node* object, MeshPtr mesh);

/// A new mesh, made by a generator from this one, which stays as it is.
MeshPtr _UVMapCreateUV6(MeshPtr mesh);

}  // namespace UtilMesh

namespace UVCalculator {
/// Projects each run of three points along the axis that it faces. Points left over get (0, 1).
std::vector<Vec2> CalculateUVs(std::span<const Vec3> vertices, float scale);
}  // namespace UVCalculator

/// Copies a mesh with other texture coordinates. A mesh has one set, so the rest are given here.
class UVGenerator {
public:
    enum class Coord : int32_t { First, Second, Third, Fourth, None };

    MeshPtr Source;
    /// The source's second to fourth set, one entry for each vertex.
    std::array<std::vector<Vec2>, 3> FurtherCoords;
    Coord First = Coord::Second;

    std::vector<Vec2> GetCoords(Coord coord) const;
    /// Without a source, what it made last. Vertices beyond the chosen set get (0, 0). It is named
    /// like the source, with " (Copied Coords)" after it.
    MeshPtr Generate();

private:
    MeshPtr _generated;
};
