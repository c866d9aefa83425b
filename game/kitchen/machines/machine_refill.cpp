/*
 * Offers the player at a station a rewarded video that fills an empty raw tray.
 * `_TryToShowUIFillTrayByRV` gathers the candidates, chooses one and puts up or re-aims a single
 * panel, held in `_uiFillTrayByRV`. Its button starts the video, and a fully watched one leads to
 * `_FillTray`, which makes the units and books them in the truck's record. The same `_FillTray`
 * also serves a station that fills several trays at once.
 */
#include "game/archive/archive_manager.h"
#include "game/catalog/pool_id_list.h"
#include "game/core/audio_manager.h"
#include "game/core/chance.h"
#include "game/core/events.h"
#include "game/core/object_pool.h"
#include "game/dialogs/kitchen/machine_panels.h"
#include "game/kitchen/machines/guidance.h"
#include "game/kitchen/machines/machine.h"
#include "game/kitchen/machines/prep_tray.h"
#include "game/store/food_truck.h"
#include "game/store/game_manager.h"
#include "game/tables/locale_handler.h"

// A machine's offer to fill an empty tray for a rewarded video.

int KQPfMachineBase::_RawCountInRecord(KQType ingredient) const {
    // Uses the record unchecked, so callers must have made sure that `_MachineRecord` is not null,
    // as the showing and the button handler do.
    return _MachineRecord()->GetIngredientCount(InteractableType(), KQCookingStatus::Raw,
                                                ingredient);
}

std::vector<KQType> KQPfMachineBase::_GetIngredientsToFillByRV() const {
    if (GameManager().DayAndNight().GetCurrentDay() <= 1 ||
        !_IsTutorialCompletedForFillTrayRVButton())
        return {};
    std::vector<KQType> ingredients;
    for (const KQPfPrepTrayBase* tray : PrepTray_FindAllForCookingStatus(KQCookingStatus::Raw)) {
        const KQType type = tray->StockType();
        // The tray must serve a possible menu, have places at all, and have no raw units in the
        // record. The record decides here, not the objects on the tray.
        if (_possibleIngredientCache.Contains(type) && tray->GetTotalContainerSpaceCount() > 0 &&
            _RawCountInRecord(type) <= 0)
            ingredients.push_back(type);
    }
    return ingredients;
}

bool KQPfMachineBase::_IsTutorialCompletedForFillTrayRVButton() const {
    using namespace guidance;
    // The lessons hold the offer back only while the guided task is to grill or to cook a menu;
    // with any other task, or none, it is free to appear.
    if (!CurrentTask(KQTask::Task_GrillIngredient) && !CurrentTask(KQTask::Task_CookMenu))
        return true;
    // Both lessons must be through: assembling done twice but grilling only three of four times
    // still gives false.
    if (IsInteractableKindHotDogMachine(InteractableType()))
        return IsLearnt(kAssembling) && IsLearnt(kGrilling);
    if (IsInteractableKindHotDogFryerMachine(InteractableType()))
        return IsLearnt(kMakingSide) && IsLearnt(kFrying);
    return true;
}

// Needs at least one candidate; the caller has already left when there are none.
KQType KQPfMachineBase::_ChooseIngredientToFillByRV(const std::vector<KQType>& candidates) const {
    if (candidates.size() == 1)
        return candidates.front();
    const KQType any = RandomGenerator::PickOne(candidates);
    const IngredientCounts wanted = Tables().MenuInfo.Util_GetIngredientCountFor(
        FoodTruck_GetFoodTruckArchiveData()->Util_GetNotEnoughMenus(InteractableType()).Keys());
    // The first candidate, in tray order, that a menu in short supply needs wins; the random pick
    // counts only when none is needed.
    for (KQType candidate : candidates)
        if (wanted.ValueOr(candidate) > 0)
            return candidate;
    return any;
}

