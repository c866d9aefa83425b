/*
 * Shows the stock of special trays as litres or as a sauce level, and sends a bottle or a ladle
 * along with a portion. A change of stock sets a target that OnUpdate approaches frame by frame;
 * without effect the target is shown at once. The ladle makes one trip at a time, and a running
 * one is stopped before the next begins. Nothing here alters the stock itself.
 */
#include "game/kitchen/machines/special_trays.h"

#include "engine/ui/label.h"
#include "game/core/object_pool.h"
#include "game/effects/cooking_effects.h"
#include "game/kitchen/food/cookable.h"

namespace {

constexpr int kMillilitresPerUnit = 300;
constexpr float kMillilitresPerSecond = 900;

/// Shares of a full tray in a second.
constexpr float kLevelRise = 0.5f;
constexpr float kLevelFall = 1;

constexpr float kLadleLift = 0.03f;
constexpr Vec3 kStroke{0, 0, -0.1f};
constexpr float kStrokeExtraDuration = 0.4f;
constexpr float kSpiralRadius = 0.125f;
constexpr float kSpiralTurns = 2;

/// Calls `step` once a frame with the progress, the last time with 1.
Routine Animate(float duration, std::function<void(float)> step) {
    // A duration of zero skips the loop, so nothing is divided by it and only the last call runs.
    for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
        step(elapsed / duration);
        co_await NextFrame();
    }
    // The frames seldom land exactly on the duration; this call brings the movement to its very
    // end.
    step(1);
}

}  // namespace

void KQPfPrepTrayDrink::_UpdateUIForUnlocked() {
    if (_hideAtLock)
        KQPfPrepTrayBase::_UpdateUIForUnlocked();
}

void KQPfPrepTrayDrink::_OnStockChanged(bool withEffect) {
    // Four units make a target of 1200 ml.
    _targetVolume = GetContainingIngredientCount() * kMillilitresPerUnit;
    if (!withEffect)
        _ShowVolume(_targetVolume);
}

void KQPfPrepTrayDrink::OnUpdate() {
    // A frame of 0.025 s allows 22 ml, as 22.5 is cut to a whole number. The clamp keeps the last
    // step from passing the target.
    const int step = int(Time::Delta() * kMillilitresPerSecond);
    if (_currentVolume != _targetVolume)
        _ShowVolume(_currentVolume + Clamp(_targetVolume - _currentVolume, -step, step));
}

void KQPfPrepTrayDrink::_ShowVolume(int millilitres) {
    // Stored even without a label, so that OnUpdate still reaches its target and rests.
    _currentVolume = millilitres;
    const int capacity = GetTotalContainerSpaceCount() * kMillilitresPerUnit;
    // 1200 ml in a tray for ten units reads "1.2 /3.0  L".
    if (Wired(_textContents))
        _textContents->SetText(
            fmt::format("{:.1f} /{:.1f}  L", millilitres / 1000.0, capacity / 1000.0));
}

void KQPfPrepTrayKetchup::ShowVisual_PopUpIngredient(
    KQPfCookableObjectBase& ingredient, const KQTransformValue& originalIngredientInWorld,
    Node& popupTo, float delay, float duration) {
    // Without a bottle the portion simply travels alone.
    auto* bottle = Pool().PopupVisualEffectSauceBottleSpread(StockType(), nullptr);
    if (!bottle)
        return;
    bottle->GetNode().SetPositionAndRotation(ingredient.Position(), ingredient.Rotation());
    bottle->StartVisualEffect(originalIngredientInWorld.OriginalPosition,
                              popupTo.Position() + axis::kUp * _sauceVisualTargetOffsetY,
                              originalIngredientInWorld.OriginalRotation, popupTo.Rotation(),
                              ingredient.GetIngredientDirection(), delay, duration);
}

void KQPfPrepTrayWithCover::_UpdateUIForUnlocked() {
    KQPfPrepTrayBase::_UpdateUIForUnlocked();
    // A tray that hides when locked needs no cover, so the cover is left as it is.
    if (!_hideAtLock)
        SetActive(_cover, !IsUnlocked());
}

void KQPfPrepTraySauce::_MyAwake() {
    if (Wired(_saucePlane) && Wired(_saucePosBegin) && Wired(_saucePosEnd) && Wired(_sauceLadle))
        KQPfPrepTrayWithCover::_MyAwake();
}

