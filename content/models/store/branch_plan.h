#pragma once

#include "content/models/store/truck_plan.h"
#include "game/catalog/business_types.h"

/// Where things are in a branch. Every branch is a paved lot with a road along its south (-z) side,
/// shops to the east and west, and a promenade to the north; each sets out its trucks, queues,
/// tables and the rest in its own way. Everything that is walked on is at y = 0.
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

inline constexpr size_t kSiteCount = 3;

/// The part of the lot that belongs to one site.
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

/// An advertising visitor appears at `spawn` and waits about the `ready` spots.
struct VisitorPlan {
    Spot spawn;
    std::vector<Spot> ready;
};

/// The places of one branch.
struct Plan {
    /// The pose of a truck at each site.
    std::array<Spot, kSiteCount> sites;
    /// The first truck's windows and the way to its door are both in view, from ground where
    /// nobody queues, waits or works.
    Spot playerStart;
    /// Near the first truck's door; boxes land within the half size of it, in world axes.
    Spot delivery;
    Vec3 deliveryHalfSize{0.9f, 0, 0.9f};
    Spot advertisedBox;
    Spot staffSpawn;
    /// Each faces the way that it is used from; the first is by the first truck's door.
    std::vector<Spot> trashCans;
    /// In the order of the sites.
    std::vector<Section> sections;
    VisitorPlan promoter;
    VisitorPlan investor;
    /// The round that a hired promoter walks.
    std::vector<Spot> promoterRound;

    /// What the lot's trees, lamps and benches keep out of, in x and z: each site with its
    /// customers' ground, the tables' floors and the delivery.
    std::vector<Rect> KeptClear() const;
};

/// A park square, a harbour front or a downtown block; an unknown city is the park.
const Plan& PlanOf(DescriptorElement::KQCityType city);

/// Where a truck's customers queue, wait and step aside, in the truck's space, in x and z.
Rect CustomersGround();

/// Where a passer-by or customer appears, and where they leave: both round a corner.
struct Route {
    Spot spawn;
    Spot exit;
};

std::vector<Route> Routes();

/// Slabs with their tops at y = 0: the ground's colliders, and all that the navigation mesh covers.
std::vector<Bounds> WalkableGround();
/// Walls that only the player meets, which keep them in the lot. Leave them out of the
/// navigation mesh, and out of the aim's rays.
std::vector<Bounds> PlayerFences();

}  // namespace branch_plan
