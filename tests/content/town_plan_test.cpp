/*
 * Checks the plans of the trucks and the town as plain numbers, without building their scenes.
 * Some tests turn the planned boxes into the floors and blocks of a navigation mesh and ask for
 * paths to the spots; the others compare positions, distances, angles and boxes. Spots of a truck
 * or a facility are given in its own space and go through its pose before they are compared with
 * the branch. The navigation data is shared, so the old mesh is removed before a new one is added.
 */
#include "content/models/store/branches.h"
#include "engine/navigation/navigation.h"
#include "tests/support/engine_test.h"

namespace {

using namespace truck_plan;
using TownPlan = EngineTest;
using DescriptorElement::KQCityType;

void AddBlock(NavMeshSource& source, const Bounds& box, const Pose& pose = {}) {
    source.blocks.push_back(NavBlock::Of(pose, box.Center(), box.Size()));
}

// People walk on the top of the slab, so only its upper face counts: a slab from -0.2 to 0 gives a
// floor at height 0.
void AddFloor(NavMeshSource& source, const Bounds& slab) {
    source.AddFloor(Flat(slab.Center()) + Vec3(0, slab.max.y, 0), {slab.Size().x, slab.Size().z});
}

// Heights are left out of the comparison, so a path counts when it ends within 0.1 of the goal as
// seen from above. The first spot without a path ends this call, not the test.
void ExpectReachable(Vec3 from, const std::vector<Spot>& spots, const Pose& pose = {}) {
    for (const Spot& spot : spots) {
        const Vec3 goal = pose.TransformPoint(spot.position);
        const std::vector<Vec3> path = Navigation::FindPath(from, goal);
        ASSERT_FALSE(path.empty());
        EXPECT_TRUE(IsNear(Flat(path.back()), Flat(goal), 0.1f));
    }
}

TEST_F(TownPlan, FacilitiesFitTheTruckAndStaffCanReachThem) {
    for (int level = 1; level <= kLevelCount; ++level) {
        SCOPED_TRACE(level);
        NavMeshSource kitchen{.cellSize = 0.05f};
        AddFloor(kitchen, FloorSlab(level));
        // Starts with the truck's own colliders, and each place joins once it has been tested. A
        // place is thus compared with the walls and with the places before it, which covers each
        // pair of places once.
        std::vector<Bounds> taken = Colliders(level);
        for (const Place& place : PlacesAt(level)) {
            // Shrunk by 0.01 in each direction, 0.005 on a side, so that neighbours that merely
            // touch do not count as overlapping.
            const Bounds box =
                Bounds::FromCenter(place.GetBounds().Center(), place.GetBounds().Size() - 0.01f);
            EXPECT_TRUE(Room(level).Contains(box.min) && Room(level).Contains(box.max));
            EXPECT_TRUE(std::ranges::none_of(
                taken, [&](const Bounds& other) { return other.Intersects(box); }));
            taken.push_back(box);
        }
        for (const Bounds& box : taken) {
            // What starts at the sill or above leaves the floor below it free, though it did count
            // for the overlaps.
            if (box.min.y < kSill)
                AddBlock(kitchen, box);
        }

        // The mesh of the level before has to go first, or paths could run over its floor.
        Navigation::RemoveAllData();
        Navigation::AddData(NavMeshData(kitchen));
        const Vec3 door = DoorInside(level).position;
        ExpectReachable(door, CrewReadySpots(level));
        for (const Place& place : PlacesAt(level)) {
            const Footprint& footprint = place.footprint;
            ExpectReachable(door, {footprint.Working(), footprint.Visiting(), footprint.Ready()},
                            place.GetPose());
        }
    }
}

TEST_F(TownPlan, EverySpotOfAFullBranchCanBeWalkedTo) {
    using namespace branch_plan;
    for (const KQCityType city : {KQCityType::City1, KQCityType::City2, KQCityType::City3}) {
        SCOPED_TRACE(EnumName(city));
        const Plan& plan = PlanOf(city);
        NavMeshSource ground;
        for (const Bounds& slab : WalkableGround())
            AddFloor(ground, slab);
        for (const Bounds& obstacle : models::BranchOf(city).obstacles)
            AddBlock(ground, obstacle);
        // Blocked by the truck at its highest level, the same level whose door spot is asked for
        // below.
        for (const Spot& site : plan.sites)
            AddBlock(ground, Exterior(kLevelCount), site.GetPose());
        // As if tables filled all of their floor.
        for (const Section& section : plan.sections) {
            const Rect& floor = section.tableFloor;
            // The rectangle's y is the world's z; the block stands on the ground and is 1 high.
            AddBlock(ground, {{floor.min.x, 0, floor.min.y}, {floor.Max().x, 1, floor.Max().y}});
        }
        Navigation::RemoveAllData();
        Navigation::AddData(NavMeshData(ground));

        const Vec3 start = plan.playerStart.position;
        for (const Route& route : Routes())
            ExpectReachable(start, {route.spawn, route.exit});
        for (const Spot& site : plan.sites) {
            ExpectReachable(start, {DoorOutside(kLevelCount)}, site.GetPose());
            // The poses apply from right to left: a queue spot goes from the counter's space to
            // the truck's and then to the world's.
            ExpectReachable(start, CounterQueue(), site.GetPose() * kCounterPlace.GetPose());
            ExpectReachable(start, CounterExits(), site.GetPose() * kCounterPlace.GetPose());
            ExpectReachable(start, ServeTableWaitSpots(),
                            site.GetPose() * kServeTablePlace.GetPose());
        }
        for (const Section& section : plan.sections) {
            for (const auto& spots : {section.entrances, section.staffReady, section.menuWaiting})
                ExpectReachable(start, spots);
        }
        for (const auto& spots : {plan.promoter.ready,
                                  plan.investor.ready,
                                  plan.promoterRound,
                                  plan.trashCans,
                                  {plan.delivery, plan.advertisedBox, plan.staffSpawn,
                                   plan.promoter.spawn, plan.investor.spawn}})
            ExpectReachable(start, spots);
    }
}

/// The player stands still at the start to find their bearings, so nobody may need that ground:
/// no truck's queue, no table floor, and no spot where a customer, a member of staff or a visitor
/// stops.
TEST_F(TownPlan, ThePlayerStartsWhereNobodyQueuesWaitsOrWorks) {
    using namespace branch_plan;
    constexpr float kClearOfGround = 0.5f;
    constexpr float kClearOfSpot = 1.2f;
    for (const KQCityType city : {KQCityType::City1, KQCityType::City2, KQCityType::City3}) {
        SCOPED_TRACE(EnumName(city));
        const Plan& plan = PlanOf(city);
        const Vec2 start{plan.playerStart.position.x, plan.playerStart.position.z};
        for (const Rect& kept : plan.KeptClear()) {
            // Growing the rectangle by 0.5 on all sides turns the distance into a plain
            // containment test: 2 to 4 becomes 1.5 to 4.5.
            const Rect grown =
                Rect::FromCorners(kept.min - kClearOfGround, kept.Max() + kClearOfGround);
            EXPECT_FALSE(grown.Contains(start)) << kept.min.x << " " << kept.min.y;
        }

        std::vector<Vec3> stops;
        const auto add = [&](const std::vector<Spot>& spots, const Pose& pose = {}) {
            for (const Spot& spot : spots)
                stops.push_back(pose.TransformPoint(spot.position));
        };
        for (const Spot& site : plan.sites) {
            add(CounterQueue(), site.GetPose() * kCounterPlace.GetPose());
            add(CounterExits(), site.GetPose() * kCounterPlace.GetPose());
            add(ServeTableWaitSpots(), site.GetPose() * kServeTablePlace.GetPose());
            // The spot outside the door depends on the truck's level, so that of each level is
            // kept clear of the player.
            for (int level = 1; level <= kLevelCount; ++level)
                add({DoorOutside(level)}, site.GetPose());
        }
        for (const Section& section : plan.sections) {
            for (const auto& spots : {section.entrances, section.staffReady, section.menuWaiting})
                add(spots);
        }
        // Fewer spots than are tested for reachability: the delivery, the promoter's round and the
        // spawns of the promoter and the investor do not count as stops.
        for (const auto& spots : {plan.promoter.ready,
                                  plan.investor.ready,
                                  plan.trashCans,
                                  {plan.advertisedBox, plan.staffSpawn}})
            add(spots);
        for (const Vec3& stop : stops)
            EXPECT_GE(Distance(start, Vec2{stop.x, stop.z}), kClearOfSpot)
                << stop.x << " " << stop.z;
    }
}

/// Trucks, queues, tables and deliveries need their ground to themselves, and no two trucks may
/// overlap; what is in people's way keeps out of it.
/// A new player's first truck is a short one. Its doorway must be in the first view, and seen
/// from the front rather than along the wall, or they look for the way in.
TEST_F(TownPlan, TheFirstTrucksDoorwayFacesThePlayerAtTheStart) {
    using namespace branch_plan;
    constexpr float kMostOffCentre = 35;
    constexpr float kMostAskew = 65;
    for (const KQCityType city : {KQCityType::City1, KQCityType::City2, KQCityType::City3}) {
        SCOPED_TRACE(EnumName(city));
        const Plan& plan = PlanOf(city);
        const Pose truck = plan.sites[0].GetPose();
        const Vec3 start = plan.playerStart.position;
        // The middle of the doorway in the rear wall of a level 1 truck, at floor height.
        const Vec3 door = truck.TransformPoint({kAisleMiddle, 0, RearWall(1)});
        const Vec3 outwards = truck.rotation * -axis::kForward;
        // The angle between where the player looks at the start and the way to the door. Its sign
        // is dropped, so the door may lie to either side.
        EXPECT_LT(std::abs(DeltaAngle(plan.playerStart.yaw, YawOf(door - start))), kMostOffCentre);
        // 0 is straight in front of the doorway, and 90 is along its wall, where the opening
        // cannot be seen.
        EXPECT_LT(std::abs(DeltaAngle(YawOf(outwards), YawOf(start - door))), kMostAskew);
    }
}

/// The gift and its sign stand well off the first ways that a new player is led along: from the
/// start and from the first truck's door to the delivered boxes, and from there to the tables'
/// floor. Close by, the sign fills the view and hides a box and the line on the ground to it.
TEST_F(TownPlan, TheGiftStandsOffTheWaysToTheDeliveredBoxAndTheTables) {
    using namespace branch_plan;
    constexpr float kClearOfWay = 2.0f;
    constexpr float kClearOfStart = 3.5f;
    const auto flat = [](Vec3 point) { return Vec2{point.x, point.z}; };
    // The distance to the nearest point of the stretch between the two ends, not of the endless
    // line. From (0, 0) to (4, 0), the point (6, 0) gives 24 / 16 = 1.5, which is clamped to 1, so
    // the distance is 2. The ends must differ, or the division is by zero.
    const auto distanceToWay = [](Vec2 point, Vec2 from, Vec2 to) {
        const Vec2 way = to - from;
        const float along =
            std::clamp(glm::dot(point - from, way) / glm::dot(way, way), 0.0f, 1.0f);
        return Distance(point, from + way * along);
    };
    for (const KQCityType city : {KQCityType::City1, KQCityType::City2, KQCityType::City3}) {
        SCOPED_TRACE(EnumName(city));
        const Plan& plan = PlanOf(city);
        const Vec2 gift = flat(plan.advertisedBox.position);
        const Vec2 start = flat(plan.playerStart.position);
        const Vec2 door = flat(plan.sites[0].GetPose().TransformPoint(DoorOutside(1).position));
        const Vec2 boxes = flat(plan.delivery.position);
        const Vec2 tables = plan.sections[0].tableFloor.Center();
        EXPECT_GE(Distance(gift, start), kClearOfStart);
        EXPECT_GE(distanceToWay(gift, start, boxes), kClearOfWay);
        EXPECT_GE(distanceToWay(gift, door, boxes), kClearOfWay);
        EXPECT_GE(distanceToWay(gift, boxes, tables), kClearOfWay);
        for (const Rect& kept : plan.KeptClear())
            EXPECT_FALSE(kept.Contains(gift)) << kept.min.x << " " << kept.min.y;
    }
}

/// Seen from above from `eye`, the bearings in degrees from `ahead`, leftmost and rightmost, that
/// those points span.
Vec2 BearingsOf(Vec3 eye, float ahead, std::initializer_list<Vec3> points) {
    // Starts inside out, so that the first point sets both ends. Bearings wrap at half a turn, so
    // the points must not lie on both sides of the direction straight behind the eye, where the
    // span would come out as nearly a full circle.
    Vec2 span{kInfinity, -kInfinity};
    for (const Vec3& point : points) {
        const float bearing = DeltaAngle(ahead, YawOf(point - eye));
        span = {std::min(span.x, bearing), std::max(span.y, bearing)};
    }
    return span;
}

// The post between the order and pick-up windows stands straight ahead of where the player steps to
// from either window, and at the side of the view from the till: nobody who waits for food stands
// behind a post there, half hidden by it.
TEST_F(TownPlan, NobodyWaitsForFoodBehindAWindowPostSeenFromTheWindows) {
    using namespace branch_plan;
    constexpr float kHalfWidth = 0.25f;  ///< Of somebody waiting, arms and all.
    const struct {
        const char* what;
        Spot eye;  ///< In the truck's space.
    } views[] = {
        {"stepped back", kWindowLeaving},
        {"at the till", {kCounterPlace.GetPose().TransformPoint(kTillEye), kCounterPlace.spot.yaw}},
    };
    for (const KQCityType city : {KQCityType::City1, KQCityType::City2, KQCityType::City3}) {
        SCOPED_TRACE(EnumName(city));
        const Plan& plan = PlanOf(city);
        // Site and section go by the same index: those who wait in a section are looked at from
        // the truck at its site.
        for (size_t site = 0; site < plan.sites.size(); ++site) {
            const Pose truck = plan.sites[site].GetPose();
            for (const auto& [what, local] : views) {
                const Vec3 eye = truck.TransformPoint(local.position);
                const float ahead = plan.sites[site].yaw + local.yaw;
                for (const Spot& spot : plan.sections[site].menuWaiting) {
                    // A level direction at right angles to the line of sight, so the person is
                    // seen at full width wherever the spot is.
                    const Vec3 across = glm::normalize(glm::cross(spot.position - eye, axis::kUp));
                    const Vec2 person = BearingsOf(
                        eye, ahead,
                        {spot.position - kHalfWidth * across, spot.position + kHalfWidth * across});
                    for (const Bounds& post : WindowPosts()) {
                        const Bounds there = post.Transformed(truck.Matrix());
                        // The four corners of the post's footprint. Heights do not matter for
                        // bearings, so min and max can stand for two of them.
                        const Vec2 hidden = BearingsOf(eye, ahead,
                                                       {there.min,
                                                        there.max,
                                                        {there.min.x, 0, there.max.z},
                                                        {there.max.x, 0, there.min.z}});
                        // The spans must lie apart, on one side or the other. A person from 10 to
                        // 14 is clear of a post from 15 to 18, as 14 is less than 15; one from 12
                        // to 16 is not.
                        EXPECT_TRUE(person.y < hidden.x || hidden.y < person.x)
                            << what << " at site " << site << ", the spot at " << spot.position.x
                            << " " << spot.position.z;
                    }
                }
            }
        }
    }
}

TEST_F(TownPlan, NothingStandsWhereABranchKeepsClear) {
    using namespace branch_plan;
    // The comparisons are strict, so rectangles that share only an edge do not overlap: for 0 to 2
    // and 2 to 4, 2 is not less than 2.
    const auto overlap = [](const Rect& a, const Rect& b) {
        return a.min.x < b.Max().x && b.min.x < a.Max().x && a.min.y < b.Max().y &&
               b.min.y < a.Max().y;
    };
    for (const KQCityType city : {KQCityType::City1, KQCityType::City2, KQCityType::City3}) {
        SCOPED_TRACE(EnumName(city));
        const Plan& plan = PlanOf(city);
        const std::vector<Rect> clear = plan.KeptClear();
        for (const Bounds& obstacle : models::BranchOf(city).obstacles) {
            // Only the footprint counts, so an obstacle high above the ground is held to this too.
            const Rect box = Rect::FromCorners({obstacle.min.x, obstacle.min.z},
                                               {obstacle.max.x, obstacle.max.z});
            for (const Rect& kept : clear)
                EXPECT_FALSE(overlap(box, kept))
                    << obstacle.Center().x << " " << obstacle.Center().z;
        }
        for (size_t i = 0; i < plan.sites.size(); ++i) {
            // Starting after i takes each pair once and never a truck with itself: 0 and 1, 0 and
            // 2, 1 and 2 for three sites.
            for (size_t j = i + 1; j < plan.sites.size(); ++j) {
                const Bounds a =
                    Exterior(kLevelCount).Transformed(plan.sites[i].GetPose().Matrix());
                const Bounds b =
                    Exterior(kLevelCount).Transformed(plan.sites[j].GetPose().Matrix());
                EXPECT_FALSE(a.Intersects(b)) << i << " " << j;
            }
        }
        // A can is tested by its position alone, without its width.
        for (const Spot& can : plan.trashCans) {
            for (const Rect& kept : clear)
                EXPECT_FALSE(kept.Contains({can.position.x, can.position.z}))
                    << can.position.x << " " << can.position.z;
        }
    }
}

}  // namespace
