#pragma once

#include "engine/navigation/route.h"

#include <span>

/// Somebody who stands still, as a walker sees them: a disc on the level that the walker's centre
/// keeps out of, as wide as both their radii together.
struct StandingBody {
    Vec3 position;
    float reach;
};

/// Whether a leg of `route` that runs on a mesh, starting within `sight` metres along it, passes
/// through any of `standing` but one who stands on the route's end; for one who stands on its
/// start, whether it leads further into them.
bool RunsThrough(const Route& route, std::span<const StandingBody> standing, float sight);

/// Bends the first stretch of `route` that runs on one mesh round those of `standing` whom it would
/// walk through, and round whoever stands too close beside them to pass between: round the end of a
/// queue, say, rather than through the one at its front who stands against a wall. One who stands
/// on its end is left to the walker, and one who stands on its start is only walked out of. False,
/// with the route left as it was, where it goes through nobody, or where the mesh leaves no way
/// round but one far longer.
bool RouteRound(Route& route, std::span<const StandingBody> standing);
