/*
 * Handles the taps on a side station's trays and baskets and the check that ends the frying. Each
 * basket goes from loading to Working to Complete and back, and each tap moves it or a tray one
 * step on. Starting, finishing and emptying a basket are also written to the station's archive
 * record, so that the basket and the record agree. Loading, starting, finishing and emptying end
 * in _FinishStep, while making a side books the menu itself. The making is acted out by a
 * coroutine, which the booking does not wait for.
 */
#include "game/kitchen/machines/side_station.h"

#include "game/core/audio_manager.h"
#include "game/core/object_pool.h"
#include "game/effects/cooking_effects.h"
#include "game/kitchen/food/menu_object.h"
#include "game/kitchen/machines/grill.h"
#include "game/kitchen/machines/guidance.h"
#include "game/kitchen/machines/prep_tray.h"
#include "game/kitchen/storage/storage_rack.h"
#include "game/tables/locale_handler.h"

namespace {

/// Seconds between the units that one tap moves.
constexpr float kStagger = 0.1f;
constexpr float kDropDuration = 0.25f;
/// Of the making, in which the bottle appears; it pours for the rest.
constexpr float kShowUpShare = 0.2f;

// The tap on a cooked tray and the tutorial both look the side up here, so the hand points at a
// tray only when a tap on it would make the wanted side.
KQMenuType SideMadeOf(KQType ingredient) {
    return Tables().MenuInfo.MenuFromIngredient(ingredient);
}

}  // namespace

void KQPfMachineFryerBase::_OnVerifyAwake() {
    CookingStation::_OnVerifyAwake();
    // The template's baskets must be registered, because the loops further down walk _Grills() and
    // not this list.
    for (KQPfMachineGrillBase* basket : _fryerFryers)
        _AddGrill(*basket);
}

bool KQPfMachineFryerBase::_ProcessTapPreparationTray(KQPfPrepTrayBase& tray, bool byPlayer) {
    return tray.AcceptableCookingStatus() == KQCookingStatus::Cooked
               ? _ProcessTapPreparationTrayForMakeSideMenu(tray, byPlayer)
               : _ProcessTapPreparationTrayForFrying(tray, byPlayer);
}

// False only for an empty basket. A tap on one that is still frying changes nothing, yet counts as
// handled.
bool KQPfMachineFryerBase::_ProcessTapGrill(KQPfMachineGrillBase& basket, bool byPlayer) {
    if (byPlayer)
        Hub().Audio->PlaySfxTapFryerGrill();
    if (basket.IsEmpty()) {
        if (byPlayer)
            Hub().UtilShowInformMessage(Localized(
                "MessageAddIngredientFormat", KQLocaleHandler::NameOf(basket.InteractableType())));
        return false;
    }
    // Only a Complete basket that holds cooked food is tipped out. In any other state except
    // Working the tap tries to start it, which does nothing when no ingredient is ready.
    if (basket.GetWorkingStatus() == KQGrillWorkingStatus::Complete &&
        basket.GetCookingCompleteIngredientCount() > 0)
        _TryToMoveCompletedIngredientToTray(basket, byPlayer);
    else if (basket.GetWorkingStatus() != KQGrillWorkingStatus::Working)
        _TryToStartWorking(basket, byPlayer);
    return true;
}

// Not a pure lookup: an emptied basket that still stands at Complete is set back to ready on the
// way, so that it can be loaded again.
KQPfMachineGrillBase* KQPfMachineFryerBase::_FindBasketToLoad(KQType ingredient) {
    for (KQPfMachineGrillBase* basket : _Grills()) {
        if (!basket->IsAcceptableIngredient(ingredient))
            continue;
        if (basket->IsEmpty() && basket->GetWorkingStatus() == KQGrillWorkingStatus::Complete)
            basket->TryToSetCookingStatusReady();
        // A basket never mixes types. One that is partly filled takes more of the type it already
        // holds, and another type has to find a different basket.
        if (basket->GetEmptyCount() > 0 &&
            (basket->IsEmpty() || basket->GetFirstGrillingIngredientType() == ingredient))
            return basket;
    }
    return nullptr;
}

