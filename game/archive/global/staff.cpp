/*
 * Keeps one record per hired person, keyed by staff id, plus counters per staff type that outlive
 * those records. A hire is checked and stored first, then given a work place if asked, and saved
 * once at the end. The queries filter the stored records afresh on each call, so there are no head
 * counts to keep in step. Choosing a default place combines those counts with the owned trucks or
 * branches and their limits from the archive manager. Temporary hires also carry a start time and
 * a duration.
 */
#include "game/archive/global/staff.h"

#include "game/archive/archive_manager.h"
#include "game/archive/format/archive_stream.h"
#include "game/archive/lookup.h"
#include "game/archive/record_bounds.h"
#include "game/tables/static_data.h"

namespace {

using Staff = ArchiveGlobalStaff::KQStaffInfoData;
using Staffs = ArchiveGlobalStaff::Staffs;

// Each flag admits one status. With both false nobody matches, and a blank record with status
// `None` fails whatever the flags are.
bool HasStatus(const Staff& staff, bool permanent, bool temporary) {
    return (permanent && staff.HiringStatus == KQStaffHiringStatus::HiredPermanantly) ||
           (temporary && staff.HiringStatus == KQStaffHiringStatus::HiredTemporarily);
}

/// A filter of `None` matches everything.
template <class Enum>
bool Matches(Enum filter, Enum value) {
    return filter == Enum::None || filter == value;
}

// Builds a new map in the order of the old one, so a caller can go on to change the stored staff
// while it holds the result.
template <class Predicate>
Staffs Select(const Staffs& all, Predicate wanted) {
    Staffs selected;
    for (const auto& [id, staff] : all)
        if (wanted(staff))
            selected.Add(id, staff);
    return selected;
}

/// The first of the types that has the fewest staff.
KQStaffType RarestType(const std::vector<KQStaffType>& types, const Staffs& staffs) {
    // Each type is weighed by a full pass over the staff. With counts of 2, 1 and 1 the second
    // type wins, since `min_element` keeps the first of equals. A type that nobody has counts 0
    // and so beats those in use.
    const auto rarest = std::ranges::min_element(types, {}, [&](KQStaffType type) {
        return SumOver(staffs,
                       [type](const auto& entry) { return int(entry.second.StaffType == type); });
    });
    // An empty list of types gives `end()`, which must not be dereferenced.
    return rarest == types.end() ? KQStaffType::None : *rarest;
}

/// The first of the places that has the fewest staff, among those that are not full.
template <class Place, class Count, class Limit>
Place EmptiestPlace(const OrderedSet<Place>& places, Count countAt, Limit limitAt) {
    Place emptiest = Place::None;
    int fewest = std::numeric_limits<int>::max();
    for (const Place place : places) {
        // A place must beat the best so far and also be below its own limit. Take A with 2 of 4, B
        // with 1 of 1 and C with 1 of 3: A is taken first, B fails as 1 is not below 1, and C wins
        // as 1 is below 2. A tie keeps the earlier place, and a limit of 0 rules a place out.
        if (const int count = countAt(place); count < std::min(fewest, limitAt(place))) {
            emptiest = place;
            fewest = count;
        }
    }
    return emptiest;
}

// Dates the hire in game time. Day and second are both read from the store's clock when there is
// one, and otherwise both from the day and night record; mixing the two sources could give a
// moment that never was.
void StartTemporaryHireNow(Staff& staff) {
    staff.HiringStatus = KQStaffHiringStatus::HiredTemporarily;
    staff.HiredDuration = Tables().StaffInfo.HiringDurationOnRewardAD();

    const IStoreClock* clock = Archives().StoreClock();
    staff.HiredStartDay = clock ? clock->GetCurrentDay() : Archives().DayAndNight().GetCurrentDay();
    staff.HiredStartSecond =
        clock ? clock->GetCurrentSeconds() : Archives().DayAndNight().GetElapsedSeconds();
}

}  // namespace

