/*
 * Carries out the taps on a station. _OnObjectTapped checks a tap and hands it to the hook for
 * trays, grills or wrappers, while the helpers below do the moving. A move changes both the
 * visible objects and the machine record, and the record is asked first, so that a unit it refuses
 * stays where it is. The moves leave the record unsaved until _FinishStep or _BookCompletedMenu
 * saves it. The question about discarding ingredients is held in one lease, which ends with the
 * answer, the player's leaving or Cleanup.
 */
#include "game/kitchen/machines/cooking_station.h"

#include "game/archive/archive_manager.h"
#include "game/catalog/pool_id_list.h"
#include "game/core/audio_manager.h"
#include "game/core/events.h"
#include "game/core/object_pool.h"
#include "game/kitchen/food/food_wrapper.h"
#include "game/kitchen/machines/grill.h"
#include "game/kitchen/machines/prep_tray.h"
#include "game/kitchen/storage/storage_rack.h"
#include "game/store/game_manager.h"
#include "game/tables/locale_handler.h"
#include "game/ui/kit/popups/ask_yes_no.h"

void CookingStation::_MyAwake() {
    KQPfMachineBase::_MyAwake();
    // _FindStorageFor uses this rack without a null check, so a station can't do without one.
    Wired(_defaultCompletedMenuStorageRack);
    Wired(_Grills());
}

void CookingStation::Cleanup() {
    KQPfMachineBase::Cleanup();
    ReturnToPool(_uiQueryRemoveIngredients);
}

void CookingStation::_OnUnoccupyingByPlayer(KQPfCharacterPlayer& player) {
    KQPfMachineBase::_OnUnoccupyingByPlayer(player);
    // The question goes with the player who was asked, or a late yes could still empty the grill.
    ReturnToPool(_uiQueryRemoveIngredients);
}

// Takes a tray by cooking status (param1) and stock type (param2). For a side station's fryer
// param1 is the grill index, -1 when absent. Passing byPlayer as false keeps the tray sound
// silent.
bool CookingStation::Simulate_TapObject(KQType tapObjectType, Value param1, Value param2) {
    if (IsInteractableTypePreparationTray(tapObjectType))
        return _OnObjectTapped(
            PrepTray_Find(param1.Or(KQCookingStatus::None), param2.Or(KQType::None)), false);
    KQPfMachineGrillBase* grill =
        Grill_GetGrill(IsInteractableTypeFryerInSideStation(tapObjectType) ? param1.Or(-1) : 0);
    // Any type that isn't a fryer's leads to grill 0, so this comparison refuses a tap meant for a
    // different kind of object.
    return grill && grill->InteractableType() == tapObjectType && _OnObjectTapped(grill, false);
}

bool CookingStation::_OnObjectTapped(KQPfInteractableObjectBase* tapObject, bool byPlayer) {
    // The move helpers rely on these checks: they dereference the record without asking again.
    if (!IsOccupied() || !_MachineRecord() || !tapObject ||
        !tapObject->GetNode().IsInside(GetNode()))
        return false;
    if (auto* tray = As<KQPfPrepTrayBase>(tapObject)) {
        // Comes before the empty check, so a player hears the tap on an empty tray too.
        if (byPlayer)
            Hub().Audio->PlaySfxTapPrepTray();
        return !tray->IsContainerSpaceEmpty() && _ProcessTapPreparationTray(*tray, byPlayer);
    }
    if (auto* grill = As<KQPfMachineGrillBase>(tapObject))
        return _ProcessTapGrill(*grill, byPlayer);
    auto* wrapper = As<KQPfFoodWrapper>(tapObject);
    return wrapper && _ProcessTapFoodWrapper(*wrapper);
}

// Debits first and takes the item second, so a refusal by the record leaves the item in the tray.
// An empty tray is ruled out before that, or the record would lose a unit with no item to match.
KQPfCookableObjectBase* CookingStation::_TakeAndDebit(KQPfPrepTrayBase& tray) {
    if (tray.IsContainerSpaceEmpty() ||
        !_MachineRecord()->PopupIngredient(InteractableType(), tray.AcceptableCookingStatus(),
                                           tray.StockType(), false))
        return nullptr;
    return tray.PopupInventoryItemInContainerSpace(&GetNode(), false, false);
}

KQPfCookableObjectBase* CookingStation::_MoveFromTrayToGrill(KQPfPrepTrayBase& tray,
                                                             KQPfMachineGrillBase& grill,
                                                             KQCookingStatus status, float delay) {
    // The point is sought before anything is debited, so a full grill costs no unit. A fryer
    // basket with a batch under way also gives -1 and refuses here.
    const int point = grill.GetEmptyIndex();
    KQPfCookableObjectBase* item = point < 0 ? nullptr : _TakeAndDebit(tray);
    if (!item)
        return nullptr;
    Archives().ID().GetNextCookingOrder();

    KQDataTypeIngredientType unit(tray.StockType(), status);
    // Saves know the units in a basket by their points alone.
    if (IsInteractableTypeFryerInSideStation(grill.InteractableType()))
        unit.IngredientCount = 0;
    // Must precede the push: the grill files the point by the status the item has at that moment.
    item->SetCookingStatus(status);
    // Item and record take their start time from the same unit, so both count from the same
    // moment.
    item->SetCookingStartTime(unit.CookingStartTime);
    grill.TryToPushIngredientAt(point, item, true, delay);
    _MachineRecord()->Grill_PushIngredient(InteractableType(), grill.GrillIndex, point, unit,
                                           false);
    return item;
}

