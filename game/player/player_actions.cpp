/*
 * Works out which buttons the player is offered and carries out the one that is pressed.
 * _RefreshInteractableActions collects the offers from what the player is doing, aims at, holds or
 * is placing, and hands them to the HUD. A press arrives at _OnInvokeInteractionType, goes through
 * the switch in _HandleAction to its handler, and on success the offers are worked out anew, since
 * the handler may have changed the state they rest on. That state is the set of current pointers
 * (counter, machine, table, target, held object, furniture), which the methods here read but do
 * not set.
 */
#include "game/archive/archive_manager.h"
#include "game/kitchen/front/counter_base.h"
#include "game/kitchen/front/menu_serve_table.h"
#include "game/kitchen/machines/machine.h"
#include "game/player/character_player.h"
#include "game/store/city/install_areas.h"
#include "game/tables/locale_handler.h"
#include "game/ui/hud/interactable_actions.h"
#include "game/ui/tutorial/hand_fit.h"

using enum KQInteractionType;

namespace {

// The second member stays empty, so a press of these buttons names no object. That suits handlers
// that take no argument and look at the current target or the held object themselves.
InteractionActions WithoutObjects(const InteractionOffers& offers) {
    InteractionActions actions;
    for (KQInteractionType offer : offers)
        actions.push_back({offer, {}});
    return actions;
}

}  // namespace

// Standing at a place is enough here, whether or not anything is going on there.
bool KQPfCharacterPlayer::IsOccupyingSomething() const {
    return _currentCounter || _currentMenuServeTable || _currentMachine;
}

// Narrower than IsOccupyingSomething: a player at a counter where nobody is paying occupies
// something but is not in the middle of it. A machine counts in both.
bool KQPfCharacterPlayer::IsInTheMiddleOfSomething() const {
    using enum KQPlayerCheckoutStatus;
    // The keypad or the drawer is open, or a customer holds out the card or the cash and the next
    // tap is meant for it. While the customer's hand is still on its way up nothing waits for one.
    const bool offered = _playerCheckoutStatus == Checkout_WaitPayFromCustomer && _currentCounter &&
                         _currentCounter->PendingCustomer() && !_paymentToOffer;
    const bool paying = _playerCheckoutStatus == Checkout_WaitPaymentComplete || offered;
    // The board of orders is open: the tap that closes it must close it.
    return paying || _currentMachine || _uiMenuServeTableApp || _dlgQueryRecipePrice ||
           IsCoveredFromAbove(nullptr);
}

InteractionActions KQPfCharacterPlayer::_GetCurrentAvailableInteractionActions() const {
    // There the board of orders takes the buttons' place.
    if (_currentMenuServeTable && _currentMenuServeTable->IsOccupiedByPlayer() &&
        !TrayToMove_IsHolding())
        return {};

    // The first group that offers anything wins and the later ones are not asked, so the order is
    // the priority. At a counter that the player occupies, for example, Counter_StopCheckout hides
    // whatever the aimed object would offer.
    InteractionActions actions = _ActionsOfPresentWork();
    if (actions.empty())
        actions = _ActionsToOccupyTarget();
    if (actions.empty())
        actions = _ActionsForIngredients();
    if (actions.empty())
        actions = _ActionsOfObjects();
    return actions;
}

// The tap's list leaves out present work and ingredients. It is empty as soon as a counter, a
// table or furniture placing is current, so that a tap does not start something else meanwhile.
InteractionActions KQPfCharacterPlayer::_GetCurrentAvailableInteractionActionsForTap() const {
    if (_currentCounter || _currentMenuServeTable || _currentFurnitureInstallableArea ||
        _currentInstallableFurniture)
        return {};
    const InteractionActions actions = _ActionsToOccupyTarget();
    return actions.empty() ? _ActionsOfObjects() : actions;
}

