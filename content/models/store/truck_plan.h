#pragma once

#include <array>
#include <vector>

#include "engine/core/math.h"

/// The floor plan that every truck shares, in the truck's space: the ground is y = 0, the cab is
/// at +z, and customers stand at +x. Each upgrade level moves the rear end back.
///
///                  -x          cab          +x
///                  +---------+-------+-------+
///                  |         |storage|       |
///                  | main 1  |       |counter  <- queue
///                  | side 1  | aisle | serve   <- pick-up
///       level 1 -> |         |       | main rack
///       level 2 -> | main 2  |       | side rack
///       level 3 -> | side 2  |       | sink  |
///                  +---------  door  --------+
namespace truck_plan {

inline constexpr int kLevelCount = 3;
inline constexpr float kLevelLength = 1.02783f;

inline constexpr float kFloor = 0.06f;
inline constexpr float kCeiling = 2.62f;
inline constexpr float kRoof = 3.1f;
inline constexpr float kWall = 0.1f;
inline constexpr float kInnerHalfWidth = 1.6f;
inline constexpr float kOuterHalfWidth = kInnerHalfWidth + kWall;

inline constexpr float kAisleLeft = -0.7f;
inline constexpr float kAisleRight = 0.9f;
inline constexpr float kAisleMiddle = (kAisleLeft + kAisleRight) / 2;
/// Where the aisle ends at the storage; the cab starts behind the storage.
inline constexpr float kAisleFront = 2.4f;
inline constexpr float kCabBack = 3.0f;
inline constexpr float kNose = 5.0f;

/// The z of the rear end's node: 0 at level 1.
constexpr float RearShift(int level) { return -kLevelLength * float(level - 1); }
/// The z of the rear wall's inner face.
constexpr float RearWall(int level) { return -2.4f + RearShift(level); }

/// The doorway is in the rear wall, in line with the aisle.
inline constexpr float kDoorWidth = 1.5f;
inline constexpr float kDoorTop = 2.3f;
/// The door's two leaves stand open, folded back flat on the rear wall outside, each on a hinge
/// this far out from the wall at a side of the doorway: a leaf that stood out at an angle hid the
/// doorway from anyone coming round the truck's corner. Yaw in degrees, for the left leaf.
inline constexpr float kDoorLeafOpenYaw = 180;
inline constexpr float kDoorLeafHingeOut = 0.07f;
inline constexpr float kDoorLeafThickness = 0.05f;

/// Above a facility's own origin.
inline constexpr float kWorktop = 0.9f;
inline constexpr float kSill = kFloor + kWorktop;
inline constexpr float kWindowTop = 2.3f;
/// The truck's own ledge carries the worktop on through the windows, out to this x.
inline constexpr float kLedgeEdge = 2.0f;

/// A point on a floor, and the way that somebody there faces.
struct Spot {
    Vec3 position{0};
    float yaw = 0;

    Pose GetPose() const { return {position, Yaw(yaw)}; }
};

/// The room that a kind of facility may fill, and where its staff stand, in the facility's own
/// space: the origin is on the floor in the middle of its footprint, and whoever works at it stands
/// at -z looking along +z, with +x on their right and the wall behind it at +z.
struct Footprint {
    Vec3 size;  ///< Width, greatest height, depth.

    constexpr Spot Working() const { return {{0, 0, -size.z / 2 - 0.42f}}; }
    /// For one who brings or fetches something, clear of the one at work.
    constexpr Spot Visiting() const { return {{-size.x / 2 + 0.35f, 0, -size.z / 2 - 0.9f}, 20}; }
    constexpr Spot Ready() const { return {{0, 0, -size.z / 2 - 0.6f}}; }
};

/// The truck's extractor hood hangs over the stations, from 2.1 up.
inline constexpr Footprint kMainStation{{2.1f, 2.0f, 0.9f}};
inline constexpr Footprint kSideStation{{1.3f, 2.0f, 0.9f}};
inline constexpr Footprint kRack{{1.0f, 1.9f, 0.7f}};
inline constexpr Footprint kStorage{{1.6f, 2.2f, 0.5f}};
/// These two stand in the windows: keep what is on them low enough to see a customer over it.
inline constexpr Footprint kCounter{{1.6f, 1.4f, 0.7f}};
inline constexpr Footprint kServeTable{{1.6f, 1.4f, 0.7f}};

/// Where one facility stands in the truck.
struct Place {
    Footprint footprint;
    Spot spot;
    int firstLevel = 1;  ///< The truck is too short for it before this level.

