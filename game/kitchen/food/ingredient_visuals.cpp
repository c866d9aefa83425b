/*
 * Gives each kind of ingredient its own way of changing between its stored look and its look in a
 * dish. The bun opens and closes two hinged halves, swapping ingredients exchange one mesh for
 * another, and gliding ones run a value that scales or deforms a mesh. The last two first cancel
 * their own pending change, so the latest request wins, and then leave the drawing to `_Show`.
 */
#include "game/kitchen/food/ingredient_visuals.h"

#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween.h"
#include "game/store/doors/doors.h"

// The tweens of spreading have the component as their target, so that moves leave them alone.

void KQPfIngredientHotDogBun::DO_SpreadIngredient(float, bool withEffect, float spreadValue) {
    for (KQRotatingDoor* half : {_bunBottom, _bunTop}) {
        // A missing bottom half ends the call before the top one is reached.
        if (!Wired(half))
            return;
        if (spreadValue > 0)
            half->OpenDoor(withEffect);
        else
            half->CloseDoor(withEffect);
    }
}

void SwappingIngredient::DO_SpreadIngredient(float delay, bool, float spreadValue) {
    // Without this an earlier delayed swap could still fire and undo a newer one, as when the
    // spread look is due in half a second and the stored look is asked for now.
    tween::Kill(this);
    const Look look = spreadValue > 0 ? Look::Spread : Look::Stored;
    // A tween of no length serves as a timer: it only waits out the delay, and its value is
    // ignored.
    if (delay > 0)
        tween::Number(this, 0, 1, 0, [this, look](float) { _Show(look); }).SetDelay(delay);
    else
        _Show(look);
}

float KQPfIngredientHotDogCheese::DO_LocalMoveWithSlice(float delay, float duration, bool move,
                                                        Vec3 localPos, bool rotate,
                                                        Quat localRotate, const SlicePoints& slices,
                                                        const Parabola& parabola) {
    // It travels in its stored look, even when it was spread before. The spread look returns with
    // the next `DO_SpreadIngredient`, which `PushIngredient` asks for after the move.
    _Show(Look::Stored);
    return SwappingIngredient::DO_LocalMoveWithSlice(delay, duration, move, localPos, rotate,
                                                     localRotate, slices, parabola);
}

void KQPfIngredientHotDogCheese::_Show(Look look) {
    SetActive(_cheeseNormal, look == Look::Stored);
    SetActive(_cheeseSpread, look == Look::Spread);
}

void KQPfIngredientHotDogKetchup::DO_SpreadIngredient(float delay, bool withEffect,
                                                      float spreadValue) {
    // Hides both bottle and sauce until the delay is over. Without a delay the call below shows
    // the right one at once.
    _Show(Look::None);
    SwappingIngredient::DO_SpreadIngredient(delay, withEffect, spreadValue);
}

Vec3 KQPfIngredientHotDogKetchup::GetIngredientDirection() const {
    // Both ends are needed for a direction; callers have to expect zero and not treat it as a unit
    // vector.
    if (!_pointSauceBegin || !_pointSauceEnd)
        return Vec3{0};
    return Normalized(_pointSauceEnd->Position() - _pointSauceBegin->Position());
}

void KQPfIngredientHotDogKetchup::_Show(Look look) {
    SetActive(_sauceBottle, look == Look::Stored);
    SetActive(_sauceSauceMesh, look == Look::Spread);
}

void GlidingIngredient::DO_SpreadIngredient(float delay, bool withEffect, float spreadValue) {
    tween::Kill(this);
    // Both conditions are needed to skip the glide: with a delay it still runs over
    // `_durationSpread`, even without effect.
    if (delay <= 0 && !withEffect)
        return _SetSpreadValue(spreadValue);
    // Starts from the value reached so far. A glide to 1 that is cut off at 0.4 and sent to 0 runs
    // from 0.4, without a jump.
    tween::Number(this, _currentSpreadValue, spreadValue, _durationSpread,
                  [this](float value) { _SetSpreadValue(value); })
        .SetEase(Ease::Linear)
        .SetDelay(delay);
}

void GlidingIngredient::_SetSpreadValue(float value) {
    // Kept at every step, as the next glide starts from it.
    _currentSpreadValue = value;
    _Show(value);
}

float KQPfIngredientSauce::DO_LocalMove(float delay, float duration, bool move, Vec3 localPos,
                                        bool rotate, Quat localRotate, const Parabola&) {
    // The sauce is put in place at once, but the full time is still returned, so a caller waits as
    // long as for others: a delay of 0.2 and a duration of 0.5 give 0.7.
    DO_LocalMoveWithSlice(0, 0, move, localPos, rotate, localRotate, {});
    return delay + duration;
}

void KQPfIngredientSauce::_Show(float spreadValue) {
    if (Wired(_sauceMesh))
        _sauceMesh->SetLocalScale({spreadValue, 1, spreadValue});
}

void KQPfIngredientSpreadByBlendShape::_Show(float spreadValue) {
    // Looked up on the own node when the template sets none, and kept once found.
    if (!_skinnedMeshRenderer)
        _skinnedMeshRenderer = GetNode().Get<SkinnedMeshRenderer>();
    // A value of 0 gives the origin weight and 1 the end weight; between weights of 0 and 100, a
    // value of 0.25 gives 25.
    if (Wired(_skinnedMeshRenderer))
        _skinnedMeshRenderer->SetBlendShapeWeight(
            0, Lerp(_blendShapeValSpreadOrigin, _blendShapeValSpreadEnd, spreadValue));
}
