#include "engine/render/plan/shadow_planner.h"

#include <glm/gtc/matrix_transform.hpp>

namespace {

/// Casters come to rest together, once in this many frames, so that the kept map seldom changes.
constexpr int kRestPeriod = 45;
/// A caster that is fewer texels across would leave only a flicker.
constexpr float kSmallestCaster = 5;
/// Shares of the sun's reach.
constexpr float kFollowSlack = 0.25f;
constexpr float kDepthReach = 3;

bool CastsShadow(const Renderer& renderer) {
    if (!renderer.castsShadow || renderer.materials.empty() || !renderer.materials.front())
        return false;
    const Material& material = *renderer.materials.front();
    return material.blending == Blending::Opaque && material.shading == Shading::Lit;
}

/// The box with all that its shadow passes through on the way to the ground.
Bounds WithShadow(Bounds box, Vec3 lightDirection) {
    const float height = std::max(box.max.y, box.Size().y);
    const Vec3 fall = lightDirection * (height / std::max(-lightDirection.y, 0.1f));
    box.Encapsulate(Bounds{box.min + fall, box.max + fall});
    return box;
}

}  // namespace

void ShadowPlanner::Plan(const Sun& sun, const View& view, int mapSide) {
    ++_frame;
    const View before = std::exchange(_light, _AimLight(sun, view, mapSide));
    _resting.Clear();
    _moving.Clear();

    View casters = view;
    casters.forShadows = true;
    std::vector<const Renderer*> resting;
    size_t fingerprint = 0;
    for (Renderer* renderer : Renderer::AllActive()) {
        if (!CastsShadow(*renderer))
            continue;
        const Bounds box = renderer->WorldBounds();
        if (Length(box.Size()) < kSmallestCaster * _metresPerTexel || !_light.frustum.Sees(box))
            continue;
        if (_IsResting(*renderer)) {
            resting.push_back(renderer);
            fingerprint += renderer->_shadowFingerprint;
        } else if (view.frustum.Sees(WithShadow(box, _light.Forward()))) {
            _moving.Add(*renderer, {}, casters);
        }
    }

    _stale = std::exchange(_restingFingerprint, fingerprint) != fingerprint ||
             before.viewProjection != _light.viewProjection || before.size != _light.size;
    for (size_t i = 0; _stale && i < resting.size(); ++i)
        _resting.Add(*resting[i], {}, casters);
}

View ShadowPlanner::_AimLight(const Sun& sun, const View& view, int mapSide) {
    const float reach = std::max(sun.shadowReach, 0.01f);
    if (!_followed || Distance(*_followed, Flat(view.eye)) > reach * kFollowSlack)
        _followed = Flat(view.eye);
    _metresPerTexel = 2 * reach / float(mapSide);

    // Moved by whole texels, the shadows' edges stay as they are.
    const Quat rotation = sun.GetNode().Rotation();
    const Vec3 center = glm::conjugate(rotation) * sun.shadowCenter.value_or(*_followed);
    const Vec3 snapped = rotation * (glm::round(center / _metresPerTexel) * _metresPerTexel);
    const float depth = reach * kDepthReach;
    return View::From(snapped, rotation,
                      glm::orthoLH_NO(-reach, reach, -reach, reach, -depth, depth), IVec2{mapSide});
}

bool ShadowPlanner::_IsResting(Renderer& renderer) const {
    if (!renderer.RigidMesh())
        return false;
    const size_t fingerprint = FingerprintOf(renderer);
    const bool same = std::exchange(renderer._shadowFingerprint, fingerprint) == fingerprint;
    renderer._framesAtRest = same ? std::min(renderer._framesAtRest + 1, 2 * kRestPeriod) : 0;
    return renderer.IsStatic() || renderer._framesAtRest >= kRestPeriod + _frame % kRestPeriod;
}
