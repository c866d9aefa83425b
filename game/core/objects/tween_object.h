#pragma once

#include "game/core/objects/pool_item.h"

class Curve;

/// Offsets that bend a move, one curve over 0..1 for each axis; a null one adds nothing.
struct Parabola {
    const Curve* x = nullptr;
    const Curve* y = nullptr;
    const Curve* z = nullptr;

    Vec3 OffsetAt(float t) const;
};

/// Where the slices of a sliced ingredient start and end; empty lists leave that to the ingredient.
struct SlicePoints {
    std::vector<Ref<Node>> localSource;
    std::vector<Ref<Node>> localTarget;
};

/// Base of the interactable objects: their hooks, and the moves with which they are placed.
///
/// Each move kills the running one of its kind and returns the seconds until it ends. With a
/// duration of 0 or less the end state is applied at once, and it returns 0.
class KQPfTweenObjectBase : public KQObjectPoolItemBase {
public:
    // Set by the template.
    Ref<Node> _rootLocalPopup;  ///< What a pop-in scales; the object's own node when null.

    void CleanupObjectPool() override { Cleanup(); }
    virtual void Cleanup();

    /// To the parent's origin, wherever that has got to by the end; the arc is in world space.
    virtual float DO_LocalReset(float delay, float duration, bool move, bool rotate,
                                const Parabola& parabola = {});
    virtual float DO_LocalResetWithSlice(float delay, float duration, bool move, bool rotate,
                                         const SlicePoints& slices, const Parabola& parabola = {});
    /// The arc is in the parent's space.
    virtual float DO_LocalMove(float delay, float duration, bool move, Vec3 localPos, bool rotate,
                               Quat localRotate, const Parabola& parabola = {});
    virtual float DO_LocalMoveWithSlice(float delay, float duration, bool move, Vec3 localPos,
                                        bool rotate, Quat localRotate, const SlicePoints& slices,
                                        const Parabola& parabola = {});
    /// Invisible during the delay.
    virtual float DO_LocalPopup(float delay, float duration, Vec3 localScale);
    /// Shrinks into the parent's origin.
    virtual float DoLocalFadeOut(float delay, float duration, bool destroyAtFadeOut);

protected:
    virtual void _MyAwake() {}
    virtual void _MyStart() {}
    virtual void _MyOnDestroy() {}
    virtual void _MyOnEnable() {}
    virtual void _MyOnDisable() {}

    bool _IsVerifyAwaked() const { return _awakeVerified; }
    /// Fills the caches if that has not happened, for operations that may come before creation.
    void _VerifyAwake();
    /// Where a class looks up and caches its references; it runs once. Call the base's first.
    virtual void _OnVerifyAwake() {}

    virtual void _KillTween();
    virtual void _KillTweenLocalPopup();
    virtual void _DestroySelfNow() { KQObjectPoolItemBase::DestroySelf(); }

private:
    void OnCreate() final;
    void OnStart() final { _MyStart(); }
    void OnEnable() final { _MyOnEnable(); }
    void OnDisable() final { _MyOnDisable(); }
    void OnDestroy() final;

    Node& _PopupNode() const { return _rootLocalPopup ? *_rootLocalPopup : GetNode(); }
    void _TurnTo(Quat localRotation, float delay, float duration);

    bool _awakeVerified = false;
};
