/*
 * Has a main menu put together from tray taps, judged and stored. Choosing a menu sets its recipe
 * and lays an open wrapper on the desk; each accepted tap then adds a unit both to the candidate
 * and to the desk, and the last one starts a countdown that _MyUpdate runs down. The verdict
 * either starts the coroutine that closes and stores the wrapper, or rolls the units back.
 * Candidate and desk are kept in step, so a unit is added to both and taken from both.
 * ResetMachine brings the station back to having no menu.
 */
#include "game/core/audio_manager.h"
#include "game/core/object_pool.h"
#include "game/dialogs/kitchen/cooking_panels.h"
#include "game/dialogs/kitchen/machine_panels.h"
#include "game/kitchen/machines/guidance.h"
#include "game/kitchen/machines/main_station.h"
#include "game/kitchen/machines/prep_tray.h"
#include "game/kitchen/machines/working_desk.h"
#include "game/kitchen/storage/storage_rack.h"
#include "game/tables/locale_handler.h"

// A main menu, from its choice to the rack.

namespace {

/// Seconds from the last tap to the verdict: the unit has landed, and can be seen.
constexpr float kCheckDelay = 0.85f;
constexpr float kRefusalDuration = 1;
/// Seconds that the closed wrapper stays on the desk.
constexpr float kPauseAfterClosing = 0.1f;
/// Two ends and something between them.
constexpr size_t kShortestUnorderedAnswer = 3;
/// The racks are full, but an order waits for a menu that the station makes.
constexpr std::string_view kNoRoomButForOrders = "MessageNoStorageSpaceButForOrdersFormat";

}  // namespace

// Takes the same path as a player's click, but with byPlayer false there is no sound, and neither
// the recipe panel nor the machine panel is opened.
bool KQPfCookingMachineMainBase::Simulate_TapMenuToChoose(KQMenuType menuType) {
    return _ProcessClickFoodToChooseMenu(menuType, false);
}

bool KQPfCookingMachineMainBase::_ProcessClickFoodToChooseMenu(KQMenuType menuType, bool byPlayer) {
    if (menuType == kNoMenu)
        return false;
    if (byPlayer)
        Hub().Audio->PlaySfxTapHotDogWrapper();
    if (_cookingFoodType != kNoMenu || !_CheckSpaceForMenu(menuType, byPlayer))
        return false;

    // Menu and recipe are set before anything is shown, because the recipe panel, the wrapper and
    // the tutorial hand all read them.
    _cookingFoodType = menuType;
    _ingredientAnswer = Tables().MenuInfo.Util_GetIngredientsFor(menuType);
    ReturnToPool(_uiChooseMenuToCook);
    if (byPlayer) {
        _TryToShowCookingMenuRecipeUI();
        _TryToShowUIMenuInMachine();
    }
    _OnTryToShowTutorialHand(byPlayer);
    _SetOutWrapper();
    _RefreshPanels();
    return true;
}

void KQPfCookingMachineMainBase::_SetOutWrapper() {
    auto* wrapper = Pool().PopupFoodWrapper<KQPfFoodWrapper>(_cookingFoodType, &GetNode());
    if (!wrapper)
        return;
    wrapper->PushFood(Pool().PopupMenu<KQPfMenuObjectBase>(_cookingFoodType, false, &GetNode()),
                      false);
    wrapper->SetMenuType(_cookingFoodType);
    wrapper->GetNode().SetPositionAndRotation(_workingDesk->Position(), _workingDesk->Rotation());
    _workingDesk->PushFoodWrapper(wrapper, true);
    wrapper->OpenLid(wrapper->DurationOpen());
    wrapper->SetInteractable(true);
}

// Undoes one step for each tap. With two units in the wrapper, the first two taps return a unit
// each, and a third finds it empty and gives up the menu, provided that the player is at the
// station.
bool KQPfCookingMachineMainBase::_ProcessTapFoodWrapper(KQPfFoodWrapper& wrapper) {
    if (wrapper.GetAllIngredientCount() == 0)
        _ClearSelectedMenu();
    else
        RollbackWorkingItemsInMachine(true, true);
    _OnTryToShowTutorialHand(IsOccupiedByPlayer());
    return true;
}

// The order matters. The units leave the wrapper while it is still on the desk; then the wrapper
// is taken off, so that the desk's cleanup in ResetMachine doesn't reach it and it can close its
// lid on its own. The reset comes last and brings the picker back, without its slide.
void KQPfCookingMachineMainBase::_ClearSelectedMenu() {
    if (!IsOccupiedByPlayer())
        return;
    RollbackWorkingItemsInMachine(false, true);
    if (KQPfFoodWrapper* wrapper = _workingDesk->PopupFoodWrapper())
        StartRoutine(_CoroutineDismissWrapper(wrapper));
    ResetMachine(true, false);
}

