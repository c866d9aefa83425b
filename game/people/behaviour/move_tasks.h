#pragma once

#include "game/people/behaviour/task_bases.h"

class NavMeshAgent;

/// Base of the tasks that walk. One that is aborted leaves the agent on its way.
class MoveTask : public Timed<ActionTask> {
public:
    SharedBool PlayAnim = true;
    KQSharedNPCAnimType AnimTypeOnStop = KQNPCAnimType::Customer_IdleNormal;
    KQSharedNPCAnimType AnimTypeOnWalk = KQNPCAnimType::Customer_Walk;

protected:
    /// The turn, and the glide if there is one, with which a walk ends.
    struct FinalMove {
        double startTime = 0;
        float duration = 0.2f;
        Pose from;
        std::optional<Quat> rotation;
        std::optional<Vec3> position;
    };

    void OnBuild() override;
    void OnReset() override { _finalMove.reset(); }

    void _Play(const KQSharedNPCAnimType& anim);
    FinalMove& _BeginFinalMove();
    /// True once it is over.
    bool _AdvanceFinalMove();
    TaskStatus _Arrive(bool disableAgent);

    Ref<NavMeshAgent> _agent;
    std::optional<FinalMove> _finalMove;

private:
    Ref<KQPfNPCBase> _npc;
};

/// Walks to where a node is when the agent accepts the destination. It never fails: without an
/// agent, a destination or a way there it keeps trying.
class KQBTMoveToTransform : public MoveTask {
public:
    SharedTransform TargetDestination;
    bool _setTargetHeightWithAgent = true;  ///< The first try is at the walker's own height.
    SharedBool LookForwardOnArrival = true;
    bool LookForwardRandomAngle = false;
    Vec2 LookForwardRandomAngleRange{0, 0};  ///< Degrees.
    SharedBool OverrideStopDistance = false;
    SharedFloat StopDistance = 0.8f;
    SharedBool PlaceInExactPosition = false;  ///< Glides the rest, at the agent's speed.
    bool PlayerInExactPositionIgnoreY = false;
    SharedBool DisableNavAgentOnArrival = true;
    /// Sets out anew whenever the target becomes another node on the way, as the end of a queue
    /// does while others join it.
    bool FollowsTarget = false;

private:
    void OnStart() override;
    TaskStatus OnTick() override;

    float _StopDistance() const;
    void _TryToSetOut(bool atOwnHeight);
    void _BeginSettling(const Node& target);

    bool _isDestinationSet = false;
    const Node* _setOutFor = nullptr;
};

/// Walks to a position, which may change on the way, and then turns smoothly.
class KQBTMoveToPosition : public MoveTask {
public:
    SharedVector3 TargetPoition;
    SharedVector3 TargetRotation;  ///< Euler degrees.
    SharedBool LookForwardOnArrival = true;
    SharedFloat DampenLookForward = 8.0f;  ///< A second; a negative rate turns at once.
    SharedBool DisableNavAgentOnArrival = true;

    KQBTMoveToPosition() { PlayAnim = false; }

private:
    void OnStart() override;
    TaskStatus OnTick() override;
    void OnReset() override { _isTurning = false; }

    TaskStatus _Turn();

    Vec3 _currentDestination{0};
    bool _isTurning = false;
};

/// Goes straight to a node, without the agent.
class KQBTMoveByTransform : public MoveTask {
public:
    SharedTransform TargetDestination;
    float MoveSpeed = 3;
    bool LookForwardOnArrival = true;
    float StopDistance = 0.05f;

private:
    void OnStart() override;
    TaskStatus OnTick() override;

    Vec3 _targetDestination{0};
    double _previousTime = 0;
};

/// Turns towards the table, about the vertical only; fails without one.
class KQBTLookAtTheTable : public Timed<ActionTask> {
public:
    KQSharedTable CurrentTable;

private:
    static constexpr float _lookAtDuration = 0.2f;

    void OnStart() override;
    TaskStatus OnTick() override;

    double _startTime = 0;
    Quat _startRotation;
    Quat _endRotation;
};

/// Waits for a time that passes `TimeSpeed` times as fast.
class KQBTWaitBySpeed : public Timed<ActionTask> {
public:
    SharedFloat waitTime = 1.0f;
    SharedBool randomWait = false;  ///< Then between these two:
    SharedFloat randomWaitMin = 1.0f;
    SharedFloat randomWaitMax = 1.0f;
    SharedFloat TimeSpeed = 1.0f;

private:
    void OnStart() override;
    TaskStatus OnTick() override;
    void OnReset() override;

    double _startTime = 0;
    float _waitDuration = 0;
};
