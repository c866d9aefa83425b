/*
 * Walks a staff member through a small state machine and keeps the visible signs of employment in
 * step with the hiring status. A walk request fills `_move`, and each update advances it from Move
 * through either RotateToward or Wait to None, where the arrival hook runs. Subclasses build their
 * work on that hook and on whether the member is standing. A change of hiring status refreshes the
 * sign, the collider and the label together, and the walking speed is the table's base times the
 * work speed multiplier.
 */
#include "game/people/staff_base.h"

#include "engine/camera/virtual_camera.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "game/archive/archive_manager.h"
#include "game/effects/outline.h"
#include "game/flow/store_day/store_day.h"
#include "game/people/animation/anim_staff.h"
#include "game/people/staff_labels.h"
#include "game/store/points/staff_ready_points.h"
#include "game/tables/static_data.h"

namespace {
constexpr float kTurnDuration = 0.2f;
constexpr float kWaitDuration = 0.25f;
constexpr int kIdleCameraPriority = 1;
}  // namespace

// The defaults: walk up to the agent's own stopping distance, then turn to the destination's
// rotation.
const KQPfNPCStaffBase::Arrival KQPfNPCStaffBase::kTurning{};
// Zero does not make the agent walk closer. It stops at its own distance, and the final turn
// closes the gap that is left.
const KQPfNPCStaffBase::Arrival KQPfNPCStaffBase::kOnTheSpot{.overrideStoppingDistance = 0};
const KQPfNPCStaffBase::Arrival KQPfNPCStaffBase::kWithoutTurning{.lookForwardOnArrival = false};

void KQPfNPCStaffBase::_MyAwake() {
    if (!_anim)
        _anim = GetNode().Get<KQAnimStaff>();
    // Without a type, an adapter or an agent the setup ends here, before the optional parts are
    // looked up and the visuals are set.
    if (!Wired(_staffType) || !Wired(_anim) || !_FindAgentAndTree())
        return;
    if (!_collider)
        _collider = GetNode().Get<Collider>();
    if (!_outline)
        _outline = GetNode().Get<KQOutlineBase>();
    ShowStaffOutline(false);
    _UpdateVisualHiringStatus();
}

void KQPfNPCStaffBase::_MyUpdate() { _UpdateForMove(Time::Delta()); }

void KQPfNPCStaffBase::Cleanup() {
    KQPfNPCBase::Cleanup();
    _Halt();
    // Resets the walk to None directly, so no arrival is reported to a subclass during cleanup.
    _move = {};
    _parentTask = nullptr;
    _isWorkStarted = false;
    _isTalkingWithPlayer = false;
    SetHiringStatus(KQStaffHiringStatus::None);
    // Needed although the status was just reset: when it was None already, the setter returns
    // early and leaves the label as it was.
    _HideRemainedTime();
    if (_uiRemainedTime)
        _uiRemainedTime->Cleanup();
    if (_cmFreeLookForPlayer)
        _cmFreeLookForPlayer->SetPriority(kIdleCameraPriority);
}

void KQPfNPCStaffBase::SetParentTask(KQTaskMyGameMain* task) { _parentTask = task; }

void KQPfNPCStaffBase::SetPointInfo(Node* spawnPoint, KQStaffReadyPoints* readyPoints) {
    _spawnPointRef = spawnPoint;
    _readyPointsRef = readyPoints;
}

void KQPfNPCStaffBase::InvokeAnim(KQNPCAnimType animType) {
    if (_anim)
        _anim->InvokeAnim(animType);
}

void KQPfNPCStaffBase::SetHiringStatus(KQStaffHiringStatus status) {
    // The new status is stored before the hook and the visuals run, since the visuals read the
    // field. Setting the same status again changes nothing and replays no animation.
    if (std::exchange(_hiringStatus, status) == status)
        return;
    _OnHiringStatusChanged(status);
    _UpdateVisualHiringStatus();
}

bool KQPfNPCStaffBase::IsStaffHired() const {
    return _hiringStatus == KQStaffHiringStatus::HiredPermanantly ||
           _hiringStatus == KQStaffHiringStatus::HiredTemporarily;
}

void KQPfNPCStaffBase::_OnHiringStatusChanged(KQStaffHiringStatus status) {
    if (status == KQStaffHiringStatus::JobSeeking)
        InvokeAnim(KQNPCAnimType::Staff_IdleReadyToHire);
}

