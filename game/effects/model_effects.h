#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"

class Collider;
class Renderer;
class Rigidbody;

/// Destroys its node after a time, shrinking it first if asked.
class KQAutoDestroy : public Component {
public:
    // Set by the template.
    bool _useScaleDownWhenDestroy = true;
    Vec3 _scaleDownScale{0};

    /// 3 at first; never negative.
    float DestroyAfterSecond() const { return _destroyAfterSecond; }
    void SetDestroyAfterSecond(float seconds) { _destroyAfterSecond = std::max(seconds, 0.0f); }
    /// 0.5 at first; at least 0.01.
    float ScaleDownDuration() const { return _scaleDownDuration; }
    void SetScaleDownDuration(float seconds) { _scaleDownDuration = std::max(seconds, 0.01f); }

private:
    void OnUpdate() override;

    float _destroyAfterSecond = 3;
    float _scaleDownDuration = 0.5f;
    float _elapsed = 0;
    bool _destroying = false;
};

/// Lays a see-through colour over a model.
class KQHitEffectByMaterial : public Component {
public:
    // Set by the template.
    std::vector<Ref<Renderer>> _renderer;

    /// Blinks `loopCount` times, each way in `blickPeriod` seconds, and ends at `alphaFrom`.
    void ShowHitEffect(Color col, int loopCount, float blickPeriod, float alphaFrom, float alphaTo);
    /// A steady red.
    void ShowEffectPermanantly() { _SetOverlayColor({1, 0, 0, 0.3f}); }
    void HideEffectInRange() { _SetOverlayColor({1, 1, 1, 0}); }
    /// Gives the renderers back the materials that they had at creation.
    void ClearOverlayMaterial();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void _SetOverlayColor(Color color);

    MaterialPtr _overlayMaterial;
    std::vector<std::vector<MaterialPtr>> _originalMaterial;
};

/// Blows the pieces of a model apart. A piece is a node with a Rigidbody and a collider.
class KQRigidExplosion : public Component {
public:
    // Set by the template.
    Ref<Node> _explodingCenter;
    Vec3 _explodingCenterOffset{0, -5, 0};  ///< From its own node, when there is no centre.
    float _explodingForceMin = 300;         ///< Newtons.
    float _explodingForceMax = 300;
    Ref<Node> _rootDebris;
    float _debrisDisappearTime = 3;  ///< With 0 or less the pieces stay.
    bool _autoDestroy = true;        ///< Its node goes with the pieces.

    Action OnAllMeshDestroyed;

    void SetExplodingCenter(Node* center) { _explodingCenter = center; }
    /// Only the first call acts, until a reset.
    void Explode();
    bool IsExploded() const { return _exploded; }
    /// Puts the pieces back; they stay loose.
    void ResetRigidExplosion();

protected:
    void OnCreate() override;

private:
    struct Piece {
        Ref<Rigidbody> body;
        Ref<Collider> collider;
        Pose originalPose;
    };

    void OnUpdate() override;
    void _Collect(Node& node);

    std::vector<Piece> _pieces;
    std::vector<Ref<KQRigidExplosion>> _allSubRigidExplosion;
    bool _exploded = false;
    bool _flagCheckDestroyDebris = false;
    float _elapsedAfterExploding = 0;
};
