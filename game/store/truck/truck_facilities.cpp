/*
 * Finds the facilities of a truck by type, or by what they can take, cook or hand out. The single
 * counter, serve table and ingredient storage are wrapped in lists of one, so they pass through
 * the same helpers as the cooking stations and racks. Lookups by type find closed facilities too,
 * which is how Machine_SetIsOpened can open one. Searches for a machine or plate to use look at
 * opened facilities, and where they return a single result, the first match in list order wins.
 */
#include "game/kitchen/front/counter_base.h"
#include "game/kitchen/front/menu_serve_table.h"
#include "game/kitchen/machines/machine.h"
#include "game/kitchen/machines/prep_tray.h"
#include "game/kitchen/storage/ingredient_storage.h"
#include "game/kitchen/storage/storage_rack.h"
#include "game/store/food_truck.h"
#include "game/store/points/wait_line.h"

namespace {

// Null entries are dropped whatever the flag says, so callers can use the results unchecked. A
// truck without a counter therefore gives an empty list, not a list with a null in it.
template <class Facility>
std::vector<Facility*> AllOf(const std::vector<Ref<Facility>>& facilities, bool onlyOpened) {
    std::vector<Facility*> found;
    for (Facility* facility : facilities)
        if (facility && (!onlyOpened || facility->IsFacilityOpened()))
            found.push_back(facility);
    return found;
}

// Whether the facility is opened plays no part here. If two share a type, the first one hides the
// other.
template <class Facility>
Facility* OfType(const std::vector<Ref<Facility>>& facilities, KQType type) {
    for (Facility* facility : facilities)
        if (facility && facility->InteractableType() == type)
            return facility;
    return nullptr;
}

// The candidates must not be null, because they are dereferenced for the test. The predicate gets
// a reference.
template <class T, class Predicate>
T* FirstOf(const std::vector<T*>& candidates, Predicate matches) {
    for (T* candidate : candidates)
        if (matches(*candidate))
            return candidate;
    return nullptr;
}

bool HasRoomFor(const KQPfMachineBase& machine, KQCookingStatus status, KQType ingredient,
                bool canFillOnlyIfEmpty) {
    const KQPfPrepTrayBase* tray = machine.PrepTray_GetAvailableTrayToPush(status, ingredient);
    // The strict mode wants a tray with nothing in it, even if a partly filled one could take
    // more.
    if (!tray || (canFillOnlyIfEmpty && !tray->IsContainerSpaceEmpty()))
        return false;
    // Ingredients pending at the working desk are counted as if they lay in the tray already. With
    // 8 spaces and 5 filled, 2 pending make 7 and leave room for one more, while 3 pending make 8
    // and the tray counts as full. With none pending, it is enough that the machine offered the
    // tray.
    const int pending = machine.WorkingDesk_GetPendingIngredientCount(ingredient);
    return pending <= 0 ||
           pending + tray->GetContainingIngredientCount() < tray->GetTotalContainerSpaceCount();
}

}  // namespace

std::vector<KQPfCounterBase*> KQPfFoodTruckBase::Counter_GetAll(bool onlyOpenedCounter) const {
    return AllOf<KQPfCounterBase>({_counterFront}, onlyOpenedCounter);
}

KQPfCounterBase* KQPfFoodTruckBase::Counter_Get(KQType counterType) const {
    return OfType<KQPfCounterBase>({_counterFront}, counterType);
}

int KQPfFoodTruckBase::Counter_GetWaitingCustomerCount(KQType counterType) const {
    // A missing counter and a counter without a line both count as nobody waiting.
    const KQPfCounterBase* counter = Counter_Get(counterType);
    const KQCustomerWaitLine* line = counter ? counter->WaitLine() : nullptr;
    return line ? line->GetCurrentOccuypingPointCount() : 0;
}

std::vector<KQPfMenuServeTable*> KQPfFoodTruckBase::MenuServeTable_GetAll(
    bool onlyOpenedTable) const {
    return AllOf<KQPfMenuServeTable>({_menuServeTableFront}, onlyOpenedTable);
}

