/*
 * Checks food trucks as a whole: which facilities show, when customers may come, what they may
 * order, how saved food is put back, and whether crew, player and menu board have the room they
 * need. Tests write purchases to the archive before AddTruck builds the truck, then compare what
 * the truck, the stock searches and the archive say about the same contents. The last two tests
 * repeat their geometry checks for three kinds of truck, using the mesh and label helpers defined
 * here.
 */
#include "content/models/store/truck_plan.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/catalog/menu_type_list.h"
#include "game/kitchen/food/cookable.h"
#include "game/kitchen/front/counter_base.h"
#include "game/kitchen/front/menu_serve_table.h"
#include "game/kitchen/front/menu_tag.h"
#include "game/kitchen/machines/grill.h"
#include "game/kitchen/machines/machine.h"
#include "game/kitchen/storage/storage_rack.h"
#include "game/store/doors/doors.h"
#include "game/store/points/staff_ready_points.h"
#include "tests/support/branch_test.h"

namespace {

using FoodTruck = BranchTest;

/// Whether the segment between the two points passes through a triangle of the mesh, as it stands.
bool Crosses(Vec3 from, Vec3 to, const MeshRenderer& renderer) {
    // Vertices are stored in the mesh's own space, so the world matrix has to place them before
    // they can be compared with world points. The renderer must have a mesh.
    const Mat4& world = renderer.GetNode().WorldMatrix();
    const Mesh& mesh = *renderer.mesh;
    const auto corner = [&](uint32_t index) {
        return Vec3(world * Vec4(mesh.vertices[index].position, 1));
    };
    // Solves for where the segment meets the plane of each triangle: u and v place the hit within
    // the triangle, and t is the share of the way from the first point to the second. From z 0 to
    // z 4, a triangle facing the segment at z 1 gives t = 0.25.
    const Vec3 along = to - from;
    // Adding 2 to the index, rather than taking 2 from the size, keeps an empty mesh from wrapping
    // the unsigned size round.
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vec3 a = corner(mesh.indices[i]);
        const Vec3 ab = corner(mesh.indices[i + 1]) - a;
        const Vec3 ac = corner(mesh.indices[i + 2]) - a;
        const Vec3 p = glm::cross(along, ac);
        const float det = glm::dot(ab, p);
        // The segment runs along the triangle's plane or the triangle has no area, and dividing by
        // det would give useless numbers. Taking the absolute value lets triangles count from both
        // sides, so an awning hides from below as well as from above.
        if (std::abs(det) < 1e-9f)
            continue;
        const Vec3 s = from - a;
        const float u = glm::dot(s, p) / det;
        const Vec3 q = glm::cross(s, ab);
        const float v = glm::dot(along, q) / det;
        const float t = glm::dot(ac, q) / det;
        // Both ends are left out, so a triangle that merely touches the eye or the point looked at
        // does not count as in between.
        if (u >= 0 && v >= 0 && u + v <= 1 && t > 0 && t < 1)
            return true;
    }
    return false;
}
using enum KQType;
constexpr KQFoodTruckType kHotDogs = KQFoodTruckType::FoodTruck_HotDog1;
constexpr KQType kStation = HotDogMachine_HotDogMachine_1;
constexpr KQMenuType kClassic = KQMenuType::HotDog_Classic;

TEST_F(FoodTruck, ShowsWhatIsBothBoughtAndAllowedByItsLevel) {
    // The purchase goes into the archive first, so the rack is already bought when the truck is
    // built.
    Archives().FoodTruckDataOf(kHotDogs)->StorageRack().AddStorageRack(StorageRackMain_HotDog,
                                                                       false);
    KQPfFoodTruckBase& truck = AddTruck();
    const KQPfStorageRack& rack = *truck.StorageRack_Get(StorageRackMain_HotDog);
    // The truck keeps the type it was built with; this later call must not change it.
    truck.SetFoodTruckType(KQFoodTruckType::FoodTruck_Taco1);
    truck.SetFoodTruckUpgradeLevel(4);
    EXPECT_EQ(truck.FoodTruckType(), kHotDogs);
    EXPECT_TRUE(truck.Machine_Get(kStation)->IsVisible());
    // The rack is bought but hidden at level 4 and shown at level 3, so a higher level does not
    // simply add to what the lower ones show.
    EXPECT_FALSE(rack.IsVisible() || rack.IsFacilityOpened());

    truck.SetFoodTruckUpgradeLevel(3);
    EXPECT_TRUE(rack.IsVisible() && rack.IsFacilityOpened());
    EXPECT_FALSE(truck.Machine_Get(HotDogMachine_HotDogMachine_2)->IsVisible());
    EXPECT_TRUE(IsNear(truck._foodTruckEnd->LocalPosition(), {0, 0, -2.05566f}));
    EXPECT_EQ(CountOf(truck.Staff_GetReadyPoints()->GetAllPoints()),
              Tables().FoodTruck.GetMaxCrewCountFor(kHotDogs, 3));
}

