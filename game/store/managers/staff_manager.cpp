/*
 * Tracks the staff present in the branch in a map from id to pool lease, on which lookups, counts
 * and group calls rest. CreateStaffAt takes a member from the pool and AddStaff accepts a ready
 * one; RemoveStaff and Cleanup give them back. The update throttles a check that compares hired
 * time with the archive's records and ends expired hires. A second map notes the ingredient each
 * stock clerk is busy with, so that the choice of a box can spread clerks over different
 * ingredients.
 */
#include "game/store/managers/staff_manager.h"

#include "game/archive/archive_manager.h"
#include "game/core/object_pool.h"
#include "game/kitchen/boxes/container_box.h"
#include "game/people/staff_food_truck_crew.h"
#include "game/store/food_truck.h"
#include "game/store/game_manager.h"
#include "game/store/managers/living.h"

#include <climits>

KQPfNPCStaffBase* KQGameManagerStaff::CreateStaffAt(uint64_t staffID, KQStaffType staffType,
                                                    Node* spawnPoint,
                                                    KQStaffReadyPoints* readyPoints) {
    // The refusals come before the pool is asked, so no object is taken out and then left
    // unregistered.
    if (!spawnPoint || (Staff_NeedReadyPoint(staffType) && !readyPoints) || FindStaff(staffID))
        return nullptr;
    auto* staff = Pool().PopupStaff<KQPfNPCStaffBase>(staffType, _rootStaff);
    if (!staff)
        return nullptr;

    using Status = KQPfNPCStaffBase::KQStaffStatus;
    staff->SetAgentAvoidancePriority(GameManager().GetNextAvoidancePriority_Staff());
    staff->NPC_ID = staffID;
    staff->SetPositionBesideOthers(spawnPoint->Position());
    staff->SetRotation(spawnPoint->Rotation());
    staff->SetPointInfo(spawnPoint, readyPoints);
    staff->SetStaffStatus(Archives().Staff().IsStaffHired(staffID) ? Status::Common_MoveToReadyPoint
                                                                   : Status::Common_Ready);
    staff->SetActionSpeed(Archives().WorkSpeed().GetWorkSpeedObject());
    _allStaffs[staffID] = staff;
    return staff;
}

bool KQGameManagerStaff::AddStaff(KQPfNPCStaffBase* staff) {
    if (!staff || FindStaff(staff->NPC_ID))
        return false;
    // Unlike CreateStaffAt, this also starts the work, once the member can be found by its id.
    _allStaffs[staff->NPC_ID] = staff;
    staff->StartWork();
    return true;
}

std::vector<KQPfNPCStaffBase*> KQGameManagerStaff::GetAllStaffs() const {
    return Living(_allStaffs.Values());
}

void KQGameManagerStaff::RemoveStaff(uint64_t staffID) {
    // The lease is taken out before the entry goes, since afterwards the id no longer leads to the
    // member that has to be given back.
    Lease<KQPfNPCStaffBase> staff = _allStaffs.ValueOr(staffID);
    _allStaffs.Remove(staffID);
    ReturnToPool(staff);
}

void KQGameManagerStaff::Cleanup() {
    for (const uint64_t staffID : _allStaffs.Keys())
        RemoveStaff(staffID);
    _allStaffs.Clear();
    _stockClerkBoxToFill.Clear();
}

void KQGameManagerStaff::_MyUpadate() {
    if (!IsGameStarted())
        return;
    _elapsedFromLastCheck += Time::Delta();
    if (_elapsedFromLastCheck < _TempStaffCheckPeriod)
        return;
    // Starting from zero drops the overshoot, so checks lie at least one period apart: frames of
    // 0.4 s reach 1.2 s before the first check, and the next one comes 1.2 s later.
    _elapsedFromLastCheck = 0;
    _EndExpiredHires();
}

void KQGameManagerStaff::_EndExpiredHires() {
    ArchiveGlobalStaff& record = Archives().Staff();
    for (const auto& [staffID, hire] : record.GetAllHiredStaff(false, true)) {
        const float worked = GameManager().DayAndNight().ElapsedSecondsForWorkingHour(
            hire.HiredStartDay, hire.HiredStartSecond);
        KQPfNPCStaffBase* staff = FindStaff(staffID);
        // A hire without a positive duration ends at the first check. One of 600 seconds stays at
        // 599 worked and ends at 600. Someone hired but not in the branch is passed over and keeps
        // the record.
        if (staff && (hire.HiredDuration <= 0 || worked >= hire.HiredDuration)) {
            // Only the record and the status change here; the member stays in the map until
            // RemoveStaff is called for it.
            record.RemoveStaff(staffID, true);
            staff->SetHiringStatus(KQStaffHiringStatus::HiredTerminated);
        }
    }
}

