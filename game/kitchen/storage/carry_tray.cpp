/*
 * Swings a tray in and out of view on a hinge, sinks it while lowered, and passes ingredients
 * through to its points. Showing records the wish first; then, at once or after a delay, the hinge
 * is brought in line with it. Lowering runs apart from that, in OnUpdate, as a fraction that
 * slides between rest and the lowered offset.
 */
#include "game/kitchen/storage/carry_tray.h"

#include "engine/core/time.h"
#include "engine/tween/curve.h"
#include "game/kitchen/food/cookable.h"
#include "game/store/doors/doors.h"

namespace {
constexpr float kLoweringSeconds = 0.2f;
}

void KQPfTrayToMoveIngredients::OnCreate() {
    _restPosition = GetNode().LocalPosition();
    if (!Wired(_rotator) || !Wired(_showVisual) || !Wired(_pointSpace))
        return;
    // The hinge reports closing only after it has been open.
    ShowObject(true, false);
    ShowObject(false, false);
}

void KQPfTrayToMoveIngredients::ShowObject(bool show, bool withEffect) {
    if (std::exchange(_isVisiable, show) != show)
        _UpdateVisual(withEffect);
}

void KQPfTrayToMoveIngredients::ShowObject(float delay, bool show, bool withEffect) {
    if (std::exchange(_isVisiable, show) == show)
        return;
    // An earlier swing still waiting is dropped, or it would run at the old time.
    _pendingUpdate.Stop();
    if (delay > 0)
        _pendingUpdate = StartRoutine(_CoroutineUpdateVisual(delay, withEffect));
    else
        _UpdateVisual(withEffect);
}

Routine KQPfTrayToMoveIngredients::_CoroutineUpdateVisual(float delay, bool withEffect) {
    co_await Seconds(delay);
    // Acts on the wish as it stands after the wait, not as it was when the wait began.
    _UpdateVisual(withEffect);
}

void KQPfTrayToMoveIngredients::_UpdateVisual(bool withEffect) {
    // A hinge that is already on its way ignores the order, so it must not be stopped.
    if (_rotator->IsOpened() == _isVisiable)
        return;
    _rotator->CancelOpenClose();
    if (_isVisiable) {
        _showVisual->SetActive(true);
        _rotator->OpenDoor(withEffect);
    } else {
        // The visual goes only once the hinge has closed, so that the swing out is seen.
        _rotator->CloseDoor(withEffect, {this, [this] { _showVisual->SetActive(false); }});
    }
}

KQType KQPfTrayToMoveIngredients::GetCurrentIngredientType() const {
    for (const auto& [point, ingredient] : _pointSpace->GetAllOccupyingIngredient())
        if (ingredient)
            return ingredient->InteractableType();
    return KQType::None;
}

bool KQPfTrayToMoveIngredients::DO_FillIngredient(KQPfCookableObjectBase* ingredient,
                                                  bool withEffect, float delay) {
    // A full tray yields -1, which is no point, so the push is refused.
    return _pointSpace->TryToPushIngredientAt(_pointSpace->GetEmptyIndex(), ingredient, withEffect,
                                              delay);
}

KQPfCookableObjectBase* KQPfTrayToMoveIngredients::TryToPopUpIngredient(Node* parent) {
    return _pointSpace->TryToPopupIngredient(kAnyPlace, parent);
}

void KQPfTrayToMoveIngredients::OnUpdate() {
    const float step = Time::Delta() / kLoweringSeconds;
    // A frame of 0.05 seconds moves the fraction by 0.25, and turning back midway starts from
    // where it is.
    const float lowering = Clamp01(_lowering + (_lowered ? step : -step));
    if (lowering == std::exchange(_lowering, lowering))
        return;
    GetNode().SetLocalPosition(_restPosition + _loweredOffset * Eased(Ease::InOutQuad, _lowering));
}
