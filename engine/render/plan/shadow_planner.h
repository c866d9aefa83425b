#pragma once

#include "engine/render/lighting.h"
#include "engine/render/plan/batch.h"

#include <unordered_map>

/// Texels of a shadow map, from `min` up to but without `max`.
struct TexelArea {
    IVec2 min{0};
    IVec2 max{0};
};

/// Where the sun's shadows can fall in one frame.
struct ShadowReach {
    Vec3 toSun{0, 1, 0};
    /// What the shadow map covers.
    Frustum map;
    /// Metres by which a surface steps off itself, along its normal, before it looks for shadow.
    float step = 0;
};

/// Decides what the sun's shadow map covers and what is drawn into it. Casters that are static, or
/// have not moved for a while, are drawn once into a map that is kept. When one of them comes or
/// goes, only the patches of the kept map where it was and is are drawn anew, with what else meets
/// them. The moving ones are drawn into a second map that is a copy of the kept one, but where they
/// were drawn before, which is brought back from the kept map first.
class ShadowPlanner {
public:
    void Plan(const Sun& sun, const View& view, int mapSide);

    const Mat4& ViewProjection() const { return _light.viewProjection; }
    float MetresPerTexel() const { return _metresPerTexel; }
    /// Texels along each side of the map, as last planned.
    int MapSide() const { return _mapSide; }
    /// Of this frame; `step` is left for the caller.
    ShadowReach Reach() const { return {-_light.Forward(), _light.frustum}; }
    /// Whether some of the kept map must be drawn anew in this frame; `Resting` is empty otherwise.
    bool IsKeptMapStale() const { return _stale; }
    /// The parts of the kept map to clear and draw `Resting` into, while it is stale; the whole map
    /// after the light has moved.
    std::span<const TexelArea> KeptPatches() const { return _keptPatches; }
    const BatchList& Resting() const { return _resting; }
    const BatchList& Moving() const { return _moving; }
    /// What to copy from the kept map into the second one before `Moving` is drawn; the whole map
    /// after the kept one has changed.
    std::span<const TexelArea> ToRestore() const { return _toRestore; }

private:
    /// A caster as the kept map holds it.
    struct KeptCaster {
        const Renderer* renderer;
        size_t fingerprint;
        TexelArea area;
    };

    void _PlanKeptPatches(std::vector<const Renderer*>& resting, bool lightMoved);
    View _AimLight(const Sun& sun, const View& view, int mapSide);
    bool _IsResting(Renderer& renderer) const;
    TexelArea _AreaOf(const Bounds& box) const;
    /// Where a moving caster lands on the map: within its box, and within its ball where it has
    /// one.
    TexelArea _AreaOfMoving(const Renderer& renderer, const Bounds& drawn);
    /// How far the farthest corner of a mesh lies from the middle of its bounds.
    float _RadiusOf(const MeshPtr& mesh);
    void _PlanRestore();

    std::optional<Vec3> _followed;
    View _light;
    float _metresPerTexel = 0;
    int64_t _frame = 0;
    size_t _restingFingerprint = 0;
    int _mapSide = 0;
    bool _stale = true;
    /// Whether the second map has missed a change of the kept one beyond `_keptChanges`.
    bool _copyIsBehind = true;
    /// Sorted by renderer.
    std::vector<KeptCaster> _kept;
    std::vector<KeptCaster> _keptBefore;
    std::vector<TexelArea> _keptPatches;
    /// Patches of the kept map that the second one has not caught up with.
    std::vector<TexelArea> _keptChanges;
    std::vector<TexelArea> _drawnBefore;
    std::vector<TexelArea> _drawnNow;
    std::vector<TexelArea> _toRestore;
    struct MeshRadius {
        std::weak_ptr<const Mesh> mesh;
        float radius = 0;
    };
    std::unordered_map<const Mesh*, MeshRadius> _radii;
    BatchList _resting;
    BatchList _moving;
};
