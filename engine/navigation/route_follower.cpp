/*
 * Moves a point along a route of straight legs and keeps it in bounds when it is steered or shoved
 * off the line. Advance spends its distance leg by leg, and _NextLeg steps to the following
 * waypoint and keeps the remaining length up to date. Once the point has strayed, _Confine holds
 * it to the mesh or to the link's width, and _CutCorner may skip a waypoint that it passes nearby.
 */
#include "engine/navigation/route_follower.h"

#include "engine/navigation/placed_nav_mesh.h"

namespace {

/// Within this of a corner, one that has strayed need not touch it.
constexpr float kCornerReach = 0.8f;

float FlatDistance(Vec3 a, Vec3 b) { return Length(Flat(b - a)); }

}  // namespace

RouteFollower::RouteFollower(Vec3 position, Route route)
    : _route(std::move(route)), _position(position), _legStart(position) {
    for (size_t i = 1; i < _route.size(); ++i)
        _beyondNext += FlatDistance(_route[i - 1].point, _route[i].point);
    // Drops leading waypoints that the position already stands on, so that Heading has a
    // direction.
    Advance(0, 0);
}

float RouteFollower::Remaining() const {
    return HasArrived() ? 0 : FlatDistance(_position, _route[_next].point) + _beyondNext;
}

Vec3 RouteFollower::Heading() const {
    return HasArrived() ? Vec3{0} : Normalized(Flat(_route[_next].point - _position));
}

Route RouteFollower::Ahead() const {
    Route ahead{{_position}};
    ahead.insert(ahead.end(), _route.begin() + std::ptrdiff_t(std::min(_next, _route.size())),
                 _route.end());
    return ahead;
}

void RouteFollower::Advance(float distance, float swerve) {
    constexpr float kThere = 0.001f;
    if (_hasStrayed)
        _CutCorner();
    for (; !HasArrived(); _NextLeg()) {
        const Vec3 target = _route[_next].point;
        const float gap = FlatDistance(_position, target);
        if (gap > distance + kThere) {
            Vec3 wanted = Lerp(_position, target, distance / gap);
            if (swerve != 0) {
                wanted = _position + Yaw(swerve) * (wanted - _position);
                _hasStrayed = true;
            }
            _position = _hasStrayed ? _Confine(wanted) : wanted;
            return;
        }
        // What is left at a corner goes into the next leg: 1 m with the corner 0.4 m away leaves
        // 0.6 m.
        distance = std::max(distance - gap, 0.0f);
        _position = target;
        _hasStrayed = false;
    }
}

void RouteFollower::Shift(Vec3 to) {
    if (HasArrived() || IsOffMesh())
        return;
    _position = _Confine(to);
    _hasStrayed = true;
}

bool RouteFollower::TryToRejoin() {
    if (!std::exchange(_hasStrayed, false) || HasArrived() || IsOffMesh())
        return true;
    return _route[_next].mesh->IsStraightWalk(_position, _route[_next].point);
}

void RouteFollower::_CutCorner() {
    if (_next + 1 >= _route.size())
        return;
    const float gap = FlatDistance(_position, _route[_next].point);
    const Waypoint& after = _route[_next + 1];
    if (after.mesh ? gap < kCornerReach && after.mesh->IsStraightWalk(_position, after.point)
                   : gap < after.width / 2)
        _NextLeg();
}

// With waypoints at 0, 3 and 7 m on a line, _beyondNext goes from 7 to 4 and then to exactly 0, so
// the last leg carries no rounding error.
void RouteFollower::_NextLeg() {
    _legStart = _route[_next++].point;
    _beyondNext =
        _next + 1 < _route.size() ? _beyondNext - FlatDistance(_legStart, _route[_next].point) : 0;
}

Vec3 RouteFollower::_Confine(Vec3 wanted) const {
    const Waypoint& next = _route[_next];
    if (next.mesh)
        return next.mesh->Slide(_position, wanted);
    // Finds the nearest point of the leg, then allows half the width aside: at width 1, a wish 0.8
    // m off the line ends 0.5 m off.
    const Vec3 along = Normalized(next.point - _legStart);
    const float covered = glm::dot(wanted - _legStart, along);
    const Vec3 onLine = _legStart + along * Clamp(covered, 0, Distance(_legStart, next.point));
    return MoveTowards(onLine, wanted, next.width / 2);
}
