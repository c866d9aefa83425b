/*
 * Moves people about and times their turns and waits. The walking tasks set out in OnStart, check
 * the distance in each tick and finish through a common arrival step, which plays the stop
 * animation and may switch the agent off. Two of them may first run a short final move that blends
 * the pose towards the target. One walker does without the agent and moves the node itself; the
 * tasks for looking and waiting depend only on the clock.
 */
#include "game/people/behaviour/move_tasks.h"

#include "engine/navigation/nav_mesh_agent.h"
#include "game/core/chance.h"
#include "game/core/my_helper.h"
#include "game/kitchen/front/table_base.h"

namespace {

constexpr float kFacingTolerance = 1;  // Degrees.

// Takes height out of a distance or a destination by giving the point the node's own.
Vec3 AtHeightOf(const Node& node, Vec3 point) { return {point.x, node.Position().y, point.z}; }

}  // namespace

void MoveTask::OnBuild() {
    _agent = GetNode().Get<NavMeshAgent>();
    _npc = GetNode().Get<KQPfNPCBase>();
    _Play(AnimTypeOnStop);
}

void MoveTask::_Play(const KQSharedNPCAnimType& anim) {
    if (_npc && PlayAnim.Value())
        _npc->InvokeAnim(anim.Value());
}

// Records the present pose as the start; the caller then fills in what is to change. Whatever it
// leaves unset is not touched, and the duration stays at 0.2 seconds unless replaced.
MoveTask::FinalMove& MoveTask::_BeginFinalMove() {
    return *(_finalMove = FinalMove{.startTime = _Now(), .from = GetNode().WorldPose()});
}

bool MoveTask::_AdvanceFinalMove() {
    const FinalMove& move = *_finalMove;
    const float elapsed = _Since(move.startTime);
    // The comparison also covers a duration of zero, which gives 1 without a division. As t is
    // then exactly 1, the test at the end is exact too.
    const float t = elapsed < move.duration ? elapsed / move.duration : 1;
    if (move.rotation)
        GetNode().SetRotation(Slerp(move.from.rotation, *move.rotation, t));
    if (move.position)
        GetNode().SetPosition(Lerp(move.from.position, *move.position, t));
    return t == 1;
}

TaskStatus MoveTask::_Arrive(bool disableAgent) {
    _finalMove.reset();
    _Play(AnimTypeOnStop);
    // The agent is not checked for null here, so a task that can run without one must pass false.
    if (disableAgent)
        _agent->SetEnabled(false);
    return TaskStatus::Success;
}

void KQBTMoveToTransform::OnStart() {
    _isDestinationSet = false;
    _finalMove.reset();
    if (_agent && TargetDestination.Value())
        _TryToSetOut(_setTargetHeightWithAgent);
}

// A final move takes precedence over everything else, so a target that changes during it is no
// longer followed.
TaskStatus KQBTMoveToTransform::OnTick() {
    if (!_agent)
        return TaskStatus::Running;
    if (_finalMove)
        return _AdvanceFinalMove() ? _Arrive(DisableNavAgentOnArrival.Value())
                                   : TaskStatus::Running;
    const Node* target = TargetDestination.Value();
    // Compares nodes, not positions: a target that moves while staying the same node does not
    // cause a new start. Every try from here aims at the target's real height, unlike the first
    // one in OnStart.
    if (!_isDestinationSet || (FollowsTarget && target && target != _setOutFor)) {
        if (target)
            _TryToSetOut(false);
        return TaskStatus::Running;
    }
    if (!_agent->IsEnabled() || _agent->RemainingDistance() > _StopDistance())
        return TaskStatus::Running;

    // Drops the path before settling, so that the agent does not steer while the final move sets
    // the pose.
    _agent->ResetPath();
    // A target that vanished on the way leaves nothing to align with, so the walk just ends here.
    if (!target || (!LookForwardOnArrival.Value() && !PlaceInExactPosition.Value()))
        return _Arrive(DisableNavAgentOnArrival.Value());
    _BeginSettling(*target);
    return TaskStatus::Running;
}

float KQBTMoveToTransform::_StopDistance() const {
    return OverrideStopDistance.Value() ? StopDistance.Value() : _agent->stoppingDistance;
}

// Needs a target, which both callers check. If the agent refuses the destination,
// _isDestinationSet stays false and the next tick tries again.
void KQBTMoveToTransform::_TryToSetOut(bool atOwnHeight) {
    _setOutFor = TargetDestination.Value();
    const Vec3 target = _setOutFor->Position();
    const Vec3 destination = atOwnHeight ? AtHeightOf(GetNode(), target) : target;
    // Height counts unless it is levelled: a target 0.5 to the side and 1 above is 0.5 away at the
    // walker's own height, but about 1.12 at its real one. With a stop distance of 0.8 only the
    // first counts as there.
    const bool isThere = Distance(GetNode().Position(), destination) <= _StopDistance();
    // An earlier arrival may have switched the agent off.
    _agent->SetEnabled(true);
    if (isThere)
        _agent->ResetPath();
    _isDestinationSet = isThere || _agent->SetDestination(destination);
    if (_isDestinationSet)
        _Play(AnimTypeOnWalk);
}