void KQPfNPCStaffBase::_UpdateVisualHiringStatus() {
    const bool isSeeking = _hiringStatus == KQStaffHiringStatus::JobSeeking;
    // Crew of a food truck stay tappable in every hiring status; others only while they seek a
    // job.
    SetStaffInteractable(isSeeking || Staff_IsTypeFoodTruckCrew(_staffType));
    ShowJobSeekingSign(isSeeking);

    // Hidden first, so that each early way out below leaves no label from an earlier hire. It
    // comes back only for a temporary hire with a usable record.
    _HideRemainedTime();
    if (_hiringStatus != KQStaffHiringStatus::HiredTemporarily)
        return;
    const ArchiveGlobalStaff& record = Archives().Staff();
    const int startDay = record.GetHiredStartDay(NPC_ID);
    const float duration = record.GetTemporarilyStaffHiredDuration(NPC_ID);
    // A negative start day or duration in the record means that no label is shown. Day 0 and a
    // duration of 0 still count.
    if (startDay >= 0 && duration >= 0)
        _ShowRemainedTime(startDay, record.GetHiredStartSeconds(NPC_ID), duration);
}

void KQPfNPCStaffBase::_ShowRemainedTime(int startDay, float startSeconds, float duration) {
    if (!_uiRemainedTime)
        return;
    // The span is filled in before the label is activated, so it does not appear with the times of
    // an earlier hire.
    _uiRemainedTime->SetStaffWorkingTimeInfo(startDay, startSeconds, duration);
    _uiRemainedTime->VerifyAwake();
    SetActive(_uiRemainedTime, true);
}

void KQPfNPCStaffBase::_HideRemainedTime() { SetActive(_uiRemainedTime, false); }

void KQPfNPCStaffBase::ShowJobSeekingSign(bool show) { SetActive(_jobSeekingSign, show); }

void KQPfNPCStaffBase::ShowStaffOutline(bool show) {
    if (_outline)
        _outline->EnableOutline(show);
}

void KQPfNPCStaffBase::SetStaffInteractable(bool interactable) {
    if (_collider)
        _collider->SetEnabled(interactable);
}

void KQPfNPCStaffBase::SetActionSpeed(std::shared_ptr<const KQWorkSpeedObject> workSpeedObject) {
    _workSpeedObjectRef = std::move(workSpeedObject);
    // Replaces the template's speed with what the virtual getter returns. With a base of 2 and a
    // multiplier of 1.5 the agent walks at 3; without a speed object the multiplier is 1 and it
    // walks at 2.
    _staffBaseMoveSpeed = _GetStaffBaseSpeed();
    if (_navAgent)
        _navAgent->speed = _staffBaseMoveSpeed * GetActionSpeedFor(KQWorkSpeedType::MovingSpeed);
    UpdateAnimSpeedByActionSpeed();
}

float KQPfNPCStaffBase::_GetStaffBaseSpeed() const {
    return Tables().StaffInfo.GetStaffBaseMoveSpeed(_staffType);
}

float KQPfNPCStaffBase::GetActionSpeedFor(KQWorkSpeedType type) const {
    return _workSpeedObjectRef ? _workSpeedObjectRef->GetWorkSpeedMultiplier(type) : 1;
}

void KQPfNPCStaffBase::UpdateAnimSpeedByActionSpeed() {
    // Only the chef's work animation is scaled here, by the cooking speed and not by the moving
    // speed.
    if (_anim)
        _anim->AnimSetSpeed(KQNPCAnimType::Staff_Chef_Work,
                            GetActionSpeedFor(KQWorkSpeedType::CookingSpeed));
}

void KQPfNPCStaffBase::StartWork() {
    // The flag is raised before the tree restarts, and a second call finds it set and leaves the
    // running tree alone.
    if (!std::exchange(_isWorkStarted, true))
        _RestartTree();
}

void KQPfNPCStaffBase::StopWork() {
    if (!_isWorkStarted)
        return;
    // Facilities are released while the member still counts as working; the flag falls afterwards.
    TryToUnoccupySelf();
    _isWorkStarted = false;
}

void KQPfNPCStaffBase::StopMoving() {
    // Makes the current position the destination, so the walk ends through the usual pause and its
    // arrival is still reported. A turn or pause already under way just runs out.
    if (_move.status == _KQMoveStatus::Move)
        _MoveStaffTo(Position(), Quat{}, kWithoutTurning);
}

void KQPfNPCStaffBase::_MoveStaffTo(const Node* targetDestination, const Arrival& arrival) {
    if (targetDestination)
        _MoveStaffTo(targetDestination->Position(), targetDestination->Rotation(), arrival);
}

void KQPfNPCStaffBase::_MoveStaffTo(Vec3 targetPosition, Quat targetRotation,
                                    const Arrival& arrival) {
    _move.destinationPosition = targetPosition;
    _move.destinationRotation = targetRotation;
    _move.arrival = arrival;
    // Handed to the agent afresh, also in the middle of a walk.
    _move.destinationSet = false;
    // Also cuts short a final turn or pause. The old arrival is overwritten above, so the hook
    // later runs for the new walk alone.
    _MoveTransitStatusTo(_KQMoveStatus::Move);
}

