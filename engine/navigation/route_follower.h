#pragma once

#include "engine/navigation/route.h"

/// A point that travels along a route. It may be steered off the straight line, and then slides
/// along the edges of the mesh or of the link.
class RouteFollower {
public:
    RouteFollower() = default;
    /// From a position off the mesh, it first walks straight to the route's start.
    RouteFollower(Vec3 position, Route route);

    Vec3 Position() const { return _position; }
    bool HasArrived() const { return _next >= _route.size(); }
    Vec3 End() const { return _route.empty() ? _position : _route.back().point; }
    float Remaining() const;
    /// Level, towards the next waypoint; zero once it has arrived.
    Vec3 Heading() const;
    bool IsOffMesh() const { return !HasArrived() && !_route[_next].mesh; }
    /// The rest of the way, from where it is.
    Route Ahead() const;

    /// Travels `distance`, `swerve` degrees (less than a right angle) clockwise of its heading.
    void Advance(float distance, float swerve);
    /// Moved aside by somebody else, as far towards `to` as the mesh allows. Not on a link.
    void Shift(Vec3 to);
    /// Ends a swerve. False when the next waypoint cannot be walked to in a straight line.
    bool TryToRejoin();

private:
    void _CutCorner();
    void _NextLeg();
    Vec3 _Confine(Vec3 wanted) const;

    Route _route;
    size_t _next = 0;
    Vec3 _position{0};
    Vec3 _legStart{0};
    float _beyondNext = 0;  ///< The length of the route after the next waypoint.
    bool _hasStrayed = false;
};
