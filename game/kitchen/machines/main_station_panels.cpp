/*
 * Opens, fills and puts away the station's panels, and decides where the tutorial hand points. The
 * picker is there while no menu is chosen; a player's choice replaces it with the recipe panel and
 * the panel with the two buttons. Their clicks lead back into the assembly code, which calls
 * _RefreshPanels after each change of the candidate. The hand is worked out afresh from the
 * station's state each time, first for assembling and, once that is learnt, for the grill.
 */
#include "game/catalog/menu_type_list.h"
#include "game/catalog/pool_id_list.h"
#include "game/core/object_pool.h"
#include "game/dialogs/kitchen/cooking_panels.h"
#include "game/dialogs/kitchen/machine_panels.h"
#include "game/kitchen/machines/grill.h"
#include "game/kitchen/machines/guidance.h"
#include "game/kitchen/machines/main_station.h"
#include "game/kitchen/machines/prep_tray.h"

// What the player sees at a main station: its panels, and the hand that teaches the first hot dog.

namespace {
constexpr KQMenuType kTaughtMenu = KQMenuType::HotDog_Classic;
constexpr KQType kTaughtGrillFood = KQType::Ingredient_HotDog_Sausage;
}  // namespace

void KQPfCookingMachineMainBase::_TryToShowChooseMenuToCookUI(bool byPlayer, bool slideIn) {
    // An open picker is put away first in any case, so a call with byPlayer false serves to close
    // it.
    ReturnToPool(_uiChooseMenuToCook);
    if (!byPlayer || !ParentFoodTruckRef())
        return;
    const std::vector<KQMenuType> menus = _MenusToChoose();
    if (menus.empty())
        return;
    _uiChooseMenuToCook =
        Pool().PopupObject<KQPfUIChooseMenuToCook>(PoolId::KQPfUIChooseMenuToCook, &GetNode());
    if (!_uiChooseMenuToCook)
        return;
    _uiChooseMenuToCook->SetAllPossibleMenuTypes(menus);
    // A click that is accepted returns this very panel to the pool while its handler is still
    // running, so the handler does nothing after that call.
    _uiChooseMenuToCook->OnButtonClickMenuToCook = {
        this, [this](KQMenuType menu) { _ProcessClickFoodToChooseMenu(menu, true); }};
    _uiChooseMenuToCook->ShowDialogBox(slideIn);
}

std::vector<KQMenuType> KQPfCookingMachineMainBase::_MenusToChoose() const {
    return GetPossibleMenusInMachine(InteractableType(), Archives().Util_GetAllAcquiredMenus(
                                                             FoodTruck_GetParentFoodTruckType()));
}

// Expects the menu and its recipe to be set already, since both are passed to the panel.
void KQPfCookingMachineMainBase::_TryToShowCookingMenuRecipeUI() {
    ReturnToPool(_uiCookingMenuRecipe);
    _uiCookingMenuRecipe =
        Pool().PopupObject<KQPfUICookingMenuRecipe>(PoolId::KQPfUICookingMenuRecipe, &GetNode());
    if (!_uiCookingMenuRecipe)
        return;
    _uiCookingMenuRecipe->ShowDialogBox(true);
    _uiCookingMenuRecipe->SetAllIngredients(_cookingFoodType, _ingredientAnswer,
                                            _ShouldAnswerBeOrdered());
}

void KQPfCookingMachineMainBase::_TryToShowUIMenuInMachine() {
    ReturnToPool(_uiMenuInMachine);
    _uiMenuInMachine =
        Pool().PopupObject<KQPfUIMenuInMachine>(PoolId::KQPfUIMenuInMachine, &GetNode());
    if (!_uiMenuInMachine)
        return;
    _uiMenuInMachine->OnButtonClearSelectedMenu = {
        this, &KQPfCookingMachineMainBase::_OnButtonMachine_ClearSelectedMenu};
    _uiMenuInMachine->OnButtonRefreshMakingMenu = {
        this, &KQPfCookingMachineMainBase::_OnButtonMachine_RefreshMakingMenu};
    _uiMenuInMachine->ShowDialog(this, nullptr);
}