bool CookingStation::_MoveFromGrillToTray(KQPfMachineGrillBase& grill, const GrillItem& item,
                                          KQPfPrepTrayBase& tray, float delay) {
    ArchiveFoodTruckStockMachine& record = *_MachineRecord();
    if (!record.Grill_RemoveIngredient(InteractableType(), grill.GrillIndex, item.pointIndex,
                                       false))
        return false;
    // The credit goes by the tray's status and stock type, not by the item's own, so the caller
    // has to pick a tray that fits the item.
    record.PushIngredient(InteractableType(), tray.AcceptableCookingStatus(), tray.StockType(), 1,
                          false);
    return tray.PushInventoryItemInContainerSpace(
        grill.PopupCookingIngredient(item.pointIndex, &GetNode()),
        {.withEffect = true,
         .movePattern = Hop(KQAnimationCurveType::PlaceStockInGrill),
         .delay = delay});
}

// Called once after the moves of a step: three units moved by one tap need one save, not three.
void CookingStation::_FinishStep(bool byPlayer) {
    _MachineRecord()->Save();
    _OnTryToShowTutorialHand(byPlayer);
    _TryToShowUIFillTrayByRV(byPlayer);
}

bool CookingStation::_CheckSpaceForMenu(KQMenuType menu, bool byPlayer) const {
    if (HasSpaceToStoreCompletedMenu(menu))
        return true;
    if (byPlayer)
        _SayThereIsNoRoomFor(menu);
    return false;
}

void CookingStation::_SayThereIsNoRoomFor(KQMenuType menu) const {
    Hub().UtilShowInformMessage(
        Localized("MessageNoStorageSpaceFormat", KQLocaleHandler::NameOf(MenuKindOf(menu))),
        kNoRoomReadingTime);
}

// A result doesn't prove that there is room, because the last resort is a full storage. Where room
// matters, ask _CheckSpaceForMenu first.
KQPfStorageBase& CookingStation::_FindStorageFor(KQMenuType menu) const {
    KQPfStorageBase* storage = _defaultCompletedMenuStorageRack->FindStorageToFill();
    if (!storage)
        storage = GameManager().Stock().FindExternalStorageToFillWith(
            FoodTruck_GetParentFoodTruckType(), menu);
    return storage ? *storage : *_defaultCompletedMenuStorageRack->GetLastStorage();
}

void CookingStation::_BookCompletedMenu(ArchiveFoodTruckWrapper& truck,
                                        const KQPfStorageBase& storage, KQMenuType menu) {
    // In the station's own rack the menu belongs to the machine record, so this one saving push
    // also covers the debits still pending there.
    if (storage.StorageRackRef == _defaultCompletedMenuStorageRack) {
        truck.StockMachine().CompletedMenu_Push(InteractableType(), storage.StorageIndex, menu,
                                                true);
    } else {
        // Here the menu goes into another record, so the machine's debits need a save of their
        // own. Without it, a reload could bring back the ingredients beside the finished menu.
        truck.StockMachine().Save();
        truck.StorageRack().AddCompletedMenu(storage.StorageRackRef->InteractableType(),
                                             storage.StorageIndex, menu, true);
    }
    Events().Broadcast(events::kNewCompletedMenuAdded, menu, 1);
}

void CookingStation::_TryToShowQueryRemoveIngredients(KQPfMachineGrillBase& grill,
                                                      std::string_view messageKey) {
    // At most one question is open; a new one replaces the old, which may have been about another
    // grill.
    ReturnToPool(_uiQueryRemoveIngredients);
    auto* question = Pool().PopupObject<KQPfUIAskYesNo>(PoolId::KQPfUIAskYesNo, &GetNode());
    if (!question)
        return;
    _uiQueryRemoveIngredients = question;
    question->SetButtonTextYes(Localized("TextDiscardIngredient"));
    question->SetButtonTextNo(Localized("TextCANCEL"));
    question->SetTitle(Localized("EmptyDlgTitleDiscardIngredient"));
    question->SetMessage(Localized(messageKey));
    const auto onAnswer = [this, &grill](bool yes) {
        // Lets go of the answered question, so that a later Cleanup or a new question doesn't
        // return it to the pool.
        _uiQueryRemoveIngredients = nullptr;
        if (yes)
            _TryToEmptyGrill(grill);
    };
    question->ShowDialogBox(true, {Lease(this), onAnswer});
}

void CookingStation::_TryToEmptyGrill(KQPfMachineGrillBase& grill) {
    grill.RemoveAllIngredients();
    // The answer comes some time after the tap, so the record is looked up and checked anew. It is
    // saved at once, since no _FinishStep follows.
    if (ArchiveFoodTruckStockMachine* record = _MachineRecord())
        record->Grill_RemoveAllIngredient(InteractableType(), grill.GrillIndex, true);
}
