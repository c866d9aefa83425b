#pragma once

#include "engine/render/lighting.h"
#include "engine/render/plan/batch.h"

/// Decides what the sun's shadow map covers and what is drawn into it. Casters that are static, or
/// have not moved for a while, are drawn once into a map that is kept; each frame starts from a
/// copy of that one.
class ShadowPlanner {
public:
    void Plan(const Sun& sun, const View& view, int mapSide);

    const Mat4& ViewProjection() const { return _light.viewProjection; }
    float MetresPerTexel() const { return _metresPerTexel; }
    /// Whether the kept map must be drawn anew in this frame; `Resting` is empty otherwise.
    bool IsKeptMapStale() const { return _stale; }
    const BatchList& Resting() const { return _resting; }
    const BatchList& Moving() const { return _moving; }

private:
    View _AimLight(const Sun& sun, const View& view, int mapSide);
    bool _IsResting(Renderer& renderer) const;

    std::optional<Vec3> _followed;
    View _light;
    float _metresPerTexel = 0;
    int64_t _frame = 0;
    size_t _restingFingerprint = 0;
    bool _stale = true;
    BatchList _resting;
    BatchList _moving;
};
