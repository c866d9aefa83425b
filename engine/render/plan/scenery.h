#pragma once

#include "engine/render/plan/daylight.h"
#include "engine/render/plan/shadow_planner.h"

/// Many renderers as one mesh in world space, cut into patches that are culled one by one.
class MergedMesh {
public:
    MergedMesh() = default;
    explicit MergedMesh(std::span<const Renderer* const> renderers);

    /// The triangles of one draw: those that the same rooms light.
    struct Selection {
        uint32_t rooms = ~0u;
        std::vector<uint32_t> indices;
        std::vector<uint32_t> unshadowed;
    };

    const MeshPtr& GetMesh() const { return _mesh; }

    /// Adds the indices of the triangles that the view may see, roughly near to far. A software
    /// renderer spends a hundred times longer on a triangle than it takes to leave it out here.
    /// With `shadows`, those that no shadow can darken go to `unshadowed` instead: looking for
    /// shadow is most of what a pixel of the ground or a wall costs.
    void Select(const View& view, bool doubleSided, const ShadowReach* shadows,
                std::vector<uint32_t>& indices, std::vector<uint32_t>& unshadowed);
    /// The same, with a selection for each set of `light`'s rooms that reaches some of them. Those
    /// already in `selections` are emptied first and kept for their memory.
    void Select(const View& view, bool doubleSided, const ShadowReach* shadows,
                const Daylight& light, std::vector<Selection>& selections);

private:
    struct Patch {
        Bounds bounds;
        uint32_t firstTriangle = 0;
        uint32_t endTriangle = 0;
    };

    void _FaceSun(Vec3 toSun);
    void _Select(const View& view, bool doubleSided, const ShadowReach* shadows,
                 const Daylight* light, std::vector<Selection>& selections);

    MeshPtr _mesh;
    std::vector<Vec4> _planes;  ///< One for each triangle.
    std::vector<Patch> _patches;
    /// For each triangle, whether all its corners look away from the sun at `_sunSeen`.
    std::vector<uint8_t> _turnedAway;
    std::optional<Vec3> _sunSeen;
};

/// Keeps the static renderers merged, one mesh for each look, and merges a look anew when any of
/// its renderers has come, gone or changed.
class Scenery {
public:
    /// Call it for every static renderer in every frame, and then AddDraws.
    void Note(const Renderer& renderer, const Look& look);
    /// `shadows` is null when there are none.
    void AddDraws(const View& view, const Daylight& light, const ShadowReach* shadows,
                  BatchList& draws);

private:
    struct Group {
        Look look;
        std::vector<const Renderer*> members;  ///< Of this frame.
        size_t fingerprint = 0;
        size_t mergedFingerprint = 0;
        /// Kept so that no other mesh can take the address of one that was merged.
        std::vector<MeshPtr> sources;
        MergedMesh merged;
        std::vector<MergedMesh::Selection> selections;
    };

    static void _Merge(Group& group);

    std::vector<Group> _groups;
};
