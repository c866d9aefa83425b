/*
 * Each search here starts from the registry of trucks, which is keyed by truck type, and hands the
 * question on to the truck found. The per-truck methods go through FoodTruck_Get and turn a
 * missing truck into an empty answer, so callers need not check first that a type is registered.
 * The methods for all trucks walk either the keys, calling the per-truck version for each, or the
 * list from FoodTruck_GetAll. Nothing is remembered between calls except the registry itself, so a
 * truck must be registered before any of this can reach it.
 */
#include "game/archive/archive_manager.h"
#include "game/kitchen/machines/machine.h"
#include "game/store/food_truck.h"
#include "game/store/managers/living.h"
#include "game/store/managers/stock_manager.h"
#include "game/store/points/nearest.h"

// The key comes from the truck itself, so a second truck that reports the same type takes the
// place of the first. Null is ignored and leaves the registry as it was.
void KQGameManagerStock::FoodTruck_Register(KQPfFoodTruckBase* foodTruck) {
    if (foodTruck)
        _foodTurcksInCurrentBranchCache[foodTruck->FoodTruckType()] = foodTruck;
}

KQPfFoodTruckBase* KQGameManagerStock::FoodTruck_Get(KQFoodTruckType foodTruckType) const {
    // None is turned away before the map is searched, so every lookup that goes through here gives
    // its empty result for it.
    if (foodTruckType == KQFoodTruckType::None)
        return nullptr;
    return _foodTurcksInCurrentBranchCache.ValueOr(foodTruckType);
}

std::vector<KQPfFoodTruckBase*> KQGameManagerStock::FoodTruck_GetAll() const {
    return Living(_foodTurcksInCurrentBranchCache.Values());
}

std::vector<KQPfFoodTruckBase*> KQGameManagerStock::FoodTruck_GetOpenedAll() const {
    std::vector<KQPfFoodTruckBase*> trucks = FoodTruck_GetAll();
    // The list is a copy, so dropping trucks from it leaves the registry alone, and the rest keep
    // their order. The predicate is called on each pointer, so the list must hold no null.
    std::erase_if(trucks, std::not_fn(&KQPfFoodTruckBase::DoorOrderWindow_IsOpened));
    return trucks;
}

void KQGameManagerStock::FoodTruck_OpenFoodTruck(KQFoodTruckType foodTruckType, bool open,
                                                 bool withEffect) {
    KQPfFoodTruckBase* truck = FoodTruck_Get(foodTruckType);
    if (!truck)
        return;
    if (open)
        truck->DoorOrderWindow_Open(withEffect);
    else
        truck->DoorOrderWindow_Close(withEffect);
}

void KQGameManagerStock::FoodTruck_OpenAllFoodTruckDoor(bool open, bool withEffect) {
    // Going by type sends each truck through the single-truck method, with its null check and its
    // choice between opening and closing.
    for (const KQFoodTruckType type : _foodTurcksInCurrentBranchCache.Keys())
        FoodTruck_OpenFoodTruck(type, open, withEffect);
}

KQPfCounterBase* KQGameManagerStock::FoodTruck_GetCounter(KQFoodTruckType foodTruckType,
                                                          KQType counterType) const {
    const KQPfFoodTruckBase* truck = FoodTruck_Get(foodTruckType);
    return truck ? truck->Counter_Get(counterType) : nullptr;
}

KQPfMenuServeTable* KQGameManagerStock::FoodTruck_GetMenuServeTable(
    KQFoodTruckType foodTruckType, KQType menuServeTableType) const {
    const KQPfFoodTruckBase* truck = FoodTruck_Get(foodTruckType);
    return truck ? truck->MenuServeTable_Get(menuServeTableType) : nullptr;
}

KQPfMachineBase* KQGameManagerStock::FoodTruck_GetMachine(KQFoodTruckType foodTruckType,
                                                          KQType machineType) const {
    const KQPfFoodTruckBase* truck = FoodTruck_Get(foodTruckType);
    return truck ? truck->Machine_Get(machineType) : nullptr;
}

// The shared source of opened machines for the menu setter and the two machine searches below. An
// unregistered truck gives an empty list, so their loops simply do not run.
std::vector<KQPfMachineBase*> KQGameManagerStock::_OpenedMachinesOf(
    KQFoodTruckType foodTruckType) const {
    const KQPfFoodTruckBase* truck = FoodTruck_Get(foodTruckType);
    return truck ? truck->Machine_GetAll(true) : std::vector<KQPfMachineBase*>{};
}

void KQGameManagerStock::FoodTruck_CookingMachine_SetPossibleMenus(
    KQFoodTruckType foodTruckType, const std::vector<KQMenuType>& possibleMenus) {
    // Without this return an empty list would reach SetPossibleMenu on each opened machine instead
    // of leaving its menus as they are.
    if (possibleMenus.empty())
        return;
    // Each machine gets the same whole list; it is not narrowed to the machine's type here, as
    // FoodTruck_NotifyMenuLicenseAcquired does.
    for (KQPfMachineBase* machine : _OpenedMachinesOf(foodTruckType))
        machine->SetPossibleMenu(possibleMenus);
}

void KQGameManagerStock::FoodTruck_CookingMachine_SetPossibleMenusForAllFoodTruck(
    const std::vector<KQMenuType>& possibleMenus) {
    for (const KQFoodTruckType type : _foodTurcksInCurrentBranchCache.Keys())
        FoodTruck_CookingMachine_SetPossibleMenus(type, possibleMenus);
}

