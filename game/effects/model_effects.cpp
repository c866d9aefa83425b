/*
 * Removes, tints and blows up models. KQAutoDestroy counts down and then destroys its node,
 * KQHitEffectByMaterial adds one overlay material to a set of renderers and animates its alpha,
 * and KQRigidExplosion holds pieces still until Explode throws them outward. The last two record
 * the original materials or poses at creation, and ClearOverlayMaterial and ResetRigidExplosion
 * depend on those records.
 */
#include "game/effects/model_effects.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/renderer.h"
#include "engine/tween/tween.h"
#include "game/core/afx_global.h"
#include "game/core/asset_managers.h"
#include "game/core/managers.h"
#include "game/core/objects/scene_object.h"

void KQAutoDestroy::OnUpdate() {
    _elapsed += Time::Delta();
    // The exchange is reached only when the time is up, and lets a single update through, so the
    // shrinking is not restarted while it runs.
    if (_elapsed < _destroyAfterSecond || std::exchange(_destroying, true))
        return;
    const Action destroy{this, [this] { GetNode().Destroy(); }};
    if (_useScaleDownWhenDestroy)
        tween::Scale(GetNode(), _scaleDownScale, _scaleDownDuration).OnComplete(destroy);
    else
        destroy();
}

void KQHitEffectByMaterial::OnCreate() {
    // A missing renderer gets an empty entry, so that both lists share the same indices. _renderer
    // must therefore keep its order and size from here on.
    for (const Renderer* renderer : _renderer)
        _originalMaterial.push_back(renderer ? renderer->materials : std::vector<MaterialPtr>{});
}

void KQHitEffectByMaterial::OnDestroy() {
    // The renderers keep the overlay in their lists, so without this the tint would remain after
    // the component is gone.
    if (_overlayMaterial)
        _overlayMaterial->SetColor(Color::Clear());
}

void KQHitEffectByMaterial::ShowHitEffect(Color col, int loopCount, float blickPeriod,
                                          float alphaFrom, float alphaTo) {
    // Must come first: it creates the overlay that setAlpha captures and kills an earlier blink.
    _SetOverlayColor(col.WithAlpha(Clamp01(alphaFrom)));
    const auto setAlpha = [overlay = _overlayMaterial, col](float alpha) {
        overlay->SetColor(col.WithAlpha(alpha));
    };
    // One loop is one way only, hence the doubling: 3 blinks with a period of 0.1 make 6 passes in
    // 0.6 seconds.
    tween::Number(this, Clamp01(alphaFrom), Clamp01(alphaTo), blickPeriod, setAlpha)
        .SetLoops(2 * loopCount, Loop::Yoyo);
}

void KQHitEffectByMaterial::ClearOverlayMaterial() {
    if (!std::exchange(_overlayMaterial, nullptr))
        return;
    tween::Kill(this);
    for (size_t i = 0; i < _originalMaterial.size(); ++i)
        if (_renderer[i])
            _renderer[i]->materials = _originalMaterial[i];
}

void KQHitEffectByMaterial::_SetOverlayColor(Color color) {
    // The overlay is appended once; later calls only recolour it.
    if (!_overlayMaterial) {
        _overlayMaterial = Hub().Materials->OverlayMaterial->Copy();
        for (Renderer* renderer : _renderer)
            if (renderer)
                renderer->materials.push_back(_overlayMaterial);
    }
    tween::Kill(this);
    _overlayMaterial->SetColor(color);
}

void KQRigidExplosion::OnCreate() {
    if (!Wired(_rootDebris))
        return;
    AfxGlobal::ValidateMinMax(_explodingForceMin, _explodingForceMax);
    _Collect(*_rootDebris);
}

// Walks the tree depth first and skips inactive children. At a nested explosion it stops, leaving
// the pieces below to that component, though a body on the nested node itself is collected here
// too. The component's own node is exempt, or it would list itself when it is also the debris
// root.
void KQRigidExplosion::_Collect(Node& node) {
    auto* body = node.Get<Rigidbody>();
    auto* collider = node.Get<Collider>();
    if (body && collider) {
        // Until Explode, the piece neither collides nor falls.
        collider->SetEnabled(false);
        collider->SetTrigger(false);
        body->SetKinematic(true);
        _pieces.push_back({body, collider, node.LocalPose()});
    }
    if (auto* nested = node.Get<KQRigidExplosion>(); nested && &node != &GetNode()) {
        _allSubRigidExplosion.emplace_back(nested);
        return;
    }
    for (Node* child : node.Children())
        if (child->IsActiveSelf())
            _Collect(*child);
}

void KQRigidExplosion::Explode() {
    if (std::exchange(_exploded, true))
        return;
    const Vec3 center = _explodingCenter ? _explodingCenter->Position()
                                         : GetNode().Position() + _explodingCenterOffset;
    for (const Piece& piece : _pieces) {
        if (!piece.body || !piece.collider)
            continue;
        // A kinematic body ignores forces, so this has to precede AddForce.
        piece.body->SetKinematic(false);
        piece.collider->SetEnabled(true);
        // Pushes away from the centre: a piece straight above it is thrown straight up.
        piece.body->AddForce(Normalized(piece.body->GetNode().Position() - center) *
                             RandomGenerator::GetRange(_explodingForceMin, _explodingForceMax));
    }
    for (KQRigidExplosion* nested : _allSubRigidExplosion)
        if (nested)
            nested->Explode();
    _flagCheckDestroyDebris = _debrisDisappearTime > 0;
    _elapsedAfterExploding = 0;
}

void KQRigidExplosion::ResetRigidExplosion() {
    for (const Piece& piece : _pieces) {
        if (!piece.body)
            continue;
        // The pieces may have been switched off when their time ran out.
        SetActive(piece.body, true);
        AfxGlobal::StopRigidbody(piece.body);
        piece.body->GetNode().SetLocalPose(piece.originalPose);
    }
    _exploded = _flagCheckDestroyDebris = false;
}

void KQRigidExplosion::OnUpdate() {
    if (!_flagCheckDestroyDebris)
        return;
    _elapsedAfterExploding += Time::Delta();
    if (_elapsedAfterExploding < _debrisDisappearTime)
        return;
    // Cleared before the callback, so that a handler may reset and explode again without losing
    // the new countdown.
    _flagCheckDestroyDebris = false;
    for (const Piece& piece : _pieces)
        SetActive(piece.body, false);
    OnAllMeshDestroyed();
    if (_autoDestroy)
        GetNode().Destroy();
}