// A counter goes before a machine, but the placing buttons are added to either. An open box in the
// hands and a piece that may be turned give three: place, rotate and close.
InteractionActions KQPfCharacterPlayer::_ActionsOfPresentWork() const {
    InteractionActions actions;
    if (_currentCounter && _currentCounter->IsOccupiedByPlayer())
        actions.push_back({Counter_StopCheckout, _currentCounter.Get()});
    else if (_currentMachine)
        actions.push_back({Machine_Unoccupy, _currentMachine.Get()});

    if (_currentInstallableFurniture && !TrayToMove_IsHolding()) {
        actions.push_back({PlaceFurniture_Place, {}});
        // An area that prescribes a rotation leaves the player nothing to turn. Outside an area
        // the piece turns freely.
        if (!_currentFurnitureInstallableArea ||
            _currentFurnitureInstallableArea->FixRotationTypeTo() == KQRotationType::None)
            actions.push_back({PlaceFurniture_RotateNormal, {}});
        if (GetHoldingContainerBox())
            actions.push_back({BoxClose, {}});
    }
    return actions;
}

// Needs free hands: with an object held or a tray carried the list is empty, and the later groups
// get their turn.
InteractionActions KQPfCharacterPlayer::_ActionsToOccupyTarget() const {
    KQPfInteractableObjectBase* target = _currentTargetInteractable;
    if (!target || _currentHoldingInteractable || TrayToMove_IsHolding())
        return {};

    // Through a window the customers' side sees what it cannot work at.
    const auto* facility = As<KQPfStaffOccupyFacilityBase>(target);
    // A target that is no staff facility has no working side and passes this test.
    if (facility && !facility->IsOnWorkingSide(Position()))
        return {};

    const KQType type = target->InteractableType();
    // One counter gives one of two buttons: checkout if the archive has it as opened for the truck
    // it belongs to, otherwise unlocking.
    if (IsTypeCounter(type) && As<KQPfCounterBase>(target)) {
        const bool isOpened =
            Archives().FoodTruck_IsCounterOpened(target->FoodTruck_GetParentFoodTruckType(), type);
        return {{isOpened ? Counter_StartCheckout : Unlock_Target, target}};
    }
    if (IsMachineStaffCanWork(type))
        return {{Machine_Occupy, target}};
    if (IsInteractableTypeMenuServeTable(type))
        return {{MenuServeTable_Occupy, target}};
    return {};
}

// Without a target the type is None, which is expected to match none of the kinds below.
InteractionActions KQPfCharacterPlayer::_ActionsForIngredients() const {
    KQPfInteractableObjectBase* target = _currentTargetInteractable;
    const KQType type = target ? target->InteractableType() : KQType::None;
    // An empty crate offers nothing: its button would do nothing.
    if (IsInteractableTypeIngredientStorageStorage(type))
        return _CanTakeFrom(*target) ? InteractionActions{{IngredientStorage_PickUp, target}}
                                     : InteractionActions{};
    // Only what is carried can be put back: offered empty-handed, the button would do nothing.
    if (IsInteractableTypeIngredientStorage(type) && _IsCarryingIngredients())
        return {{IngredientStorage_Place, target}};
    // The same machine offers Machine_Occupy to free hands. While the tray is carried
    // _ActionsToOccupyTarget returns nothing, which is what lets this offer be reached.
    if (IsMachineStaffCanWork(type) && _IsCarryingIngredients())
        return {{CookingMachine_PrepTray_Place, target}};
    return {};
}

InteractionActions KQPfCharacterPlayer::_ActionsOfObjects() const {
    KQPfInteractableObjectBase* target = _currentTargetInteractable;
    KQPfInteractableObjectBase* held = _currentHoldingInteractable;

    // The held object is asked first, with the target as its context; the target is asked only if
    // that gave nothing. A menu tag is the exception: its price can be set even with a box in the
    // hands. With a tray carried, the target alone decides.
    InteractionOffers offers;
    if (!TrayToMove_IsHolding()) {
        if (target && IsInteractableKindMenuTag(target->InteractableType()))
            offers = {MenuTag_SetPrice};
        else if (held)
            offers = held->GetInteractableActionsForHolding(target);
    }
    if (offers.empty() && target)
        offers = target->GetInteractableActionsForTarget(held);
    return WithoutObjects(offers);
}

void KQPfCharacterPlayer::_OnInvokeInteractionType(KQInteractionType action, Value param) {
    // A rebuild would cut short the repeats of a button that is being held for these.
    const bool keepsButtons = action == BoxPlaceItem || action == CookingMachine_PrepTray_Place;
    // The action runs whichever button it was; only the rebuild is conditional. A handler that
    // returns false leaves the buttons as they were.
    if (_HandleAction(action, param) && !keepsButtons)
        _RefreshInteractableActions();
}

