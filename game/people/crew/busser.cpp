/*
 * Each handler is one step in a chain of statuses: find a place with trash, walk there, occupy it,
 * pick up the tray, walk to a trash can, throw the tray in and search again. The steps share the
 * current table with its chair index, the carried tray and the chosen can. Because the world
 * changes during a walk, the arrival steps test their targets again, and a failed test ends in
 * _Busser_GiveUp, which returns to the search. A search that finds nothing leads to the ready
 * status, where the worker may take another role.
 */
#include "game/archive/archive_manager.h"
#include "game/core/wallet.h"
#include "game/kitchen/front/table_base.h"
#include "game/kitchen/front/trash_can_base.h"
#include "game/kitchen/front/tray_trash.h"
#include "game/kitchen/placing.h"
#include "game/kitchen/storage/carry_tray.h"
#include "game/people/staff_food_truck_crew.h"
#include "game/store/game_manager.h"

// The busser clears one place at a time, collects its tip and takes the tray to a trash can.

using Crew = KQPfNPCStaffFoodTruckCrew;

namespace {
// Seconds.
constexpr float kTrashCheckPeriod = 0.5f;
constexpr float kThrowDuration = 0.5f;
}  // namespace

bool Crew::_Busser_HasTrashOnTable() const {
    return _busser_currentTable &&
           _busser_currentTable->HasTrayTrash(_busser_currentTableChairIndex);
}

// Stricter than the test made during the walk: a table being moved or a chair with a customer also
// rules cleaning out. _Busser_HasTrashOnTable holds the null check, so it has to stay the first
// operand.
bool Crew::_Busser_CanCleanTable() const {
    return _Busser_HasTrashOnTable() && !_busser_currentTable->IsRelocating() &&
           !_busser_currentTable->IsChairOccupiedByCustomer(_busser_currentTableChairIndex);
}

// The pointer is swapped out first, so a second call finds null and only resets the index. The
// index is still needed to release the reservation and is therefore reset last.
void Crew::_Busser_LeaveTable() {
    if (KQPfTableBase* table = std::exchange(_busser_currentTable, nullptr)) {
        table->UnreserveTableToClean(_busser_currentTableChairIndex);
        table->Staff_Unoccupy(this);
    }
    _busser_currentTableChairIndex = -1;
}

void Crew::_Busser_GiveUp() {
    _TryToUnoccupyFromAll();
    _StopStaff();
    InvokeAnim(KQNPCAnimType::Staff_IdleNormal);
    _TransitStaffStatusTo(Status::Busser_FindTableToClear);
}

void Crew::_Handle_Busser_Ready() {
    if (GameManager().Stock().FindTableToClean())
        return _TransitStaffStatusTo(Status::Busser_FindTableToClear);
    // This may change the role, so the condition below asks again whether Busser is still the
    // choice before sending anybody to a ready point.
    _TryToChangeStaffRole();
    // Crew with nothing else to do end up here, and must not idle on somebody's working point.
    if (!_ReadyPoint_GetOccupyingPoint() && _StaffRole_ChooseNextRole() == Role::Busser)
        _MoveStaffTo(_ReadyPoint_TryToOccupy(), kTurning);
}

void Crew::_Handle_Busser_FindTableToClear() {
    const auto [table, chair] = GameManager().Stock().FindTableToClean();
    const Node* point = table ? table->GetChairCleaningPoint(chair) : nullptr;
    // A missing table also gives a null point, so the two calls on the table are reached only when
    // there is one.
    if (!point || !table->Staff_CanOccupy(chair) || table->IsChairOccupiedByCustomer(chair))
        return _Staff_MoveToReadyStatus(Status::Busser_Ready);
    // The reservation covers the walk; on arrival it is released and the chair is occupied
    // instead.
    table->ReserveTableToClean(chair);
    _busser_currentTable = table;
    _busser_currentTableChairIndex = chair;
    _SetOutFor(*point, kTurning, Status::Busser_OccupyTableToClean);
}

void Crew::_Handle_Busser_OnMove_OccupyTableToClean(float deltaTime) {
    // Time is scaled by the working speed: at a speed of 2 the check comes after 0.25 seconds of
    // walking, at 0.5 after a full second.
    _elapsedForOnMove += GetActionSpeedFor(KQWorkSpeedType::TableCleaningSpeed) * deltaTime;
    if (_elapsedForOnMove < kTrashCheckPeriod)
        return;
    _elapsedForOnMove = 0;
    if (!_Busser_HasTrashOnTable())
        _Busser_GiveUp();
}