TEST_F(FoodTruck, CustomersComeOnlyWhileAWindowIsOpen) {
    RunFrames();
    KQPfFoodTruckBase& truck = AddTruck();
    EXPECT_FALSE(GameManager().Util_CanCustomerVisitStore());
    int calls = 0;
    truck.DoorOrderWindow_Open(true, {Owner::Forever(), [&] { ++calls; }});
    // Customers are let in as soon as the opening starts; the callback is checked only after the
    // window has had time to open.
    EXPECT_TRUE(GameManager().Util_CanCustomerVisitStore());
    RunFor(3);
    EXPECT_EQ(calls, 1);
    Stock().FoodTruck_OpenAllFoodTruckDoor(false, false);
    EXPECT_FALSE(GameManager().Util_CanCustomerVisitStore());
}

TEST_F(FoodTruck, PutsSavedContentsBackWhereTheSearchesFindThem) {
    constexpr auto kRaw = KQCookingStatus::Raw;
    BuyAllFacilities(kHotDogs);
    KQPfFoodTruckBase& truck = AddTruck(kHotDogs, 2);
    truck.Machine_SetIsOpened(kStation, true);
    KQPfMachineBase* station = truck.Machine_Get(kStation);
    station->SetPossibleMenu({kClassic});

    int buns = 0;
    // The search decides when the station is full and the create call fills it, so the two have to
    // agree on the room left. If a create call failed, the search would keep finding the same
    // place, and the assertion ends the test instead of looping forever.
    while (Stock().FindMachineToFillWith(kRaw, Ingredient_HotDog_Bun, false)) {
        ASSERT_TRUE(
            truck.Machine_CreateNewIngredientInMachine(kStation, kRaw, Ingredient_HotDog_Bun));
        ++buns;
    }
    EXPECT_EQ(buns, 8);
    // The search reports no room after eight buns, and a ninth must be refused here as well.
    EXPECT_FALSE(truck.Machine_CreateNewIngredientInMachine(kStation, kRaw, Ingredient_HotDog_Bun));
    EXPECT_EQ(CountOf(truck.GetNode().GetAllInChildren<KQPfCookableObjectBase>()), buns);
    // With true as its last argument the search still returns the station, though it has no room
    // left.
    EXPECT_EQ(Stock().FindMachineToFillWith(kRaw, Ingredient_HotDog_Bun, true), station);

    KQDataTypeIngredientType sausage(Ingredient_HotDog_Sausage, KQCookingStatus::Cooking);
    // The start lies ten minutes back in UTC, as if the game had been closed in the meantime. That
    // time counts as cooking time, so one second of play is enough to turn the sausage from
    // Cooking to Cooked.
    sausage.CookingStartTime = Time::UtcNow().AddSeconds(-600);
    ASSERT_TRUE(truck.Machine_CreateNewCookingIngredientInMachine(kStation, 0, 1, sausage));
    EXPECT_EQ(truck.Machine_FindMachineToWaitGrillIngredient(Ingredient_HotDog_Sausage), station);
    RunFor(1);
    EXPECT_EQ(station->Grill_GetGrill(0)->PeekCookingIngredient(1)->CookingStatus(),
              KQCookingStatus::Cooked);

    truck.Machine_CreateNewCompletedMenuInMachine(kStation, 0, kClassic);
    EXPECT_EQ(truck.Machine_FindDefaultStorageToPopUp(kClassic).machine, station);

    ArchiveFoodTruckStorageRack::Slots saved;
    // The None entry ahead of the classic dog must not hide it: the search has to find the dog in
    // storage 0, and not the one saved under 99.
    saved[0].MenuTypes = {KQMenuType::None, kClassic};
    saved[99].MenuTypes = {kClassic};
    EXPECT_EQ(truck.StorageRack_AddCompletedMenu(StorageRackMain_HotDog, saved), nullptr);
    EXPECT_EQ(truck.StorageRack_FindStorageToPopUp(kClassic),
              truck.StorageRack_Get(StorageRackMain_HotDog)->GetStorageOf(0));
}

