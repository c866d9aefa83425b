/*
 * Rebuilds a running store from the archive. PlaceFoodTrucks comes first and registers the trucks
 * with the stock; later steps walk that list and reach each truck's records through RecordsOf.
 * RestoreFacilities adds missing records and opens what was bought, and LoadAllStuff then lays out
 * boxes, furniture, trash and the contents of the trucks. Loops walk a copy where putting a thing
 * back may write to the record. The provisioning functions go the other way: they write starting
 * stock into the records and place nothing in the store.
 */
#include "game/flow/store_day/restoration.h"

#include "game/archive/archive_manager.h"
#include "game/core/my_helper.h"
#include "game/core/object_pool.h"
#include "game/kitchen/boxes/container_box.h"
#include "game/kitchen/front/counter_base.h"
#include "game/kitchen/front/menu_serve_table.h"
#include "game/kitchen/front/table_base.h"
#include "game/kitchen/machines/machine.h"
#include "game/kitchen/storage/ingredient_storage.h"
#include "game/kitchen/storage/storage_rack.h"
#include "game/store/city/city.h"
#include "game/store/city/install_areas.h"
#include "game/store/food_truck.h"
#include "game/store/game_manager.h"
#include "game/tables/static_data.h"

using namespace KQInteractableType;

namespace {

constexpr float kSecondsPerHour = 3600;
/// Store-clock seconds; a temporary hire with less to go does not come back.
constexpr float kLeastRemainingHire = 300;

KQGameManagerStock& Stock() { return GameManager().Stock(); }

/// For walking a record: what is being put back may write to it.
template <class T>
T CopyOf(const T& record) {
    return record;
}

/// Only a truck that has records is ever placed.
ArchiveFoodTruckWrapper& RecordsOf(const KQPfFoodTruckBase& truck) {
    return *Archives().FoodTruckDataOf(truck.FoodTruckType());
}

/// The record that had to be added to, if any; it is not saved yet.
FileArchiveBase* AddDefaultRecord(KQPfInventoryItemBase& item, ArchiveFoodTruckWrapper& records) {
    // The item's class decides which record file it belongs to; what is no machine, ingredient
    // storage or rack goes to the general stock. Null means that nothing was added, so there is
    // nothing to save.
    const KQType type = item.InteractableType();
    if (As<KQPfMachineBase>(&item)) {
        auto& machines = records.StockMachine();
        const bool added =
            !machines.MachineOf(type) && machines.AddEmptyMachine(type, false, false);
        return added ? &machines : nullptr;
    }
    if (As<KQPfStorageIngredients>(&item)) {
        auto& storages = records.IngredientsStorage();
        const bool added = !storages.GetIngredientStorage(type) &&
                           storages.TryToAddEmptyIngredientsStorage(type, false);
        return added ? &storages : nullptr;
    }
    if (As<KQPfStorageRack>(&item)) {
        auto& racks = records.StorageRack();
        return !racks.HasStorageRack(type) && racks.AddStorageRack(type, false) ? &racks : nullptr;
    }
    auto& others = records.StockEtc();
    const bool added = others.AddNewStock({.ItemID = item.ID(), .SelfType = type}, false);
    return added ? &others : nullptr;
}

void RegisterDefaultInteractableObjectsInFoodTruck(KQPfFoodTruckBase& truck) {
    // A set, so that a file is saved once however many items were added to it: three new machines
    // cause one save.
    OrderedSet<FileArchiveBase*> changed;
    for (KQPfInventoryItemBase* item : truck.GetAllDefaultInventories()) {
        if (FileArchiveBase* record = AddDefaultRecord(*item, RecordsOf(truck)))
            changed.Add(record);
        // Done for every default item, whether or not its record is new.
        Stock().AddOrUpdateInstallableInventoryItem(item, true, false);
    }
    for (FileArchiveBase* record : changed)
        record->Save();
}

// Copies what the records say onto the truck's objects. It must follow the adding of default
// records, or a new item would find no entry to read.
void ApplyMachineStatusFromArchive(KQPfFoodTruckBase& truck) {
    ArchiveFoodTruckWrapper& records = RecordsOf(truck);
    for (const auto& [type, machine] : records.StockMachine().GetAllMachines()) {
        truck.Machine_SetIsOpened(type, machine.IsMachinePurchased());
        truck.Machine_SetUpgradeLevel(type, machine.GetMachineUpgradeLevel());
    }
    const auto openAsSaved = [&](KQPfInteractableObjectBase* facility) {
        if (facility)
            facility->SetFacilityOpened(
                records.GlobalData().Facility_IsOpened(facility->InteractableType()));
    };
    std::ranges::for_each(truck.Counter_GetAll(false), openAsSaved);
    std::ranges::for_each(truck.MenuServeTable_GetAll(false), openAsSaved);
    // Goes through the types there are, not those this truck has; the null check above passes over
    // the rest.
    for (KQType type : GetAllIngredientStorageTypes())
        openAsSaved(truck.IngredientStorage_Get(type));
}

void LoadContainerBoxes(ArchiveBranchStockContainerBox& boxes) {
    for (uint64_t id : boxes.GetAllBoxes().Keys()) {
        KQArchiveTypeContainerBox& saved = *boxes.BoxOf(id);
        // Works the box type out afresh from its contents, whatever type was saved.
        saved.SelfType = Tables().InventoryItemInfo().Util_ContainerBoxOf(saved.StockType);
        if (auto* box =
                Stock().CreateNewContainerBoxAt(saved, saved.Position(), saved.Rotation(), id))
            box->StartTrackingTransform();
    }
}

void LoadPlacedItems(const ArchiveBranchStocksEtc& items) {
    const KQPfBranchSection* section = GameManager().City()->GetCurrentBranchSection();
    const KQPfFurnitureInstallableArea* wall = section ? section->InstallAreaWall() : nullptr;
    for (const auto& [id, saved] : CopyOf(items.GetAllStocks())) {
        // An id of 0 is no real item.
        if (id == 0)
            continue;
        Vec3 position = saved.TransformValue.OriginalPosition;
        // Items on the extension wall are saved relative to that wall. Without a wall in the
        // current section, the saved position is used as it is.
        if (saved.IsPlacedOnExtensionWall && wall)
            position = wall->LocalPositionToWorld(position);
        Stock().CreateNewInventoryAt(saved, position, saved.TransformValue.OriginalRotation);
    }
}

void LoadTrashTrays(const ArchiveBranchTrashInTable& trash) {
    // Trash belongs to a table and one of its chairs. A table that the stock does not know is
    // passed over with all its trays, so this has to come after the placed items.
    for (const auto& [tableID, chairs] : CopyOf(trash.GetAllTrashes()))
        if (KQPfTableBase* table = Stock().Table_Get(tableID))
            for (const auto& [chairIndex, saved] : chairs)
                table->CreateTrashTrayAt(chairIndex, saved);
}

// Puts back what a machine held, in four parts: the ingredients on its trays by cooking status,
// the pieces on each grill with the grill's working state, the menus ready to cook, and the
// finished ones. The machine should know its possible menus by then, which LoadMachines sees to.
void FillMachine(KQPfFoodTruckBase& truck, KQType type, const KQArchiveTypeMachineData& saved) {
    for (KQCookingStatus status : GetAllCookedStatus())
        for (const auto& [ingredient, count] : saved.GetAllIngredients(status))
            for (int i = 0; i < count; ++i)
                if (!truck.Machine_CreateNewIngredientInMachine(type, status, ingredient))
                    break;  // The station's tray is full: a larger saved count is no use.
    // Pieces on a grill go back to their exact point with their own saved state, unlike the trays
    // above, where a count is enough.
    for (int grill : saved.GetAllGrillIndicesHasIngredient())
        for (const auto& [point, unit] : saved.GetAllIngredientsInGrill(grill))
            truck.Machine_CreateNewCookingIngredientInMachine(type, grill, point, unit);
    for (const auto& [grill, status] : saved.GetAllGrillWorkingStatus())
        truck.Machine_SetGrillWorkingStatus(type, grill, status);
    for (const auto& [storage, slots] : saved.GetAllReadyToCoookMenus())
        for (const auto& [slot, menu] : slots)
            truck.Machine_CreateNewReadyToCookMenuInMachine(type, storage, slot, menu);
    for (const auto& [storage, menus] : saved.GetAllCompletedMenus())
        for (KQMenuType menu : menus)
            truck.Machine_CreateNewCompletedMenuInMachine(type, storage, menu);
}

void LoadMachines(KQPfFoodTruckBase& truck) {
    const auto acquiredMenus = Archives().Util_GetAllAcquiredMenus(truck.FoodTruckType());
    for (KQPfMachineBase* machine : truck.Machine_GetAll(false)) {
        const KQType type = machine->InteractableType();
        const KQArchiveTypeMachineData* saved = RecordsOf(truck).StockMachine().MachineOf(type);
        // A machine without a record keeps the state it was made with.
        if (!saved)
            continue;
        machine->SetFacilityOpened(saved->IsMachinePurchased());
        // A machine not yet bought stays closed and gets nothing back, even if its record lists
        // contents.
        if (saved->IsMachinePurchased()) {
            machine->SetPossibleMenu(acquiredMenus);
            // Filled from a copy, since each thing put into the machine may change the record
            // being read.
            FillMachine(truck, type, CopyOf(*saved));
        }
    }
}

void LoadServedTrays(KQPfFoodTruckBase& truck) {
    ArchiveFoodTruckCustomerWaitingMenu& waiting = RecordsOf(truck).CustomerWaitingMenu();
    for (const auto& [tableType, orders] : CopyOf(waiting.MenuServeTable_GetAllHandledOrderIDs())) {
        KQPfMenuServeTable* table = truck.MenuServeTable_Get(tableType);
        if (!table)
            continue;
        // The table's list gives only an order's id and type; its dishes are in the waiting menu.
        // An order that is no longer there gets no tray.
        for (const auto& [orderID, orderType] : orders)
            if (const auto* order = waiting.GetCustomerWaitingMenuOf(tableType, orderID))
                table->Tray_TryToPutMenuOnTray(KQWorkedBy::None, orderID, orderType,
                                               MenuListToDictionary(order->OrderedMenu));
    }
}

void LoadAllStuffOfFoodTruck(KQPfFoodTruckBase& truck) {
    // Racks that were not bought are left empty.
    for (const auto& [type, rack] : CopyOf(RecordsOf(truck).StorageRack().GetAllStorageRacks()))
        if (rack.IsStoragePurchased)
            truck.StorageRack_AddCompletedMenu(type, rack.CompletedMenuData);
    LoadMachines(truck);
    LoadServedTrays(truck);
    truck.IngredientStorage_RecalculateTotalCapacityForStorage(true);
}

}  // namespace

