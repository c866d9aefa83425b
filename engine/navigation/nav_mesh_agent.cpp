#include "engine/navigation/nav_mesh_agent.h"

#include "engine/core/services.h"
#include "engine/navigation/navigation_world.h"
#include "engine/scene/engine.h"

namespace {

constexpr float kCreepSpeed = 0.4f;
constexpr float kSwerveRate = 400;  // Degrees a second.
/// A step that gains less than this share of its length has been steered into a corner.
constexpr float kLeastProgress = 0.2f;
constexpr float kHeadlongTime = 0.3f;
constexpr float kMovedByOthers = 0.001f;
/// Seconds that it waits for a bystander in its way, before it tries to step round them.
constexpr float kPatience = 1.5f;
constexpr float kImpatience = 1.5f;

NavigationWorld& World() { return PerEngine<NavigationWorld>(); }

}  // namespace

/// Moves the agents, each seeing the others as they were before any had moved.
class Crowd : public Object {
public:
    Crowd() { Engine::Current().On(Phase::Agents).Add(this, &Crowd::_Step); }

    void Add(NavMeshAgent& agent) {
        std::erase_if(_agents, [](const Ref<NavMeshAgent>& known) { return !known; });
        _agents.emplace_back(agent);
    }
    void Add(NavMeshBystander& bystander) {
        std::erase_if(_bystanders, [](const Ref<NavMeshBystander>& known) { return !known; });
        _bystanders.emplace_back(bystander);
    }
    void Wake() { _isAnyoneWalking = true; }

    std::vector<Pedestrian> Around(Vec3 point, float reach) const {
        std::vector<Pedestrian> around;
        for (const NavMeshAgent* agent : _agents)
            if (agent && agent->GetNode().IsActiveInHierarchy() &&
                Length(Flat(agent->GetNode().Position() - point)) < reach)
                around.push_back({.position = agent->GetNode().Position(),
                                  .velocity = Vec3{0},
                                  .radius = agent->radius,
                                  .priority = agent->avoidancePriority});
        return around;
    }

private:
    void _Step() {
        if (!std::exchange(_isAnyoneWalking, false)) {
            for (NavMeshBystander* bystander : _bystanders)
                if (bystander)
                    bystander->_lastSeen.reset();
            return;
        }
        _present.clear();
        _pedestrians.clear();
        for (NavMeshAgent* agent : _agents) {
            if (!agent || !agent->GetNode().IsActiveInHierarchy())
                continue;
            _present.push_back(agent);
            _pedestrians.push_back({agent->GetNode().Position(), agent->Velocity(), agent->radius,
                                    agent->avoidancePriority});
        }
        _SeeBystanders();
        for (size_t i = 0; i < _present.size(); ++i) {
            if (!_present[i]->HasPath())
                continue;
            _present[i]->_Step(_pedestrians[i], _pedestrians);
            Wake();
        }
    }

    /// After the agents, so that each agent's own index in the crowd stays its index in _present.
    void _SeeBystanders() {
        const float delta = Time::Delta();
        for (NavMeshBystander* bystander : _bystanders) {
            if (!bystander || !bystander->IsActiveAndEnabled()) {
                if (bystander)
                    bystander->_lastSeen.reset();
                continue;
            }
            const Vec3 position = bystander->GetNode().Position();
            const Vec3 velocity = bystander->_lastSeen && delta > 0
                                      ? Flat(position - *bystander->_lastSeen) / delta
                                      : Vec3{0};
            bystander->_lastSeen = position;
            _pedestrians.push_back({.position = position,
                                    .velocity = velocity,
                                    .radius = bystander->radius,
                                    .priority = kBystanderPriority,
                                    .isSolid = true});
        }
    }

    /// Below every agent's, so that agents give way to a bystander wholly.
    static constexpr int kBystanderPriority = std::numeric_limits<int>::min();

    std::vector<Ref<NavMeshAgent>> _agents;
    std::vector<Ref<NavMeshBystander>> _bystanders;
    std::vector<NavMeshAgent*> _present;
    std::vector<Pedestrian> _pedestrians;
    bool _isAnyoneWalking = false;
};

void NavMeshAgent::OnCreate() { PerEngine<Crowd>().Add(*this); }

void NavMeshBystander::OnCreate() { PerEngine<Crowd>().Add(*this); }

