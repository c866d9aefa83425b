#pragma once

#include "engine/render/plan/batch.h"

/// Many renderers as one mesh in world space, cut into patches that are culled one by one.
class MergedMesh {
public:
    MergedMesh() = default;
    explicit MergedMesh(std::span<const Renderer* const> renderers);

    const MeshPtr& GetMesh() const { return _mesh; }

    /// Adds the indices of the triangles that the view may see, roughly near to far. A software
    /// renderer spends a hundred times longer on a triangle than it takes to leave it out here.
    void Select(const View& view, bool doubleSided, std::vector<uint32_t>& indices) const;

private:
    struct Patch {
        Bounds bounds;
        uint32_t firstTriangle = 0;
        uint32_t endTriangle = 0;
    };

    MeshPtr _mesh;
    std::vector<Vec4> _planes;  ///< One for each triangle.
    std::vector<Patch> _patches;
};

/// Keeps the static renderers merged, one mesh for each look, and merges a look anew when any of
/// its renderers has come, gone or changed.
class Scenery {
public:
    /// Call it for every static renderer in every frame, and then AddDraws.
    void Note(const Renderer& renderer, const Look& look);
    void AddDraws(const View& view, BatchList& draws);

private:
    struct Group {
        Look look;
        std::vector<const Renderer*> members;  ///< Of this frame.
        size_t fingerprint = 0;
        size_t mergedFingerprint = 0;
        /// Kept so that no other mesh can take the address of one that was merged.
        std::vector<MeshPtr> sources;
        MergedMesh merged;
    };

    static void _Merge(Group& group);

    std::vector<Group> _groups;
};
