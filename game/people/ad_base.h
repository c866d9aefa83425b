#pragma once

#include "game/people/staff_base.h"

class KQPfCustomerChatDialog;

/// Somebody who waits in the branch to be hired for a video, and says so now and then. They go
/// home when their time is up or the store closes. This class itself is the investor, who leaves
/// as soon as they are hired.
class KQPfNPCADBase : public KQPfNPCStaffBase {
public:
    enum class _ADSTAFFStatus : int32_t {
        None,
        Common_GoBackToHome,
        Common_MoveToReady,
        Common_WaitInReadyStatus,
        PRStaff_Working_MoveToNextWaypoint,
        PRStaff_Working_WaitInWaypoint,
    };

    // Set by the template.
    Vec2 _talkPeriodRange{15, 20};                 ///< Seconds between two lines.
    float _talkDialogDuration = 6;                 ///< Seconds.
    float _staffReadyDurationInGameWorld = 18000;  ///< Store-clock seconds that they wait.

    _ADSTAFFStatus ADStaffStatus() const { return _adStaffStatus; }
    bool CanInteract() const { return _canInteract; }
    void SetCanInteract(bool canInteract) { _canInteract = canInteract; }
    bool IsHired() const { return _working.has_value(); }
    /// The times are the store clock's. Without a working duration they go home at once.
    virtual void SetHired(int startDayInGameWorld, float startSecondsInGameWorld,
                          float workingDurationInGameWorld);
    /// The promoter's round.
    virtual void SetWaypoints(std::vector<Ref<Node>> waypoints) {
        _waypoints = std::move(waypoints);
    }

    void StartWork() override;
    void StopWork() override;
    void Cleanup() override;

protected:
    /// A stretch of the store's opening hours.
    struct Span {
        int startDay = -1;
        float startSeconds = 0;
        float duration = 0;

        bool IsOver() const;
    };

    void _MyUpdate() override;
    void _OnMoveOnArrival() override;
    float _GetStaffBaseSpeed() const override { return _staffBaseMoveSpeed; }
    virtual std::string _GetRandomTalkInReadyStatus() const;

    void _Hire(const Span& working);
    void _TransitTo(_ADSTAFFStatus status);

    float _elapsed = 0;  ///< In the present status.
    std::vector<Ref<Node>> _waypoints;

private:
    bool _HasWaitedLongEnough() const;
    bool _ShouldGoBack() const;
    void _GoBack();
    void _BeginWaiting();
    void _UpdateForTalking(float deltaTime);
    void _TryToTalk();

    _ADSTAFFStatus _adStaffStatus = _ADSTAFFStatus::None;
    Span _ready;
    std::optional<Span> _working;
    bool _canInteract = false;
    float _nextTalkPeriod = 15;
    Lease<KQPfCustomerChatDialog> _talkDialog;
};

/// The promoter, who once hired carries a sign from waypoint to waypoint.
class KQPfNPCADPRStaff : public KQPfNPCADBase {
public:
    // Set by the template.
    Ref<Node> _holdingPicket;
    Vec2 _durationWaitInWaypointRange{2, 5};  ///< Seconds.

    void SetHired(int startDayInGameWorld, float startSecondsInGameWorld,
                  float workingDurationInGameWorld) override;
    void Cleanup() override;

protected:
    void _MyAwake() override;
    void _MyUpdate() override;

private:
    /// False without waypoints.
    bool _TryToMoveToNextWaypoint();

    int _currentWaypointIndex = 0;
    float _currentDurationWaitInWaypoint = 0;
};
