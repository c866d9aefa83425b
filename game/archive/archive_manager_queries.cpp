/*
 * Finds the groups of the trucks or branches that a question concerns and merges or sums what each
 * one reports. Queries by branch take the trucks' types from the assignments in
 * `_archiveGlobalItems`, and `_GroupsOf` turns those into groups. The limits on staff and sites
 * combine a saved level with the static tables instead of being stored themselves. Resetting the
 * trays is the one operation here that calls `Save`.
 */
#include "game/archive/archive_manager.h"

#include <limits>

#include "game/archive/lookup.h"
#include "game/core/define.h"
#include "game/tables/static_data.h"

namespace {

// Uses `find` because `operator[]` would add an empty group for an unknown key. The address stays
// good while the entry exists, as a std::map does not move its elements when others are added.
template <class Key, class Group>
Group* FindGroup(std::map<Key, Group>& groups, Key key) {
    const auto found = groups.find(key);
    return found == groups.end() ? nullptr : &found->second;
}

}  // namespace

ArchiveBranchWrapper* ArchiveManager::BranchDataOf(KQCityType branchType) {
    return FindGroup(_archiveTerritoryData, branchType);
}

// Looks the current branch up on each call, so a pointer kept from before a change of branch still
// refers to the old one.
ArchiveBranchWrapper* ArchiveManager::CurrentBranchData() {
    return BranchDataOf(_archiveGlobalItems.CurrentBranch());
}

ArchiveFoodTruckWrapper* ArchiveManager::FoodTruckDataOf(KQFoodTruckType foodTruckType) {
    return FindGroup(_archiveFoodTruckData, foodTruckType);
}

// Types without a group are skipped, so the result may be shorter than `trucks` but never holds
// null. The loops and sums below rely on this and use the pointers unchecked.
std::vector<ArchiveFoodTruckWrapper*> ArchiveManager::_GroupsOf(
    const ArchiveGlobalItems::Assignments& trucks) {
    std::vector<ArchiveFoodTruckWrapper*> groups;
    for (const auto& [type, place] : trucks)
        if (ArchiveFoodTruckWrapper* truck = FoodTruckDataOf(type))
            groups.push_back(truck);
    return groups;
}

std::vector<ArchiveFoodTruckWrapper*> ArchiveManager::FoodTruckDataIn(KQCityType branchType) {
    return _GroupsOf(_archiveGlobalItems.GetAllAssignedFoodTruckIn(branchType));
}

// Only here does `None` mean every assigned truck. `FoodTruckDataIn` passes it on like any other
// branch, so queries that call that directly do not widen.
std::vector<ArchiveFoodTruckWrapper*> ArchiveManager::_FoodTruck_GetAllAssignedFoodTrucks(
    KQCityType branchType) {
    if (branchType == KQCityType::None)
        return _GroupsOf(_archiveGlobalItems.GetAllAssignedFoodTruck());
    return FoodTruckDataIn(branchType);
}

bool ArchiveManager::FoodTruck_IsCounterOpened(KQFoodTruckType foodTruck, KQType counterType) {
    ArchiveFoodTruckWrapper* truck = FoodTruckDataOf(foodTruck);
    return truck && counterType != KQType::None &&
           truck->GlobalData().Facility_IsOpened(counterType);
}

std::vector<KQMenuWaitingCustomerData> ArchiveManager::FoodTruck_GetAllCustomerWaitingMenuForAll(
    KQCityType branchType, bool excludeServedInMenuServeTable) {
    std::vector<KQMenuWaitingCustomerData> customers;
    // Appends truck by truck, so the customers of one truck stay together in the result.
    for (ArchiveFoodTruckWrapper* truck : _FoodTruck_GetAllAssignedFoodTrucks(branchType))
        std::ranges::move(truck->CustomerWaitingMenu().GetAllCustomerWaitingMenuForAll(
                              excludeServedInMenuServeTable),
                          std::back_inserter(customers));
    return customers;
}

// Each truck is asked about its front serve table only.
int ArchiveManager::FoodTruck_GetCountForCustomerWaitingMenu(KQCityType branchType) {
    return SumOver(_FoodTruck_GetAllAssignedFoodTrucks(branchType), [](auto* truck) {
        return truck->CustomerWaitingMenu().GetCountForCustomerWaitingMenu(
            KQType::MenuServeTable_Front);
    });
}

int ArchiveManager::FoodTruck_GetTotalUpgradeStepCount(KQCityType branchType) {
    // Summed wide, so that levels in a damaged save cannot overflow.
    int64_t steps = 0;
    // Level 1 is the starting point and counts as no step. A lower level is read as 1, so it
    // cannot reduce the sum: levels 1, 3 and 0 give 0 + 2 + 0 = 2.
    for (auto* truck : _FoodTruck_GetAllAssignedFoodTrucks(branchType))
        steps += std::max(truck->GlobalData().GetFoodTruckUpgradeLevel(), 1) - 1;
    // Only the upper end needs a limit before narrowing, because no term is below 0.
    return int(std::min<int64_t>(steps, std::numeric_limits<int>::max()));
}

// Walks all groups, not just those of assigned trucks, so a truck that stands nowhere is reset as
// well.
void ArchiveManager::FoodTruck_ResetIngredientCountOnMovingTray(bool updateArchive) {
    for (auto& [type, truck] : _archiveFoodTruckData) {
        bool changed = false;
        // `|=` always evaluates the call. A short-circuiting `||` would stop resetting storages
        // after the first one that changed.
        for (const KQType storage : truck.IngredientsStorage().GetAllIngredientStorages().Keys())
            changed |= truck.IngredientsStorage().ResetIngredientOnMovingTray(storage);
        // Saves once per truck, after all its storages, and only if one of them changed. Without
        // `updateArchive` the reset stays in memory until something else saves it.
        if (changed && updateArchive)
            truck.Save();
    }
}