// Either panel may be missing, as when staff chose the menu, and is then passed over. Right after
// a choice only the clear button is enabled; the first unit enables the other.
void KQPfCookingMachineMainBase::_RefreshPanels() {
    if (_uiCookingMenuRecipe)
        _uiCookingMenuRecipe->UpdateCompleteIngredient(_cookingCompleteIngredient);
    if (_uiMenuInMachine) {
        _uiMenuInMachine->EnableButton_ClearSelectedMenu(_cookingFoodType != KQMenuType::None);
        _uiMenuInMachine->EnableButton_RefreshMakingMenu(!_cookingCompleteIngredient.empty());
    }
}

void KQPfCookingMachineMainBase::_OnButtonMachine_ClearSelectedMenu() {
    _ClearSelectedMenu();
    _OnTryToShowTutorialHand(true);
}

void KQPfCookingMachineMainBase::_OnButtonMachine_RefreshMakingMenu() {
    if (!IsOccupiedByPlayer())
        return;
    // Unlike clearing, this keeps the menu and its wrapper, and only the units go back.
    RollbackWorkingItemsInMachine(false, true);
    _OnTryToShowTutorialHand(true);
}

void KQPfCookingMachineMainBase::_OnTryToShowTutorialHand(bool byPlayer) {
    // The old hand goes first, so that none is left pointing at a step already taken or at a
    // station that staff are working.
    _TryToClearTutorialHand();
    if (!byPlayer)
        return;
    if (guidance::IsLearnt(guidance::kAssembling))
        _Tutorial_PointAtNextGrillStep();
    else if (CanCookMenu(kTaughtMenu) && HasAllIngredientForMenu(kTaughtMenu))
        _Tutorial_PointAtNextAssemblyStep();
}

void KQPfCookingMachineMainBase::_Tutorial_PointAtNextAssemblyStep() {
    if (_cookingFoodType == KQMenuType::None) {
        if (_uiChooseMenuToCook)
            _TryToShowTutorialHand(_uiChooseMenuToCook->GetTutorialHandPointFor(kTaughtMenu),
                                   false);
        return;
    }
    // Finds the first place where the candidate departs from the recipe or stops short of it. With
    // bun, sausage, sauce as the recipe and only the bun placed, that is the sausage, and the hand
    // goes to its tray. When everything matches there is no next unit and no hand.
    const auto next =
        std::ranges::mismatch(_ingredientAnswer, _cookingCompleteIngredient, IsSameUnit).in1;
    if (next != _ingredientAnswer.end())
        _TryToShowTutorialHand(PrepTray_Find(next->CookingStatus, next->IngredientType));
}

void KQPfCookingMachineMainBase::_Tutorial_PointAtNextGrillStep() {
    using namespace guidance;
    // The raw tray's hand belongs to the grilling task: once that is done, so is the lesson.
    if (!IsLearnt(kGrilling) && IsTaskBehind(KQTask::Task_GrillIngredient))
        Skip(kGrilling);
    if (!IsLearnt(kGrilling)) {
        const KQPfPrepTrayBase* raw = PrepTray_Find(KQCookingStatus::Raw, kTaughtGrillFood);
        // The hand stays on the raw tray while it has stock. If it runs empty after at least one
        // grilling, the lesson is skipped instead of waiting for a refill; before the first
        // grilling it stays open.
        if (raw && !raw->IsContainerSpaceEmpty())
            _TryToShowTutorialHand(raw);
        else if (raw && TimesDone(kGrilling) > 0)
            Skip(kGrilling);
    }
    if (!IsLearnt(kGrilling) || IsLearnt(kClearingGrill))
        return;

    const KQPfPrepTrayBase* cooked = PrepTray_Find(KQCookingStatus::Cooked, kTaughtGrillFood);
    const bool isTrayFull = cooked && !cooked->CanPushItemInSpace(kTaughtGrillFood);
    const bool isAnythingDone = _grill->GetCookingCompleteIngredientCount() > 0;
    // With no room for another cooked sausage, a tap on the grill couldn't put one away, so the
    // lesson ends. It also ends if the grill was cleared before and nothing is done now. If it was
    // never cleared, the lesson simply waits for the first finished piece.
    if (isTrayFull || (TimesDone(kClearingGrill) > 0 && !isAnythingDone))
        Skip(kClearingGrill);
    else if (isAnythingDone)
        _TryToShowTutorialHand(_grill);
}