    Pose GetPose() const { return spot.GetPose(); }
    /// The room that it may fill, in the truck's space.
    Bounds GetBounds() const;
};

constexpr Place OnKitchenWall(Footprint footprint, float z, int firstLevel) {
    return {footprint, {{-kInnerHalfWidth + footprint.size.z / 2, kFloor, z}, 270}, firstLevel};
}
constexpr Place OnWindowWall(Footprint footprint, float z, int firstLevel) {
    return {footprint, {{kInnerHalfWidth - footprint.size.z / 2, kFloor, z}, 90}, firstLevel};
}

inline constexpr std::array kMainStationPlaces{OnKitchenWall(kMainStation, 1.35f, 1),
                                               OnKitchenWall(kMainStation, -2.05f, 2)};
inline constexpr std::array kSideStationPlaces{OnKitchenWall(kSideStation, -0.35f, 1),
                                               OnKitchenWall(kSideStation, -3.75f, 3)};
inline constexpr Place kCounterPlace = OnWindowWall(kCounter, 1.5f, 1);
inline constexpr Place kServeTablePlace = OnWindowWall(kServeTable, -0.3f, 1);
inline constexpr Place kMainRackPlace = OnWindowWall(kRack, -1.8f, 1);
inline constexpr Place kSideRackPlace = OnWindowWall(kRack, -2.85f, 2);
inline constexpr Place kStoragePlace{kStorage,
                                     {{kAisleMiddle, kFloor, kAisleFront + kStorage.size.z / 2}}};

/// Where the player steps to on leaving the counter or the serve table: across the aisle, midway
/// between the two stations of the kitchen wall and facing the windows, so that no cook, cashier
/// or server finds them on their spot, and the crew can still pass.
inline constexpr Spot kWindowLeaving{
    {kAisleLeft + 0.4f, kFloor,
     (kMainStationPlaces[0].spot.position.z + kSideStationPlaces[0].spot.position.z) / 2},
    90};

/// The posts of the window wall's frame, from the sill to the windows' top and through the wall:
/// beside the pick-up window, between the two windows and beside the order window.
std::vector<Bounds> WindowPosts();

/// The player's eye while they work at the counter, in the counter's space: it looks out of the
/// window, and far enough back that the change mat stays above the hints at the bottom of the
/// screen.
inline constexpr Vec3 kTillEye{0, 1.58f, -1.25f};

/// Every place that a truck of this level has room for.
std::vector<Place> PlacesAt(int level);

// The customers' points, in the space of the counter or the serve table, on the ground.
/// From a facility's middle to the customer at its window.
inline constexpr float kCustomerDistance = 1.15f;
/// The queue, from the window back.
std::vector<Spot> CounterQueue();
/// Where a customer steps aside to after paying; the first is towards the serve table.
std::vector<Spot> CounterExits();
/// Where orders are picked up and waited for; the first is at the window.
std::vector<Spot> ServeTableWaitSpots();

/// The crew's idle points that this level adds, in the truck's space.
std::vector<Spot> CrewReadySpots(int level);
/// The two ends of the way in, each well inside the walkable floor and ground.
Spot DoorInside(int level);
Spot DoorOutside(int level);

/// The floor of the kitchen, as a slab on the ground.
Bounds FloorSlab(int level);
/// The air of the kitchen, which its own lamps keep bright.
Bounds Room(int level);
/// The holes through the walls of the room: the windows, and the doorway. Each reaches from the
/// room's face out through the wall.
std::vector<Bounds> Openings(int level);
/// All of the truck that stands on the ground, wheels and ledge included: people outside walk round
/// it.
Bounds Exterior(int level);
/// Cab, walls, roof and fixed furniture, with the windows and the doorway left open. The floor and
/// the facilities are not among them.
std::vector<Bounds> Colliders(int level);
/// Round the open door's leaves, in the rear end's own space (the truck's at level 1), which moves
/// back with each upgrade: people outside walk into them, and must not walk through them.
std::vector<Bounds> OpenDoorLeaves();
/// The sink fills a length of wall that no facility needs at this level; level 2 has none to spare.
std::vector<Place> SinkPlaces(int level);

}  // namespace truck_plan
