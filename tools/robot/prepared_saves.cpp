/*
 * Writes progress into the archives through the game's own archive methods, with most counts and
 * top levels read from the static tables. SaveLateGame is the whole recipe: it finishes the tasks,
 * fills each branch in kLateFleets with bussers, tables and one truck per site, and then sets the
 * current branch, work speeds, level, money and energy. The smaller functions also work alone, but
 * the records they write to, of the current branch, the given branch or the truck, must be there.
 */
#include "tools/robot/prepared_saves.h"

#include "content/models/store/branch_plan.h"
#include "game/archive/archive_manager.h"
#include "game/tables/static_data.h"

namespace prepared {
namespace {

using enum KQFoodTruckType;

constexpr int kTopBranchLevel = 3;
constexpr int kLateLevel = 60;
constexpr float kLateMoney = 5000;
constexpr int kLateEnergy = 300;
/// Metres from the middle of a floor for tables to each of its two tables.
constexpr float kTableSpacing = 1.8f;

// The place in a fleet is the site number, so FoodTruck_HotDog2 goes to site 1 of City2. No type
// appears twice: a truck's record is looked up by type alone, and a repeat would fill the same
// record again.
constexpr std::array<std::pair<KQCityType, Fleet>, 3> kLateFleets{{
    {KQCityType::City1, {FoodTruck_HotDog1, FoodTruck_Taco1, FoodTruck_Burger1}},
    {KQCityType::City2, {FoodTruck_Burger2, FoodTruck_HotDog2, FoodTruck_Taco2}},
    {KQCityType::City3, {FoodTruck_Taco3, FoodTruck_Burger3, FoodTruck_HotDog3}},
}};

// Hires each person under a fresh ID, then hands that ID to `place`, which sets the workplace: a
// truck for crew, a branch for bussers.
void Hire(KQStaffType type, int count, const auto& place) {
    for (int i = 0; i < count; ++i) {
        const uint64_t id = Archives().ID().GetNextStaffID();
        Archives().Staff().HireStaffPermanantly(id, type, false, false);
        place(id);
    }
}

}  // namespace

void LearnEverything() {
    // The call names no task and works on whichever is current, so it is repeated as many times as
    // the table has tasks.
    for (int i = 0; i < Tables().TaskInfo.GetTotalTaskCount(); ++i)
        Archives().PlayerTask().Play_SetCurrentTaskComplete(true);
    for (const TutorialID id : EnumValues<TutorialID>())
        Archives().Tutorial().AddTutorialShowCountForTutorialID(id, 100, true);
}

uint64_t SaveBox(KQType contents, Vec3 position) {
    KQArchiveTypeContainerBox box;
    box.ID = Archives().ID().GetNextInteractableID();
    box.StockType = contents;
    box.ContainerBoxSpaceType = Tables().InventoryItemInfo().GetSpaceTypeOf(contents);
    box.SetPosition(position);
    // The capacity depends on the space type, which must therefore be set before this loop. Every
    // item in the box takes an ID of its own, from the same source as the box.
    for (int i = 0; i < ContainableCountOf(box.ContainerBoxSpaceType); ++i)
        box.PushStock(Archives().ID().GetNextInteractableID());
    Archives().CurrentBranchData()->StockContainerBox().AddNewBox(box, true);
    return box.ID;
}

void SaveTopTruck(KQCityType branch, int site, KQFoodTruckType type) {
    const KQStaticDataFoodTruck& table = Tables().FoodTruck;
    ArchiveGlobalItems& items = Archives().GlobalItems();
    items.AddRetainedFoodTruckType(type, true);
    items.AssignFoodTruck(branch, site, type, true);

    ArchiveFoodTruckWrapper& truck = *Archives().FoodTruckDataOf(type);
    truck.Util_TryToProvideInitialMachineAndStorage(true);
    truck.Util_TryToOpenDefaultFacility(true);
    truck.GlobalData().SetFoodTruckUpgradeLevel(table.GetMaxFoodTruckUpgradeLevel(), true);
    for (const KQType facility : table.GetAllFoodTruckFacilities(type)) {
        // A facility that is neither a machine nor a rack is passed over.
        if (IsInteractableKindMachine(facility))
            truck.StockMachine().AddEmptyMachine(facility, true, true);
        else if (IsInteractableKindStorageRack(facility))
            truck.StorageRack().AddStorageRack(facility, true);
    }
    const int storageLevel = table.IngredientStorage_GetMaxUpgradeLevel();
    truck.IngredientsStorage().SetIngredientStorageLevel(KQType::IngredientsStorage, storageLevel,
                                                         true);
    const auto menus = GetAllMenuTypesFor(FoodTruckKindOf(type));
    // Goes from the truck's kind to its menus and from those to their ingredients, so the truck
    // stocks what its own menus use, each ingredient up to its limit at this storage level.
    for (const KQType ingredient : Tables().MenuInfo.Util_GetIngredientCountFor(menus).Keys())
        truck.IngredientsStorage().AddIngredientInStorage(
            KQType::IngredientsStorage, ingredient,
            table.IngredientStorage_GetMaxSpaceCountFor(storageLevel, ingredient), true);

    const int crew = table.GetMaxCrewCountFor(type, table.GetMaxFoodTruckUpgradeLevel());
    const auto& types = DescriptorElement::Staff_GetAllFoodTruckCrewTypes();
    // Takes the crew types in turn: with 3 types and a crew of 5 the indices are 0, 1, 2, 0, 1.
    // The list must not be empty, because of the remainder.
    for (int i = 0; i < crew; ++i)
        Hire(types[size_t(i) % types.size()], 1,
             [type](uint64_t id) { Archives().Staff().SetWorkingFoodTruckType(id, type, true); });
}

void SaveBussers(KQCityType branch) {
    ArchiveBranchWrapper& records = *Archives().BranchDataOf(branch);
    // The number belongs to the highest branch level in the table, whatever level the save holds.
    const int bussers =
        Tables().Branch.GetMaxBusserCountInBranchLevel(Tables().Branch.GetMaxBranchUpgradeLevel());
    records.GlobalData().SetCurrentBranchSectionLevel(kTopBranchLevel, true);
    const auto& types = DescriptorElement::Staff_GetAllBusserTypes();
    for (int i = 0; i < bussers; ++i)
        Hire(types[size_t(i) % types.size()], 1,
             [branch](uint64_t id) { Archives().Staff().SetWorkingBranchType(id, branch, true); });
}

void SaveTables(KQCityType branch) {
    ArchiveStocksEtc& placed = Archives().BranchDataOf(branch)->StockEtcInBranch();
    const std::vector<KQType>& kinds = KQInteractableType::GetAllInventoryTables();
    // Counts on from one section to the next, so the kinds of table take turns through the whole
    // branch instead of starting again on each floor.
    int next = 0;
    for (const branch_plan::Section& section : branch_plan::PlanOf(branch).sections) {
        // A floor with min (2, 4) and size (6, 8) has its middle at (5, 8); its tables then stand
        // at x 3.2 and 6.8, both at z 8.
        const Vec2 middle = section.tableFloor.min + 0.5f * section.tableFloor.size;
        for (const float side : {-kTableSpacing, kTableSpacing}) {
            KQDataTypeInteractableInfo table{.ItemID = Archives().ID().GetNextInteractableID(),
                                             .SelfType = kinds[size_t(next++) % kinds.size()],
                                             .RotationType = KQRotationType::Rotation0};
            table.TransformValue.OriginalPosition = {middle.x + side, 0, middle.y};
            table.TransformValue.OriginalRotation = Quat(1, 0, 0, 0);
            table.TransformValue.OriginalScale = Vec3(1);
            placed.AddNewStock(table, true);
        }
    }
}

void SaveLateGame() {
    LearnEverything();
    // Garage tasks have no total here, so the loop relies on the archive to report when all are
    // cleared.
    while (!Archives().PlayerTask().Garage_IsAllTaskCleared())
        Archives().PlayerTask().Garage_SetCurrentTaskComplete(true);
    ArchiveGlobalItems& items = Archives().GlobalItems();
    // The first truck of a new game gives its site to the late fleet.
    items.UnassignFoodTruck(FoodTruck_HotDog1, true);
    // FoodTruck_HotDog1, just taken off its old site, comes back in the first round at site 0 of
    // City1.
    for (const auto& [branch, fleet] : kLateFleets) {
        items.AddRetainedBranch(branch, true);
        SaveBussers(branch);
        SaveTables(branch);
        for (int site = 0; site < CountOf(fleet); ++site)
            SaveTopTruck(branch, site, fleet[size_t(site)]);
    }
    // SaveBox writes to the current branch, so a box saved after this goes to City1.
    items.SetCurrentBranch(KQCityType::City1, true);
    for (const KQWorkSpeedType type : DescriptorElement::GetAllWorkSpeedTypes())
        Archives().WorkSpeed().SetWorkSpeedLevel(
            type, Tables().WorkingSpeed.GetMaxUpgradeLevelOf(type), true);
    Archives().Status().BusinessLevel_SetCurrentLevel(kLateLevel, true);
    Archives().Items().SetMoney(kLateMoney);
    Archives().Items().SetEnergy(kLateEnergy);
    Archives().Items().Save();
}

}  // namespace prepared
