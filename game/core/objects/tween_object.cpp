/*
 * Moves, turns, pops in and fades out a node through tweens, and runs the creation and destruction
 * hooks around them. A move first kills the tweens on the node that it drives, then starts new
 * ones or, without a duration, sets the end state. Pop-ins run on the popup node, which can differ
 * from the object's own, so they have a kill of their own; cleanup and destruction call both.
 */
#include "game/core/objects/tween_object.h"

#include "engine/tween/tween.h"

namespace {

Vec3 PointOnArc(Vec3 from, Vec3 to, const Parabola& parabola, float t) {
    // At the end the target itself is used, so rounding in Lerp cannot leave the node beside it.
    // The offset still counts at t = 1: a curve that does not end at 0 shifts the end point.
    return (t < 1 ? Lerp(from, to, t) : to) + parabola.OffsetAt(t);
}

// A delay of 0.5 and a duration of 0.3 give 0.8. Without a duration the delay is dropped as well,
// since the end state is already in place.
float EndTime(float delay, float duration) { return duration > 0 ? delay + duration : 0; }

}  // namespace

Vec3 Parabola::OffsetAt(float t) const {
    const auto offset = [t](const Curve* curve) { return curve ? curve->Evaluate(t) : 0; };
    return {offset(x), offset(y), offset(z)};
}

void KQPfTweenObjectBase::OnCreate() {
    // The caches come first because _MyAwake may use them; if an earlier call has filled them,
    // this does nothing.
    _VerifyAwake();
    _MyAwake();
}

void KQPfTweenObjectBase::OnDestroy() {
    _KillTween();
    _KillTweenLocalPopup();
    _MyOnDestroy();
}

void KQPfTweenObjectBase::_VerifyAwake() {
    // The flag is set before the hook runs, so a call made from inside the hook does not start it
    // again.
    if (!std::exchange(_awakeVerified, true))
        _OnVerifyAwake();
}

void KQPfTweenObjectBase::Cleanup() {
    _KillTween();
    _KillTweenLocalPopup();
}

void KQPfTweenObjectBase::_KillTween() { tween::Kill(GetNode()); }

void KQPfTweenObjectBase::_KillTweenLocalPopup() { tween::Kill(_PopupNode()); }

// It must not kill tweens itself: the callers have done so, and a kill here would end the move
// they have just started.
void KQPfTweenObjectBase::_TurnTo(Quat localRotation, float delay, float duration) {
    if (duration > 0)
        tween::RotateLocal(GetNode(), localRotation, duration).SetDelay(delay);
    else
        GetNode().SetLocalRotation(localRotation);
}

float KQPfTweenObjectBase::DO_LocalReset(float delay, float duration, bool move, bool rotate,
                                         const Parabola& parabola) {
    _KillTween();
    Node& node = GetNode();
    if (move && duration > 0) {
        tween::Number(node, 0, 1, duration, [&node, from = node.Position(), parabola](float t) {
            // The start is fixed at the call, but the parent's position is read on each step, so
            // the move follows a parent in motion. Without a parent the target is the world
            // origin.
            const Vec3 origin = node.Parent() ? node.Parent()->Position() : Vec3{0};
            node.SetPosition(PointOnArc(from, origin, parabola, t));
        }).SetDelay(delay);
    } else if (move) {
        node.SetLocalPosition({});
    }
    if (rotate)
        _TurnTo({}, delay, duration);
    return EndTime(delay, duration);
}

float KQPfTweenObjectBase::DO_LocalResetWithSlice(float delay, float duration, bool move,
                                                  bool rotate, const SlicePoints&,
                                                  const Parabola& parabola) {
    // The base ignores the slices and moves the object as a whole.
    return DO_LocalReset(delay, duration, move, rotate, parabola);
}

float KQPfTweenObjectBase::DO_LocalMove(float delay, float duration, bool move, Vec3 localPos,
                                        bool rotate, Quat localRotate, const Parabola& parabola) {
    _KillTween();
    Node& node = GetNode();
    if (move && duration > 0) {
        // The start is taken at the call and not after the delay, so a change of position during
        // the delay is lost at the first step.
        const auto place = [&node, from = node.LocalPosition(), localPos, parabola](float t) {
            node.SetLocalPosition(PointOnArc(from, localPos, parabola, t));
        };
        tween::Number(node, 0, 1, duration, place).SetDelay(delay);
    } else if (move) {
        node.SetLocalPosition(localPos);
    }
    if (rotate)
        _TurnTo(localRotate, delay, duration);
    return EndTime(delay, duration);
}

float KQPfTweenObjectBase::DO_LocalMoveWithSlice(float delay, float duration, bool move,
                                                 Vec3 localPos, bool rotate, Quat localRotate,
                                                 const SlicePoints&, const Parabola& parabola) {
    return DO_LocalMove(delay, duration, move, localPos, rotate, localRotate, parabola);
}

float KQPfTweenObjectBase::DO_LocalPopup(float delay, float duration, Vec3 localScale) {
    // Without a popup root this acts on the object's own node, so a pop-in also ends a move under
    // way there.
    _KillTweenLocalPopup();
    if (duration > 0)
        tween::Scale(_PopupNode(), localScale, duration)
            .From(Vec3{0})
            .SetEase(Ease::OutBack)
            .SetDelay(delay);
    else
        _PopupNode().SetLocalScale(localScale);
    return EndTime(delay, duration);
}

float KQPfTweenObjectBase::DoLocalFadeOut(float delay, float duration, bool destroyAtFadeOut) {
    _KillTween();
    Node& node = GetNode();
    const Action finish =
        destroyAtFadeOut ? Action(Lease(this), &KQPfTweenObjectBase::_DestroySelfNow) : nullptr;
    if (duration <= 0) {
        node.SetLocalPose({.scale = Vec3{0}});
        finish();
        return 0;
    }
    tween::MoveLocal(node, {}, duration).SetDelay(delay);
    _TurnTo({}, delay, duration);
    // The three tweens share one delay and duration, so the end of this one stands for the end of
    // the fade, and it alone carries the finish.
    tween::Scale(node, Vec3{0}, duration).SetDelay(delay).OnComplete(finish);
    return delay + duration;
}
