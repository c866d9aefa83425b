#pragma once

#include "content/models/store/truck_plan.h"

/// Where things are in a branch. All three are laid out alike: a paved square with a road along its
/// south (-z) side, shops to the east and west, and a promenade to the north. Trucks stand around
/// three sides and face the middle. Everything that is walked on is at y = 0.
namespace branch_plan {

using truck_plan::Spot;

/// The shop fronts stand at x = ±kHalfWidth, from kSquareSouth to kSquareNorth.
inline constexpr float kHalfWidth = 19;
inline constexpr float kSquareSouth = -12;
inline constexpr float kSquareNorth = 13;
inline constexpr float kKerb = -15.5f;
inline constexpr float kPromenadeEdge = 17;

/// The sun's rotation: over the player's left shoulder on the way to the first truck.
inline constexpr Vec3 kSunAngles{48, 28, 0};

/// The pose of a truck at each site.
inline constexpr std::array<Spot, 3> kSites{
    {{{0, 0, 8}, 90}, {{-10.5f, 0, -1}, 0}, {{10.5f, 0, -1}, 180}}};

/// The first truck's windows and the way to its door are both in view.
inline constexpr Spot kPlayerStart{{-7.2f, 0, 0.4f}, 38};
/// Near the first truck's door; boxes land within the half size of it, in world axes.
inline constexpr Spot kDelivery{{-8.2f, 0.1f, 7.6f}, 0};
inline constexpr Vec3 kDeliveryHalfSize{0.9f, 0, 0.9f};
inline constexpr Spot kAdvertisedBox{{-6.2f, 0, 4.6f}, 200};
inline constexpr Spot kStaffSpawn{{-7.6f, 0, 10.6f}, 150};
/// Each faces the way that it is used from; the first is by the first truck's door.
inline constexpr std::array<Spot, 4> kTrashCans{{{{-5.9f, 0, 10.2f}, 180},
                                                 {{-10.3f, 0, -10.6f}, 90},
                                                 {{10.3f, 0, -10.6f}, 270},
                                                 {{6.6f, 0, 10.6f}, 180}}};

/// The part of the square that belongs to one site.
struct Section {
    Vec3 centre;
    /// Where arriving customers go before they choose a truck.
    std::vector<Spot> entrances;
    std::vector<Spot> staffReady;
    /// Where customers wait for their food, clear of the queues; one for each who may.
    std::vector<Spot> menuWaiting;
    /// Where tables may be put, in x and z.
    Rect tableFloor;
};

/// In the order of the sites.
const std::vector<Section>& Sections();

/// Where a passer-by or customer appears, and where they leave: both round a corner.
struct Route {
    Spot spawn;
    Spot exit;
};

std::vector<Route> Routes();

/// An advertising visitor appears at `spawn` and waits about the `ready` spots.
struct VisitorPlan {
    Spot spawn;
    std::vector<Spot> ready;
};

VisitorPlan Promoter();
VisitorPlan Investor();
/// The round that a hired promoter walks.
std::vector<Spot> PromoterRound();

/// Slabs with their tops at y = 0: the ground's colliders, and all that the navigation mesh covers.
std::vector<Bounds> WalkableGround();
/// Walls that only the player meets, which keep them in the square. Leave them out of the
/// navigation mesh, and out of the aim's rays.
std::vector<Bounds> PlayerFences();

}  // namespace branch_plan
