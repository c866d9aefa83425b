/*
 * Moves sauce bottles, sauces and a knife along their paths while food is prepared. The restock
 * and spread effects are routines that split the caller's duration into stages through Animate and
 * end in DestroySelf. KQPfVisualEffectMakeFoodSaucePouring instead steps through phases in
 * OnUpdate, driven by _status, and hides its pivot at the end. A new start drops whatever the
 * object was still playing.
 */
#include "game/effects/cooking_effects.h"

#include "game/core/asset_managers.h"
#include "game/core/managers.h"
#include "game/store/doors/doors.h"

namespace {

// Shares of the duration that a caller gives.
constexpr float kGlideShare = 0.8f;
constexpr float kRestShare = 0.05f;
constexpr float kTipShare = 0.5f;
constexpr float kPourShare = 0.5f;
constexpr float kStrokeShare = 0.5f;

constexpr float kLinger = 0.1f;

float Progress(float elapsed, float duration) {
    return duration > 0 ? Clamp01(elapsed / duration) : 1;
}

/// Calls `show` with the progress in every frame, from this one until the time is over.
Routine Animate(float duration, std::function<void(float)> show) {
    for (float elapsed = Time::Delta();; elapsed += Time::Delta()) {
        show(Progress(elapsed, duration));
        // Tested after the call, so the last one always gets 1: a duration of 0.1 in steps of 0.04
        // shows 0.4, 0.8 and 1. A duration of 0 jumps to the end as soon as time moves.
        if (elapsed > duration)
            co_return;
        co_await NextFrame();
    }
}

Vec3 Evaluate(const Curve& x, const Curve& y, const Curve& z, float t) {
    return {x.Evaluate(t), y.Evaluate(t), z.Evaluate(t)};
}

}  // namespace

Routine KQPfVisualEffectRestockBase::_CoroutineGlide(Vec3 from, Vec3 to, Vec3 endAngles,
                                                     float duration) {
    const Curve& hop = Hub().AnimCurves->_placeStockInPrepTray;
    const Vec3 startAngles = LocalEuler();
    // The lambda holds references to this routine's locals; awaiting Animate here keeps them alive
    // for as long as it runs.
    co_await Animate(duration, [&](float t) {
        // The curve's height is added to a straight line, so the object lands exactly on `to` only
        // if the curve ends at 0.
        SetPosition(Lerp(from, to, t) + axis::kUp * hop.Evaluate(t));
        // Angles are blended number by number, not by the shorter way: from 350 to 10 the middle
        // is 180.
        SetLocalEuler(Lerp(startAngles, endAngles, t));
    });
}

void KQPfVisualEffectRestockSauceGuacamole::StartVisualEffect(Vec3 posWorldFrom, Vec3 posWorldTo,
                                                              float duration) {
    StopAllRoutines();
    StartRoutine(_CoroutineShow(posWorldFrom, posWorldTo, duration));
}

Routine KQPfVisualEffectRestockSauceGuacamole::_CoroutineShow(Vec3 from, Vec3 to, float duration) {
    // Passing its own angles as the end keeps it from turning. With the rest it lasts 0.85 of the
    // duration.
    co_await _CoroutineGlide(from, to, LocalEuler(), duration * kGlideShare);
    co_await Seconds(duration * kRestShare);
    DestroySelf();
}

void KQPfVisualEffectRestockSaucePouring::OnCreate() {
    if (Wired(_lid) && Wired(_pouringLiquidRoot))
        Cleanup();
}

void KQPfVisualEffectRestockSaucePouring::StartVisualEffect(Vec3 posWorldFrom, Vec3 posWorldTo,
                                                            float duration) {
    StopAllRoutines();
    StartRoutine(_CoroutineShow(posWorldFrom, posWorldTo, duration));
}

void KQPfVisualEffectRestockSaucePouring::Cleanup() {
    StopAllRoutines();
    SetLocalEuler(_pouringStartLocalAngle);
    _SetLid(0);
    _SetStream(0);
}

