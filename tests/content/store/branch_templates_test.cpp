/*
 * Builds branches and trucks in a running scene and checks them as the people there would find
 * them: where they can walk, which places are offered and what the player sees. The PointsOf
 * overloads gather the nodes where people stop from a truck or a city, and ExpectReachable asks
 * the navigation for a path to them. Tests that need a city add it before its trucks, and frames
 * are run before paths or the screen are measured.
 */
#include "content/models/store/truck_plan.h"
#include "engine/camera/virtual_camera.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/character_controller.h"
#include "engine/ui/rect_transform.h"
#include "game/catalog/pool_id_list.h"
#include "game/dialogs/kitchen/order_board.h"
#include "game/kitchen/front/counter_base.h"
#include "game/kitchen/front/menu_serve_table.h"
#include "game/kitchen/front/trash_can_base.h"
#include "game/kitchen/machines/machine.h"
#include "game/kitchen/storage/ingredient_storage.h"
#include "game/people/spawn_points.h"
#include "game/store/points/random_points.h"
#include "game/store/points/staff_ready_points.h"
#include "game/store/points/wait_line.h"
#include "tests/support/branch_test.h"

#include <set>

namespace {

using enum KQFoodTruckType;
using Points = std::vector<Ref<Node>>;

void Append(Points& points, const Points& more) {
    points.insert(points.end(), more.begin(), more.end());
}

// A facility that is not visible adds nothing, and one without a wait line adds only its two
// points.
void AppendPointsOf(Points& points, const KQPfStaffOccupyFacilityBase& facility) {
    if (!facility.IsVisible())
        return;
    Append(points, {facility.GetStaffWorkingPoint(), facility.GetStaffVisitingPoint()});
    if (facility.WaitLine())
        Append(points, facility.WaitLine()->_waitPoints);
}

Points PointsOf(const KQPfFoodTruckBase& truck) {
    Points points = truck.Staff_GetReadyPoints()->GetAllPoints();
    points.emplace_back(truck._storageIngredients->GetStaffVisitingPoint());
    for (const auto* facility : truck.GetNode().GetAllInChildren<KQPfStaffOccupyFacilityBase>())
        AppendPointsOf(points, *facility);
    return points;
}

Points PointsOf(const KQPfCity& city) {
    Points points{city._startPosition, city._deliveryPoint, city._posADContainerBoxSpawnPoint};
    for (const auto* set : city.GetNode().GetAllInChildren<KQStaffReadyPoints>())
        Append(points, set->GetAllPoints());
    for (const KQPfBranchSection* section : city._sections)
        Append(points, section->CustomerMenuWaitingPoints()->_randomPoints);
    for (const auto& route : city.CustomerSpawnPoints()->_spawnPoints)
        Append(points, {route.SpawnPoint, route.ExitPoint});
    for (const KQPfTrashCanBase* can : city.GetTrashCansForPlayer())
        AppendPointsOf(points, *can);
    Append(points, city._waypointPRStaffWorking);
    return points;
}

// A path alone does not count as arrival: its end must also lie within 0.25 of the point. The
// assertion leaves only this function, so the first point without a path ends this call while the
// test carries on after it.
void ExpectReachable(const Node& from, const Points& points) {
    for (const Node* point : points) {
        const std::vector<Vec3> path = Navigation::FindPath(from.Position(), point->Position());
        ASSERT_FALSE(path.empty()) << point->Path();
        EXPECT_TRUE(IsNear(path.back(), point->Position(), 0.25f)) << point->Path();
    }
}

class BranchTemplates : public BranchTest,
                        public testing::WithParamInterface<std::tuple<KQCityType, int>> {};

TEST_P(BranchTemplates, EveryPointCanBeReachedWithEachKindOfTruck) {
    const auto [cityType, level] = GetParam();
    const KQPfCity& city = AddCity(cityType);
    constexpr KQFoodTruckType kTypes[] = {FoodTruck_HotDog2, FoodTruck_Taco3, FoodTruck_Burger1};
    for (int site = 0; site < city.GetMaximumFoodTruckCount(); ++site) {
        // Over the three cities, each kind stands at each site.
        const KQFoodTruckType type = kTypes[(site + ToInt(cityType) / 100) % 3];
        BuyAllFacilities(type);
        AddTruck(type, level, site);
    }
    RunFrames(2);

    Points points = PointsOf(city);
    for (const KQPfFoodTruckBase* truck : Stock().FoodTruck_GetAll())
        Append(points, PointsOf(*truck));
    ExpectReachable(*city.GetStaffSpawnPoint(KQStaffType::FoodTruckCrew_1), points);
    ExpectReachable(*city.CustomerSpawnPoints()->GetSpawnPointAt(0)->SpawnPoint, points);
}

// Range leaves out its end, so the 1 added brings in the highest level. Each city is paired with
// each level.
INSTANTIATE_TEST_SUITE_P(All, BranchTemplates,
                         testing::Combine(testing::Values(KQCityType::City1, KQCityType::City2,
                                                          KQCityType::City3),
                                          testing::Range(1, truck_plan::kLevelCount + 1)));

using Branch = BranchTest;

TEST_F(Branch, AnAgentWalksInByTheDoorAndNeverThroughTheHull) {
    const KQPfCity& city = AddCity();
    const KQPfFoodTruckBase& truck = AddTruck(FoodTruck_HotDog1, 3);
    RunFrames(2);
    const Vec3 goal = truck._cookingStations.front()->GetStaffWorkingPoint().Position();
    auto& agent = CreateNode("Crew").Add<NavMeshAgent>();
    agent.Warp(city.GetCharacterStartingPosition());
    ASSERT_TRUE(agent.SetDestination(goal));

    // The agent's position is taken into the truck's space, where the colliders are given, and
    // tested half a unit up. The level 3 here has to match the level of the truck that was added.
    const auto isInAWall = [&] {
        const Vec3 at = truck.GetNode().InverseTransformPoint(agent.GetNode().Position());
        return std::ranges::any_of(truck_plan::Colliders(3), [&](const Bounds& wall) {
            return wall.Contains(at + Vec3(0, 0.5f, 0));
        });
    };
    // The wait ends at whichever comes first, the end of the path or a wall, and fails if neither
    // happens in time. Running into a wall then shows as a stop away from the goal.
    ASSERT_TRUE(RunUntil([&] { return !agent.HasPath() || isInAWall(); }, 20));
    EXPECT_TRUE(IsNear(agent.GetNode().Position(), goal, 0.15f));
}

TEST_F(Branch, AWalkerGetsOntoTheTrucksFloorAndNotOutOfTheSquare) {
    AddCity();
    const Node& truck = AddTruck().GetNode();
    Node& walker = CreateNode("Walker");
    walker.SetPosition(truck.TransformPoint(truck_plan::DoorOutside(1).position) + Vec3(0, 1, 0));
    auto& body = walker.Add<CharacterController>(0.3f, 1.7f);
    const auto walk = [&](Vec3 direction, int steps) {
        // Each step goes 0.05 along the direction and 0.05 down, which keeps the body on the
        // floor. 200 steps are up to 10 units ahead, and 1000 are up to 50.
        for (int i = 0; i < steps; ++i)
            body.Move((direction - axis::kUp) * 0.05f);
    };

    walk(truck.Forward(), 200);
    // The body's centre stops 0.3, its radius, short of the front of the aisle.
    EXPECT_NEAR(truck.InverseTransformPoint(walker.Position()).z, truck_plan::kAisleFront - 0.3f,
                0.15f);
    walk(-truck.Forward(), 1000);
    EXPECT_GT(walker.Position().x, -19);
    EXPECT_LT(walker.Position().x, -5);
}

TEST_F(Branch, TrucksOfOneKindShareNoIds) {
    // One set serves all the kinds, so an id shared by two different trucks fails as well as one
    // repeated within a truck.
    std::set<uint64_t> ids;
    for (const KQFoodTruckType type : KQInteractableType::GetAllFoodTruckTypes()) {
        for (const KQPfInventoryItemBase* item : AddTruck(type).GetAllDefaultInventories()) {
            EXPECT_TRUE(ArchiveID::IsDefaultID(item->ID()));
            EXPECT_TRUE(ids.insert(item->ID()).second);
        }
    }
}

TEST_F(Branch, OnlyOpenSectionsOfferTheirPlaces) {
    KQPfCity& city = AddCity();
    // The same position is asked about twice: section 2 is the nearest while it is open, and
    // section 0 once that is the only one left.
    const Vec3 inLast = city.GetBranchSection(2)->GetNode().Position();
    const auto entrances = [&] {
        return city._customerInitialEntrancePoints->GetAllPoints().size();
    };
    // Counted before any section is closed, to compare with the count after the upgrades below.
    const size_t allEntrances = entrances();
    EXPECT_EQ(city.Section_GetNearestSection(inLast), 2);
    EXPECT_EQ(GameManager().City_GetStoreMenuWaitPointMaxCount(), 30);
    EXPECT_EQ(GameManager().City_GetStoreRandomMenuWaitPointForCustomer(FoodTruck_Taco1), nullptr);

    city.Section_SetBranchSection(0);
    EXPECT_EQ(city.Section_GetNearestSection(inLast), 0);
    EXPECT_EQ(GameManager().City_GetStoreMenuWaitPointMaxCount(), 10);
    EXPECT_FALSE(city.GetBranchSection(1)->GetNode().IsActiveSelf());

    city.Section_NotifyBranchUpgraded(2);
    city.Section_NotifyBranchUpgraded(99999);
    EXPECT_EQ(entrances(), allEntrances);
    EXPECT_NE(Stock().InstallAreaGetNearestFrom({}), nullptr);
}

/// Where a person standing there shows on a screen of that shape, in 0..1 from the left; empty
/// when part of them is behind the camera.
std::optional<Vec2> SpanOnScreen(const Node& spot, const Shot& shot, float aspect) {
    constexpr float kHalfWidth = 0.25f;
    constexpr float kHeight = 1.7f;
    // Half the width of the view at a distance of 1: the tangent of half the vertical field of
    // view gives half the height, and the aspect widens it.
    const float halfWidth = std::tan(shot.lens.FieldOfViewAt(aspect) * kDegToRad / 2) * aspect;
    const Vec3 side = shot.rotation * Vec3{kHalfWidth, 0, 0};
    // Starts inside out, so that a corner on the screen sets both ends. If all corners are beyond
    // the right edge, the left end stays at 1; if all are beyond the left edge, the right end
    // stays at 0.
    Vec2 span{1, 0};
    for (const Vec3& corner :
         {-side, side, -side + Vec3{0, kHeight, 0}, side + Vec3{0, kHeight, 0}}) {
        // The conjugate of a unit rotation is its inverse, so this is the corner as the camera
        // sees it, with z as the depth.
        const Vec3 local =
            glm::conjugate(shot.rotation) * (spot.Position() + corner - shot.position);
        if (local.z <= 0)
            return std::nullopt;
        // The division gives -1 to 1 across the screen, which is then mapped to 0 to 1. With a
        // half width of 1, a corner at x 1 and depth 2 comes to 0.5 and then to 0.75.
        const float x = local.x / (local.z * halfWidth) / 2 + 0.5f;
        span = {std::min(span.x, x), std::max(span.y, x)};
    }
    return span;
}

TEST_F(Branch, WhoWaitsForAnOrderIsInSightBesideTheOrderBoard) {
    KQPfCity& city = AddCity();
    for (int site = 0; site < city.GetMaximumFoodTruckCount(); ++site) {
        KQPfMenuServeTable& table = *AddTruck(FoodTruck_HotDog1, 1, site)._menuServeTableFront;
        const Shot shot = table.GetVirtualCameraForPlayer()->GetShot();
        for (const IVec2& screen : {IVec2{1440, 1080}, IVec2{1920, 1080}, IVec2{2520, 1080}}) {
            // Set before the board is popped up, so that it opens on the new screen. The second
            // run after ShowDialog gives it time to come to rest before its edge is measured.
            platform.screenSize = screen;
            auto& board =
                *Pool().PopupObject<KQPfUIMenuServeTableApp>(PoolId::KQPfUIMenuServeTableApp);
            board.ShowDialog(&table, {Owner::Forever(), [] {}});
            RunFor(1);
            // Pixels divided by the screen's width give the same 0 to 1 scale as SpanOnScreen.
            const float boardLeft = board._pivotMove->WorldCorners()[0].x / float(screen.x);
            for (const Node* spot :
                 city.GetBranchSection(site)->CustomerMenuWaitingPoints()->_randomPoints) {
                const auto span = SpanOnScreen(*spot, shot, float(screen.x) / float(screen.y));
                ASSERT_TRUE(span) << spot->Path();
                EXPECT_GT(span->x, 0) << spot->Path() << " at " << screen.x;
                EXPECT_LT(span->y, boardLeft) << spot->Path() << " at " << screen.x;
            }
            board.HideDialog();
            RunFor(1);
        }
    }
}

}  // namespace
