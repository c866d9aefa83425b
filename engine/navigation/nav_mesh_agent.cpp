#include "engine/navigation/nav_mesh_agent.h"

#include "engine/core/services.h"
#include "engine/navigation/bypass.h"
#include "engine/navigation/navigation_world.h"
#include "engine/scene/engine.h"

namespace {

constexpr float kCreepSpeed = 0.4f;
constexpr float kSwerveRate = 400;  // Degrees a second.
/// A step that gains less than this share of its length has been steered into a corner.
constexpr float kLeastProgress = 0.2f;
constexpr float kHeadlongTime = 0.3f;
constexpr float kMovedByOthers = 0.001f;
/// Seconds that it waits for somebody in its way, before it tries to step round or squeeze past
/// them.
constexpr float kPatience = 0.75f;
/// Metres a second below which it counts as held up.
constexpr float kStalledSpeed = 0.1f;
constexpr float kImpatience = 1.5f;
/// Seconds after which one who has come no nearer, however, pushes on past those who stand.
constexpr float kLongestHoldUp = 4;
/// Metres nearer to the goal that count as getting on.
constexpr float kProgress = 0.1f;
/// Metres from the end within which one who is held up for a moment ends its way there.
constexpr float kNearEnough = 0.25f;
constexpr float kJostledFor = 0.3f;  // Seconds.
/// Metres round it within which it sees who stands in its way, and along its way how far ahead.
constexpr float kStandingSight = 6;
constexpr float kWayAheadSight = 4;
/// Seconds between two looks for a way round those who stand in its way.
constexpr float kReconsidering = 0.5f;
/// Seconds after it has bent its way, and metres round where it did, within which it keeps the
/// plain way.
constexpr double kBendingAgain = 1;
constexpr float kBendingReach = 0.3f;

/// Those of the crowd who stand with nowhere to go, whom `self` may plan its way round; the solid,
/// who may walk off at any moment, are left to its steps.
std::vector<StandingBody> StandingAround(const Pedestrian& self,
                                         std::span<const Pedestrian> crowd) {
    std::vector<StandingBody> standing;
    for (const Pedestrian& other : crowd)
        if (&other != &self && other.hasArrived && !other.isSolid &&
            Length(Flat(other.position - self.position)) < kStandingSight)
            standing.push_back({other.position, self.radius + other.radius});
    return standing;
}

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
        _present.clear();
        _pedestrians.clear();
        for (NavMeshAgent* agent : _agents) {
            if (!agent || !agent->GetNode().IsActiveInHierarchy())
                continue;
            _present.push_back(agent);
            _pedestrians.push_back(
                {.position = agent->GetNode().Position(),
                 .velocity = agent->Velocity(),
                 .radius = agent->radius,
                 .priority = agent->avoidancePriority,
                 .isStanding = agent->IsStill(),
                 .goal = agent->HasPath() ? agent->_follower.End() : agent->GetNode().Position(),
                 .hasArrived = !agent->HasPath(),
                 .squeezesPastSolid = agent->squeezesAfter > 0,
                 .givesBerths = agent->givesBerths});
        }
        if (std::exchange(_isAnyoneWalking, false)) {
            _SeeBystanders();
            for (size_t i = 0; i < _present.size(); ++i) {
                if (!_present[i]->HasPath())
                    continue;
                _present[i]->_Step(_pedestrians[i], _pedestrians);
                Wake();
            }
        } else {
            for (NavMeshBystander* bystander : _bystanders)
                if (bystander)
                    bystander->_lastSeen.reset();
        }
        _MakeRoom();
    }

    /// Two who overlap, however they came to, part a little each frame, as people do: the one who
    /// walked into somebody who stands steps out again, unless they squeeze past, for whom the one
    /// who stands makes way to the side; two who stand, or two who walk, each go half the way.
    /// Nobody is moved off the walkable floor, nor off a seat, but slides along the floor's edge.
    void _MakeRoom() {
        const float stride = kShuffleSpeed * Time::Delta();
        if (stride <= 0)
            return;
        _spots.clear();
        for (const NavMeshAgent* agent : _present)
            _spots.push_back(agent->GetNode().Position());
        for (size_t i = 0; i < _present.size(); ++i) {
            NavMeshAgent& agent = *_present[i];
            const Vec3 at = _spots[i];
            // Whoever has walked off, or has been put somewhere else, has no place to go back to.
            if (agent.HasPath() || at != agent._shuffledTo)
                agent._placeLeft.reset();
            Vec3 away{0};
            for (size_t j = 0; j < _present.size(); ++j) {
                const Vec3 offset = Flat(at - _spots[j]);
                const float reach = agent.radius + _present[j]->radius + 2 * kGap;
                if (j != i && LengthSquared(offset) < reach * reach)
                    away += PushOf(agent, *_present[j], offset, i < j);
            }
            if (LengthSquared(away) < 1e-8f) {
                _StepBack(i, stride);
                continue;
            }
            const Vec3 to = at + Normalized(away) * std::min(Length(away), stride);
            if (agent.HasPath()) {
                agent._Shift(to);
            } else if (const auto floor = World().Nearest(to, kFloorReach);
                       floor && IsOnFloor(at)) {
                if (!agent._placeLeft)
                    agent._placeLeft = at;
                agent._shuffledTo = {floor->point.x, at.y, floor->point.z};
                agent.GetNode().SetPosition(agent._shuffledTo);
            }
            _spots[i] = agent.GetNode().Position();
        }
    }

    /// One who stands and has made room goes back to their place once it is free again.
    void _StepBack(size_t index, float stride) {
        NavMeshAgent& agent = *_present[index];
        if (!agent._placeLeft)
            return;
        const Vec3 to = MoveTowards(_spots[index], *agent._placeLeft, stride);
        for (size_t j = 0; j < _present.size(); ++j)
            if (j != index &&
                Length(Flat(_spots[j] - to)) < agent.radius + _present[j]->radius + kGap)
                return;
        if (to == *agent._placeLeft)
            agent._placeLeft.reset();
        agent._shuffledTo = _spots[index] = to;
        agent.GetNode().SetPosition(to);
    }

    /// Which way, and how far, `self` goes to get out of `other`'s room; `offset` is from the other
    /// to `self`, on the level.
    static Vec3 PushOf(const NavMeshAgent& self, const NavMeshAgent& other, Vec3 offset,
                       bool comesFirst) {
        const float distance = Length(offset);
        const float overlap = self.radius + other.radius + kGap - distance;
        if (overlap <= kGap)
            return Vec3{0};
        // Two on one spot part by their order in the crowd.
        const Vec3 outwards = distance > 1e-4f ? offset / distance
                              : comesFirst     ? axis::kRight
                                               : -axis::kRight;
        return Aside(outwards, other) * overlap * ShareOfParting(self, other, comesFirst);
    }

    /// One who makes way for a walker who squeezes past steps to the side of the walker's way, not
    /// ahead of them.
    static Vec3 Aside(Vec3 outwards, const NavMeshAgent& other) {
        const Vec3 way = other._follower.Heading();
        if (!other._isSqueezing || way == Vec3{0})
            return outwards;
        const Vec3 across = glm::cross(axis::kUp, way);
        return glm::dot(outwards, across) < 0 ? -across : across;
    }

    static float ShareOfParting(const NavMeshAgent& self, const NavMeshAgent& other,
                                bool comesFirst) {
        // Nobody holds back one who squeezes past, and whoever they squeeze past makes way; two who
        // squeeze past each other part as two walkers do, or neither would give way.
        if (self._isSqueezing != other._isSqueezing)
            return self._isSqueezing ? 0 : 1;
        // Of two walkers, one steps aside and the other walks on, or they would jostle for ever.
        if (!self.IsStill() && !other.IsStill())
            return self.avoidancePriority > other.avoidancePriority ||
                           (self.avoidancePriority == other.avoidancePriority && !comesFirst)
                       ? 1
                       : 0;
        if (self.IsStill() && other.IsStill())
            return 0.5f;
        return self.IsStill() ? 0 : 1;
    }

    static bool IsOnFloor(Vec3 point) {
        const auto place = World().Nearest(point, kFloorReach);
        return place && Length(Flat(place->point - point)) < kOnFloor;
    }

    /// Metres a second at which somebody shuffles aside.
    static constexpr float kShuffleSpeed = 1.2f;
    /// Metres between two whom it has parted.
    static constexpr float kGap = 0.02f;
    /// Metres between a point and the floor under it, up and down.
    static constexpr float kFloorReach = 0.3f;
    static constexpr float kOnFloor = 0.02f;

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
                                    .isSolid = true,
                                    .goal = position,
                                    .berth = bystander->berth});
        }
    }

    /// Below every agent's, so that agents give way to a bystander wholly.
    static constexpr int kBystanderPriority = std::numeric_limits<int>::min();

    std::vector<Ref<NavMeshAgent>> _agents;
    std::vector<Ref<NavMeshBystander>> _bystanders;
    std::vector<NavMeshAgent*> _present;
    std::vector<Pedestrian> _pedestrians;
    std::vector<Vec3> _spots;  ///< Where each of _present stands, as the crowd makes room.
    bool _isAnyoneWalking = false;
};

