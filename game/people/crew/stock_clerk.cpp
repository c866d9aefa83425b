/*
 * Moves ingredients from storage to stations in repeated errands. An errand picks a storage and an
 * ingredient, loads the tray unit by unit, then looks for a station with room, again whenever one
 * fills up, and takes the rest back when none is left. _stockClerk_Target names the errand and
 * stays fixed until the next one, as the bin and the record entries are found through it. Tray,
 * displayed bin and truck record are updated together, a unit at a time.
 */
#include "game/archive/truck/truck_wrapper.h"
#include "game/core/events.h"
#include "game/core/object_pool.h"
#include "game/kitchen/food/cookable.h"
#include "game/kitchen/machines/machine.h"
#include "game/kitchen/storage/carry_tray.h"
#include "game/kitchen/storage/ingredient_storage.h"
#include "game/people/staff_food_truck_crew.h"
#include "game/store/food_truck.h"
#include "game/store/game_manager.h"
#include "game/tables/static_data.h"

// The stock clerk carries one ingredient at a time from the storage to the stations, and takes back
// what does not fit. A unit on the tray stays in the storage's record, reserved.

using Crew = KQPfNPCStaffFoodTruckCrew;

// The limit on clerks working at once is compared first, so the longer search through storages and
// stations is skipped when it is reached. _StaffRole_CanWorkAs has already made sure that there is
// a truck.
bool Crew::_StaffRole_CanWorkAsStockClerk() const {
    const KQGameManagerStaff& staff = GameManager().Staff();
    return staff.Util_GetStaffCountWorkingAsStockClerk(_workingFoodTruck->FoodTruckType(), NPC_ID) <
               staff.MaxSimultaneousCountWorkingAsStockClerkInFoodTruck() &&
           _StockClerk_FindErrand();
}

// Returns the first ingredient, in fill order within a storage, that has both a bin and a station
// with room. Nothing is reserved: the station is looked up again once the tray is loaded, because
// others may have filled it meanwhile.
std::optional<Crew::Errand> Crew::_StockClerk_FindErrand() const {
    const ArchiveFoodTruckStorageIngrerdients& record = _TruckRecord()->IngredientsStorage();
    for (const KQType storage : record.GetAllIngredientStorages().Keys()) {
        const IngredientCounts counts = record.GetAllIngredientCount(storage);
        for (const KQType ingredient : _StockClerk_IngredientFillOrderWithPriority(counts))
            if (_workingFoodTruck->IngredientStorage_GetStorage(storage, ingredient) &&
                _StockClerk_FindMachineToFill(ingredient))
                return Errand{storage, ingredient};
    }
    return std::nullopt;
}

// What a colleague is busy with comes last, and what a station has run out of comes before what
// the stations only have less of than they hold: the busiest ingredients are always a little short,
// and topping them up by priority alone would leave the rest, a fryer's say, empty all day.
std::vector<KQType> Crew::_StockClerk_IngredientFillOrderWithPriority(
    const IngredientCounts& counts) const {
    std::vector<KQType> taken;
    for (const Crew* colleague :
         GameManager().Staff().FindAllStaffWoringAsStockClerk(_workingFoodTruck->FoodTruckType()))
        if (colleague != this)
            taken.push_back(colleague->_StockClerk_HandledIngredient());

    // Each is ranked once: whether a station has run out looks through the stations' trays.
    using Rank = std::tuple<bool, bool, int>;
    // Tuples compare from left to right and false sorts before true. An ingredient that has run
    // out, with priority 2, ranks (false, false, -2) and goes before one merely short, with
    // priority 5, at (false, true, -5). One a colleague handles starts with true and comes after
    // both. The minus sign puts higher priorities first.
    std::vector<std::pair<Rank, KQType>> ranked;
    for (const auto& [ingredient, count] : counts)
        if (count > 0)
            ranked.emplace_back(
                Rank{Contains(taken, ingredient), !_StockClerk_EmptyMachineOf(ingredient),
                     -Tables().InventoryItemInfo().GetFillPriority(ingredient)},
                ingredient);
    // A stable sort keeps ingredients of equal rank in the order of counts, so the choice between
    // them does not vary from call to call.
    std::ranges::stable_sort(ranked, {}, [](const auto& entry) { return entry.first; });
    std::vector<KQType> order;
    for (const auto& [rank, ingredient] : ranked)
        order.push_back(ingredient);
    return order;
}

KQPfMachineBase* Crew::_StockClerk_EmptyMachineOf(KQType ingredient) const {
    return _workingFoodTruck->Machine_FindMachineToFillWith(KQCookingStatus::Raw, ingredient, false,
                                                            true);
}