void restoration::PlaceFoodTrucks(const KQPfCity& city, Node* parent) {
    for (const auto& [type, place] :
         Archives().GlobalItems().GetAllAssignedFoodTruckInCurrentBranch()) {
        ArchiveFoodTruckWrapper* records = Archives().FoodTruckDataOf(type);
        // This check is what lets RecordsOf dereference without one: a type that has no records
        // gets no truck, and so is never registered here.
        KQPfFoodTruckBase* truck = records ? Pool().CreateFoodTruck(type, parent) : nullptr;
        if (!truck)
            continue;
        // Without a point for its site the truck stays where it was made, but is still registered
        // and usable by the later steps.
        if (const Node* site = city.GetFoodTruckPoint(place.AssignedSiteIndex)) {
            truck->GetNode().SetPosition(site->Position());
            truck->GetNode().SetRotation(site->Rotation());
        }
        truck->SetFoodTruckUpgradeLevel(records->GlobalData().GetFoodTruckUpgradeLevel());
        Stock().FoodTruck_Register(truck);
    }
}

bool restoration::OpenSavedStoreServices() {
    const auto assigned = Archives().GlobalItems().GetAllAssignedFoodTruckInCurrentBranch();
    // Starts as false for a branch with no trucks. One truck without records also makes the result
    // false, yet the services of the others are still opened: the result reports, it does not stop
    // the loop.
    bool opened = !assigned.IsEmpty();
    for (const KQFoodTruckType type : assigned.Keys()) {
        ArchiveFoodTruckWrapper* records = Archives().FoodTruckDataOf(type);
        if (!records) {
            opened = false;
            continue;
        }
        for (const KQStoreServiceType service :
             records->GlobalData().StoreService_GetAllOpenedService().Keys())
            Stock().FoodTruck_StoreService_Open(service, true);
    }
    return opened;
}

