#pragma once

#include "engine/tween/curve.h"
#include "game/core/objects/pool_item.h"

class KQRotatingDoor;

// Props that act out a step of cooking, on game time. A start replaces what was running, and the
// pooled ones return by themselves. Angles are local Euler angles in degrees.

/// Base of the containers that refill a sauce tray.
class KQPfVisualEffectRestockBase : public KQObjectPoolItemBase {
public:
    virtual void StartVisualEffect(Vec3 posWorldFrom, Vec3 posWorldTo, float duration) = 0;

    virtual void Cleanup() {}
    void CleanupObjectPool() override { Cleanup(); }

protected:
    /// Hops like stock on its way into a tray.
    Routine _CoroutineGlide(Vec3 from, Vec3 to, Vec3 endAngles, float duration);
};

/// Glides to the tray, and is gone.
class KQPfVisualEffectRestockSauceGuacamole : public KQPfVisualEffectRestockBase {
public:
    void StartVisualEffect(Vec3 posWorldFrom, Vec3 posWorldTo, float duration) override;

private:
    Routine _CoroutineShow(Vec3 from, Vec3 to, float duration);
};

/// Glides to the tray, tips and pours: about twice the duration in all.
class KQPfVisualEffectRestockSaucePouring : public KQPfVisualEffectRestockBase {
public:
    // Set by the template.
    Vec3 _pouringStartLocalAngle{0};
    Vec3 _pouringEndLocalAngle{0, 0, 120};
    Ref<Node> _lid;
    Vec3 _lidClosedLocalAngle{0};
    Vec3 _lidOpenLocalAngle{0};
    Ref<Node> _pouringLiquidRoot;  ///< The stream runs along its +z.
    Vec3 _liquidScaleFrom{1, 1, 0};
    Vec3 _liquidScaleTo{1, 1, 1};

    void StartVisualEffect(Vec3 posWorldFrom, Vec3 posWorldTo, float duration) override;
    void Cleanup() override;

protected:
    void OnCreate() override;

private:
    Routine _CoroutineShow(Vec3 from, Vec3 to, float duration);
    void _SetLid(float open);
    void _SetStream(float length);
};

/// The bottle that appears over a side dish, pours and goes; part of its machine's template.
class KQPfVisualEffectMakeFoodSaucePouring : public KQObjectPoolItemBase {
public:
    // Set by the template. The curves run over a phase's 0..1.
    Ref<Node> _pivotMove;
    Curve _localScalePattern{{{0, 1}}};
    Curve _localMovePatternX;  ///< Metres along the world's axes, while it pours.
    Curve _localMovePatternY;
    Curve _localMovePatternZ;
    Curve _localRotatePatternX;
    Curve _localRotatePatternY;
    Curve _localRotatePatternZ;

    /// Nothing happens without a target. The offset is along the world's axes.
    void StartVisualEffect(Node* target, Vec3 offsetPosFromTarget, Vec3 offsetAngleFromTarget,
                           float durationShowUp, float durationPour, float durationHide);
    /// Stops it and hides the bottle.
    void Cleanup();
    void CleanupObjectPool() override { Cleanup(); }

protected:
    void OnCreate() override;

private:
    enum class _KQVisualStatus : int32_t { None, ShowUpAtTarget, PouringSauce, Hide };

    void OnUpdate() override;
    float _PhaseDuration() const;
    void _ShowPhase(float progress);
    void _SetScale(float progress);

    _KQVisualStatus _status = _KQVisualStatus::None;
    float _durationShowUpAtTarget = 0;
    float _durationPouringSauce = 0;
    float _durationHide = 0;
    float _moveElapsed = 0;
    Ref<Node> _moveTargetPoint;
    Vec3 _moveTargetOffset{0};
    Vec3 _rotateLocalAngleTo{0};
};

/// The bottle that glides to the desk and draws a stroke of sauce, in half the duration again.
class KQPfVisualEffectSauceBottleSpread : public KQObjectPoolItemBase {
public:
    // Set by the template.
    Ref<Node> _pivot;
    Curve _movePattern;  ///< Metres of height over the glide.
    Ref<KQRotatingDoor> _lid;
    float _spreadSauceLength = 0.07f;
    Curve _rotateAtSpreadPatternX;  ///< The pivot's angles over the stroke.
    Curve _rotateAtSpreadPatternY;
    Curve _rotateAtSpreadPatternZ;

    /// The stroke is centred on `posWorldTo`.
    void StartVisualEffect(Vec3 posWorldFrom, Vec3 posWorldTo, Quat rotWorldFrom, Quat rotWorldTo,
                           Vec3 spreadDirection, float delay, float duration);

    void CleanupObjectPool() override;

protected:
    void OnCreate() override;

private:
    Routine _CoroutineShow(Pose from, Pose to, Vec3 halfStroke, float delay, float duration);
};

/// A knife that slides from one point to another, with its +z pointing back.
class KQPfVisualEffectPizzaKnife : public KQObjectPoolItemBase {
public:
    void StartVisualEffect(Vec3 posWorldFrom, Vec3 posWorldTo, float duration);

    void CleanupObjectPool() override { SetRotation({}); }

private:
    Routine _CoroutineShow(Vec3 from, Vec3 to, float duration);
};