// Stations that have run out are preferred; the wider search, which differs only in its last
// argument, is made when there are none.
KQPfMachineBase* Crew::_StockClerk_FindMachineToFill(KQType ingredient) const {
    if (KQPfMachineBase* empty = _StockClerk_EmptyMachineOf(ingredient))
        return empty;
    return _workingFoodTruck->Machine_FindMachineToFillWith(KQCookingStatus::Raw, ingredient, false,
                                                            false);
}

// Once loaded, the tray decides; before that, the errand does. Colleagues call this too when
// ranking ingredients, so it has to work for a clerk who has no tray.
KQType Crew::_StockClerk_HandledIngredient() const {
    const bool isCarrying = _trayToMoveIngredients && !_trayToMoveIngredients->IsEmpty();
    return isCarrying ? _trayToMoveIngredients->GetCurrentIngredientType()
                      : _stockClerk_Target.ingredientType;
}

// Handlers use the result without a check, because _StockClerk_FindErrand accepts only ingredients
// whose bin exists.
KQPfStorageIngredientsStorage* Crew::_StockClerk_Bin() const {
    return _workingFoodTruck->IngredientStorage_GetStorage(_stockClerk_Target.storageType,
                                                           _stockClerk_Target.ingredientType);
}

void Crew::_StockClerk_TrayToMove_Show(bool show, bool withEffect) {
    if (_trayToMoveIngredients)
        _trayToMoveIngredients->ShowObject(show, withEffect);
    InvokeAnim(show ? KQNPCAnimType::Staff_Upper_Holding_Tray : KQNPCAnimType::Staff_Upper_None);
}

// Ends the errand if the tray is empty; otherwise it changes nothing and returns false. On true
// the status has already moved on, so the caller must not set another.
bool Crew::_StockClerk_TryToFinish() {
    if (!_trayToMoveIngredients->IsEmpty())
        return false;
    _StockClerk_TrayToMove_Show(false, false);
    // Set before asking for a new role, because that request does nothing while work has not
    // started; the clerk then simply looks for the next errand.
    _TransitStaffStatusTo(Status::StockClerk_WaitChooseIngredient);
    _TryToChangeStaffRole();
    return true;
}

void Crew::_Handle_StockClerk_WaitChooseIngredient() {
    const std::optional<Errand> errand = _StockClerk_FindErrand();
    if (!errand)
        return _TryToChangeStaffRole();
    // Has to be stored before the next line, as _StockClerk_Bin reads it.
    _stockClerk_Target = *errand;
    _SetOutFor(_StockClerk_Bin()->ParentIngredientsStorageRef->GetStaffVisitingPoint(), kTurning,
               Status::StockClerk_PickUpIngredientFromStorage);
}

// Loads one unit per call and keeps the status, so the step repeats. With enough in the bin, a
// tray with room for 3 is filled in three calls and the fourth moves on. If the bin was emptied
// before anything was loaded, the errand ends instead.
void Crew::_Handle_StockClerk_PickUpIngredientFromStrage() {
    const auto [storage, ingredient] = _stockClerk_Target;
    if (_trayToMoveIngredients->HasSpaceToFill(1) &&
        _TruckRecord()->IngredientsStorage().GetIngredientCountInStorage(storage, ingredient) > 0)
        _StockClerk_LoadUnit(*_StockClerk_Bin());
    else if (!_StockClerk_TryToFinish())
        _TransitStaffStatusTo(Status::StockClerk_ChooseCookingMachineToPlaceInstantly);
}

void Crew::_StockClerk_LoadUnit(KQPfStorageIngredientsStorage& bin) {
    const auto [storage, ingredient] = _stockClerk_Target;
    _StockClerk_TrayToMove_Show(true, true);
    auto* unit = Pool().PopupInteractableItem<KQPfCookableObjectBase>(ingredient, &GetNode());
    // Returning before the bin and the record are touched keeps both in agreement; the step is
    // simply tried again.
    if (!unit)
        return;
    const Node& from = bin.GetPickUpPoint(kAnyPlace);
    bin.RemoveIngredientWithEffect(1, 0);
    unit->GetNode().SetPositionAndRotation(from.Position(), from.Rotation());
    _trayToMoveIngredients->DO_FillIngredient(unit, true, 0);
    // The unit is only marked as moving. It leaves the storage's count in _StockClerk_PlaceUnit,
    // or loses the mark again when it is brought back.
    _TruckRecord()->IngredientsStorage().AddMovingIngredientInStorage(storage, ingredient, 1, true);
}

