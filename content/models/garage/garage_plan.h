#pragma once

#include "content/models/store/truck_plan.h"
#include "engine/render/exhibit.h"

/// Where things are in the garage: one hall, looked at from -z, with the crew's corner on the left,
/// the truck in the middle and the branch boards on the right.
namespace garage_plan {

using truck_plan::Spot;

inline constexpr Bounds kHall{{-21, 0, -18}, {25, 9, 7}};
/// The hall casts no shadow of its own, so the sun lights it as through skylights.
inline constexpr Vec3 kSunAngles{52, 24, 0};

inline constexpr Spot kTruck{{0, 0, 0}, 108};
/// How far the truck's "Top" pieces rise to show its kitchen: out through the roof.
inline constexpr Vec3 kCutOutLift{0, 10, 0};
/// Where the truck's crew line up.
inline constexpr std::array<Spot, 6> kCrewSpots{{{{-0.6f, 0, -4.3f}, 180},
                                                 {{0.6f, 0, -4.5f}, 186},
                                                 {{-1.7f, 0, -3.9f}, 172},
                                                 {{1.7f, 0, -4.6f}, 194},
                                                 {{-2.8f, 0, -3.6f}, 164},
                                                 {{2.8f, 0, -4.8f}, 200}}};

/// The boards of the three cities, in order; each origin is on the floor.
inline constexpr std::array<Spot, 3> kBoards{{{{11.5f, 0, 3}}, {{16, 0, 3}}, {{20.5f, 0, 3}}}};
inline constexpr Spot kCrewCorner{{-14, 0, 7}};

// Each view has its subject in the middle half of a 16:9 picture. To make room for the phone, move
// the eye and the target sideways together.
inline constexpr Viewpoint kTruckView{{0.6f, 3.0f, -16}, {0.2f, 2.5f, 0}, 42};
inline constexpr Viewpoint kUpgradeView{{-1.5f, 8.8f, -6.9f}, {0.4f, 0.8f, -0.2f}, 42};
inline constexpr Viewpoint kCrewView{{0, 2.2f, -13.5f}, {0, 1.8f, -3}, 42};
inline constexpr Viewpoint kStaffView{{-12.6f, 2.4f, -4}, {-14, 1.9f, 6}, 42};
inline constexpr Viewpoint kAllBoardsView{{16, 5.5f, -9}, {16, 1.8f, 3}, 42};
/// In a board's own space.
inline constexpr Viewpoint kBoardView{{0.3f, 3.9f, -5.6f}, {0, 1.1f, -0.2f}, 42};

}  // namespace garage_plan
