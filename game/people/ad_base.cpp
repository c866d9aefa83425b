/*
 * Runs the stay of a person for hire: walk to a ready point, wait there and speak now and then,
 * walk back to the spawn point and be destroyed on arrival. _adStaffStatus holds the stage, and
 * _MyUpdate moves it on once the person stands still. _TransitTo also restarts _elapsed, which
 * times both the talk and the promoter's stops. Hiring sends the base class home at once, whereas
 * the promoter circles the waypoints, so SetWaypoints has to come before SetHired for the round to
 * start.
 */
#include "game/people/ad_base.h"

#include "game/core/chance.h"
#include "game/people/animation/anim_staff.h"
#include "game/people/chat_dialog.h"
#include "game/store/game_manager.h"
#include "game/store/points/staff_ready_points.h"
#include "game/tables/locale_handler.h"
#include "game/tables/terms.h"

namespace {

using enum KQPfNPCADBase::_ADSTAFFStatus;

float RandomWithin(Vec2 range) { return RandomGenerator::GetRange(range.x, range.y); }

}  // namespace

bool KQPfNPCADBase::Span::IsOver() const {
    return GameManager().DayAndNight().IsTimePassed(startDay, startSeconds, duration);
}

void KQPfNPCADBase::StartWork() {
    KQPfNPCStaffBase::StartWork();
    _canInteract = true;
    SetStaffInteractable(true);
    if (const Node* point = _readyPointsRef ? _readyPointsRef->PeekRandomPoint() : nullptr) {
        _MoveStaffTo(point, kTurning);
        _TransitTo(Common_MoveToReady);
    }
}

void KQPfNPCADBase::StopWork() {
    KQPfNPCStaffBase::StopWork();
    _canInteract = false;
    SetStaffInteractable(false);
}

void KQPfNPCADBase::Cleanup() {
    KQPfNPCStaffBase::Cleanup();
    _TransitTo(None);
    _ready = {};
    _working.reset();
    _canInteract = false;
    _waypoints.clear();
    ReturnToPool(_talkDialog);
}

void KQPfNPCADBase::SetHired(int startDayInGameWorld, float startSecondsInGameWorld,
                             float workingDurationInGameWorld) {
    _Hire({startDayInGameWorld, startSecondsInGameWorld, workingDurationInGameWorld});
    _GoBack();
}

void KQPfNPCADBase::_Hire(const Span& working) {
    _working = working;
    SetStaffInteractable(false);
    ReturnToPool(_talkDialog);
}

void KQPfNPCADBase::_TransitTo(_ADSTAFFStatus status) {
    _adStaffStatus = status;
    _elapsed = 0;
}

void KQPfNPCADBase::_MyUpdate() {
    KQPfNPCStaffBase::_MyUpdate();
    // On the way home nothing more is decided here; the arrival ends the stay. The base update may
    // also have pooled the object.
    if (IsObjectPooled() || _adStaffStatus == Common_GoBackToHome)
        return;
    // This also runs while a talk with the player holds the person back, so the time is hidden
    // before they leave.
    if (_HasWaitedLongEnough())
        _HideRemainedTime();
    // Leaving is checked first, so somebody who arrives after closing does not begin to wait.
    if (_ShouldGoBack())
        _GoBack();
    else if (_IsStanding() && _adStaffStatus == Common_MoveToReady)
        _BeginWaiting();
    else if (_IsStanding() && _adStaffStatus == Common_WaitInReadyStatus && !IsHired())
        _UpdateForTalking(Time::Delta());
}

bool KQPfNPCADBase::_HasWaitedLongEnough() const {
    return IsWorkStarted() && _adStaffStatus == Common_WaitInReadyStatus && _ready.IsOver();
}

bool KQPfNPCADBase::_ShouldGoBack() const {
    // The end of hired work counts even in the middle of a talk. A duration of 0 is over without
    // asking the clock.
    if (_working && (_working->duration <= 0 || _working->IsOver()))
        return true;
    // A talk with the player puts off both an expired wait and closing time.
    return !IsStaffTalkingWithPlayer() &&
           (_HasWaitedLongEnough() || GameManager().DayAndNight().IsTimeStoreClosed());
}

void KQPfNPCADBase::_GoBack() {
    _HideRemainedTime();
    ReturnToPool(_talkDialog);
    StopWork();
    _MoveStaffTo(SpawnPointRef(), kWithoutTurning);
    _TransitTo(Common_GoBackToHome);
}

