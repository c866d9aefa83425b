/*
 * Holds what the player owns, the branches and trucks, apart from where the trucks stand, so a
 * truck can be owned without having a place. Changes go through _Commit or _SaveIf, with
 * `updateArchive` letting a caller group several before a save. After reading, the branches are
 * repaired so that the current one can be opened. The Util methods search the owned sets in their
 * order and take the first match, drawing on the staff, the site counts and the tables for limits.
 */
#include "game/archive/global/global_items.h"

#include "game/archive/archive_manager.h"
#include "game/archive/format/archive_stream.h"
#include "game/archive/lookup.h"
#include "game/archive/record_bounds.h"
#include "game/core/define.h"
#include "game/tables/static_data.h"

void ArchiveGlobalItems::KQAssignedFoodTruckInfo::Transfer(ArchiveStream& io) {
    io(AssignedBranch, AssignedSiteIndex);
}

// These are the members' initial values, so a cleared record equals a newly made one. _KeepABranch
// is not run here, only after reading.
void ArchiveGlobalItems::_OnClear() {
    _isStartSellingBegun = true;
    _retainedBranch.Clear();
    _currentBranch = KQCityType::City1;
    _retainedFoodTrucks.Clear();
    _assignedFoodTruck.Clear();
}

void ArchiveGlobalItems::_Transfer(ArchiveStream& io) {
    using namespace record_bounds;
    io(_isStartSellingBegun, AtMost(Branches(), _retainedBranch), _currentBranch,
       AtMost(Trucks(), _retainedFoodTrucks), AtMost(Trucks(), _assignedFoodTruck));
    // The repair compares the current branch with the owned ones, so it has to wait until both
    // have been read. Writing leaves the members untouched.
    if (io.IsReading())
        _KeepABranch();
}

void ArchiveGlobalItems::_KeepABranch() {
    // Without a branch of its own, or in one that it does not own, the game has no street to
    // open: it goes back to the first branch, as a new installation has it.
    const auto isOwnedCity = [this](KQCityType branch) {
        // A value read from a file may be in the owned set and yet be no known city, so membership
        // alone is not enough. Such values are passed over, not removed.
        const auto& cities = DescriptorElement::GetAllCityTypes();
        return HasBranch(branch) && std::ranges::find(cities, branch) != cities.end();
    };
    // This step must come first: it leaves at least one owned city in the set, so the find_if
    // below has something to find and its result can be dereferenced. That relies on DefaultBranch
    // being among GetAllCityTypes.
    if (std::ranges::none_of(_retainedBranch, isOwnedCity))
        _retainedBranch.Add(Define::DefaultBranch);
    if (isOwnedCity(_currentBranch))
        return;
    // The default is preferred when it is owned; otherwise the owned city that comes first in the
    // set is taken.
    _currentBranch = isOwnedCity(Define::DefaultBranch)
                         ? Define::DefaultBranch
                         : *std::ranges::find_if(_retainedBranch, isOwnedCity);
}

void ArchiveGlobalItems::SetStartSellingBegun(bool isBegun, bool updateArchive) {
    _isStartSellingBegun = isBegun;
    _SaveIf(updateArchive);
}

// Only `None` is refused. Whether the branch is owned is not tested here, so the caller has to
// pass one that is.
void ArchiveGlobalItems::SetCurrentBranch(KQCityType branch, bool updateArchive) {
    if (branch == KQCityType::None)
        return;
    _currentBranch = branch;
    _SaveIf(updateArchive);
}

bool ArchiveGlobalItems::HasBranch(KQCityType branch) const {
    return branch != KQCityType::None && _retainedBranch.Contains(branch);
}

bool ArchiveGlobalItems::AddRetainedBranch(KQCityType branch, bool updateArchive) {
    // The && keeps `None` from reaching Add. A branch already owned makes Add return false, so
    // buying twice changes nothing.
    return _Commit(branch != KQCityType::None && _retainedBranch.Add(branch), updateArchive);
}

bool ArchiveGlobalItems::HasFoodTruck(KQFoodTruckType foodTruckType) const {
    return foodTruckType != KQFoodTruckType::None && _retainedFoodTrucks.Contains(foodTruckType);
}

