/*
 * Runs the working day of a crew member around the role steps: starting, idling at a ready point,
 * changing trucks and leaving. Each update moves the member first, then handles a pending change
 * of truck, and then either chooses a role or runs the current step, which waits until the member
 * stands. Facilities are held through handles that are released together, so stopping, yielding to
 * the player and cleanup share one path. The staff record decides which truck and what employment
 * apply; the members here only follow it.
 */
#include "game/people/staff_food_truck_crew.h"

#include "game/people/staff_hand_prop.h"

#include "game/archive/archive_manager.h"
#include "game/kitchen/food/cookable.h"
#include "game/kitchen/front/counter_base.h"
#include "game/kitchen/front/menu_serve_table.h"
#include "game/kitchen/front/tray_trash.h"
#include "game/kitchen/machines/machine.h"
#include "game/kitchen/storage/carry_tray.h"
#include "game/store/food_truck.h"
#include "game/store/game_manager.h"
#include "game/store/points/staff_ready_points.h"

// Starting and stopping work, idling, and changes of employment. The roles are in crew/.

using Crew = KQPfNPCStaffFoodTruckCrew;

void Crew::_MyUpdate() {
    KQPfNPCStaffBase::_MyUpdate();
    // The move above can end the walk home, whose arrival removes the member. One who is back in
    // the pool must not go on to choose a role.
    if (IsObjectPooled())
        return;
    // The request stays pending until the member is between roles or at a step that can be left,
    // so a job in progress is finished first.
    if (_isTryingToChangeWorkingFoodTruck && (_isTryingToChangeRole || _CanStaffLeaveWork()))
        _ProcessChangeWorkingFoodTruck();

    // The wait before a new role also runs during a walk. Choosing a role and running a step both
    // need the member to stand.
    if (_isTryingToChangeRole)
        _UpdateForTryingToChangeRole(Time::Delta());
    else if (!_IsStanding() || _currentStaffStatus == Status::Common_GoBackToHome)
        return;
    else if (_currentRole == Role::None)
        _UpdateForStaffRole(Time::Delta());
    else
        _UpdateForStaffStatus(Time::Delta());
}

void Crew::_UpdateForMove(float deltaTime) {
    KQPfNPCStaffBase::_UpdateForMove(deltaTime);
    // These checks belong to the move because steps do not run during a walk. A busser whose table
    // has lost its trash gives up on the way instead of after arriving.
    if (_currentStaffStatus == Status::Busser_OccupyTableToClean)
        _Handle_Busser_OnMove_OccupyTableToClean(deltaTime);
    else if (_currentStaffStatus == Status::Busser_CleanTable && !_Busser_HasTrashOnTable())
        _Busser_GiveUp();
}

void Crew::_OnMoveOnArrival() {
    // Going home comes first: a member who reaches the spawn point is removed, even if the end of
    // a hire is pending too.
    if (_currentStaffStatus == Status::Common_GoBackToHome)
        GameManager().Staff().RemoveStaff(NPC_ID);
    else if (_changeHiringStatusForHireTerminate)
        _ProcessAfterHireTerminate();
}

void Crew::StartWork() {
    KQPfNPCStaffBase::StartWork();
    // Must come before the ready points are swapped below. The release goes through the current
    // set, so afterwards the old truck's point would stay occupied.
    _ReadyPoint_TryToUnoccupy();
    _workingFoodTruck = _CurrentWorkingFoodTruck();
    if (_workingFoodTruck && Staff_CanWorkOnFoodTruck(_staffType))
        _readyPointsRef = _workingFoodTruck->Staff_GetReadyPoints();
    _MoveStaffTo(_ReadyPoint_TryToOccupy(), kTurning);
    _DropRole();
}

void Crew::StopWork() {
    KQPfNPCStaffBase::StopWork();
    // The base does nothing when work has not started, but the pending choice and the role are
    // cleared in any case.
    _isTryingToChangeRole = false;
    _DropRole();
    // One who is walking keeps the walk animation, and a job seeker keeps the pose that invites
    // hiring.
    if (_IsStanding() && HiringStatus() != KQStaffHiringStatus::JobSeeking)
        _OnMoveAnimIdleNormal();
}