std::vector<Pedestrian> AgentsAround(Vec3 point, float reach) {
    return PerEngine<Crowd>().Around(point, reach);
}

bool NavMeshAgent::SetDestination(Vec3 destination) {
    if (!IsActiveAndEnabled() || !World().Nearest(GetNode().Position(), Navigation::kPathReach) ||
        !World().Nearest(destination, Navigation::kPathReach))
        return false;
    if (_destination != destination)
        _isPending = true;
    _destination = destination;
    _stoppedShort = false;
    PerEngine<Crowd>().Wake();
    return true;
}

float NavMeshAgent::RemainingDistance() const {
    return _isPending ? kInfinity : _follower.Remaining();
}

void NavMeshAgent::ResetPath() {
    _destination.reset();
    _isPending = false;
    _follower = {};
    _velocity = Vec3{0};
    _currentSpeed = _swerve = _headlongFor = _heldUpFor = _impatientFor = _goalTakenFor = 0;
}

void NavMeshAgent::Warp(Vec3 position) {
    ResetPath();
    _stoppedShort = false;
    GetNode().SetPosition(position);
}

bool NavMeshAgent::IsOnNavMesh() const {
    return IsActiveAndEnabled() &&
           (_follower.IsOffMesh() || World().Nearest(GetNode().Position(), radius));
}

void NavMeshAgent::_Step(const Pedestrian& self, std::span<const Pedestrian> crowd) {
    if (_isPending || _plannedVersion != World().Version() ||
        Length(Flat(self.position - _follower.Position())) > kMovedByOthers)
        _Plan();
    const float delta = Time::Delta();
    if (_isPending || delta == 0)
        return;

    _currentSpeed = std::min(_currentSpeed + acceleration * delta, _WishedSpeed());
    _headlongFor -= delta;
    Evasion evasion;
    if (_headlongFor > 0) {
        _swerve = 0;
    } else {
        evasion = Evade(self, _follower.Heading() * _currentSpeed, _follower.End(), crowd);
        _swerve = MoveTowards(_swerve, evasion.swerve, kSwerveRate * delta);
    }
    _impatientFor -= delta;
    const Evasion kept = KeepClear(self, _follower.Heading() * _currentSpeed, _follower.End(),
                                   {.swerve = _swerve, .pace = evasion.pace}, crowd,
                                   _currentSpeed * evasion.pace * delta, _impatientFor > 0);
    _heldUpFor = kept.pace == 0 ? _heldUpFor + delta : 0;
    if (_heldUpFor > kPatience)
        _impatientFor = kImpatience;
    _goalTakenFor = kept.goalTaken ? _goalTakenFor + delta : 0;
    if (goalPatience > 0 && _goalTakenFor > goalPatience) {
        ResetPath();
        _stoppedShort = true;
        return;
    }
    const RouteFollower before = _follower;
    _Walk(_currentSpeed * kept.pace * delta, kept.swerve);
    if (PushesIntoSolid(self, _follower.Position(), crowd))
        _follower = before;

    Node& node = GetNode();
    _velocity = Flat(_follower.Position() - self.position) / delta;
    node.SetPosition(_follower.Position());
    if (Normalized(_velocity) != Vec3{0})
        node.SetRotation(
            RotateTowards(node.Rotation(), Yaw(YawOf(_velocity)), angularSpeed * delta));
    if (_follower.HasArrived())
        ResetPath();
}

/// With no mesh in reach the path stays pending, so that nobody takes that for an arrival.
void NavMeshAgent::_Plan() {
    const Vec3 position = GetNode().Position();
    Route route = World().FindRoute(position, *_destination);
    _isPending = route.empty();
    _follower = RouteFollower(position, std::move(route));
    _plannedVersion = World().Version();
    _velocity = Vec3{0};
}

float NavMeshAgent::_WishedSpeed() const {
    const float brakingRoom = std::max(_follower.Remaining() - stoppingDistance, 0.0f);
    return Clamp(std::max(std::sqrt(2 * acceleration * brakingRoom), kCreepSpeed), 0, speed);
}

void NavMeshAgent::_Walk(float distance, float swerve) {
    if (swerve == 0 && !_follower.TryToRejoin())
        _Plan();
    const float before = _follower.Remaining();
    _follower.Advance(distance, swerve);
    if (swerve != 0 && distance > 0 && before - _follower.Remaining() < distance * kLeastProgress)
        _headlongFor = kHeadlongTime;
}