void restoration::RestoreFacilities() {
    for (KQPfFoodTruckBase* truck : Stock().FoodTruck_GetAll()) {
        RegisterDefaultInteractableObjectsInFoodTruck(*truck);
        // Marks this machine as bought before the records are applied, so that the next call
        // already opens it, even if its record was added a moment ago.
        RecordsOf(*truck).StockMachine().SetMachinePurchased(KQType::HotDogMachine_HotDogMachine_1,
                                                             true, true);
        ApplyMachineStatusFromArchive(*truck);
    }
}

void restoration::RestoreStoreTime() {
    const KQStaticDataStoreOption& option = Tables().StoreOption;
    // Hours become seconds to compare with the clock. With hours of 9 to 21, a saved time of 0
    // becomes 32400 and one of 80000 becomes 75600; anything between is kept.
    const float opened = std::max(Archives().DayAndNight().GetElapsedSeconds(),
                                  float(option.OpeningHour) * kSecondsPerHour);
    GameManager().DayAndNight().ResetElapsedSecondsWith(
        std::min(opened, float(option.ClosingHour) * kSecondsPerHour));
}

void restoration::LoadAllStuff() {
    ArchiveBranchWrapper* branch = Archives().CurrentBranchData();
    const std::vector<KQPfFoodTruckBase*> trucks = Stock().FoodTruck_GetAll();
    // With no branch record or no truck placed, nothing is loaded, boxes and furniture included.
    if (!branch || trucks.empty())
        return;
    LoadContainerBoxes(branch->StockContainerBox());
    LoadPlacedItems(branch->StockEtcInBranch());
    LoadTrashTrays(branch->TrashInTable());
    for (KQPfFoodTruckBase* truck : trucks)
        LoadAllStuffOfFoodTruck(*truck);
    // The totals are worked out last, when boxes, racks and machines all hold their contents
    // again.
    Stock().RefreshAvailableStockAndRecipe();
    Stock().RefreshAcquiredMenu();
}

