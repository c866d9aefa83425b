/*
 * Checks the link from a truck's floor to the ground outside its door, and the guide line drawn
 * between two nodes. Grounds are laid by hand and at chosen moments, because the controller's link
 * has to wait for a ground that may come late or not at all.
 */
#include "engine/navigation/nav_mesh_components.h"
#include "engine/render/line_renderer.h"
#include "game/catalog/pool_id_list.h"
#include "game/core/object_pool.h"
#include "game/store/guide_line.h"
#include "game/store/truck/truck_navigation.h"
#include "tests/support/game_test.h"

namespace {

NavMeshData FloorAt(Vec3 center, Vec2 size, std::optional<Vec3> block = {}) {
    NavMeshSource source;
    source.AddFloor(center, size);
    if (block)
        source.AddBlock(*block, {1, 2, 4});
    return NavMeshData(source);
}

Node& PointAt(Vec3 position) {
    Node& node = CreateNode("Point");
    node.SetPosition(position);
    return node;
}

/// The doors of levels 1 and 2 lead to grounds of their own, which are not there yet.
class TruckNavigation : public EngineTest {
protected:
    TruckNavigation() {
        truck.Add<NavMeshSurface>();
        for (const Vec3& ground : kGrounds)
            controller._navMeshDataInfo.push_back({FloorAt({}, {3, 3}), truck, PointAt(ground)});
    }

    // Levels count from 1, the array from 0.
    static void LayGround(int level) { Navigation::AddData(FloorAt(kGrounds[level - 1], {3, 3})); }

    static constexpr Vec3 kGrounds[] = {{5, 0, 0}, {-5, 0, 0}};
    // The order of these members matters: the link and the controller are added to the truck, so
    // it must be initialised first.
    Node& truck = CreateNode("Truck");
    NavMeshLink& link = truck.Add<NavMeshLink>();
    KQPfFoodTruckNavMeshController& controller = truck.Add<KQPfFoodTruckNavMeshController>();
};

TEST_F(TruckNavigation, AnEarlierLevelDoesNotTakeTheLinkBack) {
    controller.UpgradeToLevel(0);
    // There are only two levels, yet the link is expected to settle on the ground of the last one.
    controller.UpgradeToLevel(7);
    RunFrames(5);
    LayGround(2);
    RunFrames(2);
    EXPECT_TRUE(IsNear(link.EndPoint(), kGrounds[1], 0.2f));
    // The ground of level 1 comes after the link has settled on level 2, and must not pull its end
    // back.
    LayGround(1);
    RunFrames(2);
    EXPECT_TRUE(IsNear(Navigation::FindPath({}, kGrounds[1]).back(), kGrounds[1], 0.2f));
}

TEST_F(TruckNavigation, TheLinkStaysWhenTheGroundComesTooLate) {
    controller.UpgradeToLevel(1);
    // By 3.2 seconds the wait is over, so ground laid afterwards leaves the end of the link at the
    // origin.
    RunFor(3.2f);
    LayGround(1);
    RunFrames(2);
    EXPECT_TRUE(IsNear(link.EndPoint(), {}));
}

using TruckWithoutLink = EngineTest;

TEST_F(TruckWithoutLink, StillGetsItsFloor) {
    Node& truck = CreateNode("Truck");
    truck.Add<NavMeshSurface>();
    auto& controller = truck.Add<KQPfFoodTruckNavMeshController>();
    controller._navMeshDataInfo.push_back({FloorAt({}, {3, 3}), truck, PointAt({5, 0, 0})});
    controller.UpgradeToLevel(1);
    RunFrames(2);
    EXPECT_TRUE(Navigation::SamplePosition({}, 0.2f));
}

using GuideLine = GameTest;

TEST_F(GuideLine, BendsRoundWhatIsInTheWayAndFollowsBothEnds) {
    Navigation::AddData(FloorAt({}, {10, 10}, Vec3{0}));
    Node& player = PointAt({-3, 0, 0});
    // The floor is 10 wide and ends at x = 5, so this target is 0.2 off it and SetLine reports
    // failure.
    Node& target = PointAt({5.2f, 0, 0});
    auto& guide = *Pool().PopupObject<KQPfGuideLineToTarget>(PoolId::KQPfGuideLineToTarget);
    const LineRenderer& line = *guide._lineForeground;
    EXPECT_FALSE(guide.SetLine(&player, &target, 0.3f));
    EXPECT_TRUE(line.points.empty());

    // SetLine is not called again: the guide keeps both nodes after the failure and draws once a
    // path exists.
    target.SetPosition({3, 0, 0});
    player.SetPosition({-4, 0, 1});
    RunFor(1);
    // A straight path would have two points; the block at the origin forces more.
    ASSERT_GT(line.points.size(), 2u);
    EXPECT_TRUE(IsNear(line.points.front(), {-4, 0.15f, 1}, 0.1f));
    EXPECT_TRUE(IsNear(line.points.back(), {3, 0.15f, 0}, 0.1f));
    EXPECT_NEAR(line.SharedMaterial()->GetTextureOffset(property::kBaseMap).x, -0.5f, 0.02f);

    guide.DestroySelf();
    EXPECT_TRUE(line.points.empty());
}

}  // namespace