// Fills a single basket per tap, until the tray is empty or the basket takes no more. True only if
// at least one unit moved.
bool KQPfMachineFryerBase::_ProcessTapPreparationTrayForFrying(KQPfPrepTrayBase& prepTray,
                                                               bool byPlayer) {
    KQPfMachineGrillBase* basket = _FindBasketToLoad(prepTray.StockType());
    if (!basket) {
        if (byPlayer)
            Hub().UtilShowInformMessage(
                Localized("MessageNoSpaceFormat", KQLocaleHandler::NameOf(InteractableType())));
        return false;
    }
    int moved = 0;
    while (const KQPfCookableObjectBase* top = prepTray.PeekInventoryItemInContainerSpace()) {
        // Read before the move, which takes the ingredient off the tray; the tray's visual needs
        // the place it started from.
        const KQTransformValue onTray = top->GetCurrentTransformValue();
        // The units follow one another: the first starts at 0 s, the second at 0.1 s, the third at
        // 0.2 s.
        KQPfCookableObjectBase* item =
            _MoveFromTrayToGrill(prepTray, *basket, KQCookingStatus::Raw, kStagger * float(moved));
        // Without this break a refused unit would stay on top and be peeked at forever.
        if (!item)
            break;
        prepTray.ShowVisual_PopUpIngredient(*item, onTray, GetNode(), 0, kPlacingDuration);
        ++moved;
    }
    if (moved > 0)
        _FinishStep(byPlayer);
    return moved > 0;
}

void KQPfMachineFryerBase::_TryToStartWorking(KQPfMachineGrillBase& basket, bool byPlayer) {
    // A list of its own, taken before cooking starts, so the loop below covers exactly what was
    // ready at the tap.
    const std::vector<GrillItem> batch = basket.GetCookingReadyIngredients();
    if (batch.empty())
        return;
    basket.TryToStartCooking();
    if (byPlayer)
        Hub().Audio->PlaySfxFryerCookStart();

    ArchiveFoodTruckStockMachine& record = *_MachineRecord();
    const KQType station = InteractableType();
    // One time for the basket and all its ingredients, so that the whole batch shares the same
    // start.
    const DateTime now = Time::UtcNow();
    for (const auto& [item, point] : batch) {
        item->SetCookingStartTime(now);
        record.Grill_SetIngredientCookStatus(station, basket.GrillIndex, point,
                                             KQCookingStatus::Cooking, false);
        record.Grill_SetIngredientCookingStartTime(station, basket.GrillIndex, point, now, false);
        // The task is reported once per ingredient, the guidance below once per batch: three
        // pieces give three reports and one count.
        _UserTask_TryToProcess(KQTask::Task_GrillIngredient,
                               {.interactable = item->InteractableType()});
    }
    record.Grill_SetWorkingStatus(station, basket.GrillIndex, KQGrillWorkingStatus::Working, false);
    record.Grill_SetWorkingStartTime(station, basket.GrillIndex, now, false);
    guidance::Count(guidance::kFrying);
    _FinishStep(byPlayer);
}

void KQPfMachineFryerBase::_OnCheckIngredientCooked() {
    ArchiveFoodTruckStockMachine* record = _MachineRecord();
    // Leaves before any basket is touched, so none turns Complete without the record following.
    if (!record)
        return;
    bool isAnyDone = false;
    for (KQPfMachineGrillBase* basket : _Grills()) {
        if (!basket->CheckGrillWorkingComplete())
            continue;
        isAnyDone = true;
        basket->TryToMakeCookingComplete();
        record->Grill_SetWorkingStatus(InteractableType(), basket->GrillIndex,
                                       KQGrillWorkingStatus::Complete, false);
        for (int point : basket->GetAllIngredientsInGrill().Keys())
            record->Grill_SetIngredientCookStatus(InteractableType(), basket->GrillIndex, point,
                                                  KQCookingStatus::Cooked, false);
    }
    // One closing step serves all the baskets that finished in this check. No tap led here, so the
    // station's occupant decides whether it counts as the player's.
    if (isAnyDone)
        _FinishStep(IsOccupiedByPlayer());
}