Routine KQPfCookingMachineMainBase::_CoroutineDismissWrapper(Lease<KQPfFoodWrapper> wrapper) {
    const float duration = wrapper->DurationClose();
    // A wrapper on its way out must not take taps any more, or it would be handled as the one on
    // the desk.
    wrapper->SetInteractable(false);
    wrapper->CloseLid(duration);
    wrapper->DO_LocalReset(0, duration, true, true, Hop(KQAnimationCurveType::PlacePatternCommon));
    if (duration > 0)
        co_await Seconds(duration);
    ReturnToPool(wrapper);
}

// Nothing is returned to the trays here, so a caller that wants the units back rolls them back
// first.
void KQPfCookingMachineMainBase::ResetMachine(bool byPlayer, bool resetByUnoccupy) {
    _workingDesk->Cleanup();
    _cookingFoodType = kNoMenu;
    _cookingCompleteIngredient.clear();
    _ingredientAnswer.clear();
    // A verdict that is still pending is dropped as well; otherwise _MyUpdate would go on to judge
    // the emptied candidate.
    _remainedTimeForCheckAnswerComplete.reset();
    ReturnToPool(_uiCookingMenuRecipe);
    ReturnToPool(_uiMenuInMachine);
    // The picker comes back only for a player who stays. In all other cases this call merely puts
    // away one that is open.
    _TryToShowChooseMenuToCookUI(byPlayer && !resetByUnoccupy, false);
}

KQMenuType KQPfCookingMachineMainBase::FinishingMenu() const {
    // A recipe of four gives None at three units and the menu at four. The test for an empty
    // recipe is needed because 0 >= 0 would otherwise count as complete.
    const bool complete =
        !_ingredientAnswer.empty() && _cookingCompleteIngredient.size() >= _ingredientAnswer.size();
    return complete ? _cookingFoodType : kNoMenu;
}

int KQPfCookingMachineMainBase::WorkingDesk_GetPendingIngredientCount(KQType ingredientType) const {
    return _workingDesk->GetPendingIngredientCount(ingredientType);
}

bool KQPfCookingMachineMainBase::_ProcessTapPreparationTrayForMakeFood(KQPfPrepTrayBase& prepTray,
                                                                       bool byPlayer) {
    if (!_workingDesk->PeekFoodWrapper()) {
        if (byPlayer)
            _SayWhatToChooseFirst();
        return false;
    }
    // While a verdict is pending, no further unit is taken from anyone. Only a player's tap is
    // checked against the recipe beforehand; a unit placed by staff is judged with the rest in
    // _CheckAnswer.
    if (_remainedTimeForCheckAnswerComplete ||
        (byPlayer && !_CheckIfUserTappedTheRightTrayToMakeFood(prepTray)))
        return false;

    KQPfCookableObjectBase& ingredient =
        *prepTray.PopupInventoryItemInContainerSpace(&GetNode(), false, false);
    // Read before the desk takes the ingredient, since the visual needs the pose from which the
    // unit sets out.
    const KQTransformValue onTray = ingredient.GetCurrentTransformValue();
    _cookingCompleteIngredient.emplace_back(ingredient.InteractableType(),
                                            ingredient.CookingStatus());
    _workingDesk->PushIngredient(&ingredient, true);
    prepTray.ShowVisual_PopUpIngredient(ingredient, onTray, _workingDesk->GetBasePoint(), 0,
                                        kPlacingDuration);
    if (_cookingCompleteIngredient.size() >= _ingredientAnswer.size())
        _remainedTimeForCheckAnswerComplete = kCheckDelay;
    _RefreshPanels();
    _OnTryToShowTutorialHand(byPlayer);
    return true;
}

// Looks for the first menu, in the picker's order, that the racks would refuse. One such menu is
// enough to make room the subject of the message, even if others could still be chosen.
void KQPfCookingMachineMainBase::_SayWhatToChooseFirst() const {
    const std::vector<KQMenuType> menus = _MenusToChoose();
    const auto lacksRoom = [this](KQMenuType menu) { return !HasSpaceToStoreCompletedMenu(menu); };
    if (const auto refused = std::ranges::find_if(menus, lacksRoom); refused != menus.end()) {
        _SayThereIsNoRoomFor(*refused);
        return;
    }
    const KQMenuKind kind = GetMenuKindCookableInMachine(InteractableType());
    Hub().UtilShowInformMessage(
        Localized("MessageTapFoodWrapperFirstFormat", KQLocaleHandler::NameOf(kind)));
}