void Crew::GoHome() {
    StopWork();
    _ReadyPoint_TryToUnoccupy();
    // Set after the work has stopped, since dropping the role there resets the status. Steps then
    // stay off during the walk, and the arrival knows to remove the member.
    _TransitStaffStatusTo(Status::Common_GoBackToHome);
    _MoveStaffTo(SpawnPointRef(), kWithoutTurning);
}

void Crew::_UpdateForCafeClosing() {
    if (!GameManager().DayAndNight().IsTimeStoreClosed() ||
        _currentStaffStatus == Status::Common_GoBackToHome || !_CanStaffLeaveWork())
        return;
    GoHome();
    // Replaces the walk that was just begun with one to the same point that ends in a turn instead
    // of a pause.
    _MoveStaffTo(SpawnPointRef(), kTurning);
}

Node* Crew::_GetReadyPointOfCurrentWorkingFacility() {
    const KQPfStaffOccupyFacilityBase* facility = nullptr;
    switch (_currentRole) {
    case Role::Cashier: facility = _cashier_currentCounter; break;
    case Role::MenuServer: facility = _menuserver_currentMenuServeTable; break;
    case Role::Chef: facility = _chef_currentMachine; break;
    case Role::StockClerk:
    // Called for its effect: the member takes a point, but the result is not passed on.
    case Role::Busser: _ReadyPoint_TryToOccupy(); break;
    default: break;
    }
    return facility ? facility->GetStaffReadyPoint() : nullptr;
}

void Crew::TryToUnoccupySelf() { _TryToUnoccupyFromAll(); }

void Crew::YieldToPlayer() {
    // The member goes back to idling but still counts as working, so a new role can be chosen once
    // they stand at the ready point.
    _TryToUnoccupyFromAll();
    _DropRole();
    // One whose hire has ended is on the way home already.
    if (!_changeHiringStatusForHireTerminate)
        _MoveStaffTo(_ReadyPoint_TryToOccupy(), kTurning);
}

void Crew::Cleanup() {
    _TryToUnoccupyFromAll();
    _ReadyPoint_TryToUnoccupy();
    // Units still on the tray are taken off and destroyed one by one, so the next use from the
    // pool does not start with this load.
    while (_trayToMoveIngredients && !_trayToMoveIngredients->IsEmpty())
        _trayToMoveIngredients->TryToPopUpIngredient(nullptr)->DestroySelf();
    if (_handProp)
        _handProp->Drop();
    _DropRole();
    _workingFoodTruck = nullptr;
    _isTryingToChangeRole = false;
    _isTryingToChangeWorkingFoodTruck = false;
    _changeHiringStatusForHireTerminate = false;
    KQPfNPCStaffBase::Cleanup();
}

void Crew::_TryToUnoccupyFromAll() {
    const auto leave = [this](auto& handle) {
        // The handle is emptied before the facility is told, so a call back into this method finds
        // nothing left to release. Empty handles are skipped, which makes repeated calls harmless.
        if (auto* facility = std::exchange(handle, nullptr).Get())
            facility->Unoccupy(this);
    };
    leave(_cashier_currentCounter);
    leave(_menuserver_currentMenuServeTable);
    leave(_chef_currentMachine);
    _Chef_CleanUpCooking();

    _StockClerk_TrayToMove_Show(false, false);
    _stockClerk_Target = {};
    _stockClerk_TargetMachine = nullptr;

    _Busser_LeaveTable();
    ReturnToPool(_busser_currentTrayTrash);
    _busser_currentTargetTrashCan = nullptr;
}

void Crew::_SetOutFor(const Node& point, const Arrival& arrival, Status status) {
    // Frees the point for another idle member. The status is set at once, but its step waits for
    // the end of the walk.
    _ReadyPoint_TryToUnoccupy();
    _MoveStaffTo(&point, arrival);
    _TransitStaffStatusTo(status);
}