// The order of the fields is the layout of the stored record, so the unused level and the reserved
// words have to stay in their places. Start and duration have ranges of their own: a start lies
// within one day, while a duration may span many.
void ArchiveGlobalStaff::KQStaffInfoData::Transfer(ArchiveStream& io) {
    io(StaffID, StaffType, HiringStatus, HiredStartDay);
    io.InRange(HiredStartSecond, 0.0f, record_bounds::kSecondsInDay);
    io.InRange(HiredDuration, 0.0f, float(record_bounds::kDays) * record_bounds::kSecondsInDay);
    io(_StaffLevel_NotUsed, WorkingBranchType, WorkingFoodTruckType, UnpaidEnergy,
       EnergyBeforePayment, _reserved);
}

void ArchiveGlobalStaff::_OnClear() {
    _retainedStaffs.Clear();
    _staffUpgradeLevel.Clear();
    _freeHiredCount.Clear();
    _totalTemporaryHiredCount.Clear();
    // Day -1 stands for no hire, and `PRStaff_IsWorking` relies on it; 0 would count as a real
    // day.
    _PRStaff_HiredDay = -1;
    _PRStaff_HiredStartSecond = 0;
}

void ArchiveGlobalStaff::_Transfer(ArchiveStream& io) {
    using namespace record_bounds;
    // The three maps keyed by staff type need no more entries than there are types, whereas the
    // staff map is keyed by id and has its own limit.
    const int kinds = Kinds<KQStaffType>();
    io(AtMost(kStaff, _retainedStaffs), AtMost(kinds, _staffUpgradeLevel),
       AtMost(kinds, _freeHiredCount), AtMost(kinds, _totalTemporaryHiredCount), _PRStaff_HiredDay,
       _PRStaff_HiredStartSecond);
    // Comes after the maps have been transferred, so that on reading it is the loaded counts that
    // are bounded.
    io.BoundCounts(_freeHiredCount, kTimes);
    io.BoundCounts(_totalTemporaryHiredCount, kTimes);
}

// `Add` stands last, so a record without an id or a type is turned down before it reaches the map.
// For an id already present `Add` fails and the first record stays, which is why both hiring
// methods stop on false.
bool ArchiveGlobalStaff::_TryToAdd(const KQStaffInfoData& staff) {
    return staff.StaffID != ArchiveID::NoneID && staff.StaffType != KQStaffType::None &&
           _retainedStaffs.Add(staff.StaffID, staff);
}

void ArchiveGlobalStaff::HireStaffPermanantly(uint64_t staffID, KQStaffType staffType,
                                              bool assignDefaultWorkPlaceIfPossible,
                                              bool updateArchive) {
    // The start day, start second and duration are left at their defaults of 0, as a permanent
    // hire does not run out.
    if (!_TryToAdd({.StaffID = staffID,
                    .StaffType = staffType,
                    .HiringStatus = KQStaffHiringStatus::HiredPermanantly}))
        return;
    // The record must be in the map by now, because the setters for a work place refuse anyone who
    // is not hired. Passing false holds back their save, so the one below writes hire and place
    // together.
    if (assignDefaultWorkPlaceIfPossible)
        _SetDefaultWorkingPlaceForStaff(staffID, staffType, false);
    _SaveIf(updateArchive);
}

void ArchiveGlobalStaff::HireStaffTemporarily(uint64_t staffID, KQStaffType staffType,
                                              bool assignDefaultWorkPlaceIfPossible,
                                              bool isFreeHiring, bool updateArchive) {
    KQStaffInfoData staff{.StaffID = staffID, .StaffType = staffType};
    StartTemporaryHireNow(staff);
    if (!_TryToAdd(staff))
        return;
    // Counted only once the record is in, so a repeated id does not raise the totals. Firing or
    // removing someone leaves both counters as they are: they tell how often a type was hired, not
    // how many work now. A free hire raises both.
    ++_totalTemporaryHiredCount[staffType];
    if (isFreeHiring)
        ++_freeHiredCount[staffType];
    if (assignDefaultWorkPlaceIfPossible)
        _SetDefaultWorkingPlaceForStaff(staffID, staffType, false);
    _SaveIf(updateArchive);
}

void ArchiveGlobalStaff::_SetDefaultWorkingPlaceForStaff(uint64_t staffID, KQStaffType staffType,
                                                         bool updateArchive) {
    // Each lookup tests the kind of staff itself, so a busser falls through to the second branch.
    // If neither finds room the hire stands, without a work place.
    if (KQFoodTruckType truck; FoodTruckCrew_GetAvailableFoodTruckToWork(staffID, staffType, truck))
        SetWorkingFoodTruckType(staffID, truck, updateArchive);
    else if (KQCityType branch; Busser_GetAvailableBranchToWork(staffID, staffType, branch))
        SetWorkingBranchType(staffID, branch, updateArchive);
}