void KQPfPrepTraySauce::Cleanup() {
    KQPfPrepTrayWithCover::Cleanup();
    // Stopped before the reset, or the trip would move the ladle away again in a later frame.
    _ladleTrip.Stop();
    _sauceLadle->ResetLocalTransform(false);
}

void KQPfPrepTraySauce::_UpdateUIForUnlocked() {
    KQPfPrepTrayWithCover::_UpdateUIForUnlocked();
    SetActive(_sauceLadle, IsUnlocked());
}

void KQPfPrepTraySauce::_OnStockChanged(bool withEffect) {
    // Three portions in a tray for twelve give 0.25.
    _saucePlanePosTarget =
        InverseLerp(0, float(GetTotalContainerSpaceCount()), float(GetContainingIngredientCount()));
    if (!withEffect)
        _ShowLevel(_saucePlanePosTarget);
}

void KQPfPrepTraySauce::OnUpdate() {
    if (_saucePlanePosCurrent == _saucePlanePosTarget)
        return;
    // Filling from empty to full takes 2 s, draining 1 s.
    const float speed = _saucePlanePosTarget > _saucePlanePosCurrent ? kLevelRise : kLevelFall;
    _ShowLevel(MoveTowards(_saucePlanePosCurrent, _saucePlanePosTarget, speed * Time::Delta()));
}

void KQPfPrepTraySauce::_ShowLevel(float level) {
    _saucePlanePosCurrent = level;
    _saucePlane->SetPosition(Lerp(_saucePosBegin->Position(), _saucePosEnd->Position(), level));
    // An empty tray hides the plane instead of leaving it at the begin mark.
    _saucePlane->SetActive(level != 0);
}

void KQPfPrepTraySauce::ShowVisual_PopUpIngredient(KQPfCookableObjectBase&, const KQTransformValue&,
                                                   Node& popupTo, float, float duration) {
    // The ladle is moved in its parent's space, so the desk's position is converted to it first.
    const Vec3 target = _sauceLadle->GetNode().Parent()->InverseTransformPoint(popupTo.Position());
    _ladleTrip.Stop();
    _sauceLadle->SetLocalPosition({});
    // A duration of 0.5 s gives 0.25 s out, 0.65 s of spreading and 0.25 s back.
    _ladleTrip = StartRoutine(_CoroutineLadleTrip(target + axis::kUp * kLadleLift, duration / 2));
}

void KQPfPrepTraySauce::ShowVisual_Reset(float, float duration) {
    // Cuts a trip short and brings the ladle home from wherever it is.
    _ladleTrip.Stop();
    _ladleTrip = StartRoutine(_CoroutineMoveLadle({}, duration / 2));
}

Routine KQPfPrepTraySauce::_CoroutineLadleTrip(Vec3 target, float duration) {
    co_await _CoroutineMoveLadle(target, duration);
    co_await _CoroutineSpread(target, duration + kStrokeExtraDuration);
    co_await _CoroutineMoveLadle({}, duration);
}

Routine KQPfPrepTraySauce::_CoroutineMoveLadle(Vec3 to, float duration) {
    // The starting pose is captured as each move is set up, so the way back begins where the
    // spreading ended.
    return Animate(duration, [this, to, from = _sauceLadle->GetNode().LocalPose()](float t) {
        const Vec3 hop = axis::kUp * _sauceLadleMoveTargetPattern.Evaluate(t);
        _sauceLadle->SetLocalPosition(Lerp(from.position, to, t) + hop);
        _sauceLadle->SetLocalRotation(Slerp(from.rotation, {}, t));
    });
}

Routine KQPfPrepTraySauce::_CoroutineSpread(Vec3 from, float duration) {
    return Animate(duration, [this, from](float t) {
        if (_sauceSpreadActionType == _KQSauceSpreadActionType::SpiralRotation) {
            // Two turns while the radius grows from nothing: halfway through, one turn is done at
            // 0.0625, half the full radius.
            const float angle = t * kSpiralTurns * 2 * kPi;
            _sauceLadle->SetLocalPosition(
                from + kStroke + Vec3{std::cos(angle), 0, std::sin(angle)} * kSpiralRadius * t);
        } else if (_sauceSpreadActionType == _KQSauceSpreadActionType::MoveDirectional) {
            _sauceLadle->SetLocalPosition(from + kStroke * t);
            _sauceLadle->SetLocalEuler({_sauceLadleRotateXOnSpread.Evaluate(t),
                                        _sauceLadleRotateYOnSpread.Evaluate(t),
                                        _sauceLadleRotateZOnSpread.Evaluate(t)});
        }
    });
}