KQPfMenuServeTable* KQPfFoodTruckBase::MenuServeTable_Get(KQType tableType) const {
    return OfType<KQPfMenuServeTable>({_menuServeTableFront}, tableType);
}

KQPfStorageIngredients* KQPfFoodTruckBase::IngredientStorage_Get(
    KQType ingredientStorageType) const {
    return OfType<KQPfStorageIngredients>({_storageIngredients}, ingredientStorageType);
}

KQPfStorageIngredientsStorage* KQPfFoodTruckBase::IngredientStorage_GetStorage(
    KQType ingredientStorageType, KQType ingredientType) const {
    const KQPfStorageIngredients* storage = IngredientStorage_Get(ingredientStorageType);
    // Null can mean that the storage facility is missing or that it has no place for this
    // ingredient.
    return storage ? storage->GetStorageOf(ingredientType) : nullptr;
}

void KQPfFoodTruckBase::IngredientStorage_RecalculateTotalCapacityForStorage(bool forceUpdateUI) {
    if (_storageIngredients)
        _storageIngredients->RecalculateTotalCapacityForStorage(forceUpdateUI);
}

std::vector<KQPfMachineBase*> KQPfFoodTruckBase::Machine_GetAll(bool onlyOpened) const {
    return AllOf(_cookingStations, onlyOpened);
}

std::vector<KQPfMachineBase*> KQPfFoodTruckBase::Machine_GetAllForMenuKind(KQMenuKind menuKind,
                                                                           bool onlyOpened) const {
    std::vector<KQPfMachineBase*> machines = Machine_GetAll(onlyOpened);
    // The type of the machine alone decides, so an occupied machine stays in the list.
    std::erase_if(machines, [&](const KQPfMachineBase* machine) {
        return !IsMenuKindCanBeCookedInMachine(machine->InteractableType(), menuKind);
    });
    return machines;
}

KQPfMachineBase* KQPfFoodTruckBase::Machine_Get(KQType machineType) const {
    return OfType(_cookingStations, machineType);
}

void KQPfFoodTruckBase::Machine_SetIsOpened(KQType machineType, bool opened) {
    if (KQPfMachineBase* machine = Machine_Get(machineType))
        machine->SetFacilityOpened(opened);
}

bool KQPfFoodTruckBase::Machine_IsOpened(KQType machineType) const {
    // A machine that the truck does not have counts as closed.
    const KQPfMachineBase* machine = Machine_Get(machineType);
    return machine && machine->IsFacilityOpened();
}

void KQPfFoodTruckBase::Machine_SetUpgradeLevel(KQType machineType, int upgradeLevel) {
    if (KQPfMachineBase* machine = Machine_Get(machineType))
        machine->SetFacilityLevel(upgradeLevel);
}

int KQPfFoodTruckBase::Machine_GetUpgradeLevel(KQType machineType) const {
    const KQPfMachineBase* machine = Machine_Get(machineType);
    // Level 0 is also the answer for a missing machine.
    return machine ? machine->GetFacilityLevel() : 0;
}

KQPfMachineBase* KQPfFoodTruckBase::Machine_FindMachineToFillWith(KQCookingStatus cookedStatus,
                                                                  KQType type, bool dontCheckSpace,
                                                                  bool canFillOnlyIfEmpty) const {
    return FirstOf(Machine_GetAll(true), [&](const KQPfMachineBase& machine) {
        // `dontCheckSpace` switches off `canFillOnlyIfEmpty` as well, since both are tested in
        // HasRoomFor. The machine must accept the ingredient in either case.
        return machine.PrepTray_IsAcceptableIngredient(cookedStatus, type) &&
               (dontCheckSpace || HasRoomFor(machine, cookedStatus, type, canFillOnlyIfEmpty));
    });
}