void Crew::_Staff_MoveToReadyStatus(Status readyState) {
    // Without this, asking for the same ready state again would restart the walk and the step each
    // time.
    if (_currentStaffStatus == readyState)
        return;
    _MoveStaffTo(_ReadyPoint_TryToOccupy(), kTurning);
    _DropRole(readyState);
}

Node* Crew::_ReadyPoint_TryToOccupy() {
    // A point already held is kept, even if another is nearer by now, so repeated calls do not hop
    // between points.
    Node* point = _ReadyPoint_GetOccupyingPoint();
    if (!point && _readyPointsRef)
        point = _readyPointsRef->OccupyNearestPoint(this, Position());
    return point ? point : SpawnPointRef();
}

void Crew::_ReadyPoint_TryToUnoccupy() {
    if (_readyPointsRef)
        _readyPointsRef->TryToUnoccupytPoint(this);
}

Node* Crew::_ReadyPoint_GetOccupyingPoint() const {
    return _readyPointsRef ? _readyPointsRef->GetOccupyingPoint(this) : nullptr;
}

ArchiveFoodTruckWrapper* Crew::_TruckRecord() const {
    return _workingFoodTruck ? Archives().FoodTruckDataOf(_workingFoodTruck->FoodTruckType())
                             : nullptr;
}

KQPfFoodTruckBase* Crew::_CurrentWorkingFoodTruck() const {
    // Reads the record, not the cached truck, so a new assignment shows here before the member has
    // changed over.
    return GameManager().Stock().FoodTruck_Get(Archives().Staff().GetWorkingFoodTruckType(NPC_ID));
}

bool Crew::_CanStaffLeaveWork() const {
    using enum Status;
    // Steps that leave nothing half done. Roasting is not among them, so a chef who roasts stays
    // until that step is over. The walk home is, so a member on the way out can still be given
    // another truck.
    constexpr Status kBetweenJobs[] = {Common_None,
                                       Common_GoBackToHome,
                                       Cashier_Checkout_WaitAvailableCounter,
                                       Cashier_Checkout_WaitCustomer,
                                       Cashier_Checkout_WaitPayFromCustomer,
                                       MenuServer_WaitAvailableMenuServeTable,
                                       MenuServer_WaitToStartingServe,
                                       Chef_WaitAvailableMacine,
                                       Chef_MainStation_Ready,
                                       Chef_MainStation_WaitChooseWhatToDo,
                                       Chef_SideStation_WaitChooseWhatToDo,
                                       StockClerk_WaitChooseIngredient};
    // A cashier may also leave at the other checkout steps as long as no customer is pending. A
    // busser has no step in the list and leaves only without a role.
    return _currentRole == Role::None || Contains(kBetweenJobs, _currentStaffStatus) ||
           (_currentRole == Role::Cashier && !_Cashier_PendingCustomer());
}

void Crew::_ProcessChangeWorkingFoodTruck() {
    _isTryingToChangeWorkingFoodTruck = false;
    const KQFoodTruckType assigned = Archives().Staff().GetWorkingFoodTruckType(NPC_ID);
    // No truck means going home. The same truck as before, with work under way, falls through both
    // branches and changes nothing.
    if (assigned == KQFoodTruckType::None) {
        GoHome();
        _workingFoodTruck = nullptr;
    } else if (!IsWorkStarted() || !_workingFoodTruck ||
               _workingFoodTruck->FoodTruckType() != assigned) {
        // Work has to stop first: that releases the old truck's facilities and clears the started
        // flag, without which the restart would not restart the tree.
        StopWork();
        StartWork();
    }
}

void Crew::_ProcessAfterHireTerminate() {
    _changeHiringStatusForHireTerminate = false;
    // Comes before the change of status, so that the job seeker's pose is played after the idle
    // animation and not replaced by it.
    StopWork();
    const ArchiveGlobalStaff& record = Archives().Staff();
    // The record is read on arrival, not when the hire ended. Someone hired again during the walk
    // takes the new status and goes back to work.
    if (!record.IsStaffHired(NPC_ID))
        return SetHiringStatus(KQStaffHiringStatus::JobSeeking);
    SetHiringStatus(record.GetStaffHiredStatus(NPC_ID));
    StartWork();
}