bool ArchiveGlobalStaff::SetUnpaidEnergy(uint64_t staffID, int energy, int energyBeforePayment,
                                         bool updateArchive) {
    // `Find` gives a pointer into the map, so the two fields are changed in place; an unknown id
    // leaves everything untouched.
    KQStaffInfoData* staff = _retainedStaffs.Find(staffID);
    if (!staff)
        return false;
    staff->UnpaidEnergy = energy;
    staff->EnergyBeforePayment = energyBeforePayment;
    return _Commit(true, updateArchive);
}

bool ArchiveGlobalStaff::RemoveStaff(uint64_t staffID, bool updateArchive) {
    return _Commit(_retainedStaffs.Remove(staffID), updateArchive);
}

void ArchiveGlobalStaff::FireAllTemporaryStaff(bool updateArchive) {
    // The ids are copied out first, since removing entries while walking the same map would upset
    // the loop.
    const std::vector<uint64_t> fired = GetAllHiredStaff(false, true).Keys();
    for (const uint64_t staffID : fired)
        _retainedStaffs.Remove(staffID);
    _Commit(!fired.empty(), updateArchive);
}

bool ArchiveGlobalStaff::SetWorkingFoodTruckType(uint64_t staffID, KQFoodTruckType foodTruckType,
                                                 bool updateArchive) {
    // The check for a hire also keeps `[]` below from creating a blank record under an unknown id.
    if (!IsStaffHired(staffID) || !Staff_IsTypeFoodTruckCrew(GetStaffTypeOf(staffID)))
        return false;
    _retainedStaffs[staffID].WorkingFoodTruckType = foodTruckType;
    return _Commit(true, updateArchive);
}

bool ArchiveGlobalStaff::SetWorkingBranchType(uint64_t staffID, KQCityType branchType,
                                              bool updateArchive) {
    // There is no test of the kind here, unlike for trucks: hired crew can be given a branch as
    // well. The `Busser_` queries filter by type and so do not list them.
    if (!IsStaffHired(staffID))
        return false;
    _retainedStaffs[staffID].WorkingBranchType = branchType;
    return _Commit(true, updateArchive);
}

bool ArchiveGlobalStaff::IsStaffHired(uint64_t staffID) const {
    return HasStatus(FindOrBlank(_retainedStaffs, staffID), true, true);
}

bool ArchiveGlobalStaff::IsStaffHiredPermanantly(uint64_t staffID) const {
    return GetStaffHiredStatus(staffID) == KQStaffHiringStatus::HiredPermanantly;
}

bool ArchiveGlobalStaff::IsStaffHiredTemporarily(uint64_t staffID) const {
    return GetStaffHiredStatus(staffID) == KQStaffHiringStatus::HiredTemporarily;
}

KQStaffType ArchiveGlobalStaff::GetStaffTypeOf(uint64_t staffID) const {
    return FindOrBlank(_retainedStaffs, staffID).StaffType;
}

KQStaffHiringStatus ArchiveGlobalStaff::GetStaffHiredStatus(uint64_t staffID) const {
    return FindOrBlank(_retainedStaffs, staffID).HiringStatus;
}

int ArchiveGlobalStaff::GetHiredStartDay(uint64_t staffID) const {
    const KQStaffInfoData* staff = _retainedStaffs.Find(staffID);
    // Unlike its neighbours this cannot use the blank record, whose start day of 0 would look like
    // that of a permanent hire.
    return staff ? staff->HiredStartDay : -1;
}

float ArchiveGlobalStaff::GetHiredStartSeconds(uint64_t staffID) const {
    return FindOrBlank(_retainedStaffs, staffID).HiredStartSecond;
}

float ArchiveGlobalStaff::GetTemporarilyStaffHiredDuration(uint64_t staffID) const {
    return IsStaffHiredTemporarily(staffID) ? FindOrBlank(_retainedStaffs, staffID).HiredDuration
                                            : 0;
}

KQFoodTruckType ArchiveGlobalStaff::GetWorkingFoodTruckType(uint64_t staffID) const {
    return FindOrBlank(_retainedStaffs, staffID).WorkingFoodTruckType;
}

