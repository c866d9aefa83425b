/*
 * Turns a shape's loose triangle corners into an indexed mesh, where corners that agree after
 * rounding share one vertex. Each corner is packed into a vertex, then reduced to a key of
 * integers that a hash map ties to the first vertex that had it. With blend targets nothing is
 * shared, as their offsets are stored by corner number and must line up with the vertices.
 */
#include <array>
#include <bit>
#include <unordered_map>

#include "engine/core/faults.h"
#include "engine/mesh/shape.h"

namespace {

using VertexKey = std::array<int32_t, 10>;

struct VertexKeyHash {
    size_t operator()(const VertexKey& key) const {
        size_t hash = 0;
        for (const int32_t word : key)
            hash = (hash ^ static_cast<uint32_t>(word)) * 0x100000001b3u;
        return hash;
    }
};

Vertex ToVertex(const Shape::Corner& corner) {
    return {.position = corner.position,
            .normal = corner.normal,
            .uv = corner.uv,
            .color = Pack(corner.color),
            .bone = static_cast<uint8_t>(corner.bone),
            .glow = static_cast<uint8_t>(Clamp01(corner.glow) * 255),
            .backlight = static_cast<uint8_t>(corner.backlit ? 255 : 0)};
}

/// Equal for vertices that nobody could tell apart.
VertexKey KeyOf(const Vertex& vertex) {
    // The scale sets how close two positions must be to merge: 0.00012 and 0.00014 become 2.4 and
    // 2.8, both cut to 2, while 0.00016 becomes 3.
    const glm::ivec3 position{vertex.position * 2e4f};
    const glm::ivec3 normal{vertex.normal * 200.0f};
    const glm::ivec2 uv{vertex.uv * 1e4f};
    return {position.x,
            position.y,
            position.z,
            normal.x,
            normal.y,
            normal.z,
            uv.x,
            uv.y,
            std::bit_cast<int32_t>(vertex.color),
            vertex.backlight << 16 | vertex.bone << 8 | vertex.glow};
}

BlendShape ToBlendShape(const Shape& base, const ShapeTarget& target) {
    const size_t count = base.corners.size();
    BlendShape blend{target.name, std::vector<Vec3>(count, Vec3(0)),
                     std::vector<Vec3>(count, Vec3(0))};
    // Corners are paired by number, so a target of another length is reported and keeps its place
    // with zero offsets, which move nothing.
    if (target.shape.corners.size() != count) {
        ReportFault("blend shape \"{}\" has {} corners, not {}", target.name,
                    target.shape.corners.size(), count);
        return blend;
    }
    for (size_t i = 0; i < count; ++i) {
        blend.positionOffsets[i] = target.shape.corners[i].position - base.corners[i].position;
        blend.normalOffsets[i] = target.shape.corners[i].normal - base.corners[i].normal;
    }
    return blend;
}

}  // namespace

MeshPtr ToMesh(const Shape& shape, const std::vector<ShapeTarget>& targets) {
    auto mesh = std::make_shared<Mesh>();
    std::unordered_map<VertexKey, uint32_t, VertexKeyHash> known(shape.corners.size());
    for (const Shape::Corner& corner : shape.corners) {
        const Vertex vertex = ToVertex(corner);
        auto index = static_cast<uint32_t>(mesh->vertices.size());
        // Corners that meet now may part in a target, so a mesh that blends keeps them all.
        if (targets.empty())
            index = known.try_emplace(KeyOf(vertex), index).first->second;
        // The index equals the count when the key was new or no lookup was made; a shared vertex
        // has a lower one.
        if (index == mesh->vertices.size())
            mesh->vertices.push_back(vertex);
        mesh->indices.push_back(index);
    }
    mesh->RecalculateBounds();
    for (const ShapeTarget& target : targets) {
        mesh->blendShapes.push_back(ToBlendShape(shape, target));
        // A blend can carry vertices outside the base shape, so the bounds take in each target
        // too.
        mesh->bounds.Encapsulate(target.shape.GetBounds());
    }
    return mesh;
}
