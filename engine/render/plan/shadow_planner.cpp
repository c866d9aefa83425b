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
/// Texels around a caster's area that it may reach when rasterised.
constexpr int kAreaRim = 2;
/// Two areas are copied as one while that copies at most this many texels more; a copy has a cost
/// of its own, besides its texels.
constexpr int kMergingSlack = 32 * 32;
/// Beyond this many patches of the kept map to draw anew, or half its texels, it is drawn whole.
constexpr size_t kMostKeptPatches = 4;
/// Beyond this many patches that the second map has still to catch up with, it is copied whole.
constexpr size_t kMostKeptChanges = 16;

int64_t TexelsIn(const TexelArea& area) {
    const IVec2 size = glm::max(area.max - area.min, 0);
    return int64_t(size.x) * size.y;
}

bool Meets(const TexelArea& a, const TexelArea& b) {
    return glm::all(glm::lessThan(a.min, b.max)) && glm::all(glm::lessThan(b.min, a.max));
}

/// Copies together the areas that cost less so, until none do.
void Merge(std::vector<TexelArea>& areas) {
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < areas.size(); ++i) {
            for (size_t j = i + 1; j < areas.size(); ++j) {
                const TexelArea both{glm::min(areas[i].min, areas[j].min),
                                     glm::max(areas[i].max, areas[j].max)};
                if (TexelsIn(both) > TexelsIn(areas[i]) + TexelsIn(areas[j]) + kMergingSlack)
                    continue;
                areas[i] = both;
                areas[j] = areas.back();
                areas.pop_back();
                merged = true;
                --j;
            }
        }
    }
}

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
    _mapSide = mapSide;
    const View before = std::exchange(_light, _AimLight(sun, view, mapSide));
    _resting.Clear();
    _moving.Clear();
    _drawnNow.clear();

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
            // A posed person fills far less of the map than the box of every pose they may take.
            const Bounds drawn =
                _moving.AddOneSided(*renderer, {}, casters, Vec4(-_light.Forward(), 0));
            if (!drawn.IsEmpty())
                _drawnNow.push_back(_AreaOfMoving(*renderer, drawn));
        }
    }

    const bool lightMoved =
        before.viewProjection != _light.viewProjection || before.size != _light.size;
    _stale = std::exchange(_restingFingerprint, fingerprint) != fingerprint || lightMoved;
    _keptPatches.clear();
    if (_stale)
        _PlanKeptPatches(resting, lightMoved);
    const auto meetsAPatch = [&](const KeptCaster& caster) {
        return std::ranges::any_of(
            _keptPatches, [&](const TexelArea& patch) { return Meets(patch, caster.area); });
    };
    for (size_t i = 0; _stale && i < _kept.size(); ++i)
        if (meetsAPatch(_kept[i]))
            _resting.Add(*_kept[i].renderer, {}, casters);
    _PlanRestore();
}

void ShadowPlanner::_PlanKeptPatches(std::vector<const Renderer*>& resting, bool lightMoved) {
    // What the kept map held against what it is to hold, caster by caster: the patches are where
    // one came, went or changed.
    std::ranges::sort(resting);
    std::swap(_keptBefore, _kept);
    _kept.clear();
    auto old = _keptBefore.cbegin();
    const auto passOld = [&](const Renderer* upTo) {
        for (; old != _keptBefore.cend() && old->renderer < upTo; ++old)
            _keptPatches.push_back(old->area);
    };
    for (const Renderer* renderer : resting) {
        passOld(renderer);
        const bool wasKept = old != _keptBefore.cend() && old->renderer == renderer;
        if (wasKept && !lightMoved && old->fingerprint == renderer->_shadowFingerprint) {
            _kept.push_back(*old++);
            continue;
        }
        if (wasKept)
            _keptPatches.push_back(old++->area);
        _kept.push_back({renderer, renderer->_shadowFingerprint, _AreaOf(renderer->WorldBounds())});
        _keptPatches.push_back(_kept.back().area);
    }
    for (; old != _keptBefore.cend(); ++old)
        _keptPatches.push_back(old->area);

    Merge(_keptPatches);
    int64_t texels = 0;
    for (const TexelArea& patch : _keptPatches)
        texels += TexelsIn(patch);
    if (lightMoved || _keptPatches.size() > kMostKeptPatches ||
        2 * texels > int64_t(_mapSide) * _mapSide)
        _keptPatches.assign(1, {IVec2{0}, IVec2{_mapSide}});
}