// Compares the length of the hire with the working time since it began. For a hire of 3600
// seconds, 3400 worked leaves 200, which is true; 3300 worked leaves exactly 300, which is not.
// Permanent staff and a hire without a duration never count. It reads the store clock, so that has
// to be restored first.
bool restoration::HasHireNearlyRunOut(uint64_t staffID) {
    const ArchiveGlobalStaff& staff = Archives().Staff();
    const float duration = staff.GetTemporarilyStaffHiredDuration(staffID);
    const float worked = GameManager().DayAndNight().ElapsedSecondsForWorkingHour(
        staff.GetHiredStartDay(staffID), staff.GetHiredStartSeconds(staffID));
    return staff.IsStaffHiredTemporarily(staffID) && duration > 0 &&
           duration - worked < kLeastRemainingHire;
}

void restoration::RemoveTemporaryHiredStaff() {
    ArchiveGlobalStaff& staff = Archives().Staff();
    bool removed = false;
    for (uint64_t id : staff.GetAllHiredStaff(false, true).Keys())
        if (HasHireNearlyRunOut(id))
            removed |= staff.RemoveStaff(id, false);
    if (removed)
        staff.Save();
}

void restoration::LoadTipBoxes() {
    // Reaching the unlock level is enough: at level 3 with an unlock at 3 the jars show.
    const bool unlocked = Archives().Status().BusinessLevel_GetCurrentLevel() >=
                          Tables().TipBox.TipBoxUnlockStoreLevel;
    for (KQPfFoodTruckBase* truck : Stock().FoodTruck_GetAll()) {
        for (KQPfCounterBase* counter : truck->Counter_GetAll(true)) {
            // Also hides the jar while it is locked, in which case no tip is set.
            counter->TipBox_Show(unlocked);
            if (unlocked)
                counter->TipBox_SetCurrentTip(
                    RecordsOf(*truck).TipBox().GetTip(counter->InteractableType()));
        }
    }
}

