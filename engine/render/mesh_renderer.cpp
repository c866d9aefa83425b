/*
 * Copies meshes into a shared list of triangles, moved into world space on the CPU. A rigid mesh
 * takes one transform from its node. A skinned one is posed first, then its bones are read, a
 * level of detail is chosen and copied, and blend shapes are added before the bones move each
 * vertex. That order matters: shapes are offsets in the mesh's own space, and bones read before
 * posing would be out of date.
 */
#include "engine/render/mesh_renderer.h"

namespace {

constexpr float kFullWeight = 100;

/// A matrix with what it does to normals.
struct Transform {
    explicit Transform(const Mat4& matrix) : points(matrix) {
        const Vec3 x = matrix[0], y = matrix[1], z = matrix[2];
        // Cross products of the axes keep normals perpendicular to their faces under uneven scale,
        // and need no matrix inverse. Their sign follows the determinant, whose sign also tells
        // whether the matrix mirrors.
        normals = {glm::cross(y, z), glm::cross(z, x), glm::cross(x, y)};
        mirrors = glm::dot(normals[0], x) < 0;
        // Normals need only point the right way, but should stay near length 1.
        const float length = Length(normals[0]) + Length(normals[1]) + Length(normals[2]);
        // Divides by the mean column length and undoes the flip of a mirror. At scale 2 each
        // column has length 4, the sum is 12 and the factor 3 / 12 brings them to 1. A matrix that
        // flattens everything to a line or point gives 0 and is left alone.
        if (length > 0)
            normals *= (mirrors ? -3.0f : 3.0f) / length;
    }

    void Apply(Vertex& vertex) const {
        vertex.position = points * Vec4(vertex.position, 1);
        vertex.normal = normals * vertex.normal;
    }

    glm::mat4x3 points;
    glm::mat3 normals;
    bool mirrors;
};

/// Returns the copied vertices.
std::span<Vertex> AppendCopy(const Mesh& source, bool mirrored, Mesh& out) {
    const auto firstVertex = uint32_t(out.vertices.size());
    const size_t firstIndex = out.indices.size();
    out.vertices.insert(out.vertices.end(), source.vertices.begin(), source.vertices.end());
    out.indices.insert(out.indices.end(), source.indices.begin(), source.indices.end());
    // The copied indices count from the source's first vertex, so they move up by the vertices
    // already in `out`.
    for (uint32_t& index : std::span(out.indices).subspan(firstIndex))
        index += firstVertex;
    // Mirroring turns each triangle's winding round; swapping two corners turns it back, so that
    // front faces stay in front.
    for (size_t i = firstIndex; mirrored && i + 2 < out.indices.size(); i += 3)
        std::swap(out.indices[i + 1], out.indices[i + 2]);
    // The span holds only until `out.vertices` grows again.
    return std::span(out.vertices).subspan(firstVertex);
}

}  // namespace

MeshRenderer::MeshRenderer(MeshPtr mesh, MaterialPtr material) : mesh(std::move(mesh)) {
    if (material)
        SetMaterial(std::move(material));
}

Bounds MeshRenderer::WorldBounds() const {
    return mesh ? mesh->bounds.Transformed(GetNode().WorldMatrix()) : Bounds{};
}

void MeshRenderer::AppendTriangles(const View&, Mesh& out) const {
    if (!mesh)
        return;
    const Transform transform(GetNode().WorldMatrix());
    for (Vertex& vertex : AppendCopy(*mesh, transform.mirrors, out))
        transform.Apply(vertex);
}

void SkinnedMeshRenderer::SetBones(std::vector<Ref<Node>> bones) {
    _bones.clear();
    for (const Ref<Node>& bone : bones) {
        // Takes a mesh point to the world and then into the bone's space. With the node at x = 1
        // and the bone at x = 3 it shifts by -2; once the bone is at 5, the mesh's origin lands at
        // 3, moved by 2 as the bone was. A missing bone keeps its entry, so later indices still
        // match.
        const Mat4 toBone = bone ? glm::inverse(bone->WorldMatrix()) : Mat4{1};
        _bones.push_back({bone, toBone * GetNode().WorldMatrix()});
    }
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    if (index < 0)
        return;
    _weights.resize(std::max(_weights.size(), size_t(index) + 1));
    _weights[index] = weight;
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
    return index >= 0 && index < std::ssize(_weights) ? _weights[index] : 0;
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
    if (!mesh)
        return {};
    // Widened before the transform, so the node's scale applies to `reach` too.
    const Bounds posed{mesh->bounds.min - reach, mesh->bounds.max + reach};
    return posed.Transformed(GetNode().WorldMatrix());
}

void SkinnedMeshRenderer::AppendTriangles(const View& view, Mesh& out) const {
    if (!mesh)
        return;
    onPose();
    const Transform own(GetNode().WorldMatrix());
    std::vector<Transform> transforms;
    transforms.reserve(_bones.size());
    for (const Bone& bone : _bones)
        transforms.push_back(bone.node ? Transform(bone.node->WorldMatrix() * bone.fromMesh) : own);

    const Mesh& source = _FormFor(view);
    const std::span<Vertex> vertices = AppendCopy(source, own.mirrors, out);
    _ApplyBlendShapes(source, vertices);
    for (Vertex& vertex : vertices)
        (vertex.bone < transforms.size() ? transforms[vertex.bone] : own).Apply(vertex);
}

const Mesh& SkinnedMeshRenderer::_FormFor(const View& view) const {
    // The far mesh is tried first. Without one, the middle mesh also serves beyond `farDistance`,
    // and shadows choose by distance like any other view.
    const float distance = Distance(view.eye, GetNode().Position());
    if (farMesh && (view.forShadows || distance > farDistance))
        return *farMesh;
    return midMesh && distance > midDistance ? *midMesh : *mesh;
}

void SkinnedMeshRenderer::_ApplyBlendShapes(const Mesh& source, std::span<Vertex> vertices) const {
    // A form may have fewer shapes than there are weights, or a shape fewer offsets than vertices;
    // the surplus is skipped.
    for (size_t i = 0; i < std::min(_weights.size(), source.blendShapes.size()); ++i) {
        const float share = _weights[i] / kFullWeight;
        const BlendShape& shape = source.blendShapes[i];
        for (size_t v = 0; v < std::min(vertices.size(), shape.positionOffsets.size()); ++v)
            vertices[v].position += shape.positionOffsets[v] * share;
        for (size_t v = 0; v < std::min(vertices.size(), shape.normalOffsets.size()); ++v)
            vertices[v].normal += shape.normalOffsets[v] * share;
    }
}