void KQPfCookingMachineMainBase::_SayThereIsNoRoomFor(KQMenuType menu) const {
    // If not one of the station's menus has room, the general message of the base class fits. If
    // at least one does, the player hears that the racks are full except for orders.
    const auto hasRoom = [this](KQMenuType other) { return HasSpaceToStoreCompletedMenu(other); };
    if (std::ranges::none_of(_MenusToChoose(), hasRoom))
        return CookingStation::_SayThereIsNoRoomFor(menu);
    Hub().UtilShowInformMessage(
        Localized(kNoRoomButForOrders, KQLocaleHandler::NameOf(MenuKindOf(menu))),
        kNoRoomReadingTime);
}

bool KQPfCookingMachineMainBase::_CheckIfUserTappedTheRightTrayToMakeFood(
    const KQPfPrepTrayBase& prepTray) const {
    // Without a recipe there is nothing to compare with, so the tap is refused without a message.
    if (_ingredientAnswer.empty())
        return false;
    const std::string_view refusal =
        _RefusalOf(prepTray, _cookingCompleteIngredient, _ingredientAnswer);
    if (!refusal.empty())
        Hub().UtilShowInformMessageWithLocalizedKey(refusal, kRefusalDuration);
    return refusal.empty();
}

std::string_view KQPfCookingMachineMainBase::_RefusalOf(const KQPfPrepTrayBase&, const Units&,
                                                        const Units&) const {
    return {};
}

// The tests build on each other: an empty candidate is settled first, which is why back() further
// down has a unit to look at. For a recipe of four, sauce is refused with two units in place (2 +
// 1 < 4) and accepted with three (3 + 1 = 4).
std::string_view KQPfCookingMachineHotDogMain::_RefusalOf(const KQPfPrepTrayBase& tray,
                                                          const Units& candidate,
                                                          const Units& answer) const {
    constexpr KQType kBun = KQType::Ingredient_HotDog_Bun;
    const bool isBun = tray.StockType() == kBun;
    const bool isSauce = IsInteractableKindIngredientSauce(tray.StockType());
    if (candidate.empty())
        return isBun ? "" : "TextHotDogTapBunFirst";
    if (isBun && std::ranges::count(candidate, kBun, &KQDataTypeIngredientType::IngredientType) > 0)
        return "TextHotDogCantTapBunAgain";
    if (isSauce && candidate.size() + 1 < answer.size())
        return "TextSpreadSauceAtLast";
    if ((isBun || isSauce) && IsInteractableKindIngredientSauce(candidate.back().IngredientType))
        return "TextPlaceToppings";
    return {};
}

std::string_view KQPfCookingMachineTacoMain::_RefusalOf(const KQPfPrepTrayBase& tray,
                                                        const Units& candidate,
                                                        const Units&) const {
    // Kind and status must both match, so a tray of raw tortillas is refused as the first step
    // too. After the first unit every tray is accepted, and a wrong order comes out only in
    // _CheckAnswer.
    const bool isWarmTortilla = tray.StockType() == KQType::Ingredient_Taco_Tortilla &&
                                tray.AcceptableCookingStatus() == KQCookingStatus::Cooked;
    return candidate.empty() && !isWarmTortilla ? "TextTacoTapTortillaFirst" : "";
}

std::string_view KQPfCookingMachineBurgerMain::_RefusalOf(const KQPfPrepTrayBase& tray,
                                                          const Units& candidate,
                                                          const Units&) const {
    const bool isBottom = tray.StockType() == KQType::Ingredient_Burger_BunBottom;
    return candidate.empty() && !isBottom ? "TextBurgerTapBottomBunFirst" : "";
}

// Takes units back from the last to the first, or just the last one. The chosen menu and its
// wrapper stay, so the player can go on with the same recipe.
void KQPfCookingMachineMainBase::RollbackWorkingItemsInMachine(bool rollbackOnelyOne,
                                                               bool withEffect) {
    while (!_cookingCompleteIngredient.empty()) {
        _cookingCompleteIngredient.pop_back();
        _ReturnLastIngredient(withEffect, !rollbackOnelyOne);
        if (rollbackOnelyOne)
            break;
    }
    _RefreshPanels();
}