std::vector<KQPfMachineBase*> KQPfFoodTruckBase::Machine_FindAllMachineToCook(
    KQMenuType menu, bool checkIngredient) const {
    std::vector<KQPfMachineBase*> machines = Machine_GetAll(true);
    std::erase_if(machines, [&](const KQPfMachineBase* machine) {
        // kNoMenu removes every machine, so the result is empty. Without `checkIngredient`, the
        // list includes free machines that accept the menu but still lack ingredients for it.
        return menu == kNoMenu || machine->IsOccupied() || !machine->IsAcceptableMenu(menu) ||
               (checkIngredient && !machine->HasAllIngredientForMenu(menu));
    });
    return machines;
}

MachinePrepTray KQPfFoodTruckBase::Machine_FindPreparationTrayToPopupIngredient(
    KQCookingStatus cookingStatus, KQType ingredientType) const {
    // Goes on to the next machine until one has a tray to offer, then takes the first of its
    // trays. Machine and tray are returned together, so the caller knows where to go as well as
    // what to take from.
    for (KQPfMachineBase* machine : Machine_GetAll(true)) {
        const auto trays = machine->PrepTray_GetAvailableTrayToPopup(cookingStatus, ingredientType);
        if (!trays.empty())
            return {machine, trays.front()};
    }
    return {};
}

MachineStorage KQPfFoodTruckBase::Machine_FindDefaultStorageToPopUp(KQMenuType cookedMenu) const {
    // The first machine with a fitting plate ends the search; racks are not looked at here.
    for (KQPfMachineBase* machine : Machine_GetAll(true))
        if (auto* storage = machine->CompletedMenuStorage_FindStorageToPopUpMenu(cookedMenu))
            return {machine, storage};
    return {};
}

KQPfMachineBase* KQPfFoodTruckBase::Machine_FindMachineToWaitGrillIngredient(
    KQType grillingIngredient) const {
    return FirstOf(Machine_GetAll(true), [&](const KQPfMachineBase& machine) {
        // Both counts are for the same ingredient and differ in the flag. Counts of 2 without it
        // and 0 with it match; 2 and 1 do not, and neither do 0 and 0.
        return machine.Grill_GetIngredientCountInAllGrills(grillingIngredient, false) > 0 &&
               machine.Grill_GetIngredientCountInAllGrills(grillingIngredient, true) == 0;
    });
}

KQPfMachineBase* KQPfFoodTruckBase::Machine_FindFirstUnoccupiedMachine() const {
    // not_fn negates the member function, and FirstOf can call the result with a machine like any
    // other predicate.
    return FirstOf(Machine_GetAll(true), std::not_fn(&KQPfMachineBase::IsOccupied));
}

KQPfStorageRack* KQPfFoodTruckBase::StorageRack_Get(KQType storageRackType) const {
    return OfType(_storageRacks, storageRackType);
}

std::vector<KQPfStorageBase*> KQPfFoodTruckBase::_PlatesOfOpenedRacks() const {
    std::vector<KQPfStorageBase*> plates;
    // The plates keep the order of their racks, so both searches below try the first opened rack
    // before the next. A closed rack adds nothing, and a menu lying in it is not found.
    for (const KQPfStorageRack* rack : AllOf(_storageRacks, true))
        plates.insert(plates.end(), rack->_storages.begin(), rack->_storages.end());
    return plates;
}

KQPfStorageBase* KQPfFoodTruckBase::StorageRack_FindStorageToFill(KQMenuType menu) const {
    return FirstOf(_PlatesOfOpenedRacks(), [&](const KQPfStorageBase& plate) {
        // A plate with space left can still refuse the menu, so both tests are needed.
        return !plate.IsStorageFull() && plate.IsAcceptableMenu(menu);
    });
}

KQPfStorageBase* KQPfFoodTruckBase::StorageRack_FindStorageToPopUp(KQMenuType menu) const {
    return FirstOf(_PlatesOfOpenedRacks(),
                   [&](const KQPfStorageBase& plate) { return bool(plate.HasMenuInSpace(menu)); });
}
