/*
 * Carries ingredients on a tray between storage bins and the prep trays of stations, moving the
 * visible units and changing the truck's archive records along with them. A pick-up fills the tray
 * with units of one type, marks them as moving in the archive and remembers their truck in
 * _trayTruck. From there one handler puts the whole load back into storage, and another sets down
 * a single unit per call at a station. All three handlers act on _currentTargetInteractable and
 * ask _RecordsForCarriedIngredientsAt for the archive data first, so a load cannot be topped up or
 * set down at another truck.
 */
#include "game/archive/archive_manager.h"
#include "game/core/audio_manager.h"
#include "game/core/events.h"
#include "game/core/managers.h"
#include "game/kitchen/food/cookable.h"
#include "game/kitchen/machines/machine.h"
#include "game/kitchen/placing.h"
#include "game/kitchen/storage/carry_tray.h"
#include "game/kitchen/storage/ingredient_storage.h"
#include "game/player/character_player.h"
#include "game/tables/locale_handler.h"
#include "game/tables/static_data.h"
#include "game/tables/terms.h"
#include "game/ui/hud/interactable_actions.h"
#include "game/ui/kit/popups/banners.h"
#include "game/ui/tutorial/tutorial_base.h"

namespace {

/// Seconds between two units that fly onto the carry tray, or off it.
constexpr float kPeriodTrayToMovePlace = 0.03f;

// Delay before the unit at a zero-based index starts to move: the first leaves at once, the fourth
// (index 3) after 0.09 seconds.
float StaggerOf(int index) { return float(index) * kPeriodTrayToMovePlace; }

}  // namespace

// Goes by whether the tray is visible, not by what lies on it; use the counts or the type to learn
// about the contents.
bool KQPfCharacterPlayer::TrayToMove_IsHolding() const {
    return _trayToMoveIngredients && _trayToMoveIngredients->IsVisible();
}

KQType KQPfCharacterPlayer::TrayToMove_GetCurrentIngredientType() const {
    return _trayToMoveIngredients ? _trayToMoveIngredients->GetCurrentIngredientType()
                                  : KQType::None;
}

int KQPfCharacterPlayer::TrayToMove_GetOccupiedSpaceCount() const {
    return _trayToMoveIngredients ? _trayToMoveIngredients->GetOccupiedCount() : 0;
}

// Without a tray both this and the occupied count are 0, so a pick-up finds no room and stops
// before it takes anything.
int KQPfCharacterPlayer::TrayToMove_GetEmptySpaceCount() const {
    return _trayToMoveIngredients ? _trayToMoveIngredients->GetEmptySpaceCount() : 0;
}

bool KQPfCharacterPlayer::TrayToMove_HasSpaceToFill(int count) const {
    return _trayToMoveIngredients && _trayToMoveIngredients->HasSpaceToFill(count);
}

void KQPfCharacterPlayer::TrayToMove_Show(bool show, bool withEffect, float delay) {
    if (_trayToMoveIngredients)
        _trayToMoveIngredients->ShowObject(delay, show, withEffect);
}

// Without a tray this returns false and leaves the item untouched.
bool KQPfCharacterPlayer::TrayToMove_DO_PickUpIngredient(KQPfCookableObjectBase* item,
                                                         bool withEffect, float delay) {
    return _trayToMoveIngredients &&
           _trayToMoveIngredients->DO_FillIngredient(item, withEffect, delay);
}

KQPfCookableObjectBase* KQPfCharacterPlayer::TrayToMove_PopUpIngredient(Node* parent) {
    return _trayToMoveIngredients ? _trayToMoveIngredients->TryToPopUpIngredient(parent) : nullptr;
}

// Gives the archive data of the facility's truck, or null when the action must not go on. A null
// facility is turned down silently, a facility of another truck with a message. Callers pass the
// result of a cast straight in, so their one check for a null truck also covers a target of the
// wrong kind. _trayTruck counts only while something is carried; a value left from an earlier load
// has no effect.
ArchiveFoodTruckWrapper* KQPfCharacterPlayer::_RecordsForCarriedIngredientsAt(
    const KQPfInteractableObjectBase* facility) const {
    if (!facility)
        return nullptr;
    // What is carried stays with the truck it was taken from: each truck's stock is bought and
    // counted for that truck alone.
    if (!TrayToMove_IsEmpty() && facility->FoodTruck_GetParentFoodTruckType() != _trayTruck) {
        KQPfUIWhatToDo::Instance()->ShowWhatToDo(Localized(
            "MessageIngredientsOfOtherTruckFormat", KQLocaleHandler::NameOfFoodTruck(_trayTruck)));
        return nullptr;
    }
    return facility->FoodTruck_GetFoodTruckArchiveData();
}