void KQGameManagerStock::FoodTruck_NotifyMenuLicenseAcquired() {
    // Read once before the loops, so all machines are matched against the same set of acquired
    // menus.
    const std::vector<KQMenuType> acquired = Archives().Util_GetAllAcquiredMenus();
    for (const KQPfFoodTruckBase* truck : FoodTruck_GetAll())
        for (KQPfMachineBase* machine : truck->Machine_GetAll(true))
            machine->SetPossibleMenu(
                GetPossibleMenusInMachine(machine->InteractableType(), acquired));
}

KQPfMenuTag* KQGameManagerStock::FoodTruck_MenuTag_FindMenuTag(KQMenuType menu) const {
    for (const KQPfFoodTruckBase* truck : FoodTruck_GetAll())
        if (KQPfMenuTag* tag = truck->MenuTag_FindMenuTag(menu))
            return tag;
    return nullptr;
}

// Every truck is told, whereas FoodTruck_MenuTag_FindMenuTag stops at the first match. The method
// is const because the registry stays the same, though the trucks it points to may change.
void KQGameManagerStock::FoodTruck_MenuTag_RefreshPriceFor(KQMenuType menu) const {
    for (KQPfFoodTruckBase* truck : FoodTruck_GetAll())
        truck->MenuTag_RefreshPriceFor(menu);
}

void KQGameManagerStock::FoodTruck_MenuTag_RefreshLockStatus() const {
    for (KQPfFoodTruckBase* truck : FoodTruck_GetAll())
        truck->MenuTag_RefreshLockStatus();
}

void KQGameManagerStock::FoodTruck_StoreService_Open(KQStoreServiceType serviceType,
                                                     bool open) const {
    for (const KQPfFoodTruckBase* truck : FoodTruck_GetAll())
        truck->StoreService_Open(serviceType, open);
}

KQPfStorageBase* KQGameManagerStock::FindExternalStorageToFillWith(KQFoodTruckType foodTruckType,
                                                                   KQMenuType menu) const {
    const KQPfFoodTruckBase* truck = FoodTruck_Get(foodTruckType);
    return truck ? truck->StorageRack_FindStorageToFill(menu) : nullptr;
}

KQPfStorageBase* KQGameManagerStock::FindExternalStorageToPopUp(KQFoodTruckType foodTruckType,
                                                                KQMenuType menu) const {
    const KQPfFoodTruckBase* truck = FoodTruck_Get(foodTruckType);
    return truck ? truck->StorageRack_FindStorageToPopUp(menu) : nullptr;
}

MachinePrepTray KQGameManagerStock::FindMachinePreparationTryToPopupIngredient(
    KQFoodTruckType foodTruckType, KQCookingStatus cookingStatus, KQType ingredientType) const {
    const KQPfFoodTruckBase* truck = FoodTruck_Get(foodTruckType);
    // The result is a value, not a pointer, so a missing truck is answered with a
    // default-constructed one.
    return truck
               ? truck->Machine_FindPreparationTrayToPopupIngredient(cookingStatus, ingredientType)
               : MachinePrepTray{};
}

MachineStorage KQGameManagerStock::FindMachineStorageToPopUpCompletedMenu(
    KQFoodTruckType foodTruckType, KQMenuType menu) const {
    const KQPfFoodTruckBase* truck = FoodTruck_Get(foodTruckType);
    return truck ? truck->Machine_FindDefaultStorageToPopUp(menu) : MachineStorage{};
}

KQPfMachineBase* KQGameManagerStock::FindMachineToFillWith(KQFoodTruckType foodTruckType,
                                                           KQCookingStatus cookedStatus,
                                                           KQType type, bool dontCheckSpace) const {
    const KQPfFoodTruckBase* truck = FoodTruck_Get(foodTruckType);
    return truck ? truck->Machine_FindMachineToFillWith(cookedStatus, type, dontCheckSpace, false)
                 : nullptr;
}

KQPfMachineBase* KQGameManagerStock::FindMachineToFillWith(KQCookingStatus cookedStatus,
                                                           KQType type, bool dontCheckSpace) const {
    // Here `truck` is a type, not a pointer. Trucks are tried in registry order and the first hit
    // ends the search, so a later truck is asked only when all earlier ones gave null.
    for (const KQFoodTruckType truck : _foodTurcksInCurrentBranchCache.Keys())
        if (auto* machine = FindMachineToFillWith(truck, cookedStatus, type, dontCheckSpace))
            return machine;
    return nullptr;
}

KQPfMachineBase* KQGameManagerStock::FindNearestMachine(Vec3 pos, KQFoodTruckType foodTruckType,
                                                        KQType machineType) const {
    if (machineType == KQType::None)
        return nullptr;
    std::vector<KQPfMachineBase*> machines = _OpenedMachinesOf(foodTruckType);
    // Only an exact type match stays in the running. With matches at distances 4, 2 and 2,
    // NearestOf takes the first, replaces it with the second, and keeps that one because 2 is not
    // less than 2. If none is left, the result is null.
    std::erase_if(machines, [&](const KQPfMachineBase* machine) {
        return machine->InteractableType() != machineType;
    });
    return NearestOf(machines, pos);
}

KQPfMachineBase* KQGameManagerStock::FindMachineToCook(KQFoodTruckType foodTruckType,
                                                       KQMenuType menuToCook) const {
    for (KQPfMachineBase* machine : _OpenedMachinesOf(foodTruckType))
        if (menuToCook != kNoMenu && machine->CanCookMenu(menuToCook))
            return machine;
    return nullptr;
}