bool ArchiveGlobalItems::AddRetainedFoodTruckType(KQFoodTruckType foodTruckType,
                                                  bool updateArchive) {
    return _Commit(foodTruckType != KQFoodTruckType::None && _retainedFoodTrucks.Add(foodTruckType),
                   updateArchive);
}

// Returns a map of its own, so a caller may assign or unassign trucks while going through it.
ArchiveGlobalItems::Assignments ArchiveGlobalItems::GetAllAssignedFoodTruckIn(
    KQCityType branch) const {
    Assignments inBranch;
    for (const auto& [truck, place] : _assignedFoodTruck)
        if (place.AssignedBranch == branch)
            inBranch.Add(truck, place);
    return inBranch;
}

int ArchiveGlobalItems::GetAssignedFoodTruckCountInCurrentBranch() const {
    return GetAllAssignedFoodTruckInCurrentBranch().Count();
}

std::vector<KQFoodTruckType> ArchiveGlobalItems::GetAllAssignedFoodTruckByCurrentBranchFirst()
    const {
    std::vector<KQFoodTruckType> trucks = _assignedFoodTruck.Keys();
    // The partition is stable, so each group keeps the map's order: with B and D in the current
    // branch, A, B, C, D become B, D, A, C. The keys come from the same map, so Find cannot return
    // null here.
    std::ranges::stable_partition(trucks, [this](KQFoodTruckType truck) {
        return _assignedFoodTruck.Find(truck)->AssignedBranch == _currentBranch;
    });
    return trucks;
}

std::vector<KQFoodTruckType> ArchiveGlobalItems::GetAllUnassignedFoodTrucks() const {
    std::vector<KQFoodTruckType> trucks;
    for (const KQFoodTruckType truck : _retainedFoodTrucks)
        if (truck != KQFoodTruckType::None && !IsFoodTruckAssigned(truck))
            trucks.push_back(truck);
    return trucks;
}

KQFoodTruckType ArchiveGlobalItems::GetAssignedFoodTruckAt(KQCityType branch, int siteIndex) const {
    // An unset place is `None` with site -1, so without this test a question about just that could
    // match one.
    if (branch == KQCityType::None || siteIndex < 0)
        return KQFoodTruckType::None;
    for (const auto& [truck, place] : _assignedFoodTruck)
        if (place.AssignedBranch == branch && place.AssignedSiteIndex == siteIndex)
            return truck;
    return KQFoodTruckType::None;
}

// Null is not the only answer for a truck without a place: `None` gives a blank entry. Callers
// therefore test the pointer and then the branch and site, as both IsFoodTruckAssigned methods do.
const ArchiveGlobalItems::KQAssignedFoodTruckInfo*
ArchiveGlobalItems::FindAssignedBranchOfFoodTruck(KQFoodTruckType foodTruckType) const {
    if (foodTruckType == KQFoodTruckType::None)
        return &Blank<KQAssignedFoodTruckInfo>();
    return _assignedFoodTruck.Find(foodTruckType);
}

bool ArchiveGlobalItems::IsFoodTruckAssigned(KQCityType branch,
                                             KQFoodTruckType foodTruckType) const {
    const auto* place = FindAssignedBranchOfFoodTruck(foodTruckType);
    return place && place->AssignedBranch == branch && place->AssignedSiteIndex >= 0;
}

bool ArchiveGlobalItems::IsFoodTruckAssigned(KQFoodTruckType foodTruckType) const {
    const auto* place = FindAssignedBranchOfFoodTruck(foodTruckType);
    return place && place->AssignedBranch != KQCityType::None && place->AssignedSiteIndex >= 0;
}

bool ArchiveGlobalItems::AssignFoodTruck(KQCityType branch, int siteIndex,
                                         KQFoodTruckType foodTruckType, bool updateArchive) {
    if (siteIndex < 0 || foodTruckType == KQFoodTruckType::None)
        return false;
    // Add does not replace an existing place, so moving a truck takes an UnassignFoodTruck first.
    return _Commit(_assignedFoodTruck.Add(foodTruckType, {branch, siteIndex}), updateArchive);
}

