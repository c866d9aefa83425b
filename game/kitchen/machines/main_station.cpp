/*
 * Admits a worker to the station and lets them go again, sorts the taps on trays, and moves food
 * to and from the grill. A tapped tray sends its stock either to the grill or into the wrapper on
 * the desk, depending on what the tray says it feeds. When food on the grill is done, that is
 * written to the truck's record, and a later tap on the grill carries one piece to a tray for
 * cooked stock. When a worker leaves, the units on the desk are rolled back before the machine is
 * reset.
 */
#include "game/kitchen/machines/main_station.h"

#include "game/core/audio_manager.h"
#include "game/kitchen/machines/grill.h"
#include "game/kitchen/machines/guidance.h"
#include "game/kitchen/machines/prep_tray.h"
#include "game/kitchen/machines/working_desk.h"
#include "game/tables/locale_handler.h"

// Coming and going at a main station, and its grill.

void KQPfCookingMachineMainBase::_OnVerifyAwake() {
    CookingStation::_OnVerifyAwake();
    if (Wired(_workingDesk) && Wired(_grill))
        _AddGrill(*_grill);
}

void KQPfCookingMachineMainBase::_OnOccupyingByPlayer(KQPfCharacterPlayer& player) {
    _TryToShowChooseMenuToCookUI(true, true);
    CookingStation::_OnOccupyingByPlayer(player);
}

void KQPfCookingMachineMainBase::_OnUnoccupyingByPlayer(KQPfCharacterPlayer& player) {
    CookingStation::_OnUnoccupyingByPlayer(player);
    // The units have to go back to the trays first: ResetMachine cleans up the desk and empties
    // the candidate, after which there would be nothing left to roll back.
    RollbackWorkingItemsInMachine(false, true);
    ResetMachine(true, true);
}

void KQPfCookingMachineMainBase::_OnUnoccupyingByStaff(KQPfNPCStaffBase&) {
    RollbackWorkingItemsInMachine(false, true);
    ResetMachine(false, true);
}

bool KQPfCookingMachineMainBase::_ProcessTapPreparationTray(KQPfPrepTrayBase& tray, bool byPlayer) {
    return tray.FeedsGrill() ? _ProcessTapPreparationTrayForGrilling(tray, byPlayer)
                             : _ProcessTapPreparationTrayForMakeFood(tray, byPlayer);
}

bool KQPfCookingMachineMainBase::_ProcessTapPreparationTrayForGrilling(KQPfPrepTrayBase& prepTray,
                                                                       bool byPlayer) {
    if (_grill->IsFull()) {
        if (byPlayer)
            Hub().UtilShowInformMessage(Localized(
                "MessageNoSpaceFormat", KQLocaleHandler::NameOf(_grill->InteractableType())));
        return false;
    }
    if (!_MoveFromTrayToGrill(prepTray, *_grill, KQCookingStatus::Cooking, 0))
        return false;
    _UserTask_TryToProcess(KQTask::Task_GrillIngredient, {.interactable = prepTray.StockType()});
    if (byPlayer)
        Hub().Audio->PlaySfxGrillCookStart();
    guidance::Count(guidance::kGrilling);
    _FinishStep(byPlayer);
    return true;
}

void KQPfCookingMachineMainBase::_OnCheckIngredientCooked() {
    ArchiveFoodTruckStockMachine* record = _MachineRecord();
    if (!record)
        return;
    const std::vector<int> cooked = _grill->CheckIngredientCooked();
    if (cooked.empty())
        return;
    // The points are marked one by one, and the record is saved once, after the grill has turned
    // the food.
    for (int point : cooked)
        record->Grill_SetIngredientCookStatus(InteractableType(), _grill->GrillIndex, point,
                                              KQCookingStatus::Cooked, false);
    _grill->TryToFlipIngredients(cooked);
    _OnTryToShowTutorialHand(IsOccupiedByPlayer());
    record->Save();
}

bool KQPfCookingMachineMainBase::_ProcessTapGrill(KQPfMachineGrillBase& grill, bool byPlayer) {
    if (byPlayer)
        Hub().Audio->PlaySfxTapGrill();
    const std::vector<GrillItem> cooked = grill.GetCookingCompleteIngredients(true, true);
    if (cooked.empty())
        return false;
    guidance::Count(guidance::kClearingGrill);

    // One tap moves at most one piece. With two finished pieces of different kinds and room only
    // for the second, the first is passed over and the second goes.
    for (const GrillItem& item : cooked) {
        KQPfPrepTrayBase* tray = PrepTray_GetAvailableTrayToPushFromArchive(
            KQCookingStatus::Cooked, item.ingredient->InteractableType());
        if (tray && _MoveFromGrillToTray(grill, item, *tray, 0)) {
            _FinishStep(byPlayer);
            return true;
        }
    }
    // Reached only when something is done but no tray took it. A player at a full grill is asked
    // about emptying it, while one with free places is just told that the trays lack space.
    if (byPlayer && grill.IsFull())
        _TryToShowQueryRemoveIngredients(grill, "MessageEmptyGrill");
    else if (byPlayer)
        Hub().UtilShowInformMessage(Localized("MessageNoPrepTraySpace"));
    return false;
}