void Crew::_Handle_Busser_OccupyTableToClean() {
    if (!_Busser_CanCleanTable())
        return _Busser_GiveUp();
    _busser_currentTable->UnreserveTableToClean(_busser_currentTableChairIndex);
    if (!_busser_currentTable->Staff_Occupy(this, _busser_currentTableChairIndex))
        return _Busser_GiveUp();
    InvokeAnim(KQNPCAnimType::Staff_CleaningTable);
    _TransitStaffStatusTo(Status::Busser_CleanTable);
}

void Crew::_Handle_Busser_CleanTable() {
    if (!_Busser_CanCleanTable())
        return _Busser_GiveUp();
    // The result is dereferenced at once, which relies on the trash test just above; keep the two
    // together.
    KQPfCustomerTrayTrash& trash =
        *_busser_currentTable->PopupTrayTrash(_busser_currentTableChairIndex);
    _busser_currentTrayTrash = trash;
    // The tip is paid from the saved record in _Busser_CollectTip, not from the tray, which goes
    // on without one.
    trash.SetCashTip(0);
    trash.SetInteractable(false);
    trash.SetObjectParent(_trayToMoveIngredients->GetNode().Parent());
    trash.DO_LocalReset(0, kPlacingDuration, true, true);
    InvokeAnim(KQNPCAnimType::Staff_IdleNormal);
    InvokeAnim(KQNPCAnimType::Staff_Upper_Holding_Tray);

    // Has to run before _Busser_LeaveTable, which clears the table and the chair index that the
    // record is looked up by.
    _Busser_CollectTip();
    Archives().Achievements().TryToUpdateValue(KQWorkedBy::ByStaff, KQAchievementType::ClearTables,
                                               true, 1, {}, true, true);
    _Busser_LeaveTable();
    _TransitStaffStatusTo(Status::Busser_WaitAfterPickUpTrash);
}

void Crew::_Busser_CollectTip() {
    ArchiveBranchTrashInTable& record = Archives().CurrentBranchData()->TrashInTable();
    const uint64_t tableID = _busser_currentTable->ID();
    const auto* saved = record.TrashDataOfChair(tableID, _busser_currentTableChairIndex);
    // Copied before the record is removed, since the pointer leads into that record. Without a
    // record the tip is 0 and no money is added.
    const float tip = saved ? saved->CashTip : 0;
    // Lives to the end of the method, so the removal and the payment both happen within it.
    const ArchiveTransaction clearing;
    record.RemoveTrashOfChair(tableID, _busser_currentTableChairIndex, true);
    // Out of the player's sight, maybe: the counter says where the money came from.
    if (tip > 0)
        ChangeMoneyWithEffect(tip);
}

void Crew::_Handle_Busser_WaitAfterPickUpTrash() {
    KQPfTrashCanBase* can = GameManager().Stock().FindNearestTrashCan(Position(), true, true);
    if (!can)
        return _Busser_GiveUp();
    _busser_currentTargetTrashCan = can;
    _SetOutFor(can->GetStaffVisitingPoint(), kTurning, Status::Busser_TrashTrayTrash);
}

void Crew::_Handle_Busser_TrashTrayTrash() {
    if (!_busser_currentTrayTrash || !_busser_currentTargetTrashCan)
        return _Busser_GiveUp();
    // Both members are emptied as the tray is handed over, so no later step still holds a tray
    // that is fading out.
    _Busser_ThrowAwayToTrashCan(*std::exchange(_busser_currentTrayTrash, nullptr),
                                *std::exchange(_busser_currentTargetTrashCan, nullptr));
    InvokeAnim(KQNPCAnimType::Staff_Upper_None);
    _TransitStaffStatusTo(Status::Busser_WaitAfterTrashTrayTrash);
}

void Crew::_Busser_ThrowAwayToTrashCan(KQPfCustomerTrayTrash& trayTrash,
                                       KQPfTrashCanBase& trashCan) {
    trashCan.OpenTrashCan(true, kThrowDuration);
    // The new parent comes first, so that the local fade runs relative to the can.
    trayTrash.SetObjectParent(&trashCan.GetIndicatorPoint());
    trayTrash.DoLocalFadeOut(0, kThrowDuration, true);
}

void Crew::_Handle_Busser_WaitAfterTrashTrayTrash() {
    _TransitStaffStatusTo(Status::Busser_FindTableToClear);
}
