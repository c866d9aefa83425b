#pragma once

#include "engine/core/math.h"

#include <span>

/// Somebody on foot, as the others see them.
struct Pedestrian {
    Vec3 position;
    Vec3 velocity;  ///< Level; zero for one who stands.
    float radius;
    int priority;
    bool isSolid = false;  ///< Never brushed through: whoever has no room to pass waits instead.
    /// Stands where they are: walked round, and waited for, but squeezed past by somebody who has
    /// waited too long.
    bool isStanding = false;
    /// Where a walker is going; for one who stands, where they are.
    Vec3 goal{0};
    bool hasArrived = false;  ///< Stands with nowhere to go, rather than waits on the way.
    /// Of a walker: once it squeezes past those who stand, it brushes past the solid as well.
    bool squeezesPastSolid = false;
    /// Metres between their middle and that of a walker who `givesBerths`, which the walker keeps
    /// to where it has room; their radii are all that it keeps to where it has none. 0 for none.
    float berth = 0;
    bool givesBerths = false;

    /// Whether a walker keeps out of them: one who is `squeezing` brushes past those who stand.
    bool IsKeptOutOf(bool squeezing) const { return isSolid || (isStanding && !squeezing); }
};

struct Evasion {
    float swerve = 0;        ///< Degrees clockwise.
    float pace = 1;          ///< Share of the speed.
    bool goalTaken = false;  ///< It waits for somebody who stands on its goal, or is nearer it.
    bool goalTakenBySolid = false;  ///< And that one is a bystander.
};

/// How to get round the others on the way to `goal`. Nobody is ever asked to stop or to turn back
/// for another walker, so there can be no jam: where there is no room, walkers brush past each
/// other.
/// `self` is one of `crowd`, and `wish` is the velocity that it would have if it were alone.
Evasion Evade(const Pedestrian& self, Vec3 wish, Vec3 goal, std::span<const Pedestrian> crowd);

/// Bends `evasion` so that a step along `wish`, `stride` metres long, does not push into anyone
/// solid or standing whom it would touch: it slides along their side, or waits where that would
/// turn it back or where they stand on `goal`. An impatient walker waits only for one on its goal,
/// squeezes past those who stand, and steps round the solid rest, square across the way to them:
/// nobody solid is ever walked into, except by one who `squeezesPastSolid`.
Evasion KeepClear(const Pedestrian& self, Vec3 wish, Vec3 goal, Evasion evasion,
                  std::span<const Pedestrian> crowd, float stride = 0, bool isImpatient = false);

/// Whether moving `self` to `to` would take it further into somebody solid or standing whom it
/// would then overlap: the last guard, for a step that the mesh's edge has turned.
bool PushesIntoSolid(const Pedestrian& self, Vec3 to, std::span<const Pedestrian> crowd,
                     bool isImpatient = false);
