#pragma once

#include "engine/render/lighting.h"
#include "engine/render/plan/batch.h"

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
/// have not moved for a while, are drawn once into a map that is kept. The moving ones are drawn
/// into a second map that is a copy of the kept one, but where they were drawn before and where
/// they are drawn now, which is brought back from the kept map first.
class ShadowPlanner {
public:
    void Plan(const Sun& sun, const View& view, int mapSide);

    const Mat4& ViewProjection() const { return _light.viewProjection; }
    float MetresPerTexel() const { return _metresPerTexel; }
    /// Texels along each side of the map, as last planned.
    int MapSide() const { return _mapSide; }
    /// Of this frame; `step` is left for the caller.
    ShadowReach Reach() const { return {-_light.Forward(), _light.frustum}; }
    /// Whether the kept map must be drawn anew in this frame; `Resting` is empty otherwise.
    bool IsKeptMapStale() const { return _stale; }
    const BatchList& Resting() const { return _resting; }
    const BatchList& Moving() const { return _moving; }
    /// What to copy from the kept map into the second one before `Moving` is drawn; the whole map
    /// after the kept one has changed.
    std::span<const TexelArea> ToRestore() const { return _toRestore; }

private:
    View _AimLight(const Sun& sun, const View& view, int mapSide);
    bool _IsResting(Renderer& renderer) const;
    TexelArea _AreaOf(const Bounds& box) const;
    void _PlanRestore();

    std::optional<Vec3> _followed;
    View _light;
    float _metresPerTexel = 0;
    int64_t _frame = 0;
    size_t _restingFingerprint = 0;
    int _mapSide = 0;
    bool _stale = true;
    /// Whether the second map has missed a change of the kept one.
    bool _copyIsBehind = true;
    std::vector<TexelArea> _drawnBefore;
    std::vector<TexelArea> _drawnNow;
    std::vector<TexelArea> _toRestore;
    BatchList _resting;
    BatchList _moving;
};