void KQBTMoveToTransform::_BeginSettling(const Node& target) {
    FinalMove& move = _BeginFinalMove();
    if (LookForwardOnArrival.Value()) {
        const Vec2 range = LookForwardRandomAngleRange;
        const float turn = LookForwardRandomAngle ? RandomGenerator::GetRange(range.x, range.y) : 0;
        move.rotation = target.Rotation() * Yaw(turn);
    }
    if (!PlaceInExactPosition.Value())
        return;
    move.position =
        PlayerInExactPositionIgnoreY ? AtHeightOf(GetNode(), target.Position()) : target.Position();
    // The turn shares this duration: 0.6 to go at speed 3 takes 0.2 seconds for both. An agent
    // with no speed keeps the default, which avoids dividing by zero.
    if (_agent->speed > 0)
        move.duration = Distance(move.from.position, *move.position) / _agent->speed;
}

void KQBTMoveToPosition::OnStart() {
    _isTurning = false;
    if (!_agent)
        return;
    _currentDestination = TargetPoition.Value();
    _agent->SetEnabled(true);
    _agent->SetDestination(_currentDestination);
    _Play(AnimTypeOnWalk);
}

TaskStatus KQBTMoveToPosition::OnTick() {
    if (!_agent)
        return TaskStatus::Failure;
    if (_isTurning)
        return _Turn();
    // A new destination is taken up only while walking; once the turn has begun, it is ignored.
    if (TargetPoition.Value() != _currentDestination) {
        _currentDestination = TargetPoition.Value();
        _agent->SetDestination(_currentDestination);
    }
    if (_agent->RemainingDistance() > _agent->stoppingDistance)
        return TaskStatus::Running;

    _agent->ResetPath();
    _isTurning = LookForwardOnArrival.Value();
    return _isTurning ? TaskStatus::Running : _Arrive(DisableNavAgentOnArrival.Value());
}

// Each tick closes a part of the angle that is left, so the turn slows down towards its goal. The
// last degree is skipped by setting the goal itself, which gives the task a definite end.
TaskStatus KQBTMoveToPosition::_Turn() {
    const Quat goal = Euler(TargetRotation.Value());
    const Quat turned = Slerp(GetNode().Rotation(), goal,
                              MyHelper::DampenFactor(DampenLookForward.Value(), Time::Delta()));
    const bool isFacing = Angle(turned, goal) <= kFacingTolerance;
    GetNode().SetRotation(isFacing ? goal : turned);
    return isFacing ? _Arrive(DisableNavAgentOnArrival.Value()) : TaskStatus::Running;
}

void KQBTMoveByTransform::OnStart() {
    _finalMove.reset();
    _previousTime = _Now();
    if (const Node* target = TargetDestination.Value()) {
        // A copy of the position: if the node moves later, the walk still ends at the old place.
        _targetDestination = target->Position();
        _Play(AnimTypeOnWalk);
    }
}

TaskStatus KQBTMoveByTransform::OnTick() {
    if (_finalMove)
        return _AdvanceFinalMove() ? _Arrive(false) : TaskStatus::Running;
    const Node* target = TargetDestination.Value();
    if (!target)
        return TaskStatus::Running;

    Node& node = GetNode();
    // Scaled by the time since the last tick, so the speed does not depend on the frame rate: 3 a
    // second over 0.02 seconds is a step of 0.06.
    const float step = MoveSpeed * _Since(_previousTime);
    _previousTime = _Now();
    node.LookAt(_targetDestination);
    node.SetPosition(MoveTowards(node.Position(), _targetDestination, step));
    if (Distance(node.Position(), _targetDestination) > StopDistance)
        return TaskStatus::Running;
    if (!LookForwardOnArrival)
        return _Arrive(false);
    // Only the rotation is blended, so the node stays where it stopped, up to StopDistance short
    // of the target.
    _BeginFinalMove().rotation = target->Rotation();
    return TaskStatus::Running;
}

void KQBTLookAtTheTable::OnStart() {
    _startTime = _Now();
    _startRotation = GetNode().Rotation();
    // Flat drops the difference in height, so the person does not tilt towards the table.
    if (const KQPfTableBase* table = CurrentTable.Value())
        _endRotation = LookRotation(Flat(table->Position() - GetNode().Position()));
}

TaskStatus KQBTLookAtTheTable::OnTick() {
    if (!CurrentTable.Value())
        return TaskStatus::Failure;
    const float t = _Since(_startTime) / _lookAtDuration;
    GetNode().SetRotation(Slerp(_startRotation, _endRotation, t));
    return t < 1 ? TaskStatus::Running : TaskStatus::Success;
}

void KQBTWaitBySpeed::OnStart() {
    _startTime = _Now();
    _waitDuration = randomWait.Value()
                        ? RandomGenerator::GetRange(randomWaitMin.Value(), randomWaitMax.Value())
                        : waitTime.Value();
}

TaskStatus KQBTWaitBySpeed::OnTick() {
    // The current speed applies to the whole time since the start. A wait of 6 that has run for 3
    // seconds at speed 1 is over at once when the speed becomes 2.
    const bool isOver = _Since(_startTime) * TimeSpeed.Value() >= _waitDuration;
    return isOver ? TaskStatus::Success : TaskStatus::Running;
}

void KQBTWaitBySpeed::OnReset() {
    waitTime = 1.0f;
    randomWait = false;
    randomWaitMin = 1.0f;
    randomWaitMax = 1.0f;
}