TexelArea ShadowPlanner::_AreaOf(const Bounds& box) const {
    // Along the light, a caster and its shadow meet the map at the same place.
    const Bounds clip = box.Transformed(_light.viewProjection);
    const auto texel = [&](Vec3 at) { return (Vec2(at) * 0.5f + 0.5f) * float(_mapSide); };
    return {glm::max(IVec2(glm::floor(texel(clip.min))) - kAreaRim, 0),
            glm::min(IVec2(glm::ceil(texel(clip.max))) + kAreaRim, _mapSide)};
}

TexelArea ShadowPlanner::_AreaOfMoving(const Renderer& renderer, const Bounds& drawn) {
    TexelArea area = _AreaOf(drawn);
    const MeshPtr* rigid = renderer.RigidMesh();
    if (!rigid || !*rigid)
        return area;
    // A ball, or anything round, seen along the light fills far less of the map than its box does.
    const Mat4& world = renderer.GetNode().WorldMatrix();
    const Mat4& toMap = _light.viewProjection;
    const float scale =
        std::max({Length(Vec3(world[0])), Length(Vec3(world[1])), Length(Vec3(world[2]))});
    const float radius = _RadiusOf(*rigid) * scale;
    const Vec4 middle = toMap * world * Vec4((*rigid)->bounds.Center(), 1);
    const auto texel = [&](float clip) { return (clip * 0.5f + 0.5f) * float(_mapSide); };
    const float acrossX = radius * Length(Vec3(toMap[0][0], toMap[1][0], toMap[2][0]));
    const float acrossY = radius * Length(Vec3(toMap[0][1], toMap[1][1], toMap[2][1]));
    const IVec2 low{int(std::floor(texel(middle.x - acrossX))),
                    int(std::floor(texel(middle.y - acrossY)))};
    const IVec2 high{int(std::ceil(texel(middle.x + acrossX))),
                     int(std::ceil(texel(middle.y + acrossY)))};
    area.min = glm::max(area.min, glm::max(low - kAreaRim, 0));
    area.max = glm::min(area.max, glm::min(high + kAreaRim, _mapSide));
    return area;
}

float ShadowPlanner::_RadiusOf(const MeshPtr& mesh) {
    MeshRadius& known = _radii[mesh.get()];
    if (known.mesh.lock() == mesh)
        return known.radius;
    known.mesh = mesh;
    known.radius = 0;
    const Vec3 middle = mesh->bounds.Center();
    for (const Vertex& vertex : mesh->vertices)
        known.radius = std::max(known.radius, Distance(vertex.position, middle));
    return known.radius;
}

void ShadowPlanner::_PlanRestore() {
    _toRestore.clear();
    _keptChanges.insert(_keptChanges.end(), _keptPatches.begin(), _keptPatches.end());
    if (_keptChanges.size() > kMostKeptChanges) {
        _copyIsBehind = true;
        _keptChanges.clear();
    }
    if (_moving.Batches().empty())
        return;
    if (std::exchange(_copyIsBehind, false)) {
        _toRestore.push_back({IVec2{0}, IVec2{_mapSide}});
    } else {
        // Elsewhere the second map holds what the kept one does; where the moving casters are drawn
        // now, they are drawn over it.
        _toRestore = _drawnBefore;
        _toRestore.insert(_toRestore.end(), _keptChanges.begin(), _keptChanges.end());
        Merge(_toRestore);
    }
    _keptChanges.clear();
    std::swap(_drawnBefore, _drawnNow);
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