void KQPfNPCStaffBase::_MoveTransitStatusTo(_KQMoveStatus status) {
    // Entering Move from another status clears the flag. Staying in Move does not, which is why a
    // new walk clears it itself.
    if (std::exchange(_move.status, status) != status && status == _KQMoveStatus::Move)
        _move.destinationSet = false;
}

void KQPfNPCStaffBase::_StopStaff() {
    // Drops the agent's path as well as the status; otherwise the agent could go on walking with
    // nobody waiting for it.
    if (_navAgent)
        _navAgent->ResetPath();
    _MoveTransitStatusTo(_KQMoveStatus::None);
}

void KQPfNPCStaffBase::_UpdateForMove(float deltaTime) {
    switch (_move.status) {
    case _KQMoveStatus::Move: return _UpdateForHandleMoveMove();
    case _KQMoveStatus::RotateToward: return _UpdateForHandleMoveRotateToward(deltaTime);
    case _KQMoveStatus::Wait: return _UpdateForHandleMoveWait(deltaTime);
    case _KQMoveStatus::None: return;
    }
}

void KQPfNPCStaffBase::_UpdateForHandleMoveMove() {
    if (!_navAgent)
        return;
    if (!_move.destinationSet) {
        EnableMovable(true);
        // When the agent refuses the destination the flag stays false, so the next update tries
        // again and the walk animation does not start yet.
        _move.destinationSet = _navAgent->SetDestination(_move.destinationPosition);
        // An agent without a path has no distance left, which must not pass for an arrival.
        if (!_move.destinationSet)
            return;
        _OnMoveAnimWalk();
    }
    if (!_MoveIsCloseEnoughToDestination())
        return;

    EnableMovable(false);
    // The turn and the pause share this clock, so it has to start at zero for either.
    _move.elapsed = 0;
    if (_move.arrival.lookForwardOnArrival)
        _BeginFinalTurn();
    else
        _MoveTransitStatusTo(_KQMoveStatus::Wait);
    _OnMoveAnimIdleNormal();
}

bool KQPfNPCStaffBase::_MoveIsCloseEnoughToDestination() const {
    // Only a distance above 0 replaces the agent's own: 1.5 is used as it is, while 0 and -1 both
    // fall back to `stoppingDistance`.
    const float wanted = _move.arrival.overrideStoppingDistance;
    return _navAgent->IsEnabled() &&
           _navAgent->RemainingDistance() <= (wanted > 0 ? wanted : _navAgent->stoppingDistance);
}

void KQPfNPCStaffBase::_BeginFinalTurn() {
    _MoveTransitStatusTo(_KQMoveStatus::RotateToward);
    // Both ends start as the current pose, so the position holds still during the turn unless the
    // glide below moves its end.
    _move.turnBegin = _move.turnEnd = GetNode().WorldPose();
    // A target to look at wins over the rotation that came with the destination.
    const Node* lookAt = _move.arrival.overrideLookAtTarget;
    _move.turnEnd.rotation =
        lookAt ? LookRotation(lookAt->Position() - Position()) : _move.destinationRotation;
    // One who was kept off the spot works from beside it rather than step into whoever is there.
    if (_move.arrival.overrideStoppingDistance == 0 && !_navAgent->StoppedShort())
        _move.turnEnd.position += Flat(_move.destinationPosition - Position());
}

void KQPfNPCStaffBase::_UpdateForHandleMoveRotateToward(float deltaTime) {
    // The share of the turn that is done: 0.1 seconds of the 0.2 give 0.5, halfway in both
    // position and rotation. The pose is set before the check, so the last step is applied before
    // the arrival.
    const float t = (_move.elapsed += deltaTime) / kTurnDuration;
    GetNode().SetPositionAndRotation(Lerp(_move.turnBegin.position, _move.turnEnd.position, t),
                                     Slerp(_move.turnBegin.rotation, _move.turnEnd.rotation, t));
    if (t >= 1)
        _Arrive();
}

void KQPfNPCStaffBase::_UpdateForHandleMoveWait(float deltaTime) {
    // The pause of a quarter second leaves the pose alone; the member keeps the direction of the
    // walk.
    if ((_move.elapsed += deltaTime) >= kWaitDuration)
        _Arrive();
}

void KQPfNPCStaffBase::_Arrive() {
    // The status goes to None before the hook, because the hook may start the next walk. In the
    // other order that walk would be wiped out at once.
    _MoveTransitStatusTo(_KQMoveStatus::None);
    _OnMoveOnArrival();
}