// Looks at the stock alone. Whether the tray has room, holds another type or was loaded at another
// truck is decided by the pick-up itself.
bool KQPfCharacterPlayer::_CanTakeFrom(const KQPfInteractableObjectBase& object) {
    const auto* bin = As<const KQPfStorageIngredientsStorage>(&object);
    const KQPfStorageIngredients* storage = bin ? bin->ParentIngredientsStorageRef.Get() : nullptr;
    ArchiveFoodTruckWrapper* truck =
        storage ? storage->FoodTruck_GetFoodTruckArchiveData() : nullptr;
    return truck && truck->IngredientsStorage().GetIngredientCountInStorage(
                        storage->InteractableType(), bin->IngredientType()) > 0;
}

bool KQPfCharacterPlayer::_HandleInteractableActionIngredientStoragePickUp() {
    _uiInteractableAction->ResetAllContinuousButtonWorking();
    auto* bin = As<KQPfStorageIngredientsStorage>(_currentTargetInteractable);
    const KQPfStorageIngredients* storage = bin ? bin->ParentIngredientsStorageRef.Get() : nullptr;
    ArchiveFoodTruckWrapper* truck = _RecordsForCarriedIngredientsAt(storage);
    if (!truck)
        return false;

    const KQType type = bin->IngredientType();
    ArchiveFoodTruckStorageIngrerdients& record = truck->IngredientsStorage();
    // Takes as much as both sides allow: with 5 in stock and 3 free places, 3 units go. An empty
    // bin or a full tray gives 0 and ends the action below, as does a tray that holds another
    // type.
    const int count =
        std::min(record.GetIngredientCountInStorage(storage->InteractableType(), type),
                 TrayToMove_GetEmptySpaceCount());
    if (count <= 0 || (!TrayToMove_IsEmpty() && TrayToMove_GetCurrentIngredientType() != type))
        return false;

    // When a load is topped up this writes the same truck again, since the check above has already
    // turned down any other.
    _trayTruck = storage->FoodTruck_GetParentFoodTruckType();
    TrayToMove_Show(true, true);
    for (int i = 0; i < count; ++i) {
        auto* unit = Pool().PopupInteractableItem<KQPfCookableObjectBase>(type, nullptr);
        if (!unit)
            return false;
        // The unit is put at its pick-up point in the bin before the tray receives it, so that its
        // flight starts there.
        const Node& source = bin->GetPickUpPoint(i);
        unit->GetNode().SetPositionAndRotation(source.Position(), source.Rotation());
        bin->RemoveIngredientWithEffect(1, StaggerOf(i));
        TrayToMove_DO_PickUpIngredient(unit, true, StaggerOf(i));
        record.AddMovingIngredientInStorage(storage->InteractableType(), type, 1, i == count - 1);
    }

    _RefreshInteractableActions();
    TryToCountTutorial(TutorialID::IngredientStorage_PickUp);
    // One report per unit, so a task that asks for several advances by the whole load.
    for (int i = 0; i < count; ++i)
        _ReportTask(KQTask::Task_Ingredient_PickUp, type);
    if (Archives().Tutorial().GetTutorialCountForPickUpFromIngredientStorage(type) <= 0)
        Archives().Tutorial().AddTutorialCountForPickUpFromIngredientStorage(type, count, true);
    return true;
}

bool KQPfCharacterPlayer::_HandleInteractableActionIngredientStoragePlace() {
    _uiInteractableAction->ResetAllContinuousButtonWorking();
    const auto* storage = As<KQPfStorageIngredients>(_currentTargetInteractable);
    ArchiveFoodTruckWrapper* truck = _RecordsForCarriedIngredientsAt(storage);
    const KQType type = TrayToMove_GetCurrentIngredientType();
    KQPfStorageIngredientsStorage* bin = truck ? storage->GetStorageOf(type) : nullptr;
    if (!bin)
        return false;

    // Read before the loop, which empties the tray: a count asked for anew on each pass would
    // shrink as the index grows, and a load of 4 would stop after 2.
    const int count = TrayToMove_GetOccupiedSpaceCount();
    for (int i = 0; i < count; ++i)
        bin->AddIngredientWithEffect(TrayToMove_PopUpIngredient(&GetNode()), true, StaggerOf(i));
    // Picking up only marked the units as moving, so putting them back takes off that mark and
    // nothing is added to the stock.
    truck->IngredientsStorage().RemoveMovingIngredientInStorage(storage->InteractableType(), type,
                                                                count, true);
    // The delay keeps the tray until the last unit has set off: with 4 units the last starts at
    // 0.09 seconds and the hiding at 0.12.
    TrayToMove_Show(false, true, StaggerOf(count));
    // With nothing left to put back, the pantry is itself again.
    _LookAgainAtTarget();
    return true;
}