void NavMeshAgent::OnCreate() { PerEngine<Crowd>().Add(*this); }

void NavMeshBystander::OnCreate() { PerEngine<Crowd>().Add(*this); }

std::vector<Pedestrian> AgentsAround(Vec3 point, float reach) {
    return PerEngine<Crowd>().Around(point, reach);
}

Vec3 RoomNear(Vec3 point, float radius, const NavMeshAgent* self) {
    constexpr int kDirections = 8;
    constexpr float kStep = 0.6f;  // Metres between the rings that it tries.
    constexpr int kRings = 3;
    const Vec3 selfAt = self ? self->GetNode().Position() : Vec3{kInfinity};
    std::vector<Pedestrian> around = AgentsAround(point, 2 * kStep * kRings);
    std::erase_if(around, [&](const Pedestrian& other) { return other.position == selfAt; });
    const auto isFree = [&](Vec3 spot) {
        return std::ranges::none_of(around, [&](const Pedestrian& other) {
            return Length(Flat(other.position - spot)) < radius + other.radius;
        });
    };
    if (isFree(point))
        return point;
    for (int ring = 1; ring <= kRings; ++ring)
        for (int i = 0; i < kDirections; ++i) {
            const Vec3 spot =
                point + Yaw(360.0f * float(i) / kDirections) * Vec3{0, 0, kStep * float(ring)};
            const auto floor = World().Nearest(spot, kStep / 2);
            if (floor && Length(Flat(floor->point - spot)) < 0.01f && isFree(spot))
                return {spot.x, point.y, spot.z};
        }
    return point;
}