Routine KQPfVisualEffectRestockSaucePouring::_CoroutineShow(Vec3 from, Vec3 to, float duration) {
    // The stages take 0.8, 0.5 and 0.5 of the duration plus kLinger, so a duration of 1 lasts
    // about 1.9 seconds.
    co_await _CoroutineGlide(from, to, _pouringStartLocalAngle, duration * kGlideShare);
    co_await Animate(duration * kTipShare, [this](float t) {
        SetLocalEuler(Lerp(_pouringStartLocalAngle, _pouringEndLocalAngle, t));
        _SetLid(t);
    });
    // Set in world space after the tilt, so the stream points straight down however the bottle
    // leans. World up would be parallel to that direction, hence forward as the second axis.
    if (_pouringLiquidRoot)
        _pouringLiquidRoot->SetRotation(LookRotation(-axis::kUp, axis::kForward));
    co_await Animate(duration * kPourShare, [this](float t) { _SetStream(t); });
    co_await Seconds(kLinger);
    DestroySelf();
}

void KQPfVisualEffectRestockSaucePouring::_SetLid(float open) {
    if (_lid)
        _lid->SetLocalEulerAngles(Lerp(_lidClosedLocalAngle, _lidOpenLocalAngle, open));
}

void KQPfVisualEffectRestockSaucePouring::_SetStream(float length) {
    if (!_pouringLiquidRoot)
        return;
    _pouringLiquidRoot->SetActive(length > 0);
    _pouringLiquidRoot->SetLocalScale(Lerp(_liquidScaleFrom, _liquidScaleTo, length));
}

void KQPfVisualEffectMakeFoodSaucePouring::OnCreate() {
    if (Wired(_pivotMove))
        _pivotMove->SetActive(false);
}

void KQPfVisualEffectMakeFoodSaucePouring::StartVisualEffect(Node* target, Vec3 offsetPosFromTarget,
                                                             Vec3 offsetAngleFromTarget,
                                                             float durationShowUp,
                                                             float durationPour,
                                                             float durationHide) {
    if (!target || !_pivotMove)
        return;
    // Has to come before the assignments, because it clears _moveTargetPoint.
    Cleanup();
    _durationShowUpAtTarget = durationShowUp;
    _durationPouringSauce = durationPour;
    _durationHide = durationHide;
    _moveTargetPoint = target;
    _moveTargetOffset = offsetPosFromTarget;
    _rotateLocalAngleTo = offsetAngleFromTarget;
    _pivotMove->SetPosition(target->Position() + offsetPosFromTarget);
    _pivotMove->SetLocalEulerAngles(offsetAngleFromTarget);
    _pivotMove->SetActive(true);
    _status = _KQVisualStatus::ShowUpAtTarget;
}

void KQPfVisualEffectMakeFoodSaucePouring::Cleanup() {
    _status = _KQVisualStatus::None;
    _moveElapsed = 0;
    _moveTargetPoint = nullptr;
    if (!_pivotMove)
        return;
    _pivotMove->SetLocalPose({});
    _pivotMove->SetActive(false);
    _SetScale(0);
}

void KQPfVisualEffectMakeFoodSaucePouring::OnUpdate() {
    using enum _KQVisualStatus;
    if (_status == None)
        return;
    _moveElapsed += Time::Delta();
    _ShowPhase(Progress(_moveElapsed, _PhaseDuration()));
    if (_moveElapsed < _PhaseDuration())
        return;
    // Time beyond the phase's end is dropped: after 0.52 of a phase of 0.5, the next one still
    // starts at 0.
    _moveElapsed = 0;
    _status = _status == ShowUpAtTarget ? PouringSauce : _status == PouringSauce ? Hide : None;
    _pivotMove->SetActive(_status != None);
}

float KQPfVisualEffectMakeFoodSaucePouring::_PhaseDuration() const {
    switch (_status) {
    case _KQVisualStatus::ShowUpAtTarget: return _durationShowUpAtTarget;
    case _KQVisualStatus::PouringSauce: return _durationPouringSauce;
    default: return _durationHide;
    }
}