void restoration::LoadAllCustomerWaitingMenu() {
    for (KQPfFoodTruckBase* truck : Stock().FoodTruck_GetAll()) {
        const auto& waiting = RecordsOf(*truck).CustomerWaitingMenu();
        // Only orders from the front serving table bring a customer back.
        for (const auto& order :
             waiting.GetAllCustomerWaitingMenu(KQType::MenuServeTable_Front, false)) {
            // Stays empty when the city has no waiting point for this truck, and the customer is
            // then spawned without a place given.
            std::optional<KQTransformValue> placement;
            if (const Node* point = GameManager().City_GetStoreRandomMenuWaitPointForCustomer(
                    truck->FoodTruckType()))
                placement.emplace().GetValueFrom(point, true);
            GameManager().Customer().SpawnCustomerWaitingMenu(order, placement);
        }
    }
}

void provisioning::TryToAddDefaultStockBoxInArchive(const KQPfCity& city) {
    constexpr KQType kStock = KQType::Ingredient_HotDog_Bun;
    ArchiveBranchWrapper* branch = Archives().CurrentBranchData();
    // The count in the branch's record is what makes this a single gift: one box per branch.
    if (!branch || branch->GlobalData().GetProvidedDefaultStockCount(kStock) > 0)
        return;
    // The count goes up only if a box was made, so a failed attempt can be repeated later.
    if (const auto box = NewDeliveryBox(kStock, city)) {
        branch->StockContainerBox().AddNewBox(*box, true);
        branch->GlobalData().AddProvidedDefaultStockCount(kStock, 1, true);
    }
}

void provisioning::TryToAddDefaultIngredientInArchive(KQFoodTruckType foodTruckType,
                                                      KQType machineType) {
    ArchiveAppInfo& appInfo = Archives().AppInfo();
    // Unlike the box of buns, this is given once for the whole app and not once per branch, and
    // only to the first hot dog truck.
    if (foodTruckType != KQFoodTruckType::FoodTruck_HotDog1 || machineType == KQType::None ||
        appInfo.IsDefaultDataProvided)
        return;
    auto& machines = Archives().FoodTruckDataOf(foodTruckType)->StockMachine();
    for (KQType ingredient : {KQType::Ingredient_HotDog_Bun, KQType::Ingredient_HotDog_Sausage}) {
        // The amount follows from the space that the ingredient takes up, so buns and sausages may
        // differ in number.
        const int count =
            ContainableCountOf(Tables().InventoryItemInfo().GetSpaceTypeOf(ingredient));
        machines.PushIngredient(machineType, KQCookingStatus::Raw, ingredient, count, false);
    }
    // Both ingredients are pushed unsaved and written together, and only then is the gift marked
    // as given.
    machines.Save();
    appInfo.IsDefaultDataProvided = true;
    appInfo.Save();
}

std::optional<KQArchiveTypeContainerBox> NewDeliveryBox(KQType item, const KQPfCity& city) {
    const KQStaticInventoryItemData* info = Tables().InventoryItemInfo().InventoryInfoItemOf(item);
    // Tested before any id is drawn, so an unlisted item uses none up.
    if (!info)
        return std::nullopt;
    KQArchiveTypeContainerBox box;
    box.SelfType = info->DeliveryBox;
    box.ID = Archives().ID().GetNextInteractableID();
    box.StockType = item;
    box.ContainerBoxSpaceType = info->SpaceType;
    // Each piece in the box has an id of its own: a box for 12 pieces draws 13 ids, its own
    // included. The box is filed nowhere here; the caller has to add it to the records.
    for (int slot = 0; slot < ContainableCountOf(info->SpaceType); ++slot)
        box.PushStock(Archives().ID().GetNextInteractableID());
    box.SetPosition(city.GetDeliveryPoint());
    box.SetRotation(city.GetDeliveryBoxRotation());
    return box;
}
