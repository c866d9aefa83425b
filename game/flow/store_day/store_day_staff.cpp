// Staff who arrive with the day, and who are hired or moved during it.
#include "game/archive/archive_manager.h"
#include "game/core/afx_global.h"
#include "game/core/managers.h"
#include "game/flow/store_day/restoration.h"
#include "game/flow/store_day/store_day.h"
#include "game/flow/store_level.h"
#include "game/people/staff_food_truck_crew.h"
#include "game/player/character_player.h"
#include "game/store/city/city.h"
#include "game/store/game_manager.h"
#include "game/tables/static_data.h"

using namespace DescriptorElement;

namespace {

// This pause comes both between two tries of a blocked spawn point and between two members, so a
// point that stays blocked holds up its member for 10 × 0.25 = 2.5 seconds.
constexpr float kSpawnPause = 0.25f;
constexpr float kSpawnRadius = 0.1f;
/// How often a spawn point that is not walkable yet is waited for.
constexpr int kSpawnAttempts = 10;
constexpr float kHireOfferDelay = 5;
constexpr float kHireOfferDuration = 90;

/// The crew of each truck, then the bussers; nobody in a branch without trucks.
OrderedSet<uint64_t> StaffOfCurrentBranch() {
    const ArchiveGlobalStaff& staff = Archives().Staff();
    const ArchiveGlobalItems& items = Archives().GlobalItems();
    OrderedSet<uint64_t> ids;
    const auto add = [&](const ArchiveGlobalStaff::Staffs& members) {
        for (const auto& [id, member] : members)
            ids.Add(id);
    };
    const auto trucks = items.GetAllAssignedFoodTruckInCurrentBranch();
    for (const auto& [truck, place] : trucks)
        add(staff.FoodTruckCrew_GetAllStaffWorkingOn(truck, false));
    if (!trucks.IsEmpty())
        add(staff.Busser_GetAllStaffWorkingOn(items.CurrentBranch(), false));
    return ids;
}

/// Null unless that member is here and is crew; bussers share the class.
KQPfNPCStaffFoodTruckCrew* FindCrew(uint64_t staffID) {
    // Bussers come out of the same lookup, so the staff type is checked before the cast.
    KQPfNPCStaffBase* member = GameManager().Staff().FindStaff(staffID);
    const bool isCrew = member && Staff_IsTypeFoodTruckCrew(member->StaffType());
    return isCrew ? As<KQPfNPCStaffFoodTruckCrew>(member) : nullptr;
}

}  // namespace

// Brings in the branch's staff one at a time, through the same _SpawnStaff that a hire during the
// day uses. With no city, or with the store closed by the time the delay is over, nobody comes.
Routine KQTaskMyGameMain::_CoroutineTryToLoadAllAssignedStaff(float delay) {
    co_await Seconds(delay);
    if (!_city || GameManager().DayAndNight().IsTimeStoreClosed())
        co_return;
    const ArchiveGlobalStaff& staff = Archives().Staff();
    // The ids are gathered once, before the first pause. Someone assigned while this loop sleeps
    // is not among them and comes through _NotifyStaffAssigned instead.
    for (uint64_t id : StaffOfCurrentBranch()) {
        // The routine has slept since the last member, so the city is checked again for each one.
        const Ref<Node> spawnPoint =
            _city ? _city->GetStaffSpawnPoint(staff.GetStaffTypeOf(id)) : nullptr;
        // The hire is checked when the member's turn comes, not when the list was made, so one
        // that ended during the pauses is passed over.
        if (!spawnPoint || !staff.IsStaffHired(id) || restoration::HasHireNearlyRunOut(id))
            continue;
        const Vec3 position = spawnPoint->Position();
        // The tries only delay the member: after the tenth the loop ends and they are spawned even
        // if the point is still not walkable.
        for (int attempt = 0;
             attempt < kSpawnAttempts && !AfxGlobal::NavMesh_CanSpawnAt(position, kSpawnRadius);
             ++attempt)
            co_await Seconds(kSpawnPause);
        _SpawnStaff(id);
        co_await Seconds(kSpawnPause);
    }
}

// Takes type and hiring status from the archive, so the member's record must be written before
// this is called. Returns null without a city or when the member could not be created.
KQPfNPCStaffBase* KQTaskMyGameMain::_SpawnStaff(uint64_t staffID) {
    if (!_city)
        return nullptr;
    const KQStaffType type = Archives().Staff().GetStaffTypeOf(staffID);
    // Only bussers get the branch's ready points; crew are created with null.
    KQStaffReadyPoints* readyPoints =
        Staff_IsTypeBusser(type) ? _city->GetStaffReadyPointsForBranch() : nullptr;
    KQPfNPCStaffBase* member = GameManager().Staff().CreateStaffAt(
        staffID, type, _city->GetStaffSpawnPoint(type), readyPoints);
    if (member) {
        member->SetParentTask(this);
        member->StartWork();
        member->SetHiringStatus(Archives().Staff().GetStaffHiredStatus(staffID));
    }
    return member;
}

