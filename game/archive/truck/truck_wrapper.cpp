/*
 * Sets up a truck's first equipment, facilities and ingredients, and works out its crew size and
 * ingredient capacity. The setup methods look at what is there before adding, so they can be
 * called again without giving things twice. They change the member records through those records'
 * own methods, which do the saving.
 */
#include "game/archive/truck/truck_wrapper.h"

#include "game/archive/archive_manager.h"
#include "game/archive/lookup.h"
#include "game/tables/static_data.h"

namespace {

constexpr int kCrewWithoutStations = 3;

constexpr KQType kDefaultFacilities[] = {KQType::Counter_FrontDesk1, KQType::MenuServeTable_Front,
                                         KQType::IngredientsStorage};

// The status matters: sausages are provided and looked for as cooked, so raw ones on the tray do
// not count towards the target.
constexpr std::pair<KQType, KQCookingStatus> kStartingIngredients[] = {
    {KQType::Ingredient_HotDog_Bun, KQCookingStatus::Raw},
    {KQType::Ingredient_HotDog_Sausage, KQCookingStatus::Cooked},
    {KQType::Ingredient_HotDog_Ketchup, KQCookingStatus::Raw},
};

KQType FirstMachineOf(KQFoodTruckKind kind) {
    switch (kind) {
    case KQFoodTruckKind::FoodTruck_HotDog: return KQType::HotDogMachine_HotDogMachine_1;
    case KQFoodTruckKind::FoodTruck_Taco: return KQType::TacoMachine_TacoMachine_1;
    case KQFoodTruckKind::FoodTruck_Burger: return KQType::BurgerMachine_BurgerMachine_1;
    default: return KQType::None;
    }
}

/// The units that bring `held` up to `wanted`.
int Shortfall(int held, int wanted) { return wanted - std::min(std::max(held, 0), wanted); }

}  // namespace

// The string tells a record apart from the others of the group, so each must be different and must
// stay the same for existing saves to be found.
std::vector<FileArchiveGroup::Member> ArchiveFoodTruckWrapper::_Members() {
    return {
        {_globalData, "_global"},
        {_stockMachine, "_machine"},
        {_stockEtc, "_etc"},
        {_ingredientsStorage, "_storage_in"},
        {_storageRack, "_storagerack"},
        {_tipBox, "_tipbox"},
        {_customerWaitingMenu, "_customer_wm"},
        {_boxShelf, "_boxshelf"},
    };
}

void ArchiveFoodTruckWrapper::Util_TryToProvideInitialMachineAndStorage(bool updateArchive) {
    const KQType machineType = FirstMachineOf(FoodTruckKindOf(MyFoodTruckType));
    // A truck kind without a first machine skips this block but still gets its storage. A machine
    // that is listed but not bought comes in here as well, and a new record marked as bought is
    // handed over for it.
    if (machineType != KQType::None && !_stockMachine.IsMachinePurchased(machineType)) {
        KQArchiveTypeMachineData machine;
        machine.SelfType = machineType;
        machine.SetMachinePurchased(true);
        _stockMachine.AddOrUpdateMachine(machine, updateArchive);
    }
    // A storage that is bought already is refused, so a repeated call keeps its contents.
    _ingredientsStorage.TryToAddEmptyIngredientsStorage(KQType::IngredientsStorage, updateArchive);
}

void ArchiveFoodTruckWrapper::Util_TryToOpenDefaultFacility(bool updateArchive) {
    bool changed = false;
    for (const KQType facility : kDefaultFacilities) {
        if (!_globalData.Facility_IsOpened(facility)) {
            // Opened without saving; one save after the loop covers all of them, and none happens
            // when nothing changed.
            _globalData.Facility_SetOpened(facility, false);
            changed = true;
        }
    }
    if (changed && updateArchive)
        _globalData.Save();
}

void ArchiveFoodTruckWrapper::Util_TryToProvideDefaultIngredientsInFoodTruck(int countInStorage,
                                                                             int countInMachine,
                                                                             bool) {
    constexpr KQType kStorage = KQType::IngredientsStorage;
    constexpr KQType kMachine = KQType::HotDogMachine_HotDogMachine_1;
    // The flag belongs to the application's record, not to this truck, so once one truck has been
    // served no other gets the starting stock.
    if (Archives().AppInfo().IsDefaultDataProvided)
        return;

    for (const auto& [ingredient, status] : kStartingIngredients) {
        // Reserved units are not in this count. With 3 available and 10 wanted, 7 are added; with
        // 12 available, none.
        const int stored = _ingredientsStorage.GetIngredientCountInStorage(kStorage, ingredient);
        if (const int due = Shortfall(stored, countInStorage); due > 0)
            _ingredientsStorage.AddIngredientInStorage(kStorage, ingredient, due, true);

        const int onTray = _stockMachine.GetIngredientCount(kMachine, status, ingredient);
        if (const int due = Shortfall(onTray, countInMachine); due > 0) {
            // Makes sure that there is a machine record to push into.
            if (!_stockMachine.MachineOf(kMachine))
                _stockMachine.AddEmptyMachine(kMachine, false, false);
            _stockMachine.PushIngredient(kMachine, status, ingredient, due, true);
        }
    }
    // Set only after the loop. If the run breaks off earlier, the next one tops up again, and
    // since it counts what is held, nothing is given twice.
    Archives().AppInfo().IsDefaultDataProvided = true;
    Archives().AppInfo().Save();
}

int ArchiveFoodTruckWrapper::Util_GetMaxFoodTruckCrewCount() const {
    // Only bought machines that staff can work at add a place: two of them make a crew of 5.
    return kCrewWithoutStations + SumOver(_stockMachine.GetAllMachines(), [](const auto& entry) {
               return int(entry.second.IsMachinePurchased() &&
                          IsMachineStaffCanWork(entry.second.SelfType));
           });
}

int ArchiveFoodTruckWrapper::Util_GetMaxIngredientCountToFill(KQType ingredient,
                                                              bool includeMachine,
                                                              bool includeIngredientStorage) const {
    const auto* item = Tables().InventoryItemInfo().InventoryInfoItemOf(ingredient);
    if (!item)
        return 0;
    // This is total room, not free room, as units already held are not deducted. Two accepting
    // machines with 20 a tray and one storage with room for 50 give 90.
    int capacity = 0;
    for (const auto& [type, machine] : _stockMachine.GetAllMachines())
        if (includeMachine && type != KQType::None && item->IsAcceptableMachine(machine.SelfType))
            capacity += item->MaxCountInPrepTray;
    // The room depends on both the storage's level and the ingredient, so it is looked up for each
    // storage.
    for (const auto& [type, storage] : _ingredientsStorage.GetAllIngredientStorages())
        if (includeIngredientStorage && type != KQType::None)
            capacity += Tables().FoodTruck.IngredientStorage_GetMaxSpaceCountFor(
                storage.GetIngredientStorageLevel(), ingredient);
    return capacity;
}