// Sets down one unit per call, so a load of 3 takes three calls; the tray is hidden once the last
// is gone.
bool KQPfCharacterPlayer::_HandleInteractableActionPrepTrayPlace() {
    _ClearHeldBoxBadge();
    auto* machine = As<KQPfMachineBase>(_currentTargetInteractable);
    ArchiveFoodTruckWrapper* truck = _RecordsForCarriedIngredientsAt(machine);
    const KQType type = TrayToMove_GetCurrentIngredientType();
    // The order matters: the truck check ensures that there is a machine to dereference, and the
    // check for None keeps an empty-handed player from being told that the station refuses
    // something.
    if (!truck || type == KQType::None || !_CheckPrepTrayTakes(*machine, type))
        return false;

    _PutIntoPrepTray(*machine, *TrayToMove_PopUpIngredient(&GetNode()));
    ArchiveFoodTruckStorageIngrerdients& storage = truck->IngredientsStorage();
    // Declared outside the braces because the transaction ends with them, before the result is
    // tested. The steps are chained, so one that fails keeps the later ones from running. Here,
    // unlike at a put-back, the unit leaves the stock as well as losing its moving mark.
    bool isBooked = false;
    {
        // The unit leaves the storage and enters the station in one change.
        const ArchiveTransaction move;
        isBooked =
            storage.RemoveMovingIngredientInStorage(KQType::IngredientsStorage, type, 1, false) &&
            storage.RemoveIngredientInStorage(KQType::IngredientsStorage, type, 1, true) &&
            truck->StockMachine().PushIngredient(machine->InteractableType(), KQCookingStatus::Raw,
                                                 type, 1, true);
    }
    if (TrayToMove_IsEmpty()) {
        TrayToMove_Show(false, true);
        _uiInteractableAction->ResetAllContinuousButtonWorking();
        _RefreshInteractableActions();
    }
    if (!isBooked)
        return false;

    _OnPrepTrayFilled(*machine, type, KQInteractionType::BoxPlaceItem);
    TryToCountTutorial(TutorialID::IngredientStorage_PickUp);
    _ReportTask(KQTask::Task_Ingredient_PlaceOnMachine, type);
    if (Archives().Tutorial().GetTutorialCountForPlaceIngredient(type) <= 0)
        Archives().Tutorial().AddTutorialCountForPlaceIngredient(type, 1, true);
    // The station is full with some still carried: the reticle now says where they go.
    if (!TrayToMove_IsEmpty() &&
        !machine->PrepTray_GetAvailableTrayToPush(KQCookingStatus::Raw, type))
        _LookAgainAtTarget();
    return true;
}

// Asks first whether the station takes this raw ingredient at all, then whether a tray has room,
// so that the player is told the reason that applies.
bool KQPfCharacterPlayer::_CheckPrepTrayTakes(const KQPfMachineBase& machine, KQType ingredient) {
    if (!machine.PrepTray_IsAcceptableIngredient(KQCookingStatus::Raw, ingredient)) {
        const std::string format = Localized(terms::MessageInvalidTargetPrepTrayFormat2);
        // The text comes from the translations; one without places for both names is not shown,
        // yet the ingredient is still refused.
        if (HasPlaceholders(format, 2))
            KQPfUIWhatToDo::Instance()->ShowWhatToDo(
                FormatText(format, KQLocaleHandler::NameOf(ingredient),
                           KQLocaleHandler::NameOf(machine.InteractableType())));
        return false;
    }
    if (!machine.PrepTray_GetAvailableTrayToPush(KQCookingStatus::Raw, ingredient))
        return _Refuse(IsIngredientTypeDrink(ingredient) ? terms::MessageTargetPrepTrayDrinkFull
                                                         : terms::MessageTargetPrepTrayFull);
    return true;
}

// Slices the unit before the push, so that it enters the tray in its cut form.
void KQPfCharacterPlayer::_PutIntoPrepTray(KQPfMachineBase& machine,
                                           KQPfCookableObjectBase& ingredient) {
    ingredient.TryToSliceIngredient();
    Hub().Audio->PlaySfxPlaceStock();
    machine.PrepTray_PushIngredient(&ingredient,
                                    {.withEffect = true,
                                     .showVisualEffect = true,
                                     .movePattern = Hop(KQAnimationCurveType::PlaceStockInPrepTray),
                                     .refreshRetainingStock = true});
}

// Follow-up for a single unit, to be called once for each: the task report and the drink event
// both stand for one. The tutorial hand is cleared only if it points at the action given as
// otherWay.
void KQPfCharacterPlayer::_OnPrepTrayFilled(KQPfMachineBase& machine, KQType ingredient,
                                            KQInteractionType otherWay) {
    machine.TryToShowUIFillTrayByRV();
    _ReportTask(KQTask::Task_PlaceStockOnShelf, ingredient);
    if (_uiInteractableAction->GetCurrentActionMenuForTutorialHand() == otherWay)
        _uiInteractableAction->TryToClearTutorialForActionMenu();

    // A drink is served straight from its tray, so each unit there is a finished one.
    const KQMenuType drink = IsIngredientTypeDrink(ingredient)
                                 ? Tables().MenuInfo.MenuFromIngredient(ingredient)
                                 : kNoMenu;
    // Other ingredients carry kNoMenu and announce nothing here.
    if (drink != kNoMenu)
        Events().Broadcast(events::kNewCompletedMenuAdded, drink, 1);
}