bool ArchiveGlobalItems::UnassignFoodTruck(KQFoodTruckType foodTruckType, bool updateArchive) {
    return _Commit(
        foodTruckType != KQFoodTruckType::None && _assignedFoodTruck.Remove(foodTruckType),
        updateArchive);
}

KQFoodTruckType ArchiveGlobalItems::UnassignFoodTruck(KQCityType branch, int siteIndex,
                                                      bool updateArchive) {
    const KQFoodTruckType truck = GetAssignedFoodTruckAt(branch, siteIndex);
    // For a free site the truck is `None`, which the other overload turns into no change.
    UnassignFoodTruck(truck, updateArchive);
    return truck;
}

KQFoodTruckType ArchiveGlobalItems::Util_GetFirstFoodTruckToAssignCrew(
    KQCityType branchType) const {
    for (const KQFoodTruckType truck : _retainedFoodTrucks) {
        ArchiveFoodTruckWrapper* data = Archives().FoodTruckDataOf(truck);
        // The null test comes before anything is read from `data`. Trucks without data are
        // skipped, as are those outside the branch asked for.
        if (!data || (branchType != KQCityType::None && !IsFoodTruckAssigned(branchType, truck)))
            continue;
        const int level = data->GlobalData().GetFoodTruckUpgradeLevel();
        const int crew = Archives().Staff().FoodTruckCrew_GetAllStaffCountWorkingOn(truck, false);
        // The limit depends on the truck's upgrade level. With room for 3, a truck with 2 crew is
        // returned and one with 3 is passed over.
        if (crew < Tables().FoodTruck.GetMaxFacilityCountForLevel(truck, level))
            return truck;
    }
    return KQFoodTruckType::None;
}

// Same search as for crew, but the limit belongs to the branch. `None` means that each owned
// branch is full, or that none is owned.
KQCityType ArchiveGlobalItems::Util_GetFirstBranchToAssignBusser() const {
    for (const KQCityType branch : _retainedBranch)
        if (Archives().Staff().Busser_GetAllStaffCountWorkingOn(branch, false) <
            Archives().MaxBusserCountOf(branch))
            return branch;
    return KQCityType::None;
}

KQFoodTruckType ArchiveGlobalItems::Util_GetFirstFoodTruckOfMenu(KQMenuType menuType) const {
    // Compares kinds, not single menus, and does not ask whether the truck has a place.
    for (const KQFoodTruckType truck : _retainedFoodTrucks)
        if (Contains(GetAllMenuKindsFor(FoodTruckKindOf(truck)), MenuKindOf(menuType)))
            return truck;
    return KQFoodTruckType::None;
}

KQCityType ArchiveGlobalItems::Util_GetFirstBranchToAssignFoodTruck(int& siteIndex) const {
    for (const KQCityType branch : _retainedBranch)
        for (siteIndex = 0; siteIndex < Archives().SiteCountOf(branch); ++siteIndex)
            if (GetAssignedFoodTruckAt(branch, siteIndex) == KQFoodTruckType::None)
                return branch;
    // After the loops the counter holds the last branch's site count, which could pass for a real
    // site, so it is reset.
    siteIndex = -1;
    return KQCityType::None;
}

bool ArchiveGlobalItems::Util_TryToAssignFoodTruckAtDefaultLocation(KQFoodTruckType foodTruckType,
                                                                    bool updateArchive) {
    int siteIndex = -1;
    const KQCityType branch = Util_GetFirstBranchToAssignFoodTruck(siteIndex);
    // With no free site `siteIndex` is -1, and that is what makes AssignFoodTruck refuse and
    // return false.
    return AssignFoodTruck(branch, siteIndex, foodTruckType, updateArchive);
}

// Counts taken and free sites alike, over owned branches only; 0 when no branch is owned.
int ArchiveGlobalItems::Util_GetTotalSiteCount() const {
    return SumOver(_retainedBranch,
                   [&](KQCityType branch) { return Archives().SiteCountOf(branch); });
}
