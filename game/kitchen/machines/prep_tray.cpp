/*
 * Holds one kind of ingredient in one cooking status and keeps what the player sees of it up to
 * date. The ingredient space does the actual storing; pushing and popping go through it, then the
 * stock display and the empty signal are refreshed and the stock manager is told. The signal
 * depends on both the stock and the lock, so a change of either refreshes it. FeedsGrill tells the
 * station which way a tap on the tray leads.
 */
#include "game/kitchen/machines/prep_tray.h"

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/label.h"
#include "game/core/chance.h"
#include "game/core/my_helper.h"
#include "game/core/object_pool.h"
#include "game/effects/cooking_effects.h"
#include "game/kitchen/food/cookable.h"
#include "game/kitchen/ingredient_space.h"
#include "game/store/game_manager.h"
#include "game/tables/locale_handler.h"
#include "game/tables/static_data.h"

void KQPfPrepTrayEmptySignal::SetIcon(SpritePtr sprite) { _icon->sprite = std::move(sprite); }

void KQPfPrepTrayEmptySignal::OnLateUpdate() {
    // The direction runs from the camera to the sign, so the sign faces along the player's view
    // wherever the camera stands.
    if (const Camera* camera = MyHelper::GetCamera())
        SetRotation(LookRotation(Position() - camera->GetNode().Position()));
}

void KQPfPrepTrayBase::_OnVerifyAwake() {
    KQPfInteractableObjectBase::_OnVerifyAwake();
    // A space that is already assigned is kept; only a missing one is looked up on the tray's own
    // node.
    if (!_ingredientSpace)
        _ingredientSpace = GetNode().Get<KQPfIngredientSpace>();
}

void KQPfPrepTrayBase::_MyAwake() {
    KQPfInteractableObjectBase::_MyAwake();
    // Stops before the first display, because the empty signal asks the ingredient space whether
    // it has anything.
    if (!Wired(_stockType != KQType::None) || !Wired(_ingredientSpace))
        return;
    _UpdateUIForUnlocked();
    _ShowStock(false);
}

void KQPfPrepTrayBase::_MyStart() {
    const auto* item = Tables().InventoryItemInfo().InventoryInfoItemOf(_stockType);
    if (_emptySignal)
        _emptySignal->SetIcon(item ? item->InventoryIconOf(_acceptableCookingStatus) : nullptr);
    if (_textIngredientName)
        _textIngredientName->SetText(KQLocaleHandler::NameOf(_stockType));
}

void KQPfPrepTrayBase::Cleanup() {
    KQPfInteractableObjectBase::Cleanup();
    // The space is emptied before the display is refreshed, or the tray would go on showing its
    // old stock.
    _ingredientSpace->Cleanup();
    _ShowStock(false);
}

// Both conditions are needed: a tray of cooked stock leads to the desk even if its kind has to be
// grilled, and so does raw stock that needs no cooking.
bool KQPfPrepTrayBase::FeedsGrill() const {
    return _acceptableCookingStatus == KQCookingStatus::Raw &&
           Tables().InventoryItemInfo().ShouldBeCooked(_stockType);
}

void KQPfPrepTrayBase::SetUnlocked(bool unlocked) {
    // The exchange stores the new state and yields the old one, so setting the same state again
    // changes nothing on screen.
    if (std::exchange(_isUnlocked, unlocked) == unlocked)
        return;
    _UpdateUIForUnlocked();
    _RefreshEmptySignal();
}

void KQPfPrepTrayBase::_UpdateUIForUnlocked() {
    // A locked tray disappears only if it is set to hide; otherwise it stays in view without its
    // name.
    ShowObject(_isUnlocked || !_hideAtLock, false);
    SetActive(_textIngredientName, _isUnlocked);
}

bool KQPfPrepTrayBase::IsContainerSpaceEmpty() const { return _ingredientSpace->IsEmpty(); }
bool KQPfPrepTrayBase::IsContainerSpaceFull() const { return _ingredientSpace->IsFull(); }