void KQGameManagerStaff::Util_StopAllStaffWorking() {
    for (KQPfNPCStaffBase* staff : GetAllStaffs())
        staff->StopWork();
}

void KQGameManagerStaff::NotifyWorkingSpeedUpgraded() {
    for (KQPfNPCStaffBase* staff : GetAllStaffs())
        if (staff->StaffType() != KQStaffType::None)
            staff->UpdateAnimSpeedByActionSpeed();
}

bool KQGameManagerStaff::IsJobSeekerFoodTruckCrewInMap() const {
    return _HasJobSeeker(KQStaffKind::FoodTruckCrew);
}

bool KQGameManagerStaff::IsJobSeekerBusserInMap() const {
    return _HasJobSeeker(KQStaffKind::Busser);
}

bool KQGameManagerStaff::_HasJobSeeker(KQStaffKind kind) const {
    return std::ranges::any_of(GetAllStaffs(), [&](const KQPfNPCStaffBase* staff) {
        return StaffKindOf(staff->StaffType()) == kind &&
               staff->HiringStatus() == KQStaffHiringStatus::JobSeeking;
    });
}

int KQGameManagerStaff::Util_GetStaffCountWorkingAsStockClerk(KQFoodTruckType foodTruckType,
                                                              uint64_t selfStaffID) const {
    // The search returns the truck's whole crew, so whether a member is really working as a clerk
    // has to be tested here.
    return int(std::ranges::count_if(
        FindAllStaffWoringAsStockClerk(foodTruckType), [&](const KQPfNPCStaffFoodTruckCrew* crew) {
            return crew->NPC_ID != selfStaffID && crew->IsStaffWorkingAsStockClerk();
        }));
}

std::vector<KQPfNPCStaffFoodTruckCrew*> KQGameManagerStaff::FindAllStaffWoringAsStockClerk(
    KQFoodTruckType foodTruckType) const {
    std::vector<KQPfNPCStaffFoodTruckCrew*> members;
    for (const auto& [staffID, staff] : _allStaffs) {
        auto* crew = As<KQPfNPCStaffFoodTruckCrew>(staff);
        const KQPfFoodTruckBase* truck = crew ? crew->WorkingFoodTruck() : nullptr;
        // Members who are not food truck crew fail the cast, and crew without a truck have nothing
        // to compare, so both drop out, as does id 0.
        if (staffID != 0 && truck && truck->FoodTruckType() == foodTruckType)
            members.push_back(crew);
    }
    return members;
}

void KQGameManagerStaff::StockClerkBoxToFill_Register(KQPfNPCStaffBase* clerk,
                                                      KQType ingredientType) {
    if (clerk && ingredientType != KQType::None)
        _stockClerkBoxToFill.Add(clerk, ingredientType);
}

void KQGameManagerStaff::StockClerkBoxToFill_Unregister(KQPfNPCStaffBase* clerk,
                                                        KQType ingredientType) {
    // The ingredient has to match, so a late call for an earlier one cannot wipe the clerk's
    // current registration.
    if (_stockClerkBoxToFill.ValueOr(clerk) == ingredientType)
        _stockClerkBoxToFill.Remove(clerk);
}

KQPfContainerBox* KQGameManagerStaff::StockClerkBoxToFill_GetHighPriority(
    const std::vector<KQPfContainerBox*>& candidates) const {
    // With types A, A and B registered, a box of A scores 2 and a box of B scores 1, so B wins.
    // Null boxes and those without contents score INT_MAX and lose to any box that holds
    // something.
    const auto clerksBusyWith = [types = _stockClerkBoxToFill.Values()](KQPfContainerBox* box) {
        const KQType type = box ? box->GetCurrentContainingItemType() : KQType::None;
        return type == KQType::None ? INT_MAX : int(std::ranges::count(types, type));
    };
    // std::ranges::min needs a non-empty range, hence the test. On a tie it returns the first
    // candidate.
    return candidates.empty() ? nullptr : std::ranges::min(candidates, {}, clerksBusyWith);
}
