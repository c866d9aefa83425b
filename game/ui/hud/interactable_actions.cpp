/*
 * Turns a list of possible actions into buttons, and reports a pressed button's action through
 * OnInvokeInteractionType. SetInteractableButtons picks one of two menus: the normal one, whose
 * buttons are assigned anew from the list, or the furniture one, whose actions OnCreate has fixed.
 * A tutorial hand can point at one of the buttons, and each new list removes it, since its button
 * may no longer show or may mean something else.
 */
#include "game/ui/hud/interactable_actions.h"

#include "game/ui/kit/buttons/continuous_button.h"
#include "game/ui/tutorial/hand_click.h"

namespace {

// The result points into `actions`, so it must not outlive that list. Null if no action is of that
// kind; of several, the first in the list wins.
const InteractionAction* FirstOfKind(const InteractionActions& actions,
                                     KQInteractionButtonKind kind) {
    const auto found = std::ranges::find(actions, kind, [](const InteractionAction& action) {
        return InteractionButtonKindOf(action.type);
    });
    return found == actions.end() ? nullptr : &*found;
}

bool PlacesFurniture(const InteractionAction& action) {
    return action.type == KQInteractionType::PlaceFurniture_Place;
}

}  // namespace

void KQPfUIInteractableActions::OnCreate() {
    if (!Wired(_pivot) || !Wired(_parentTutorialHand) || !Wired(_rootNormalMenu) ||
        !Wired(_rootInstallFurnitureMenu) || !Wired(_btnPick) || !Wired(_btnOpenClose) ||
        !Wired(_btnDrop) || !Wired(_btnFurnitureRotateClockwise) ||
        !Wired(_btnFurnitureRotateCounterClockwise) || !Wired(_btnFurnitureInstall) ||
        !Wired(_btnFurnitureCancel))
        return;
    // These four actions do not depend on what is aimed at, so they are assigned once. Cancel
    // reports BoxClose, the same type that the open/close button can carry.
    _Assign(*_btnFurnitureRotateClockwise, {KQInteractionType::PlaceFurniture_RotateNormal});
    _Assign(*_btnFurnitureRotateCounterClockwise,
            {KQInteractionType::PlaceFurniture_RotateInverse});
    _Assign(*_btnFurnitureInstall, {KQInteractionType::PlaceFurniture_Place});
    _Assign(*_btnFurnitureCancel, {KQInteractionType::BoxClose});
    // Starts with an empty list: the normal menu shows, with the pick button disabled and the
    // other two hidden.
    SetInteractableButtons({}, true);
}

void KQPfUIInteractableActions::SetInteractableButtons(const InteractionActions& actions,
                                                       bool showCancelButtonOnPlaceFurniture) {
    TryToClearTutorialForActionMenu();
    const bool placesFurniture = std::ranges::any_of(actions, PlacesFurniture);
    _rootNormalMenu->SetActive(!placesFurniture);
    _rootInstallFurnitureMenu->SetActive(placesFurniture);
    // The normal buttons keep their former actions here, but their root is hidden. They are
    // assigned again with the next list that places no furniture.
    if (placesFurniture)
        return _btnFurnitureCancel->ShowObject(showCancelButtonOnPlaceFurniture, false);

    const auto* pick = FirstOfKind(actions, KQInteractionButtonKind::HandPick);
    // Unlike the other two, the pick button stays in place without an action and is merely
    // disabled.
    _btnPick->SetEnabled(pick != nullptr);
    if (pick)
        _Assign(*_btnPick, *pick);

    const auto* box = FirstOfKind(actions, KQInteractionButtonKind::OpenClose);
    _btnOpenClose->ShowObject(box != nullptr, false);
    if (box) {
        _Assign(*_btnOpenClose, *box);
        _btnOpenClose->SetIcon(box->type == KQInteractionType::BoxOpen ? _iconBoxOpen
                                                                       : _iconBoxClose);
    }

    const auto* drop = FirstOfKind(actions, KQInteractionButtonKind::Drop);
    _btnDrop->ShowObject(drop != nullptr, false);
    if (drop)
        _Assign(*_btnDrop, *drop);
}

// The callback holds a copy of the action, because the caller's list may be gone by the time of
// the tap. OnInvokeInteractionType is read at the tap, so its owner can set it after the buttons
// are assigned.
void KQPfUIInteractableActions::_Assign(KQPfUISimpleContinuousButton& button,
                                        const InteractionAction& action) {
    button.CustomDataInt = static_cast<int32_t>(action.type);
    button.OnButtonClicked = {
        this, [this, action](auto&) { OnInvokeInteractionType(action.type, action.param); }};
}

void KQPfUIInteractableActions::ResetAllContinuousButtonWorking() {
    _btnPick->ResetContinuousButtonWorking();
}

bool KQPfUIInteractableActions::ShowTutorialForActionMenu(KQInteractionType actionMenu) {
    // The old hand goes first, so a call that returns false leaves no hand behind.
    TryToClearTutorialForActionMenu();
    const KQPfUISimpleContinuousButton* button = _ButtonOf(actionMenu);
    if (!button || !button->IsVisible() || !button->GetEnabled())
        return false;
    PointHandAt(_hand, button->GetCenterPoint(), _parentTutorialHand);
    // The action is recorded only if a hand was obtained, which keeps
    // GetCurrentActionMenuForTutorialHand at None without one.
    if (_hand)
        _currentHandActionMenu = actionMenu;
    return _hand;
}

KQPfUISimpleContinuousButton* KQPfUIInteractableActions::_ButtonOf(KQInteractionType action) const {
    // While the furniture menu shows, the install button is the one that the hand can point at.
    // Rotating and cancelling give null.
    if (_rootInstallFurnitureMenu->IsActiveSelf())
        return PlacesFurniture({action}) ? _btnFurnitureInstall.Get() : nullptr;
    switch (InteractionButtonKindOf(action)) {
    case KQInteractionButtonKind::HandPick: return _btnPick;
    case KQInteractionButtonKind::OpenClose: return _btnOpenClose;
    case KQInteractionButtonKind::Drop: return _btnDrop;
    default: return nullptr;
    }
}

void KQPfUIInteractableActions::TryToClearTutorialForActionMenu() {
    ReturnToPool(_hand);
    _currentHandActionMenu = KQInteractionType::None;
}

void KQPfUIInteractableActions::ShowTutorialHandClick(bool show) {
    if (_hand)
        _hand->ShowObject(show, false);
}
