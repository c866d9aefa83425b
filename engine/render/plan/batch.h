#pragma once

#include "engine/render/renderer.h"

#include <deque>
#include <unordered_map>

/// A hash of a rigid renderer's mesh and of where it stands.
size_t FingerprintOf(const Renderer& renderer);

/// Where a view sees one-sided triangles from, for `BatchList::AddOneSided`.
Vec4 EyeOf(const View& view);

/// All that must agree for two things to be drawn at once.
struct Look {
    const Material* material = nullptr;
    TexturePtr texture;  ///< Takes the place of the material's.
    int lightMapIndex = -1;
    Vec4 lightMapScaleOffset{0};
    /// Turned away from the sun or beyond its shadows, so that no shadow can darken it.
    bool unshadowed = false;
    /// One bit for each of the frame's rooms whose light may reach it: a software renderer spends
    /// most of a vertex on the rooms.
    uint32_t rooms = ~0u;

    static Look Of(const Renderer& renderer, const Material& material);
    bool operator==(const Look&) const = default;
};

/// The upper three rows of a world matrix.
using Instance = glm::mat3x4;

/// One draw.
struct Batch {
    Look look;
    /// Lasts from frame to frame. Without it the triangles are `loose`.
    MeshPtr mesh;
    Mesh loose;
    /// When not empty, the indices to draw in place of the mesh's own.
    std::vector<uint32_t> subset;
    std::vector<Instance> instances;
    bool mirrored = false;  ///< The instances turn the triangles inside out.
    float distance = 0;     ///< From the eye to the nearest thing in it.

    /// Very many triangles of small things, such as people. A software renderer spends long on
    /// their vertices with one core, and can fill all that was drawn before with the others.
    bool IsCrowd() const;
};

/// Gathers renderers into as few draws as it can. It keeps its memory from frame to frame, but
/// lets go of what a place for a draw has long held much more of than it needs.
class BatchList {
public:
    /// A `size` below 1 shrinks it towards the middle of its base.
    void Add(const Renderer& renderer, const Look& look, const View& view, float distance = 0,
             float size = 1);
    /// The same for what is seen from one side only, from `eye`: a point, or with w = 0 the
    /// direction towards it. Only the triangles that face it are kept, so that a large rigid mesh
    /// takes a draw of its own: the processor leaves out the others much sooner than a software
    /// renderer does. Copies that face it alike share that draw, and copies of a mesh with few
    /// vertices that are seen from different places are drawn whole, together. Gives the box in
    /// the world of what it adds: for triangles built on the processor, such as a posed person's,
    /// that box holds them tightly.
    Bounds AddOneSided(const Renderer& renderer, const Look& look, const View& view, Vec4 eye,
                       float distance = 0, float size = 1);
    /// A batch of its own, with one instance that moves nothing.
    Batch& AddInWorldSpace(const Look& look);
    void Clear();

    /// Near things first, so that what they hide need not be shaded; crowds last.
    void SortByDistance();
    std::span<Batch* const> Batches() const { return _used; }

private:
    struct Key {
        Look look;
        const Mesh* mesh;
        bool mirrored;

        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& key) const;
    };

    struct PickedKey {
        Key key;
        Vec4 eye;  ///< In the mesh's space.

        bool operator==(const PickedKey&) const = default;
    };
    struct PickedKeyHash {
        size_t operator()(const PickedKey& key) const;
    };

    struct FacePlanes {
        std::weak_ptr<const Mesh> mesh;
        std::vector<Vec4> planes;  ///< One for each triangle, in the mesh's space.
    };

    Batch& _Begin(const Look& look);
    Bounds _AddFacingLoose(const Renderer& renderer, const Look& look, const View& view, Vec4 eye,
                           float distance, float size);
    /// The draw that takes one more of `mesh`, seen from `eye` in its own space.
    Batch& _FacingBatch(const Key& key, const MeshPtr& mesh, Vec4 eye);
    const std::vector<Vec4>& _FacePlanesOf(const MeshPtr& mesh);

    std::deque<Batch> _storage;
    /// For each of `_storage`, how many rounds in a row it has held far more than it was given.
    std::vector<int> _idleRounds;
    std::unordered_map<const Mesh*, FacePlanes> _facePlanes;
    std::vector<Batch*> _used;
    /// Drawn whole, with every instance that is added.
    std::unordered_map<Key, Batch*, KeyHash> _byKey;
    /// Drawn with the triangles that face one eye, with every instance that is seen from there.
    std::unordered_map<PickedKey, Batch*, PickedKeyHash> _picked;
    std::unordered_map<Key, Batch*, KeyHash> _firstPicked;
};