KQCityType ArchiveGlobalStaff::GetWorkingBranchType(uint64_t staffID) const {
    return FindOrBlank(_retainedStaffs, staffID).WorkingBranchType;
}

Staffs ArchiveGlobalStaff::GetAllHiredStaff(bool getPermanantStaff, bool getTemporaryStaff) const {
    return Select(_retainedStaffs, [&](const Staff& staff) {
        return HasStatus(staff, getPermanantStaff, getTemporaryStaff);
    });
}

bool ArchiveGlobalStaff::HasStaffHiredPermanantly(KQStaffType) const {
    return !GetAllHiredStaff(true, false).IsEmpty();
}

bool ArchiveGlobalStaff::HasStaffHiredTemporarily(KQStaffType) const {
    return !GetAllHiredStaff(false, true).IsEmpty();
}

Staffs ArchiveGlobalStaff::FoodTruckCrew_GetAllStaffWorkingOn(KQFoodTruckType workingFoodTruck,
                                                              bool includePermanentOnly) const {
    // Without `includePermanentOnly` the status is not looked at, so temporary crew count as well.
    // That matters to the search for a free truck, where they take up room like anyone else.
    return Select(_retainedStaffs, [&](const Staff& staff) {
        return Staff_IsTypeFoodTruckCrew(staff.StaffType) &&
               Matches(workingFoodTruck, staff.WorkingFoodTruckType) &&
               (!includePermanentOnly || HasStatus(staff, true, false));
    });
}

int ArchiveGlobalStaff::FoodTruckCrew_GetAllStaffCountWorkingOn(KQFoodTruckType workingFoodTruck,
                                                                bool includePermanentOnly) const {
    return FoodTruckCrew_GetAllStaffWorkingOn(workingFoodTruck, includePermanentOnly).Count();
}

Staffs ArchiveGlobalStaff::Busser_GetAllStaffWorkingOn(KQCityType workingBranch,
                                                       bool includePermanentOnly) const {
    return Select(_retainedStaffs, [&](const Staff& staff) {
        return Staff_IsTypeBusser(staff.StaffType) &&
               Matches(workingBranch, staff.WorkingBranchType) &&
               (!includePermanentOnly || HasStatus(staff, true, false));
    });
}

int ArchiveGlobalStaff::Busser_GetAllStaffCountWorkingOn(KQCityType workingBranch,
                                                         bool includePermanentOnly) const {
    return Busser_GetAllStaffWorkingOn(workingBranch, includePermanentOnly).Count();
}

Staffs ArchiveGlobalStaff::FoodTruckCrew_GetAllUnassignedStaffs() const {
    return Select(_retainedStaffs, [](const Staff& staff) {
        // Compares with `None` directly. As a filter in `FoodTruckCrew_GetAllStaffWorkingOn`,
        // `None` would let through the assigned crew too.
        return Staff_IsTypeFoodTruckCrew(staff.StaffType) &&
               staff.WorkingFoodTruckType == KQFoodTruckType::None;
    });
}

Staffs ArchiveGlobalStaff::Busser_GetAllUnassignedStaffs() const {
    return Select(_retainedStaffs, [](const Staff& staff) {
        return Staff_IsTypeBusser(staff.StaffType) && staff.WorkingBranchType == KQCityType::None;
    });
}

int ArchiveGlobalStaff::Util_GetAllStaffKindCount(KQStaffKind staffKind,
                                                  bool includePermanentOnly) const {
    // `None` is passed as the filter that matches every place, so staff without one are counted. A
    // kind other than these two gives 0.
    if (staffKind == KQStaffKind::Busser)
        return Busser_GetAllStaffCountWorkingOn(KQCityType::None, includePermanentOnly);
    if (staffKind == KQStaffKind::FoodTruckCrew)
        return FoodTruckCrew_GetAllStaffCountWorkingOn(KQFoodTruckType::None, includePermanentOnly);
    return 0;
}