Routine KQTaskMyGameMain::_CoroutineTryToEnableHireStaffByRV() {
    co_await Seconds(kHireOfferDelay);
    if (_mainCharacter)
        _mainCharacter->HireStaffByRV_TryToEnable(kHireOfferDuration);
}

void KQTaskMyGameMain::_OnClickedHireStaffByAD() {
    ArchiveGlobalStaff& staff = Archives().Staff();
    const ArchiveGlobalItems& items = Archives().GlobalItems();
    const KQStaffType type = staff.FoodTruckCrew_CandidateTypeToPurchase();
    const KQFoodTruckType truck = items.Util_GetFirstFoodTruckToAssignCrew(items.CurrentBranch());
    // Nothing is hired unless there is both a type to offer and a truck to put them on, and no
    // staff id is asked for before that is known.
    if (type == KQStaffType::None || truck == KQFoodTruckType::None)
        return;
    const uint64_t id = Archives().ID().GetNextStaffID();
    // The hire and its truck go into the archive before _NotifyStaffAssigned, which reads the type
    // and hiring status back from there to spawn the member.
    staff.HireStaffTemporarily(id, type, false, true, true);
    staff.SetWorkingFoodTruckType(id, truck, true);
    Hub().Util_Effect_ShowUpgradedInUGUI(_parentLevel->UI_GetCenterPosition(), true, false);
    _NotifyStaffAssigned(id);
}

// Brings the scene in line with an assignment already in the archive. Crew who are here get their
// new status and are sent to change trucks, a member who is not here is spawned, and a busser who
// is here stays as they are.
void KQTaskMyGameMain::_NotifyStaffAssigned(uint64_t staffID) {
    if (KQPfNPCStaffFoodTruckCrew* crew = FindCrew(staffID)) {
        crew->SetHiringStatus(Archives().Staff().GetStaffHiredStatus(staffID));
        crew->TryToChangeWorkingFoodTruck();
    } else if (!GameManager().Staff().FindStaff(staffID)) {
        _SpawnStaff(staffID);
    }
    // Looked up again, since the member may have been spawned just above. Only crew end the hire
    // offer; a busser leaves it running.
    if (FindCrew(staffID) && _mainCharacter)
        _mainCharacter->HireStaffByRV_TryToDisable();
    // The offer may show the one who has just been hired.
    HireStaffByRV_SetStaffType(Archives().Staff().FoodTruckCrew_CandidateTypeToPurchase());
}

void KQTaskMyGameMain::NotifyFoodTruckCrewAssigned(uint64_t staffID) {
    _NotifyStaffAssigned(staffID);
}

void KQTaskMyGameMain::NotifyBusserAssigned(uint64_t staffID) { _NotifyStaffAssigned(staffID); }

void KQTaskMyGameMain::NotifyFoodTruckCrewUnassigned(uint64_t staffID) {
    if (KQPfNPCStaffFoodTruckCrew* crew = FindCrew(staffID))
        crew->TryToChangeWorkingFoodTruck();
}

// Crew who are unassigned stay and are told to change trucks, but a busser stops work and goes
// home.
void KQTaskMyGameMain::NotifyBusserUnassigned(uint64_t staffID) {
    if (KQPfNPCStaffBase* busser = GameManager().Staff().FindStaff(staffID)) {
        busser->StopWork();
        busser->GoHome();
    }
}

bool KQTaskMyGameMain::ProcessAssignStaffFoodTruckCrew(uint64_t staffID,
                                                       KQFoodTruckType foodTruckToWork) {
    ArchiveGlobalStaff& staff = Archives().Staff();
    if (!Archives().FoodTruckDataOf(foodTruckToWork) ||
        !Staff_IsTypeFoodTruckCrew(staff.GetStaffTypeOf(staffID)))
        return false;
    // This comes before the crew limit, so that a member of a full truck is not refused their own
    // place. With a limit of 2 and two at work, either of them gets true here, while a third gets
    // false below.
    if (staff.GetWorkingFoodTruckType(staffID) == foodTruckToWork)
        return true;
    KQPfNPCStaffFoodTruckCrew* crew = FindCrew(staffID);
    if (!crew || staff.FoodTruckCrew_GetAllStaffCountWorkingOn(foodTruckToWork, false) >=
                     Archives().MaxCrewCountOf(foodTruckToWork))
        return false;
    crew->TryToChangeWorkingFoodTruck();
    return staff.SetWorkingFoodTruckType(staffID, foodTruckToWork, true);
}

bool KQTaskMyGameMain::ProcessAssignStaffBusser(uint64_t staffID, KQCityType newBranchToWork) {
    ArchiveGlobalStaff& staff = Archives().Staff();
    // The write stands last in the chain, so it happens only when every check before it has
    // passed. Unlike crew, a busser already at that branch gets false, and the busser need not be
    // present in the scene.
    return Staff_IsTypeBusser(staff.GetStaffTypeOf(staffID)) &&
           staff.GetWorkingBranchType(staffID) != newBranchToWork &&
           staff.Busser_GetAllStaffCountWorkingOn(newBranchToWork, false) <
               Archives().MaxBusserCountOf(newBranchToWork) &&
           staff.SetWorkingBranchType(staffID, newBranchToWork, true);
}