int KQPfPrepTrayBase::GetTotalContainerSpaceCount() const {
    return _ingredientSpace->GetTotalSpaceCount();
}

int KQPfPrepTrayBase::GetContainingIngredientCount() const {
    return _ingredientSpace->GetCurrentOccupyCount();
}

KQType KQPfPrepTrayBase::GetCurrentIngredientType() const {
    return _ingredientSpace->CurrentIngredientType();
}

bool KQPfPrepTrayBase::CanPushItemInSpace(KQType type) const {
    return _ingredientSpace->CanPushItem(type);
}

KQPfCookableObjectBase* KQPfPrepTrayBase::PeekInventoryItemInContainerSpace() const {
    return _ingredientSpace->PeekInventoryItem();
}

bool KQPfPrepTrayBase::PushInventoryItemInContainerSpace(KQPfCookableObjectBase* ingredient,
                                                         const Placing& placing) {
    // Only the kind is compared here, not the cooking status, so the caller has to pick the tray
    // that suits both.
    if (!ingredient || ingredient->InteractableType() != _stockType)
        return false;
    // Taken before the push, which may move the ingredient; the sauce jar starts from this spot.
    const Vec3 from = ingredient->Position();
    const bool pushed =
        _ingredientSpace->TryToPushIngredient(ingredient, _spreadIngredientOnPush, placing);
    if (placing.showVisualEffect)
        _ShowVisualEffect_PourSauce(from);
    if (pushed)
        _ShowStock(placing.withEffect);
    _NotifyStockManager(placing.refreshRetainingStock);
    return pushed;
}

KQPfCookableObjectBase* KQPfPrepTrayBase::PopupInventoryItemInContainerSpace(
    Node* parent, bool withEffect, bool refreshRetainingStock) {
    KQPfCookableObjectBase* ingredient =
        _ingredientSpace->TryToPopupIngredient(parent, false, withEffect);
    // If nothing came out, the stock is unchanged, and neither the manager nor the display is
    // troubled.
    if (ingredient) {
        _NotifyStockManager(refreshRetainingStock);
        _ShowStock(withEffect);
    }
    return ingredient;
}

void KQPfPrepTrayBase::ShowVisual_PopUpIngredient(KQPfCookableObjectBase&, const KQTransformValue&,
                                                  Node&, float, float) {}

void KQPfPrepTrayBase::_ShowStock(bool withEffect) {
    _OnStockChanged(withEffect);
    _RefreshEmptySignal();
}

void KQPfPrepTrayBase::_RefreshEmptySignal() {
    if (!_emptySignal)
        return;
    // A locked tray never signals that it is empty, since the player can't fill it yet.
    if (_isUnlocked && IsContainerSpaceEmpty())
        _emptySignal->ShowSignal();
    else
        _emptySignal->HideSignal();
}

void KQPfPrepTrayBase::_NotifyStockManager(bool refreshRetainingStock) {
    // Stock that has no bearing on which menus can be bought is not reported.
    if (DoesItemChangePurchasableMenu(_stockType))
        GameManager().Stock().NotifyPurchasableItemChanged(this, refreshRetainingStock);
}

void KQPfPrepTrayBase::_ShowVisualEffect_PourSauce(Vec3 from) {
    auto* jar = Pool().PopupVisualEffectSaucePouring(_stockType, nullptr);
    if (!jar)
        return;
    // Shifts the end of the flight a little at random, so that repeated pours don't all land on
    // one spot. For a tray at x = 1 and z = 2, the jar ends 0.15 above it, with x from 0.95 to
    // 1.05 and z from 1.92 to 2.08.
    const Vec3 aboveTray{RandomGenerator::GetRange(-0.05f, 0.05f), 0.15f,
                         RandomGenerator::GetRange(-0.08f, 0.08f)};
    jar->SetPosition(from);
    jar->StartVisualEffect(from, Position() + aboveTray, kPlacingDuration);
}