void KQPfMachineBase::_TryToShowUIFillTrayByRV(bool byPlayer) {
    // Leaves a panel that is already up alone. Taking it down when the player leaves is the job of
    // `_OnUnoccupyingByPlayer`.
    if (!byPlayer || !_MachineRecord())
        return;
    const std::vector<KQType> candidates = _GetIngredientsToFillByRV();
    if (candidates.empty())
        return _TryToClearUIFillTrayByRV();
    // Keeps the present offer while its ingredient is still at zero. Otherwise each call could
    // choose again at random and the panel would change under the player's finger.
    if (_uiFillTrayByRV && _RawCountInRecord(_uiFillTrayByRV->IngredientTypeToFill()) <= 0)
        return;

    const KQType ingredient = _ChooseIngredientToFillByRV(candidates);
    if (_uiFillTrayByRV)
        return _uiFillTrayByRV->SetIngredientTypeToFill(ingredient);
    _uiFillTrayByRV =
        Pool().PopupObject<KQPfUIFillTrayByRV>(PoolId::KQPfUIFillTrayByRV, &GetNode());
    if (!_uiFillTrayByRV)
        return;
    _uiFillTrayByRV->OnButtonFillTrayByRV = {this, &KQPfMachineBase::_OnButtonFillTrayByRV};
    _uiFillTrayByRV->SetIngredientTypeToFill(ingredient);
    _uiFillTrayByRV->ShowDialog(this, {this, [this] { _uiFillTrayByRV = nullptr; }});
}

void KQPfMachineBase::_TryToClearUIFillTrayByRV() { ReturnToPool(_uiFillTrayByRV); }

void KQPfMachineBase::_OnButtonFillTrayByRV() {
    if (!_uiFillTrayByRV || !_MachineRecord())
        return;
    // Read now and captured by value, since the panel may be gone when the video ends.
    const KQType ingredient = _uiFillTrayByRV->IngredientTypeToFill();
    const KQPfPrepTrayBase* tray = PrepTray_Find(KQCookingStatus::Raw, ingredient);
    if (!tray)
        return _TryToClearUIFillTrayByRV();
    // With six places, a record of six stops here and a record of five still plays the video.
    if (_RawCountInRecord(ingredient) >= tray->GetTotalContainerSpaceCount())
        return;

    constexpr KQRewardADType kReward = KQRewardADType::FillTrayInCookingMachine;
    // Nothing is filled unless the video succeeded, ran to its end and was for this very reward.
    const auto onVideo = [=, this](bool success, bool completed, KQRewardADType reward, Value) {
        if (success && completed && reward == kReward)
            _OnFillTrayVideoWatched(ingredient);
    };
    Hub().ShowRewardADWrapper(kReward, {}, {Lease(this), onVideo});
}

void KQPfMachineBase::_OnFillTrayVideoWatched(KQType ingredient) {
    // Taken down even if nothing can be added, and before the call below that may put up a new
    // offer for another empty tray.
    _TryToClearUIFillTrayByRV();
    const int added = _FillTray(ingredient, true);
    if (added == 0)
        return;
    Hub().Audio->PlaySfxUpgraded();
    Hub().UtilShowInformMessage(Localized("MessageFillTraySuccess"));
    TryToShowUIFillTrayByRV();
    Events().Broadcast(events::kIngredientFilledByAd, ingredient, added);
}

int KQPfMachineBase::_FillTray(const Trays& trays) {
    int filled = 0;
    // Saving is left to the end, so many trays cost one save. A type's first pass fills all its
    // open trays, so a second tray of that type adds nothing and is not counted.
    for (const KQPfPrepTrayBase* tray : trays)
        filled += _FillTray(tray->StockType(), false) > 0 ? 1 : 0;
    if (filled > 0)
        _MachineRecord()->Save();
    return filled;
}

int KQPfMachineBase::_FillTray(KQType ingredient, bool updateArchive) {
    ArchiveFoodTruckStockMachine* record = _MachineRecord();
    if (!record)
        return 0;
    constexpr KQCookingStatus kRaw = KQCookingStatus::Raw;
    int added = 0;
    // Room is judged by the objects, so each new unit must land on a tray for the loop to end. It
    // also ends when no unit can be made. Only units that the record accepts are counted in
    // `added`.
    while (PrepTray_GetAvailableTrayToPush(kRaw, ingredient) &&
           ParentFoodTruckRef()->Machine_CreateNewIngredientInMachine(InteractableType(), kRaw,
                                                                      ingredient))
        added += record->PushIngredient(InteractableType(), kRaw, ingredient, 1, false) ? 1 : 0;
    if (added > 0 && updateArchive)
        record->Save();
    return added;
}