bool NavMeshAgent::SetDestination(Vec3 destination) {
    if (!IsActiveAndEnabled() || !World().Nearest(GetNode().Position(), Navigation::kPathReach) ||
        !World().Nearest(destination, Navigation::kPathReach))
        return false;
    if (_destination != destination) {
        _isPending = true;
        _nearestYet = kInfinity;
        _stuckFor = 0;
    }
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
    _isSqueezing = false;
    _stuckFor = 0;
    _nearestYet = kInfinity;
}

void NavMeshAgent::Warp(Vec3 position) {
    ResetPath();
    _stoppedShort = false;
    GetNode().SetPosition(position);
}

bool NavMeshAgent::IsStill() const { return !HasPath() || Length(_velocity) < kStalledSpeed; }

bool NavMeshAgent::IsOnNavMesh() const {
    return IsActiveAndEnabled() &&
           (_follower.IsOffMesh() || World().Nearest(GetNode().Position(), radius));
}

void NavMeshAgent::_Step(const Pedestrian& self, std::span<const Pedestrian> crowd) {
    const float delta = Time::Delta();
    if (_isPending || _plannedVersion != World().Version() ||
        Length(Flat(self.position - _follower.Position())) > kMovedByOthers)
        _Plan(self, crowd);
    else if (squeezesAfter <= 0 && (_reconsiderIn -= delta) <= 0 &&
             RunsThrough(_follower.Ahead(), StandingAround(self, crowd), kWayAheadSight))
        _Plan(self, crowd);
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
    const auto keepClear = [&](bool isImpatient) {
        return KeepClear(self, _follower.Heading() * _currentSpeed, _follower.End(),
                         {.swerve = _swerve, .pace = evasion.pace}, crowd,
                         _currentSpeed * evasion.pace * delta, isImpatient);
    };
    Evasion kept = keepClear(false);
    // Impatience only squeezes past where there is no way round, or none that has led on for a
    // long while, or, for one who is told to, once it has been held up for a moment; then it goes
    // on squeezing while impatient, or a slide along somebody's side would hold it up again.
    const bool isSqueezing = !kept.goalTaken && _impatientFor > 0 &&
                             (kept.pace == 0 || _stuckFor > kLongestHoldUp ||
                              (squeezesAfter > 0 && (_heldUpFor > squeezesAfter || _isSqueezing)));
    if (isSqueezing)
        kept = keepClear(true);
    _isSqueezing = isSqueezing;
    _goalTakenFor = kept.goalTaken && !(kept.goalTakenBySolid && waitsOutBystanders)
                        ? _goalTakenFor + delta
                        : 0;
    // Jostled within a step of the end, it stands where it is rather than push on to the spot.
    const bool isJostledAtTheEnd = _follower.Remaining() < kNearEnough && _stuckFor > kJostledFor;
    if ((goalPatience > 0 && _goalTakenFor > goalPatience) || isJostledAtTheEnd) {
        ResetPath();
        _stoppedShort = true;
        return;
    }
    const RouteFollower before = _follower;
    _Walk(_currentSpeed * kept.pace * delta, kept.swerve, self, crowd);
    if (PushesIntoSolid(self, _follower.Position(), crowd, isSqueezing))
        _follower = before;

    Node& node = GetNode();
    _velocity = Flat(_follower.Position() - self.position) / delta;
    // Whether they wait for somebody or slide along them into a wall, they go nowhere.
    _heldUpFor = Length(_velocity) < kStalledSpeed ? _heldUpFor + delta : 0;
    if (_heldUpFor > (squeezesAfter > 0 ? std::min(squeezesAfter, kPatience) : kPatience))
        _impatientFor = kImpatience;
    // Stepping round others has got it no nearer for a long while: it goes straight on.
    if (_follower.Remaining() < _nearestYet - kProgress) {
        _nearestYet = _follower.Remaining();
        _stuckFor = 0;
    } else if ((_stuckFor += delta) > kLongestHoldUp) {
        _impatientFor = kImpatience;
        _headlongFor = kHeadlongTime;
    }
    node.SetPosition(_follower.Position());
    if (Normalized(_velocity) != Vec3{0})
        node.SetRotation(
            RotateTowards(node.Rotation(), Yaw(YawOf(_velocity)), angularSpeed * delta));
    if (_follower.HasArrived())
        ResetPath();
}

