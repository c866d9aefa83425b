#pragma once

#include "engine/render/renderer.h"

/// Draws a mesh at its node. Those that share a mesh and a material take one draw between them.
class MeshRenderer : public Renderer {
public:
    MeshRenderer() = default;
    /// Without a material it has the default one.
    explicit MeshRenderer(MeshPtr mesh, MaterialPtr material = nullptr);

    MeshPtr mesh;  ///< Null draws nothing.
    /// For scenery. All static renderers of one opaque material are merged into one draw and culled
    /// triangle by triangle. One may still move or be hidden, at the cost of merging them anew.
    bool isStatic = false;

    Bounds WorldBounds() const override;
    void AppendTriangles(const View& view, Mesh& out) const override;
    const MeshPtr* RigidMesh() const override { return &mesh; }
    bool IsStatic() const override { return isStatic; }
};

/// Draws a mesh that bones bend and blend shapes reshape. All of one material take one draw.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    using MeshRenderer::MeshRenderer;

    /// A simpler mesh on the same bones, drawn beyond `farDistance` metres and for every shadow;
    /// may be null.
    MeshPtr farMesh;
    float farDistance = 15;
    /// One between the two, drawn beyond `midDistance` metres and up to `farDistance`; may be null.
    MeshPtr midMesh;
    float midDistance = 8;
    /// Metres by which a pose may reach beyond the mesh as it was modelled.
    float reach = 0.6f;
    /// Runs before the bones are read: up to twice for a picture, and never without one. It may do
    /// nothing but pose them. An animator can leave to it the bones that no rule reads, and so skip
    /// all who are not seen.
    Action onPose;

    /// `Vertex::bone` counts in these. Where they stand now is the pose in which the mesh was
    /// modelled. A vertex whose bone is missing follows the renderer's node.
    void SetBones(std::vector<Ref<Node>> bones);

    /// 0 is the plain mesh and 100 the full shape. A negative index is ignored.
    void SetBlendShapeWeight(int index, float weight);
    float GetBlendShapeWeight(int index) const;

    Bounds WorldBounds() const override;
    void AppendTriangles(const View& view, Mesh& out) const override;
    const MeshPtr* RigidMesh() const override { return nullptr; }
    bool IsStatic() const override { return false; }
    void Pose() const override { onPose(); }

private:
    struct Bone {
        Ref<Node> node;
        Mat4 fromMesh;
    };

    const Mesh& _FormFor(const View& view) const;
    void _ApplyBlendShapes(const Mesh& source, std::span<Vertex> vertices) const;

    std::vector<Bone> _bones;
    std::vector<float> _weights;
};