void Crew::_Handle_StockClerk_ChooseCookingMachineToPlaceInstantly() {
    if (_trayToMoveIngredients->IsEmpty()) {
        _TryToUnoccupyFromAll();
        return _TransitStaffStatusTo(Status::StockClerk_WaitChooseIngredient);
    }
    // Looked up on every visit, since the clerk also comes back here when a station has filled up.
    // A null result sends the remaining units back to the storage.
    _stockClerk_TargetMachine = _StockClerk_FindMachineToFill(_StockClerk_HandledIngredient());
    _TransitStaffStatusTo(_stockClerk_TargetMachine
                              ? Status::StockClerk_WaitTimeToMoveToCookingStation
                              : Status::StockClerk_WaitTimeToMoveToIngredientStorage);
}

void Crew::_Handle_StockClerk_WaitTimeToMoveToCookingStation() {
    // The machine is not null here, because the choosing step takes this path only after finding
    // one.
    _SetOutFor(_stockClerk_TargetMachine->GetStaffVisitingPoint(), kWithoutTurning,
               Status::StockClerk_PlaceIngredientOnMachine);
}

// Places one unit per call. Carrying 3 to a station with room for 2, the clerk places two, finds
// no tray on the third call and chooses again. The check for an empty tray comes first, so that
// there is a unit to take off below.
void Crew::_Handle_StockClerk_PlaceIngredientOnMachine() {
    if (_StockClerk_TryToFinish())
        return;
    if (_stockClerk_TargetMachine->PrepTray_GetAvailableTrayToPush(KQCookingStatus::Raw,
                                                                   _StockClerk_HandledIngredient()))
        _StockClerk_PlaceUnit(*_stockClerk_TargetMachine);
    else
        _TransitStaffStatusTo(Status::StockClerk_ChooseCookingMachineToPlaceInstantly);
}

// The caller must have checked that the carrying tray holds a unit and that the station has a tray
// for it; neither is tested again.
void Crew::_StockClerk_PlaceUnit(KQPfMachineBase& machine) {
    KQPfCookableObjectBase* unit = _trayToMoveIngredients->TryToPopUpIngredient(&GetNode());
    const KQType ingredient = unit->InteractableType();
    unit->TryToSliceIngredient();
    machine.PrepTray_PushIngredient(
        unit, {.withEffect = true,
               .showVisualEffect = true,
               .movePattern = Hop(KQAnimationCurveType::PlaceStockInPrepTray)});

    ArchiveFoodTruckWrapper& truck = *_TruckRecord();
    const KQType storage = _stockClerk_Target.storageType;
    // The mark goes first, then the unit itself, and the station's stock grows only if both
    // succeed, so that a unit is not counted twice. A storage of 10 with 1 moving becomes 9 with 0
    // moving, and the station gains 1.
    if (truck.IngredientsStorage().RemoveMovingIngredientInStorage(storage, ingredient, 1, false) &&
        truck.IngredientsStorage().RemoveIngredientInStorage(storage, ingredient, 1, true))
        truck.StockMachine().PushIngredient(machine.InteractableType(), KQCookingStatus::Raw,
                                            ingredient, 1, true);

    if (_trayToMoveIngredients->IsEmpty())
        _StockClerk_TrayToMove_Show(false, true);
    const KQMenuType drink = Tables().MenuInfo.MenuFromIngredient(ingredient);
    // A drink is announced as a completed menu as soon as it is stocked, with no cooking step in
    // between.
    if (IsIngredientTypeDrink(ingredient) && drink != kNoMenu)
        Events().Broadcast(events::kNewCompletedMenuAdded, drink, 1);
}

void Crew::_Handle_StockClerk_WaitTimeToMoveToIngredientStorage() {
    _SetOutFor(_StockClerk_Bin()->ParentIngredientsStorageRef->GetStaffVisitingPoint(), kTurning,
               Status::StockClerk_PlaceIngredientOnStorage);
}

// Returns one unit per call until _StockClerk_TryToFinish finds the tray empty and ends the
// errand.
void Crew::_Handle_StockClerk_PlaceIngredientOnStorage() {
    if (_StockClerk_TryToFinish())
        return;
    const auto [storage, ingredient] = _stockClerk_Target;
    _StockClerk_Bin()->AddIngredientWithEffect(
        _trayToMoveIngredients->TryToPopUpIngredient(&GetNode()), true, 0);
    // Only the mark is removed, because loading did not lower the storage's count: 10 with 1
    // moving becomes 10 with 0. Adding a unit to the record here would count it twice.
    _TruckRecord()->IngredientsStorage().RemoveMovingIngredientInStorage(storage, ingredient, 1,
                                                                         true);
    if (_trayToMoveIngredients->IsEmpty())
        _StockClerk_TrayToMove_Show(false, true);
}