/// Along its way, so that it need not find the way again.
void NavMeshAgent::_Shift(Vec3 to) {
    if (_isPending)
        return;
    _follower.Shift(to);
    GetNode().SetPosition(_follower.Position());
}

/// With no mesh in reach the path stays pending, so that nobody takes that for an arrival. A way
/// that goes round those who stand is longer, so progress is measured afresh along it, though the
/// time for which none has been made goes on.
void NavMeshAgent::_Plan(const Pedestrian& self, std::span<const Pedestrian> crowd) {
    const Vec3 position = GetNode().Position();
    Route route = World().FindRoute(position, *_destination);
    _reconsiderIn = kReconsidering;
    // Bent again and again where it stands, it would go nowhere: for a while it keeps the plain
    // way.
    const bool mayBend =
        squeezesAfter <= 0 && !(_lastBend && Time::Now() < _lastBend->time + kBendingAgain &&
                                Length(Flat(position - _lastBend->position)) < kBendingReach);
    const bool isBent = mayBend && RouteRound(route, StandingAround(self, crowd));
    if (isBent)
        _lastBend = {{position, Time::Now()}};
    _isPending = route.empty();
    _follower = RouteFollower(position, std::move(route));
    if (isBent)
        _nearestYet = std::max(_nearestYet, _follower.Remaining());
    _plannedVersion = World().Version();
    _velocity = Vec3{0};
}

float NavMeshAgent::_WishedSpeed() const {
    const float brakingRoom = std::max(_follower.Remaining() - stoppingDistance, 0.0f);
    return Clamp(std::max(std::sqrt(2 * acceleration * brakingRoom), kCreepSpeed), 0, speed);
}

void NavMeshAgent::_Walk(float distance, float swerve, const Pedestrian& self,
                         std::span<const Pedestrian> crowd) {
    if (swerve == 0 && !_follower.TryToRejoin())
        _Plan(self, crowd);
    const float before = _follower.Remaining();
    _follower.Advance(distance, swerve);
    if (swerve != 0 && distance > 0 && before - _follower.Remaining() < distance * kLeastProgress)
        _headlongFor = kHeadlongTime;
}