bool KQPfCharacterPlayer::_HandleAction(KQInteractionType action, const Value& param) {
    // The parameter may hold no object or one of another class, so each case that needs an object
    // tests its pointer before dereferencing it. Buttons built by WithoutObjects rely on the cases
    // that take none.
    const auto* object = param.AsObject<KQPfInteractableObjectBase>();
    const KQType type = object ? object->InteractableType() : KQType::None;
    auto* counter = param.AsObject<KQPfCounterBase>();
    auto* machine = param.AsObject<KQPfMachineBase>();
    auto* table = param.AsObject<KQPfMenuServeTable>();

    switch (action) {
    case Counter_StartCheckout:
        // A kiosk is refused even though it may come as a counter: no checkout by the player is
        // started at it.
        return counter && !IsInteractableTypeKiosk(type) &&
               _HandleInteractableActionStartCashierDeskCheckout(*counter);
    case Counter_StopCheckout:
        return counter && _HandleInteractableActionStopCashierDeskCheckout(*counter);
    case Machine_Occupy: return machine && _HandleInteractableActionOccupyMachine(*machine);
    case Machine_Unoccupy: return machine && _HandleInteractableActionUnccupyMachine(*machine);
    case MenuServeTable_Occupy: return table && _HandleInteratableActionStartMenuServeTable(*table);
    case MenuServeTable_Unoccupy:
        return table && _HandleInteratableActionStopMenuServeTable(*table);
    // Changes nothing by itself; true for a counter only makes the caller rebuild the buttons.
    case Unlock_Target: return IsTypeCounter(type);
    case CommonPickUp: return _HandleInteractableActionPickUp();
    case CommonDrop: return _HandleInteractableActionDrop();
    case BoxOpen: return _HandleInteractableActionBoxOpen();
    case BoxClose: return _HandleInteractableActionBoxClose();
    case BoxPlaceItem: return _HandleInteractableActionBoxPlaceItem();
    case BoxThrowAway: return _HandleInteractableActionBoxThrowAway();
    case BoxPlaceAtShelf: return _HandleInteractableActionBoxPlaceAtShelf();
    case IngredientStorage_PickUp: return _HandleInteractableActionIngredientStoragePickUp();
    case IngredientStorage_Place: return _HandleInteractableActionIngredientStoragePlace();
    case CookingMachine_PrepTray_Place: return _HandleInteractableActionPrepTrayPlace();
    case MenuTag_SetPrice: return _HandleInteractableActionMenuSetPrice();
    case PlaceFurniture_Place: return _HandleInteractableActionPlaceFurniture();
    case PlaceFurniture_RotateNormal: return _HandleInteractableActionRotateFurniture(false);
    case PlaceFurniture_RotateInverse: return _HandleInteractableActionRotateFurniture(true);
    case PlaceFurniture_Repack: return _HandleInteractableActionRepackFurniture();
    case Trash_CleanUpTable: return _HandleInteractableActionTrashCleanUpTable();
    case TipBox_Collect: return _HandleInteractableActionCollectTips();
    case ADContainerBox_Collect: return _HandleInteractableActionCollectGift();
    // An action without a case counts as not handled, so the buttons are not rebuilt for it.
    default: return false;
    }
}

void KQPfCharacterPlayer::_RefreshInteractableActions() {
    InteractionActions actions;
    if (_currentTargetInteractable || _currentHoldingInteractable || _currentInstallableFurniture)
        actions = _GetCurrentAvailableInteractionActions();

    // An empty list is passed on too, so that the HUD learns when nothing is offered any more. The
    // flag is true with no actions or with an object in the hands.
    _uiInteractableAction->SetInteractableButtons(actions,
                                                  actions.empty() || _currentHoldingInteractable);
    _TryToShowTutorialHandActionMenuForTask(actions);
}

// Two counters give "A, B" with their localized names; an empty list gives an empty string.
std::string KQPfCharacterPlayer::Util_CountersToString(const std::vector<KQType>& counters) {
    std::string names;
    for (KQType counter : counters)
        names += (names.empty() ? "" : ", ") + KQLocaleHandler::NameOfCounter(counter);
    return names;
}
