#pragma once

#include "game/people/npc_base.h"

class Collider;
class FreeLookCamera;
class KQAnimStaff;
class KQOutlineBase;
class KQPfNPCStaffJobSeekingSign;
class KQPfStaffRemainedTime;
class KQStaffReadyPoints;
class KQTaskMyGameMain;
class KQWorkSpeedObject;

/// Base of hired staff and of the people who come with an offer: how they are hired, how they walk
/// and how fast they work.
class KQPfNPCStaffBase : public KQPfNPCBase {
public:
    /// For staff who are driven by a behaviour tree; the crew have a status of their own.
    enum class KQStaffStatus : int32_t {
        None,
        Common_ReadyToHire,
        Common_MoveToHirePoint,
        Common_Ready,
        Common_MoveToReadyPoint,
        StockClerk_TryToFindBox,
        StockClerk_MovingToBox,
        StockClerk_MovingToInstall,
        StockClerk_MoveToTrashCan,
        Busser_TryToFindCleaningTable,
        Busser_MoveToTable,
        Busser_MoveToTrashCan,
    };

    // Set by the template. It needs a type, an adapter and an agent; the rest is optional.
    KQStaffType _staffType = KQStaffType::None;
    Ref<KQAnimStaff> _anim;  ///< This, the outline and the collider are the own node's when null.
    Ref<KQOutlineBase> _outline;
    Ref<Collider> _collider;  ///< On exactly while they can be tapped.
    Ref<KQPfStaffRemainedTime> _uiRemainedTime;
    Ref<KQPfNPCStaffJobSeekingSign> _jobSeekingSign;
    Ref<FreeLookCamera> _cmFreeLookForPlayer;  ///< The view while the player talks to them.
    float _staffBaseMoveSpeed = 1;             ///< Metres a second; hired staff take the table's.
    Vec3 _localPosChatDialogTalk{0.284f, 1.7f, 0};

    KQStaffType StaffType() const { return _staffType; }
    KQAnimStaff* AnimStaff() const { return _anim; }
    KQTaskMyGameMain* ParentTask() const { return _parentTask; }
    void SetParentTask(KQTaskMyGameMain* task);
    KQStaffStatus StaffStatus() const { return _staffStatus; }
    void SetStaffStatus(KQStaffStatus status) { _staffStatus = status; }
    /// Where they enter and leave the branch.
    Node* SpawnPointRef() const { return _spawnPointRef; }
    void SetPointInfo(Node* spawnPoint, KQStaffReadyPoints* readyPoints);

    void Cleanup() override;
    void InvokeAnim(KQNPCAnimType animType) override;

    // Being hired.
    KQStaffHiringStatus HiringStatus() const { return _hiringStatus; }
    /// The sign, the label and the collider follow.
    void SetHiringStatus(KQStaffHiringStatus status);
    bool IsStaffHired() const;
    void ShowJobSeekingSign(bool show);

    // The player.
    void ShowStaffOutline(bool show);
    void SetStaffInteractable(bool interactable);
    FreeLookCamera* GetVirtualCameraForPlayer() const { return _cmFreeLookForPlayer; }
    /// Work goes on meanwhile; only the promoter and the investor wait for the talk to end.
    void SetStaffTalkingWithPlayer(bool talking) { _isTalkingWithPlayer = talking; }
    bool IsStaffTalkingWithPlayer() const { return _isTalkingWithPlayer; }

    // Speed.
    /// Null gives the default speeds.
    void SetActionSpeed(std::shared_ptr<const KQWorkSpeedObject> workSpeedObject);
    float GetActionSpeedFor(KQWorkSpeedType type) const;
    void UpdateAnimSpeedByActionSpeed();

    // Work. Starting and stopping twice is harmless.
    virtual void StartWork();
    virtual void StopWork();
    virtual bool IsWorkStarted() const { return _isWorkStarted; }
    virtual void GoHome() { StopWork(); }
    /// Lets go of every facility.
    virtual void TryToUnoccupySelf() {}
    /// The player has taken over the facility at which this one works.
    virtual void YieldToPlayer() {}
    /// While the player asks a member where to work, and after. Nobody stops for the question: the
    /// crew's work, and the day with it, go on behind the dialog.
    virtual void PauseWork() {}
    virtual void ResumeWork() {}
    /// Ends a walk where they stand, as an arrival.
    virtual void StopMoving();

protected:
    enum class _KQMoveStatus : int32_t { None, Move, RotateToward, Wait };

    /// How a walk ends.
    struct Arrival {
        bool lookForwardOnArrival = true;  ///< Turns the way of the destination, or else pauses.
        Ref<Node> overrideLookAtTarget;    ///< Faces this instead.
        /// Metres. Below 0 the agent's own; exactly 0 also glides onto the spot during the turn.
        float overrideStoppingDistance = -1;
    };
    static const Arrival kTurning;
    static const Arrival kOnTheSpot;
    static const Arrival kWithoutTurning;

    void _MyAwake() override;
    void _MyUpdate() override;

    /// Replaces a walk that is under way, whose arrival is then never reported. Null does nothing.
    void _MoveStaffTo(const Node* targetDestination, const Arrival& arrival);
    void _MoveStaffTo(Vec3 targetPosition, Quat targetRotation, const Arrival& arrival);
    /// At once, and without an arrival.
    void _StopStaff();
    bool _IsStanding() const { return _move.status == _KQMoveStatus::None; }

    virtual void _UpdateForMove(float deltaTime);
    virtual void _OnMoveOnArrival() {}
    virtual void _OnMoveAnimWalk() { InvokeAnim(KQNPCAnimType::Staff_Walk); }
    virtual void _OnMoveAnimIdleNormal() { InvokeAnim(KQNPCAnimType::Staff_IdleNormal); }
    virtual float _GetStaffBaseSpeed() const;
    virtual void _OnHiringStatusChanged(KQStaffHiringStatus status);
    virtual void _UpdateVisualHiringStatus();

    /// The label counts that span of the store's clock down.
    void _ShowRemainedTime(int startDay, float startSeconds, float duration);
    void _HideRemainedTime();

    Ref<KQStaffReadyPoints> _readyPointsRef;

private:
    struct Move {
        _KQMoveStatus status = _KQMoveStatus::None;
        Vec3 destinationPosition{0};
        Quat destinationRotation;
        Arrival arrival;
        bool destinationSet = false;  ///< The agent has accepted it.
        float elapsed = 0;            ///< In the final turn or pause.
        Pose turnBegin;
        Pose turnEnd;
    };

    /// A change to walking has the agent take the destination again.
    void _MoveTransitStatusTo(_KQMoveStatus status);
    void _UpdateForHandleMoveMove();
    bool _MoveIsCloseEnoughToDestination() const;
    void _BeginFinalTurn();
    void _UpdateForHandleMoveRotateToward(float deltaTime);
    void _UpdateForHandleMoveWait(float deltaTime);
    void _Arrive();

    Ref<KQTaskMyGameMain> _parentTask;
    Ref<Node> _spawnPointRef;
    std::shared_ptr<const KQWorkSpeedObject> _workSpeedObjectRef;
    KQStaffHiringStatus _hiringStatus = KQStaffHiringStatus::None;
    KQStaffStatus _staffStatus = KQStaffStatus::None;
    Move _move;
    bool _isWorkStarted = false;
    bool _isTalkingWithPlayer = false;
};