float ArchiveManager::Util_GetXPBoostMultiplier() const { return Define::XPMultiplierOnBoost; }

bool ArchiveManager::Util_IsStoreOpeningTime() const {
    return _storeClock && !_storeClock->IsStoreClosingTime();
}

// The lookup goes by kind of truck, so two trucks of one kind bring the same menus. The set keeps
// each once: A, B from both gives A, B and not A, B, A, B.
std::vector<KQMenuType> ArchiveManager::Util_GetAllAcquiredMenus() const {
    OrderedSet<KQMenuType> menus;
    for (const KQFoodTruckType truck : KQInteractableType::GetAllFoodTruckTypes())
        for (const KQMenuType menu : Util_GetAllAcquiredMenus(truck))
            menus.Add(menu);
    return menus.ToVector();
}

// The overloads for a menu kind and for a truck type both convert their argument to a kind of
// truck and end here.
std::vector<KQMenuType> ArchiveManager::Util_GetAllAcquiredMenus(
    KQFoodTruckKind foodTruckKind) const {
    return _archiveFoodTruckMenuPrice.GetAllAcquiredMenusFor(foodTruckKind);
}

// `menuKind` only selects the kind of truck. The list is not filtered by it afterwards.
std::vector<KQMenuType> ArchiveManager::Util_GetAllAcquiredMenus(KQMenuKind menuKind) const {
    return Util_GetAllAcquiredMenus(FoodTruckKindForMenu(menuKind));
}

std::vector<KQMenuType> ArchiveManager::Util_GetAllAcquiredMenus(
    KQFoodTruckType foodTruckType) const {
    return Util_GetAllAcquiredMenus(FoodTruckKindOf(foodTruckType));
}

// The limit is read from the table at each call, so it follows a change of the truck's level at
// once.
int ArchiveManager::MaxCrewCountOf(KQFoodTruckType foodTruckType) {
    ArchiveFoodTruckWrapper* truck = FoodTruckDataOf(foodTruckType);
    if (!truck)
        return 0;
    return Tables().FoodTruck.GetMaxCrewCountFor(foodTruckType,
                                                 truck->GlobalData().GetFoodTruckUpgradeLevel());
}

// Uses the same section level as `SiteCountOf`, so one expansion can change both limits.
int ArchiveManager::MaxBusserCountOf(KQCityType branchType) {
    ArchiveBranchWrapper* branch = BranchDataOf(branchType);
    if (!branch)
        return 0;
    return Tables().Branch.GetMaxBusserCountInBranchLevel(
        branch->GlobalData().GetCurrentBranchSectionLevel());
}

int ArchiveManager::SiteCountOf(KQCityType branchType) {
    ArchiveBranchWrapper* branch = BranchDataOf(branchType);
    if (!branch)
        return 0;
    return Tables().Branch.GetMaxSiteCountInBranch(
        branch->GlobalData().GetCurrentBranchSectionLevel());
}

// Goes by ownership, not by place: an owned truck that stands in no branch still adds its crew.
// `Util_GetAvailableFoodTruckCrewCountInBranch` counts only trucks in the branch.
int ArchiveManager::Util_GetMaxFoodTruckCrewToHire() {
    return SumOver(_archiveGlobalItems.GetAllRetainedFoodTruckTypes(),
                   [this](KQFoodTruckType truck) { return MaxCrewCountOf(truck); });
}

int ArchiveManager::Util_GetMaxBusserToHire() {
    return SumOver(_archiveGlobalItems.GetAllRetainedBranchTypes(),
                   [this](KQCityType branch) { return MaxBusserCountOf(branch); });
}

std::vector<KQType> ArchiveManager::Util_GetMenuServeTableForCustomerWaitingMenuForAll(
    KQCityType branchType) {
    OrderedSet<KQType> serveTables;
    for (ArchiveFoodTruckWrapper* truck : FoodTruckDataIn(branchType))
        for (const KQType serveTable :
             truck->CustomerWaitingMenu().GetMenuServeTableForCustomerWaitingMenuForAll())
            serveTables.Add(serveTable);
    // Taken out after the merge, so it does not matter which truck reported it, and callers get
    // only actual tables.
    serveTables.Remove(KQType::None);
    return serveTables.ToVector();
}

int ArchiveManager::Util_GetAvailableFoodTruckCrewCountInBranch(KQCityType branchType) {
    return SumOver(FoodTruckDataIn(branchType),
                   [](auto* truck) { return truck->Util_GetMaxFoodTruckCrewCount(); });
}

int ArchiveManager::Util_GetTotalCompletedMenuCount(KQCityType branchType,
                                                    bool excludePendingMenu) {
    return SumOver(FoodTruckDataIn(branchType), [excludePendingMenu](auto* truck) {
        const MenuCounts counts = excludePendingMenu
                                      ? truck->CompletedMenu_GetCountAllExcludePendingMenu()
                                      : truck->CompletedMenu_GetCountAll();
        // A negative count is taken as 0 so that it cannot cancel other menus: 3, -2 and 1 give 4,
        // not 2.
        return SumOver(counts, [](const auto& entry) { return std::max(entry.second, 0); });
    });
}

// Adds up separate answers, so a menu that two trucks can make counts for both.
int ArchiveManager::Util_GetMakableMenuCountInBranch(KQCityType branchType) {
    return SumOver(FoodTruckDataIn(branchType), [](auto* truck) {
        return truck->Util_GetTotalMakableMenuCount(truck->MyFoodTruckType);
    });
}