TEST_F(FoodTruck, CustomersOrderOnlyWhatIsNotPromisedToOthers) {
    KQPfFoodTruckBase& truck = AddTruck();
    Stock().RefreshAcquiredMenu();
    // No station is open yet, so there is nothing a customer could order.
    EXPECT_TRUE(Stock().GetNextCustomerMenuToOrder(kHotDogs).empty());

    truck.Machine_SetIsOpened(kStation, true);
    ArchiveFoodTruckWrapper& records = *Archives().FoodTruckDataOf(kHotDogs);
    // Read once, before the first promise, because this is the number of orders the loop has to
    // reach. With three portions, orders 1 to 3 would each still be offered the classic dog, and a
    // fourth customer would get nothing.
    const int portions = records.Util_GetMakableMenuCount(kClassic, false);
    ASSERT_GT(portions, 0);
    for (int order = 1; order <= portions; ++order) {
        ASSERT_EQ(Stock().GetNextCustomerMenuToOrder(kHotDogs), std::vector{kClassic});
        records.CustomerWaitingMenu().AddCustomerWaitingMenu(MenuServeTable_Front, order, order,
                                                             KQCustomerType::Customer1, 1, 0, 0,
                                                             kHotDogs, {kClassic}, false);
    }
    EXPECT_TRUE(Stock().GetNextCustomerMenuToOrder(kHotDogs).empty());
    // Cheese makes cheese dogs of their own, but their buns and sausages are promised.
    records.IngredientsStorage().AddIngredientInStorage(IngredientsStorage,
                                                        Ingredient_HotDog_Cheese, 20, false);
    // The menus have to be worked out again after the new ingredient arrives, or the cheese dog
    // would be missing for want of a refresh and the last check would prove nothing.
    Stock().RefreshAcquiredMenu();
    // This count leaves promises out of account, so it stays above zero while the order search,
    // which does respect them, returns nothing.
    ASSERT_GT(records.Util_GetMakableMenuCount(KQMenuType::HotDog_Cheese, false), 0);
    EXPECT_TRUE(Stock().GetNextCustomerMenuToOrder(kHotDogs).empty());
}

/// Leaving the counter or the serve table, the player lands on the aisle's floor and off every spot
/// that the crew walks to, in every kind of truck at every level: else a cook or a server would
/// wait for the player to move.
TEST_F(FoodTruck, ThePlayerLeavesAWindowForAFreeSpot) {
    // The crew's radius and the player's, with room to spare.
    constexpr float kClearance = 0.75f;
    using enum KQFoodTruckType;
    for (const KQFoodTruckType type : {FoodTruck_HotDog1, FoodTruck_Taco1, FoodTruck_Burger1}) {
        BuyAllFacilities(type);
        KQPfFoodTruckBase& truck = AddTruck(type);
        for (int level = 1; level <= truck_plan::kLevelCount; ++level) {
            SCOPED_TRACE(fmt::format("{} at level {}", EnumName(type), level));
            truck.SetFoodTruckUpgradeLevel(level);
            RunFrames(2);
            // Gathers the places the crew uses at this level: the point inside the door, the
            // working position at each staffed facility and the ready points. It is rebuilt for
            // every level, since each has its own door point.
            std::vector<Vec3> spots{
                truck.GetNode().Find(fmt::format("DoorPoints/Inside{}", level))->Position()};
            for (const auto* facility :
                 truck.GetNode().GetAllInChildren<KQPfStaffOccupyFacilityBase>())
                spots.push_back(facility->GetStaffWorkingPosition(false));
            for (const Node* point : truck.Staff_GetReadyPoints()->GetAllPoints())
                spots.push_back(point->Position());

            // The element type is spelled out so that the counter and the serve table can share
            // one list through their common base.
            for (const KQPfStaffOccupyFacilityBase* window :
                 std::initializer_list<const KQPfStaffOccupyFacilityBase*>{
                     truck._counterFront, truck._menuServeTableFront}) {
                ASSERT_TRUE(window->_posPlayerLeaving);
                const Vec3 leaving = window->GetPlayerLeavingPosition();
                // The leaving position has to lie within 0.05 of walkable floor, or the player
                // would be set down off the aisle.
                EXPECT_TRUE(Navigation::SamplePosition(leaving, 0.05f));
                // Height is left out, so only the distance on the floor counts. A spot 0.6 and 0.5
                // away along the two axes is 0.78 off and passes, while 0.5 and 0.5 gives 0.71 and
                // fails.
                for (const Vec3& spot : spots)
                    EXPECT_GE(Distance(Flat(leaving), Flat(spot)), kClearance)
                        << spot.x << " " << spot.z;
            }
        }
        // Moves the finished truck aside, so that the next kind is not built on top of it.
        truck.GetNode().SetPosition({12, 0, 0});
    }
}

