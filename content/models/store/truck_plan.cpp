/*
 * Works out where things stand in and around a truck: facilities, customers, crew, openings and
 * the boxes that block movement. The kitchen wall is at -x and the windows at +x, z grows towards
 * the cab, and y = 0 is the ground, with the truck's floor at kFloor. Most functions compute their
 * result afresh from shared constants and the level, which moves only the rear end. Openings and
 * Colliders describe the same walls from opposite sides and have to stay in step.
 */
#include "content/models/store/truck_plan.h"

namespace truck_plan {
namespace {

constexpr int kQueueLength = 7;
constexpr float kQueueSpacing = 0.8f;

/// In a window facility's space, facing the window unless told otherwise.
Spot Outside(float right, float beyondWindow, float yaw = 180) {
    // A facility's space starts at the truck's floor, while customers stand on the ground, hence
    // the negative height.
    return {{right, -kFloor, kCustomerDistance + beyondWindow}, yaw};
}

}  // namespace

Bounds Place::GetBounds() const {
    // Raised by half its height, so that the box rests on the floor of the place.
    const Vec3 size = footprint.size;
    return Bounds::FromCenter({0, size.y / 2, 0}, size).Transformed(GetPose().Matrix());
}

std::vector<Bounds> WindowPosts() {
    constexpr float kHalfWidth = 0.05f;
    constexpr float kInside = kInnerHalfWidth - 0.005f;
    constexpr float kOutside = kOuterHalfWidth + 0.03f;
    constexpr float kWindowHalfWidth = kCounter.size.x / 2;
    // The counter's width is used for both windows, so the end posts fit only while the serving
    // table is as wide.
    constexpr float kFrom = kServeTablePlace.spot.position.z - kWindowHalfWidth - 0.03f;
    constexpr float kTo = kCounterPlace.spot.position.z + kWindowHalfWidth + 0.03f;
    std::vector<Bounds> posts;
    for (const float z : {kFrom, (kFrom + kTo) / 2, kTo})
        posts.push_back({{kInside, kSill, z - kHalfWidth}, {kOutside, kWindowTop, z + kHalfWidth}});
    return posts;
}

std::vector<Place> PlacesAt(int level) {
    std::vector places{kMainStationPlaces[0], kMainStationPlaces[1], kSideStationPlaces[0],
                       kSideStationPlaces[1], kCounterPlace,         kServeTablePlace,
                       kMainRackPlace,        kSideRackPlace,        kStoragePlace};
    // Erasing keeps the order of the rest. At level 2, places with a firstLevel of 1 or 2 remain.
    std::erase_if(places, [&](const Place& place) { return place.firstLevel > level; });
    return places;
}

std::vector<Spot> CounterQueue() {
    std::vector<Spot> queue;
    // It drifts towards the cab, so that the cashier sees who is next.
    for (int i = 0; i < kQueueLength; ++i)
        queue.push_back(Outside(-0.18f * float(i), kQueueSpacing * float(i)));
    return queue;
}

// Yaws of 45 and 315 replace the default 180, so people here have turned away from the window.
std::vector<Spot> CounterExits() { return {Outside(0.9f, 0.7f, 45), Outside(-1.3f, 0.3f, 315)}; }

/// From the window out along the truck's side towards its back, clear of the crowd that waits for
/// its food off the window.
std::vector<Spot> ServeTableWaitSpots() {
    return {Outside(0, 0),
            Outside(1.6f, 0.7f, 210),
            Outside(1.9f, 1.5f, 205),
            Outside(1.9f, 2.3f, 200),
            Outside(1.9f, 3.1f, 200),
            Outside(1.9f, 3.9f, 195)};
}

std::vector<Spot> CrewReadySpots(int level) {
    const auto inAisle = [](float side, float z) {
        return Spot{{kAisleMiddle + 0.35f * side, kFloor, z}, 90};
    };
    // The lists don't include those of lower levels: three spots at level 1, one at level 2 and
    // two above that.
    if (level <= 1)
        return {inAisle(1, 0.6f), inAisle(-1, -0.9f), inAisle(1, -1.5f)};
    if (level == 2)
        return {inAisle(1, -2.4f)};
    return {inAisle(-1, -3.1f), inAisle(1, -3.7f)};
}

Spot DoorInside(int level) { return {{kAisleMiddle, kFloor, RearWall(level) + 0.6f}}; }

// Behind the truck and on the ground, whereas the inner spot is at floor height.
Spot DoorOutside(int level) { return {{kAisleMiddle, 0, RearWall(level) - 1.2f}}; }

// Runs on beneath the rear wall, so that the floor also fills the doorway. Room stops at the
// wall's inner face.
Bounds FloorSlab(int level) {
    return {{-kInnerHalfWidth, 0, RearWall(level) - kWall}, {kInnerHalfWidth, kFloor, kCabBack}};
}

Bounds Room(int level) {
    return {{-kInnerHalfWidth, 0, RearWall(level)}, {kInnerHalfWidth, kCeiling, kCabBack}};
}

std::vector<Bounds> Openings(int level) {
    const float rear = RearWall(level);
    const float windowsFrom = kServeTablePlace.GetBounds().min.z;
    const float windowsTo = kCounterPlace.GetBounds().max.z;
    // The windows come first, as one opening from the serving table to the counter, then the rear
    // doorway.
    return {
        {{kInnerHalfWidth, kSill - 0.01f, windowsFrom}, {kOuterHalfWidth, kWindowTop, windowsTo}},
        {{kAisleMiddle - kDoorWidth / 2, 0, rear - kWall},
         {kAisleMiddle + kDoorWidth / 2, kDoorTop, rear}},
    };
}

Bounds Exterior(int level) {
    constexpr float kBumper = 0.2f;
    // Takes the ledge's reach on both sides, although in Colliders only the window side has a
    // ledge.
    return {{-kLedgeEdge, 0, RearWall(level) - kWall - kBumper},
            {kLedgeEdge, kRoof, kNose + kBumper}};
}

std::vector<Bounds> Colliders(int level) {
    constexpr float kIn = kInnerHalfWidth;
    constexpr float kOut = kOuterHalfWidth;
    const float rear = RearWall(level);
    const float end = rear - kWall;
    const float windowsFrom = kServeTablePlace.GetBounds().min.z;
    const float windowsTo = kCounterPlace.GetBounds().max.z;
    // The boxes leave the window opening and the doorway free. The storage is not among them; it
    // has a place of its own.
    std::vector<Bounds> boxes{
        {{-kOut, 0, kCabBack - kWall}, {kOut, kRoof, kNose}},
        {{-kOut, kCeiling, end}, {kOut, kRoof, kCabBack}},
        {{-kOut, 0, end}, {-kIn, kCeiling, kCabBack}},
        // The window wall: under, behind, ahead of and over the windows.
        {{kIn, 0, windowsFrom}, {kLedgeEdge, kSill - 0.01f, windowsTo}},
        {{kIn, 0, end}, {kOut, kCeiling, windowsFrom}},
        {{kIn, 0, windowsTo}, {kOut, kCeiling, kCabBack}},
        {{kIn, kWindowTop, windowsFrom}, {kOut, kCeiling, windowsTo}},
        // Beside the storage, then beside the doorway.
        {{-kIn, 0, kAisleFront}, {kAisleLeft, kCeiling, kCabBack}},
        {{kAisleRight, 0, kAisleFront}, {kIn, kCeiling, kCabBack}},
        {{-kIn, 0, end}, {kAisleMiddle - kDoorWidth / 2, kCeiling, rear}},
        {{kAisleMiddle + kDoorWidth / 2, 0, end}, {kIn, kCeiling, rear}},
    };
    for (const Place& sink : SinkPlaces(level))
        boxes.push_back(sink.GetBounds());
    return boxes;
}

std::vector<Bounds> OpenDoorLeaves() {
    constexpr float kLeafWidth = kDoorWidth / 2;
    const float hingeZ = RearWall(1) - kWall - kDoorLeafHingeOut;
    std::vector<Bounds> leaves;
    // Shut, each leaf reaches from its hinge across half the doorway.
    for (const float side : {-1.0f, 1.0f}) {
        // The side's sign mirrors the hinge and its yaw, so the leaves swing open in opposite
        // directions.
        const Pose hinge{{kAisleMiddle + side * kDoorWidth / 2, 0, hingeZ},
                         Yaw(-side * kDoorLeafOpenYaw)};
        // Starting at the hinge on the ground lets four corners at the top suffice to enclose the
        // full height. The box follows the axes, so it takes in more room than a leaf that stands
        // at an angle.
        Bounds leaf{hinge.position, hinge.position};
        for (const float across : {0.0f, -side * kLeafWidth})
            for (const float depth : {-kDoorLeafThickness / 2, kDoorLeafThickness / 2})
                leaf.Encapsulate(hinge.TransformPoint({across, kDoorTop, depth}));
        leaves.push_back(leaf);
    }
    return leaves;
}

// TruckLining draws these sinks and Colliders blocks them. The list holds just the given level's
// own sink, and levels between the first and the last have none.
std::vector<Place> SinkPlaces(int level) {
    constexpr Footprint kSink{{1.0f, kWorktop, 0.7f}};
    if (level == 1)
        return {OnKitchenWall(kSink, -1.75f, 1)};
    if (level == kLevelCount)
        return {OnWindowWall(kSink, -3.92f, kLevelCount)};
    return {};
}

}  // namespace truck_plan