void KQPfCookingMachineMainBase::_ReturnLastIngredient(bool withEffect, bool animateSpread) {
    KQPfCookableObjectBase* ingredient = _workingDesk->PopupWorkingIngredient(&GetNode());
    if (!ingredient)
        return;
    const KQType type = ingredient->InteractableType();
    // The unit has already left the desk, so it is added to the count again. If one more of its
    // kind is still there, this was number 2, and the slice positions are looked up for that
    // number.
    const int order = _workingDesk->GetPendingIngredientCount(type) + 1;
    const Placing backToTray{
        .withEffect = withEffect,
        .showVisualEffect = withEffect && !IsInteractableKindIngredientSauce(type),
        .overrideSlicedObjectMoveFrom =
            _workingDesk->GetOverridableSliceObjectPositionsFor(type, order),
        .movePattern = Hop(KQAnimationCurveType::PlaceStockInGrill)};
    ingredient->DO_SpreadIngredient(0, animateSpread, 0);
    // If no tray takes the unit, its object is destroyed rather than left without a place.
    if (!PrepTray_PushIngredient(ingredient, backToTray))
        ingredient->DestroySelf(0, 0);
}

void KQPfCookingMachineMainBase::_MyUpdate() {
    std::optional<float>& remained = _remainedTimeForCheckAnswerComplete;
    // An empty countdown returns before it is read. Otherwise the frame's time is taken off, and
    // reaching exactly 0 counts as elapsed.
    if (!remained || (*remained -= Time::Delta()) > 0)
        return;
    // Cleared before the verdict, so that it is given once and, after a failed check, the trays
    // accept taps again.
    remained.reset();
    if (_CheckAnswer()) {
        // Menu and units are handed over as copies, because the worker may leave while the lid
        // closes, and ResetMachine then clears the members.
        StartRoutine(_CoroutineCompleteMenu(_cookingFoodType, _cookingCompleteIngredient));
    } else {
        RollbackWorkingItemsInMachine(false, true);
        _OnTryToShowTutorialHand(IsOccupiedByPlayer());
    }
}

// In an ordered recipe each unit must match at its own place. Otherwise bun, onion, sausage, sauce
// passes for bun, sausage, onion, sauce, but bun, sausage, sauce, onion fails, since its last unit
// differs. Lists of different lengths fail either way, and the permutation test comes before
// front() so that the recipe can't be empty there.
bool KQPfCookingMachineMainBase::_CheckAnswer() const {
    const Units& candidate = _cookingCompleteIngredient;
    const Units& answer = _ingredientAnswer;
    if (_ShouldAnswerBeOrdered())
        return !candidate.empty() && std::ranges::equal(candidate, answer, IsSameUnit);
    return candidate.size() >= kShortestUnorderedAnswer &&
           std::ranges::is_permutation(candidate, answer, IsSameUnit) &&
           IsSameUnit(candidate.front(), answer.front()) &&
           IsSameUnit(candidate.back(), answer.back());
}

Routine KQPfCookingMachineMainBase::_CoroutineCompleteMenu(KQMenuType menu, Units units) {
    ArchiveFoodTruckWrapper* truck = FoodTruck_GetFoodTruckArchiveData();
    if (!truck)
        co_return;
    guidance::Count(guidance::kAssembling);
    const Ref<KQPfStorageBase> storage = _FindStorageFor(menu);
    // The wrapper leaves the desk before the wait, so a reset in the meantime doesn't clean it up,
    // and the desk is free for another menu.
    const Ref<KQPfFoodWrapper> wrapper = _workingDesk->PopupFoodWrapper();
    _UserTask_TryToProcess(KQTask::Task_CookMenu, {.recipe = menu});

    wrapper->SetInteractable(false);
    wrapper->CloseLid(wrapper->DurationClose());
    if (wrapper->DurationClose() > 0)
        co_await Seconds(wrapper->DurationClose() + kPauseAfterClosing);
    wrapper->ClearFood();
    storage->TryToPushMenuItem(kAnyPlace, wrapper, true, 0);

    // Only now do the units leave the record. Until the wrapper has been handed to the rack, they
    // still count as stock.
    for (const KQDataTypeIngredientType& unit : units)
        truck->StockMachine().PopupIngredient(InteractableType(), unit.CookingStatus,
                                              unit.IngredientType, false);
    _BookCompletedMenu(*truck, *storage, menu);
    TryToShowUIFillTrayByRV();

    // A wrapper on the desk is that of a menu that was begun while the lid closed.
    if (!_workingDesk->PeekFoodWrapper())
        ResetMachine(IsOccupiedByPlayer(), false);
    _OnTryToShowTutorialHand(IsOccupiedByPlayer());
}