/// Points across the middle of a label's box, where its writing is.
std::vector<Vec3> WritingOf(const Label& label) {
    const auto corners = label.GetRect().WorldCorners();
    std::vector<Vec3> points;
    for (const float across : {0.1f, 0.5f, 0.9f}) {
        for (const float up : {0.3f, 0.5f, 0.7f}) {
            // Corners 0 and 3 span the bottom edge, 1 and 2 the top. Blending along both edges and
            // then between them keeps the points on the label even when it is tilted. On a box 2
            // wide and 1 high, the first point lies 0.2 from the side and 0.3 up.
            const Vec3 bottom = Lerp(corners[0], corners[3], across);
            points.push_back(Lerp(bottom, Lerp(corners[1], corners[2], across), up));
        }
    }
    return points;
}

/// From anywhere in front of the truck, up close or across the square, the open awning hides no
/// price on the menu board.
TEST_F(FoodTruck, TheOpenAwningLeavesEveryPriceOnTheMenuBoardInSight) {
    constexpr float kEyes = 1.55f;
    using enum KQFoodTruckType;
    for (const KQFoodTruckType type : {FoodTruck_HotDog1, FoodTruck_Taco1, FoodTruck_Burger1}) {
        SCOPED_TRACE(EnumName(type));
        KQPfFoodTruckBase& truck = AddTruck(type);
        truck.DoorOrderWindow_Open(false);
        // Crosses tests the meshes where they stand, so the flaps need time to reach their open
        // position first.
        RunFor(2);
        std::vector<const MeshRenderer*> awning;
        for (const KQRotatingDoor* flap : truck._doorOrderWindow) {
            for (const MeshRenderer* renderer : flap->GetNode().GetAllInChildren<MeshRenderer>())
                awning.push_back(renderer);
        }
        const auto hidden = [&](Vec3 eye, Vec3 point) {
            return std::ranges::any_of(
                awning, [&](const MeshRenderer* part) { return Crosses(eye, point, *part); });
        };
        // With no awning parts or no tags the loops below would pass without having tested a
        // single line of sight.
        ASSERT_FALSE(awning.empty());
        ASSERT_FALSE(truck._menuTags.empty());

        for (const float out : {4.0f, 6.0f, 8.0f, 11.0f, 14.0f, 19.0f}) {
            for (const float along : {-3.0f, 0.0f, 0.8f, 3.0f, 6.0f}) {
                // The eye is given in the truck's own space, with x leading away from the window
                // and z running along the side. Six distances and five places make 30 eyes, each
                // looking at nine points for every price.
                const Vec3 eye = truck.GetNode().TransformPoint({out, kEyes, along});
                for (const KQPfMenuTag* tag : truck._menuTags) {
                    for (const Vec3& point : WritingOf(*tag->_menuScreen.front()->_textPrice))
                        EXPECT_FALSE(hidden(eye, point))
                            << EnumName(tag->_menuType) << " from " << out << ", " << along;
                }
            }
        }
        truck.GetNode().SetPosition({12, 0, 0});
    }
}
}  // namespace
