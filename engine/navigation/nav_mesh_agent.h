#pragma once

#include "engine/navigation/avoidance.h"
#include "engine/navigation/route_follower.h"
#include "engine/scene/component.h"

/// Walks its node to a destination, facing the way it goes. It steps round other agents, disabled
/// ones included, keeps out of those who stand, and makes room when it stands inside somebody else.
/// Its way goes round those who stand with nowhere to go, where the mesh leaves room for that,
/// unless it is one who squeezes past them (`squeezesAfter`). Without a path it is moved only to
/// make room, never off the mesh, and it may start from a spot off the mesh, such as a chair.
/// Disabling it drops its path.
class NavMeshAgent : public Component {
public:
    float speed = 3.5f;
    float acceleration = 8;    ///< Also how hard it brakes.
    float angularSpeed = 540;  ///< Degrees a second; 0 leaves the rotation alone.
    /// It brakes for this distance from the end, and creeps the rest unless its path is reset.
    float stoppingDistance = 0.05f;
    float radius = 0.25f;  ///< The room that it takes among the others.
    /// Seconds held up by those who stand, however, after which it squeezes past them, bystanders
    /// too; 0 squeezes only where there is no way round or none has led on for a long while, and
    /// never past a bystander.
    float squeezesAfter = 0;
    int avoidancePriority = 50;  ///< Of two who meet, the higher number gives way more.
    /// Seconds that it waits for somebody who stands on its goal before it ends its way where it
    /// stands, beside them; 0 or less waits for as long as they stay.
    float goalPatience = 0;
    /// However patient, it waits for as long as a bystander stands on its goal.
    bool waitsOutBystanders = false;
    /// Steers round a bystander at its berth where there is room, rather than brush past them.
    bool givesBerths = false;

    /// False, with nothing changed, while it is disabled, or when it or the point is farther than
    /// Navigation::kPathReach from any mesh. It goes as near as it can to a point that is cut off,
    /// and finds a new way whenever the mesh changes.
    bool SetDestination(Vec3 destination);
    /// From an accepted destination until the agents' turn in that frame, or else the next.
    bool IsPathPending() const { return _isPending; }
    /// From an accepted destination until it stands at the end of the way.
    bool HasPath() const { return _destination.has_value(); }
    /// Along the way; infinite while the path is pending, and 0 without one.
    float RemainingDistance() const;
    Vec3 Velocity() const { return _velocity; }
    /// Without a path, or held up on its way: the others keep out of it as out of one who stands.
    bool IsStill() const;

    /// Drops the path, and so stands still at once until the next destination.
    void ResetPath();
    /// Puts the node there and drops the path; works while it is disabled too.
    void Warp(Vec3 position);
    /// Enabled, and within its own radius of a mesh.
    bool IsOnNavMesh() const;
    /// Whether its last way ended short of its goal, where a bystander stood too long; until the
    /// next destination or warp.
    bool StoppedShort() const { return _stoppedShort; }

protected:
    void OnCreate() override;
    void OnDisable() override { ResetPath(); }

private:
    friend class Crowd;

    void _Step(const Pedestrian& self, std::span<const Pedestrian> crowd);
    void _Plan(const Pedestrian& self, std::span<const Pedestrian> crowd);
    float _WishedSpeed() const;
    void _Walk(float distance, float swerve, const Pedestrian& self,
               std::span<const Pedestrian> crowd);
    void _Shift(Vec3 to);

    std::optional<Vec3> _destination;
    bool _isPending = false;
    RouteFollower _follower;
    uint32_t _plannedVersion = 0;
    Vec3 _velocity{0};
    float _currentSpeed = 0;
    float _swerve = 0;
    float _headlongFor = 0;   ///< Seconds for which it gives way to nobody.
    float _heldUpFor = 0;     ///< Seconds for which it has gone nowhere.
    float _impatientFor = 0;  ///< Seconds for which it may squeeze past those who stand.
    float _goalTakenFor = 0;  ///< Seconds for which somebody has stood on its goal.
    /// Seconds until it looks again whether its way leads through somebody who stands.
    float _reconsiderIn = 0;
    struct Bend {
        Vec3 position;
        double time;
    };
    std::optional<Bend> _lastBend;  ///< Where and when it last bent its way round somebody.
    bool _stoppedShort = false;
    bool _isSqueezing = false;      ///< Past those who stand, for there is no way round them.
    float _stuckFor = 0;            ///< Seconds for which it has come no nearer to the end.
    float _nearestYet = kInfinity;  ///< Metres left to go, at the nearest so far.
    /// Where it stood before it made room for somebody, while it stands aside.
    std::optional<Vec3> _placeLeft;
    Vec3 _shuffledTo{0};  ///< Where it last made room to.
};

/// The agents whose nodes are active, seated or standing ones included, within `reach` of `point`
/// on the level: for somebody who moves by other means and keeps out of them. Velocities are left
/// at zero.
std::vector<Pedestrian> AgentsAround(Vec3 point, float reach);

/// Where one of `radius` may be put down at `point` without standing in any agent there: the point
/// itself when it is free, else the nearest free spot on the walkable floor round it, within a
/// couple of metres; the point itself when there is none. `self`, if given, is left out.
Vec3 RoomNear(Vec3 point, float radius, const NavMeshAgent* self = nullptr);

/// Somebody who moves by other means, such as the player's capsule, and whom the agents step round
/// as they step round each other. They never walk into one: where there is no way past, they wait,
/// unless they are told to squeeze past those who hold them up (`squeezesAfter`).
class NavMeshBystander : public Component {
public:
    float radius = 0.3f;  ///< The room that it takes among the agents.
    /// Metres from its middle to the middle of an agent that `givesBerths`, which the agent keeps
    /// to where it has room. 0 or less for none.
    float berth = 0;

protected:
    void OnCreate() override;

private:
    friend class Crowd;

    std::optional<Vec3> _lastSeen;  ///< Where the agents last saw it, for its pace.
};