int ArchiveGlobalStaff::Staff_GetTotalCount(KQCityType branchType, KQFoodTruckType foodTruckType,
                                            KQStaffKind staffKind, bool includePermanently,
                                            bool includeTemporarily) const {
    // All the conditions must hold at once. A branch with the kind `Busser` and both flags set
    // counts the bussers of that branch, permanent and temporary; a truck given on top narrows it
    // to those who also have that truck. With both flags false the result is 0.
    const auto counts = [&](const Staff& staff) {
        return Matches(branchType, staff.WorkingBranchType) &&
               Matches(foodTruckType, staff.WorkingFoodTruckType) &&
               Matches(staffKind, StaffKindOf(staff.StaffType)) &&
               HasStatus(staff, includePermanently, includeTemporarily);
    };
    return Select(_retainedStaffs, counts).Count();
}

KQStaffType ArchiveGlobalStaff::FoodTruckCrew_CandidateTypeToPurchase() const {
    return RarestType(DescriptorElement::Staff_GetAllFoodTruckCrewTypes(),
                      GetAllHiredStaff(true, true));
}

KQStaffType ArchiveGlobalStaff::Busser_CandidateTypeToPurchase() const {
    return RarestType(DescriptorElement::Staff_GetAllBusserTypes(), GetAllHiredStaff(true, true));
}

KQFoodTruckType ArchiveGlobalStaff::FoodTruckCrew_FindOptimalFoodTruckToWork() const {
    return EmptiestPlace(
        Archives().GlobalItems().GetAllRetainedFoodTruckTypes(),
        [&](KQFoodTruckType truck) {
            // False brings in temporary crew: a truck with room for 2 that has one permanent and
            // one temporary hire is full.
            return FoodTruckCrew_GetAllStaffCountWorkingOn(truck, false);
        },
        [&](KQFoodTruckType truck) { return Archives().MaxCrewCountOf(truck); });
}

KQCityType ArchiveGlobalStaff::Busser_FindOptimalBranchToWork() const {
    return EmptiestPlace(
        Archives().GlobalItems().GetAllRetainedBranchTypes(),
        [&](KQCityType branch) { return Busser_GetAllStaffCountWorkingOn(branch, false); },
        [&](KQCityType branch) { return Archives().MaxBusserCountOf(branch); });
}

bool ArchiveGlobalStaff::FoodTruckCrew_GetAvailableFoodTruckToWork(
    uint64_t staffID, KQStaffType staffType, KQFoodTruckType& foodTruck) const {
    // An id not in the map reads as having no truck, so this can also be asked about someone
    // before the hire.
    const bool needsTruck = Staff_IsTypeFoodTruckCrew(staffType) &&
                            GetWorkingFoodTruckType(staffID) == KQFoodTruckType::None;
    // The output is written on every path, so a false result comes with `None` and not with the
    // caller's old value.
    foodTruck = needsTruck ? FoodTruckCrew_FindOptimalFoodTruckToWork() : KQFoodTruckType::None;
    return foodTruck != KQFoodTruckType::None;
}

bool ArchiveGlobalStaff::Busser_GetAvailableBranchToWork(uint64_t staffID, KQStaffType staffType,
                                                         KQCityType& branch) const {
    // Someone who already has a branch is not moved, even if another one is emptier.
    const bool needsBranch =
        Staff_IsTypeBusser(staffType) && GetWorkingBranchType(staffID) == KQCityType::None;
    branch = needsBranch ? Busser_FindOptimalBranchToWork() : KQCityType::None;
    return branch != KQCityType::None;
}

int ArchiveGlobalStaff::GetStaffLevel(KQStaffType staffType) const {
    // A type without an entry is at level 1, not 0.
    return _staffUpgradeLevel.ValueOr(staffType, 1);
}

int ArchiveGlobalStaff::GetTemporaryHireFreeCount(KQStaffType type) const {
    return _freeHiredCount.ValueOr(type);
}

int ArchiveGlobalStaff::GetTemporaryHireTotalCount(KQStaffType type) const {
    return _totalTemporaryHiredCount.ValueOr(type);
}

bool ArchiveGlobalStaff::PRStaff_IsWorking(float workingDuration) const {
    const IStoreClock* clock = Archives().StoreClock();
    // Needs a store clock, so the answer is false while there is none. The day is tested before
    // the clock is asked, which keeps the -1 of a promoter never hired out of the time
    // calculation.
    return clock && workingDuration > 0 && _PRStaff_HiredDay >= 0 &&
           !clock->IsTimePassed(_PRStaff_HiredDay, _PRStaff_HiredStartSecond, workingDuration);
}