void KQPfNPCADBase::_OnMoveOnArrival() {
    if (_adStaffStatus == Common_GoBackToHome)
        DestroySelf();
}

void KQPfNPCADBase::_BeginWaiting() {
    SetHiringStatus(KQStaffHiringStatus::JobSeeking);
    const KQGameManagerDayAndNight& clock = GameManager().DayAndNight();
    // The wait counts from arrival, so a long walk to the ready point does not shorten it.
    _ready = {clock.GetCurrentDay(), clock.GetCurrentSeconds(), _staffReadyDurationInGameWorld};
    _ShowRemainedTime(_ready.startDay, _ready.startSeconds, _ready.duration);
    _nextTalkPeriod = RandomWithin(_talkPeriodRange);
    _TransitTo(Common_WaitInReadyStatus);
}

void KQPfNPCADBase::_UpdateForTalking(float deltaTime) {
    // With a period of 16, the first frame that brings _elapsed to 16 or more speaks, and the
    // excess is dropped. A new period is drawn even when no line was shown.
    if ((_elapsed += deltaTime) < _nextTalkPeriod)
        return;
    _elapsed = 0;
    _TryToTalk();
    _nextTalkPeriod = RandomWithin(_talkPeriodRange);
}

void KQPfNPCADBase::_TryToTalk() {
    const std::string line = _GetRandomTalkInReadyStatus();
    if (_talkDialog || line.empty())
        return;
    _talkDialog = PopChatDialog(GetNode(), _localPosChatDialogTalk);
    if (_talkDialog)
        _talkDialog->ShowChatDialogTalk(line, nullptr, nullptr, _talkDialogDuration);
}

std::string KQPfNPCADBase::_GetRandomTalkInReadyStatus() const {
    if (_staffType == KQStaffType::ADStaff_PRStaff)
        return Localized(terms::ChatRVPRStaff);
    return _staffType == KQStaffType::ADStaff_Investor ? Localized(terms::ChatRVInvestor) : "";
}

void KQPfNPCADPRStaff::_MyAwake() {
    KQPfNPCADBase::_MyAwake();
    SetActive(_holdingPicket, false);
}

void KQPfNPCADPRStaff::Cleanup() {
    KQPfNPCADBase::Cleanup();
    _currentWaypointIndex = 0;
    SetActive(_holdingPicket, false);
    InvokeAnim(KQNPCAnimType::Staff_Upper_None);
}

void KQPfNPCADPRStaff::SetHired(int startDayInGameWorld, float startSecondsInGameWorld,
                                float workingDurationInGameWorld) {
    // Unlike the base class, this does not call _GoBack; a working duration of 0 lets the next
    // _MyUpdate send the promoter home.
    _Hire({startDayInGameWorld, startSecondsInGameWorld, workingDurationInGameWorld});
    _anim->AnimUpperHoldingCampaignBoard();
    SetActive(_holdingPicket, true);
    if (_TryToMoveToNextWaypoint() && startDayInGameWorld >= 0 && workingDurationInGameWorld > 0)
        _ShowRemainedTime(startDayInGameWorld, startSecondsInGameWorld, workingDurationInGameWorld);
}

void KQPfNPCADPRStaff::_MyUpdate() {
    // The base update may have sent the promoter home; the status then matches neither branch
    // below.
    KQPfNPCADBase::_MyUpdate();
    if (!_IsStanding())
        return;
    if (ADStaffStatus() == PRStaff_Working_MoveToNextWaypoint) {
        _currentDurationWaitInWaypoint = RandomWithin(_durationWaitInWaypointRange);
        _TransitTo(PRStaff_Working_WaitInWaypoint);
    } else if (ADStaffStatus() == PRStaff_Working_WaitInWaypoint &&
               (_elapsed += Time::Delta()) >= _currentDurationWaitInWaypoint) {
        _TryToMoveToNextWaypoint();
    }
}

bool KQPfNPCADPRStaff::_TryToMoveToNextWaypoint() {
    if (_waypoints.empty())
        return false;
    // The index is raised after use: with three waypoints it runs 0, 1, 2, then 3 is out of range
    // and the round starts again at 0.
    if (!IsValidIndex(_waypoints, _currentWaypointIndex))
        _currentWaypointIndex = 0;
    _MoveStaffTo(_waypoints[_currentWaypointIndex++], kWithoutTurning);
    _TransitTo(PRStaff_Working_MoveToNextWaypoint);
    return true;
}