// Whatever finds no tray stays behind and the basket remains Complete, so a later tap carries on.
// With six pieces and room for four, four leave and two wait.
void KQPfMachineFryerBase::_TryToMoveCompletedIngredientToTray(KQPfMachineGrillBase& basket,
                                                               bool byPlayer) {
    int moved = 0;
    for (const GrillItem& item : basket.GetCookingCompleteIngredients(false, false)) {
        // Looked up again for each piece, since the one before may have filled the tray.
        KQPfPrepTrayBase* tray = PrepTray_GetAvailableTrayToPush(
            KQCookingStatus::Cooked, item.ingredient->InteractableType());
        if (!tray)
            break;
        moved += _MoveFromGrillToTray(basket, item, *tray, kStagger * float(moved)) ? 1 : 0;
    }
    // Nothing could move, so the player is asked about removing the food; without a player the
    // basket just waits.
    if (moved == 0) {
        if (byPlayer)
            _TryToShowQueryRemoveIngredients(basket, "MessageEmptyFryer");
        return;
    }
    // Only a basket that is quite empty becomes ready again, both in the scene and in the record.
    if (basket.IsEmpty()) {
        basket.TryToSetCookingStatusReady();
        _MachineRecord()->Grill_SetWorkingStatus(InteractableType(), basket.GrillIndex,
                                                 KQGrillWorkingStatus::None, false);
    }
    _FinishStep(byPlayer);
}

bool KQPfMachineFryerBase::_ProcessTapPreparationTrayForMakeSideMenu(KQPfPrepTrayBase& prepTray,
                                                                     bool byPlayer) {
    const KQMenuType menu = SideMadeOf(prepTray.StockType());
    // Both checks come before the debit below, so a refused tap costs no ingredient.
    if (menu == kNoMenu || !_CheckSpaceForMenu(menu, byPlayer))
        return false;
    KQPfCookableObjectBase* ingredient = _TakeAndDebit(prepTray);
    if (!ingredient)
        return false;

    KQPfStorageBase& storage = _FindStorageFor(menu);
    _ShowSideMenu(*ingredient, menu, storage);
    _BookCompletedMenu(*FoodTruck_GetFoodTruckArchiveData(), storage, menu);
    _UserTask_TryToProcess(KQTask::Task_CookMenu, {.recipe = menu});
    const KQStaticTaskInfoData* task = guidance::CurrentTask(KQTask::Task_CookMenu);
    // The task report above goes out for any side, but the guidance counts only the one that the
    // current task asks for.
    if (task && task->TargetRecipeType == menu)
        guidance::Count(guidance::kMakingSide);
    _OnTryToShowTutorialHand(byPlayer);
    _TryToShowUIFillTrayByRV(byPlayer);
    return true;
}

void KQPfMachineFryerBase::_ShowSideMenu(KQPfCookableObjectBase& ingredient, KQMenuType menu,
                                         KQPfStorageBase& storage) {
    auto* sideMenu = Pool().PopupMenu<KQPfMenuObjectBase>(menu, true, &GetNode());
    // The caller books the side even so; only its visual is lost, and the ingredient must still be
    // disposed of.
    if (!sideMenu)
        return ingredient.DestroySelf(0, 0);
    const Node* spawnPoint = _completedMenuSpawnPointInfo.ValueOr(menu);
    const Node& place = spawnPoint ? *spawnPoint : ingredient.GetNode();
    sideMenu->GetNode().SetPositionAndRotation(place.Position(), place.Rotation());
    sideMenu->ResetLocalScale();
    StartRoutine(
        _CoroutineShowVisualForMakingMenu(sideMenu, ingredient, _durationShowVisualForMakingMenu));
    // The side goes to the rack's keeping at once; the duration lets the making play before it
    // leaves.
    storage.TryToPushMenuItem(kAnyPlace, sideMenu, true, _durationShowVisualForMakingMenu);
}

// Makes no show of its own. An override has to give the ingredient back too, or end in this
// version.
Routine KQPfMachineFryerBase::_CoroutineShowVisualForMakingMenu(
    Lease<KQPfMenuObjectBase>, Lease<KQPfCookableObjectBase> ingredient, float) {
    ReturnToPool(ingredient);
    co_return;
}