void KQPfVisualEffectMakeFoodSaucePouring::_ShowPhase(float progress) {
    // Hiding runs the growing curve backwards. Position is left alone in both phases, so the pivot
    // follows the target only while it pours.
    if (_status != _KQVisualStatus::PouringSauce)
        return _SetScale(_status == _KQVisualStatus::Hide ? 1 - progress : progress);
    // Without its target the pivot stays where it is, and the phase still runs out.
    if (!_moveTargetPoint)
        return;
    _pivotMove->SetPosition(
        _moveTargetPoint->Position() + _moveTargetOffset +
        Evaluate(_localMovePatternX, _localMovePatternY, _localMovePatternZ, progress));
    _pivotMove->SetLocalEulerAngles(_rotateLocalAngleTo + Evaluate(_localRotatePatternX,
                                                                   _localRotatePatternY,
                                                                   _localRotatePatternZ, progress));
}

void KQPfVisualEffectMakeFoodSaucePouring::_SetScale(float progress) {
    _pivotMove->SetLocalScale(_localScalePattern.Evaluate(progress));
}

void KQPfVisualEffectSauceBottleSpread::OnCreate() {
    if (Wired(_pivot) && Wired(_lid))
        _lid->CloseDoor(false);
}

void KQPfVisualEffectSauceBottleSpread::StartVisualEffect(Vec3 posWorldFrom, Vec3 posWorldTo,
                                                          Quat rotWorldFrom, Quat rotWorldTo,
                                                          Vec3 spreadDirection, float delay,
                                                          float duration) {
    StopAllRoutines();
    // The stroke is centred on posWorldTo: a _spreadSauceLength of 0.4 runs from 0.2 before it to
    // 0.2 beyond, whatever the length of spreadDirection.
    const Vec3 halfStroke = Normalized(spreadDirection) * (_spreadSauceLength / 2);
    StartRoutine(_CoroutineShow({posWorldFrom, rotWorldFrom}, {posWorldTo, rotWorldTo}, halfStroke,
                                delay, duration));
}

void KQPfVisualEffectSauceBottleSpread::CleanupObjectPool() {
    StopAllRoutines();
    // The stroke leaves the lid open and the pivot at the last angles of its curves, which the
    // next user must not inherit.
    _lid->CloseDoor(false);
    _pivot->SetLocalRotation({});
}

Routine KQPfVisualEffectSauceBottleSpread::_CoroutineShow(Pose from, Pose to, Vec3 halfStroke,
                                                          float delay, float duration) {
    GetNode().SetPositionAndRotation(from.position, from.rotation);
    if (delay > 0)
        co_await Seconds(delay);
    _lid->OpenDoor(true);

    // The glide aims at the near end of the stroke, so the two stages join without a jump.
    // Together they take 1.5 times the duration, on top of the delay and kLinger.
    const Vec3 strokeStart = to.position - halfStroke;
    co_await Animate(duration, [&](float t) {
        SetPosition(Lerp(from.position, strokeStart, t) + axis::kUp * _movePattern.Evaluate(t));
        SetRotation(Slerp(from.rotation, to.rotation, t));
    });
    co_await Animate(duration * kStrokeShare, [&](float t) {
        SetPosition(Lerp(strokeStart, to.position + halfStroke, t));
        _pivot->SetLocalEulerAngles(
            Evaluate(_rotateAtSpreadPatternX, _rotateAtSpreadPatternY, _rotateAtSpreadPatternZ, t));
    });
    co_await Seconds(kLinger);
    DestroySelf();
}

void KQPfVisualEffectPizzaKnife::StartVisualEffect(Vec3 posWorldFrom, Vec3 posWorldTo,
                                                   float duration) {
    StopAllRoutines();
    // Built from `to` back to `from`: its forward axis points against the movement.
    SetRotation(LookRotation(Normalized(posWorldFrom - posWorldTo)));
    StartRoutine(_CoroutineShow(posWorldFrom, posWorldTo, duration));
}

Routine KQPfVisualEffectPizzaKnife::_CoroutineShow(Vec3 from, Vec3 to, float duration) {
    // The strict comparison skips the loop for a duration of 0, so there is no division by it.
    // DestroySelf comes in the frame that would reach `to`.
    for (float elapsed = Time::Delta(); elapsed < duration; elapsed += Time::Delta()) {
        SetPosition(Lerp(from, to, elapsed / duration));
        co_await NextFrame();
    }
    DestroySelf();
}
