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

void AddFloor(NavMeshSource& source, const Bounds& slab) {
    source.AddFloor(Flat(slab.Center()) + Vec3(0, slab.max.y, 0), {slab.Size().x, slab.Size().z});
}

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
        std::vector<Bounds> taken = Colliders(level);
        for (const Place& place : PlacesAt(level)) {
            const Bounds box =
                Bounds::FromCenter(place.GetBounds().Center(), place.GetBounds().Size() - 0.01f);
            EXPECT_TRUE(Room(level).Contains(box.min) && Room(level).Contains(box.max));
            EXPECT_TRUE(std::ranges::none_of(
                taken, [&](const Bounds& other) { return other.Intersects(box); }));
            taken.push_back(box);
        }
        for (const Bounds& box : taken) {
            if (box.min.y < kSill)
                AddBlock(kitchen, box);
        }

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
        NavMeshSource ground;
        for (const Bounds& slab : WalkableGround())
            AddFloor(ground, slab);
        for (const Bounds& obstacle : models::BranchOf(city).obstacles)
            AddBlock(ground, obstacle);
        for (const Spot& site : kSites)
            AddBlock(ground, Exterior(kLevelCount), site.GetPose());
        // As if tables filled all of their floor.
        for (const Section& section : Sections()) {
            const Rect& floor = section.tableFloor;
            AddBlock(ground, {{floor.min.x, 0, floor.min.y}, {floor.Max().x, 1, floor.Max().y}});
        }
        Navigation::RemoveAllData();
        Navigation::AddData(NavMeshData(ground));

        const Vec3 start = kPlayerStart.position;
        for (const Route& route : Routes())
            ExpectReachable(start, {route.spawn, route.exit});
        for (const Spot& site : kSites) {
            ExpectReachable(start, {DoorOutside(kLevelCount)}, site.GetPose());
            ExpectReachable(start, CounterQueue(), site.GetPose() * kCounterPlace.GetPose());
            ExpectReachable(start, CounterExits(), site.GetPose() * kCounterPlace.GetPose());
            ExpectReachable(start, ServeTableWaitSpots(),
                            site.GetPose() * kServeTablePlace.GetPose());
        }
        for (const Section& section : Sections()) {
            for (const auto& spots : {section.entrances, section.staffReady, section.menuWaiting})
                ExpectReachable(start, spots);
        }
        for (const auto& spots :
             {Promoter().ready,
              Investor().ready,
              PromoterRound(),
              {kTrashCans.begin(), kTrashCans.end()},
              {kDelivery, kAdvertisedBox, kStaffSpawn, Promoter().spawn, Investor().spawn}})
            ExpectReachable(start, spots);
    }
}

}  // namespace