// Sets the lid moving and passes on the base's routine, which returns the ingredient.
Routine KQPfMachineBurgerFryer::_CoroutineShowVisualForMakingMenu(
    Lease<KQPfMenuObjectBase> sideMenu, Lease<KQPfCookableObjectBase> ingredient, float duration) {
    sideMenu->OpenLid(0);
    sideMenu->CloseLid(duration);
    return KQPfMachineFryerBase::_CoroutineShowVisualForMakingMenu(sideMenu, ingredient, duration);
}

// The side is on the rack from the start, so it may be served and gone after any pause.
Routine PouringSideStation::_CoroutineShowVisualForMakingMenu(
    Lease<KQPfMenuObjectBase> sideMenu, Lease<KQPfCookableObjectBase> ingredient, float duration) {
    // With the default 0.75 s and a carton, the food drops for 0.25 s, the bottle appears for 0.15
    // s and then pours for 0.6 s. Without a bottle nothing pauses, and the side goes straight to
    // its complete look.
    const auto bottle = _visualMakingSide.ValueOr(sideMenu->MenuType());
    const float showUp = duration * kShowUpShare;
    if (bottle && duration > 0) {
        sideMenu->MenuVisial_SetComplete(false);
        if (Node* carton = sideMenu->MenuVisual_GetMenuObjectPoint()) {
            ingredient->AttachTo(*carton);
            ingredient->DO_LocalReset(0, kDropDuration, true, true,
                                      Hop(KQAnimationCurveType::PlacePatternCommon));
            co_await Seconds(kDropDuration);
        }
        // Tested again after the pause, as the side may have gone meanwhile.
        if (sideMenu)
            bottle->StartVisualEffect(&sideMenu->GetNode(), _offsetPosOfVisualFromTarget,
                                      _offsetAngleOfVisualFromTarget, showUp, duration - showUp, 0);
        co_await Seconds(showUp);
    }
    if (sideMenu)
        sideMenu->MenuVisial_SetComplete(true, duration - showUp);
    // Reached even when the side has gone, so the ingredient is returned on every path.
    ReturnToPool(ingredient);
}

void KQPfMachineFryerBase::_OnTryToShowTutorialHand(bool byPlayer) {
    using namespace guidance;
    // The old hand goes first, so a step that is not the player's leaves none showing.
    _TryToClearTutorialHand();
    if (!byPlayer)
        return;
    if (const auto* task = CurrentTask(KQTask::Task_GrillIngredient); task && !IsLearnt(kFrying))
        _TryToShowTutorialHand(_Tutorial_NextPartForFrying(task->TargetInteractableType));
    if (const auto* task = CurrentTask(KQTask::Task_CookMenu); task && !IsLearnt(kMakingSide))
        _TryToShowTutorialHand(_Tutorial_NextPartForMenu(task->TargetRecipeType));
}

// The raw tray comes first while it has stock; once it is emptied, the hand moves on to a basket
// that is ready to start.
const KQPfInteractableObjectBase* KQPfMachineFryerBase::_Tutorial_NextPartForFrying(
    KQType ingredient) const {
    const KQPfPrepTrayBase* tray = PrepTray_Find(KQCookingStatus::Raw, ingredient);
    if (tray && !tray->IsContainerSpaceEmpty())
        return tray;
    return Grill_GetGrillWithReadyToWork();
}

// Prefers a stocked cooked tray, which is one tap from the side, to a finished basket, which is
// two. Null if the menu cannot be cooked or neither is found.
const KQPfInteractableObjectBase* KQPfMachineFryerBase::_Tutorial_NextPartForMenu(
    KQMenuType menu) const {
    if (!CanCookMenu(menu))
        return nullptr;
    for (const KQPfPrepTrayBase* tray : PrepTray_FindAllForCookingStatus(KQCookingStatus::Cooked))
        if (!tray->IsContainerSpaceEmpty() && SideMadeOf(tray->StockType()) == menu)
            return tray;
    for (const KQPfMachineGrillBase* basket : Grill_GetAllGrillWithCompletedIngredients(false))
        if (SideMadeOf(basket->GetFirstGrillingIngredientType()) == menu)
            return basket;
    return nullptr;
}
