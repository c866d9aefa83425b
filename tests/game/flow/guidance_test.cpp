#include "engine/physics/collider.h"
#include "engine/render/enclosure.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/label.h"
#include "game/catalog/menu_type_list.h"
#include "game/kitchen/boxes/container_box.h"
#include "game/kitchen/front/counter_base.h"
#include "game/kitchen/front/menu_serve_table.h"
#include "game/kitchen/front/table_base.h"
#include "game/kitchen/front/trash_can_base.h"
#include "game/kitchen/machines/grill.h"
#include "game/kitchen/machines/machine.h"
#include "game/kitchen/machines/prep_tray.h"
#include "game/kitchen/storage/ingredient_storage.h"
#include "game/people/customer.h"
#include "game/store/doors/doorway.h"
#include "game/store/food_truck.h"
#include "game/store/guide_line.h"
#include "game/tables/static_data.h"
#include "game/ui/hud/menu_playing.h"
#include "game/ui/hud/next_task.h"
#include "game/ui/kit/bars/gliding_bars.h"
#include "game/ui/tutorial/target_indicators.h"
#include "tests/support/store_test.h"
#include "tools/robot/prepared_saves.h"

namespace {

using enum KQTask;

/// How far above what it points at the arrow's tip may hang and still be read as on it.
constexpr float kHighestTip = 0.35f;
constexpr float kSideMargin = 0.05f;
/// Metres from what it leads to within which the line on the ground may end: a step away.
constexpr float kLineEndReach = 1.2f;

enum class Expected {
    Counter,
    ServeTable,
    Station,
    BunCrate,
    BunTray,
    Grill,
    NearestCan,
    Box,
    Table
};

constexpr KQType kTable = KQType::Table_TableAnd2Chair_1;
// Out in the square, on the first truck's floor for tables.
constexpr Vec3 kBoxPlace{-4, 0, 2};
constexpr Vec3 kTablePlace{-3.5f, 0, -8};

struct GuidedTask {
    KQTask task;
    KQType target;
    Expected expected;
    KQFoodTruckType truck = KQFoodTruckType::FoodTruck_HotDog1;  ///< None for any truck.
    bool lineAtOnce = true;  ///< False where the line waits for what the player picks up.
};

const GuidedTask kGuidedTasks[] = {
    {Task_CheckoutCustomer, KQType::Counter_FrontDesk1, Expected::Counter},
    {Task_EnterMachineToCook, KQType::HotDogMachine_HotDogMachine_1, Expected::Station},
    {Task_ServeCustomer, KQType::MenuServeTable_Front, Expected::ServeTable},
    // With nobody served yet, serving begins at the counter.
    {Task_ServeCustomer, KQType::None, Expected::Counter, KQFoodTruckType::None},
    {Task_Ingredient_PickUp, KQType::Ingredient_HotDog_Bun, Expected::BunCrate},
    {Task_Ingredient_PlaceOnMachine, KQType::Ingredient_HotDog_Bun, Expected::BunTray,
     KQFoodTruckType::FoodTruck_HotDog1, false},
    {Task_GrillIngredient, KQType::Ingredient_HotDog_Sausage, Expected::Grill},
    {Task_TrashEmptyContainerBox, KQType::None, Expected::NearestCan,
     KQFoodTruckType::FoodTruck_HotDog1, false},
    {Task_PickUpContainerBox, kTable, Expected::Box},
    {Task_CleanTable, KQType::None, Expected::Table},
};

class GuidanceTest : public StoreTest, public testing::WithParamInterface<GuidedTask> {
protected:
    GuidanceTest() { SkipGuidance(); }

    static KQPfMachineBase* Station() { return Truck().Machine_GetAll(true).front(); }
    static const KQPfInteractableObjectBase* ObjectOf(Expected expected) {
        KQGameManagerStock& stock = GameManager().Stock();
        switch (expected) {
        case Expected::Counter:
            return stock.FoodTruck_GetCounter(kFirstTruck, KQType::Counter_FrontDesk1);
        case Expected::ServeTable:
            return stock.FoodTruck_GetMenuServeTable(kFirstTruck, KQType::MenuServeTable_Front);
        case Expected::Station: return Station();
        case Expected::BunTray:
            return Station()->PrepTray_GetAvailableTrayToPush(KQCookingStatus::Raw,
                                                              KQType::Ingredient_HotDog_Bun);
        case Expected::Grill: return Station()->Grill_GetGrill(0);
        case Expected::BunCrate:
            return Truck()
                .IngredientStorage_Get(KQType::IngredientsStorage)
                ->GetStorageOf(KQType::Ingredient_HotDog_Bun);
        case Expected::NearestCan:
            return stock.FindNearestTrashCan(Player().GetPosition(), true, false);
        case Expected::Box: return stock.FindContainerBoxWith(kTable);
        case Expected::Table: return stock.FindTableToClean().table;
        }
        return nullptr;
    }

    /// What the task needs in the square before the day begins.
    static void SaveWhatIsNeeded(Expected expected) {
        if (expected == Expected::Box)
            prepared::SaveBox(kTable, kBoxPlace);
        if (expected == Expected::Table)
            SaveTable(true);
    }

    static void SaveTable(bool withTrash) {
        const uint64_t id = Archives().ID().GetNextInteractableID();
        ArchiveBranchWrapper& branch = *Archives().CurrentBranchData();
        branch.StockEtcInBranch().AddNewStock(
            {.ItemID = id, .SelfType = kTable, .TransformValue = {kTablePlace}}, true);
        if (withTrash)
            branch.TrashInTable().SetTrashInfo(
                id, 0, {.TableID = id, .Trashes = {KQMenuType::HotDog_Classic}}, true);
    }

    /// Whether the arrow in the world is put up over that object, drawn or, while the way there
    /// leads round a kitchen's walls, waiting.
    static bool ArrowIsOn(const KQPfInteractableObjectBase* on) {
        const auto arrows = Day().GetNode().GetAllInChildren<KQPfTargetIndicator>();
        return arrows.size() == 1 &&
               Distance(arrows[0]->Position(), on->GetIndicatorPoint().Position()) < 0.01f;
    }
    /// Whether the arrow in the world hangs in the first truck's doorway, at eye height.
    static bool ArrowIsInTheDoorway() {
        const auto arrows = Day().GetNode().GetAllInChildren<KQPfTargetIndicator>();
        const Vec3 doorway = Truck()._doorway->GetNode().Position();
        if (arrows.size() != 1)
            return false;
        const Vec3 tip = arrows[0]->Position();
        return Distance(Vec2{tip.x, tip.z}, Vec2{doorway.x, doorway.z}) < 0.01f &&
               tip.y > doorway.y + 1 && tip.y < doorway.y + 2;
    }
    static bool IsInAKitchen(Vec3 point) {
        return std::ranges::any_of(Enclosure::AllActive(),
                                   [&](const Enclosure* kitchen) { return kitchen->Holds(point); });
    }
    /// In the first truck's kitchen, a step in from its doorway, looking at that point.
    static void StandInTheKitchen(Vec3 lookAt) {
        const Node& doorway = Truck()._doorway->GetNode();
        Player().SetPosition(doorway.Position() + doorway.Forward() * 1.2f);
        Player().SetLookAt(lookAt);
    }
    /// Where the day begins, on the target's side of the walls.
    static void StandBeside(const KQPfInteractableObjectBase& target) {
        if (IsInAKitchen(target.GetIndicatorPoint().Position()))
            StandInTheKitchen(target.Position());
    }
    static bool MarkerShows() {
        const auto markers = Day().GetNode().GetAllInChildren<KQPfUITargetIndicator>();
        return markers.size() == 1 && markers[0]->_arrowImage->GetNode().IsActiveSelf();
    }
    /// Whether the copy of the arrow in the world that shows through walls is drawn with it.
    static bool ArrowShowsThroughWalls() {
        const auto arrows = Day().GetNode().GetAllInChildren<KQPfTargetIndicator>();
        return arrows.size() == 1 && arrows[0]->_seenThroughWalls->IsActiveInHierarchy();
    }
    /// Whether the arrow in the world is drawn.
    static bool ArrowShows() {
        const auto arrows = Day().GetNode().GetAllInChildren<KQPfTargetIndicator>();
        return arrows.size() == 1 && arrows[0]->_pivot->IsActiveInHierarchy();
    }
    /// What the task line says in place of, or as, its count.
    static std::string TaskCount() { return Hud().UINextTask()._progress->_textCustom->Text(); }
    static void GoToTheClosingHour() {
        constexpr float kHour = 3600;
        GameManager().DayAndNight().ResetElapsedSecondsWith(
            float(Tables().StoreOption.ClosingHour) * kHour);
    }
    static bool LineShows() {
        const auto lines = Day().GetNode().GetAllInChildren<KQPfGuideLineToTarget>();
        return lines.size() == 1 && lines[0]->_lineForeground->IsActiveAndEnabled() &&
               lines[0]->_lineForeground->points.size() >= 2;
    }

    /// Makes that task the next one of the chain.
    static void FollowWith(const GuidedTask& guided, int deeds = 1) {
        std::vector<KQStaticTaskInfoData>& tasks = KQStaticData::Instance()->TaskInfo._tasks;
        tasks.resize(Archives().PlayerTask().Play_GetCurrentWorkingTaskIndex());
        tasks.push_back({.TaskType = guided.task,
                         .TotalCount = deeds,
                         .TargetFoodTruckType = guided.truck,
                         .TargetInteractableType = guided.target,
                         .ShowPathToDestination = true});
    }
};

// Hung higher than that, the arrow of a counter in a window reads as pointing at the square
// behind it.
TEST_P(GuidanceTest, TheArrowSitsOnWhatItPointsAt) {
    FollowWith(GetParam());
    SaveWhatIsNeeded(GetParam().expected);
    StartDay();
    const KQPfInteractableObjectBase* target = ObjectOf(GetParam().expected);
    ASSERT_TRUE(target && target->GetInteractableCollider());
    StandBeside(*target);
    RunFor(0.5f);
    const auto arrows = Day().GetNode().GetAllInChildren<KQPfTargetIndicator>();
    ASSERT_EQ(arrows.size(), 1U);

    const Vec3 tip = arrows[0]->Position();
    const Bounds bounds = target->GetInteractableCollider()->WorldBounds();
    const auto text = [](Vec3 p) { return fmt::format("({:.2f} {:.2f} {:.2f})", p.x, p.y, p.z); };
    const std::string where =
        fmt::format("tip {} over {}..{}", text(tip), text(bounds.min), text(bounds.max));
    EXPECT_GE(tip.x, bounds.min.x - kSideMargin) << where;
    EXPECT_LE(tip.x, bounds.max.x + kSideMargin) << where;
    EXPECT_GE(tip.z, bounds.min.z - kSideMargin) << where;
    EXPECT_LE(tip.z, bounds.max.z + kSideMargin) << where;
    EXPECT_GE(tip.y, bounds.min.y) << where;
    EXPECT_LE(tip.y, bounds.max.y + kHighestTip) << where;
}

// From the square, where the day starts, the line leads into the truck or across the square to
// the target, and ends where the player can reach it; a table's middle is no floor to end on.
TEST_P(GuidanceTest, TheLineOnTheGroundEndsWithinReachOfIt) {
    if (!GetParam().lineAtOnce)
        GTEST_SKIP() << "the line shows once the player carries something";
    FollowWith(GetParam());
    SaveWhatIsNeeded(GetParam().expected);
    StartDay();
    RunFor(0.5f);
    const auto lines = Day().GetNode().GetAllInChildren<KQPfGuideLineToTarget>();
    ASSERT_EQ(lines.size(), 1U);
    const std::vector<Vec3>& points = lines[0]->_lineForeground->points;
    ASSERT_GE(points.size(), 2U);
    const KQPfInteractableObjectBase* target = ObjectOf(GetParam().expected);
    ASSERT_TRUE(target && target->GetInteractableCollider());
    const Bounds bounds = target->GetInteractableCollider()->WorldBounds();
    const Vec3 end = points.back();
    const Vec3 nearest = glm::clamp(end, bounds.min, bounds.max);
    EXPECT_LT(Distance(Vec2{end.x, end.z}, Vec2{nearest.x, nearest.z}), kLineEndReach)
        << fmt::format("ends at ({:.2f} {:.2f}), {:.2f} m from the player", end.x, end.z,
                       Distance(points.front(), end));
}

// From the closing hour nobody new comes and those who have not paid go home. A task done for a
// customer, with nobody left for it, waits for tomorrow: the task line says so, and nothing leads
// away to where it was done. What the player can still do, they are still led to.
TEST_P(GuidanceTest, FromTheClosingHourATaskWithNobodyLeftForItWaitsForTomorrow) {
    const GuidedTask& guided = GetParam();
    FollowWith(guided);
    SaveWhatIsNeeded(guided.expected);
    StartDay();
    const KQPfInteractableObjectBase* target = ObjectOf(guided.expected);
    ASSERT_TRUE(target);
    StandBeside(*target);
    RunFor(0.5f);
    ASSERT_EQ(Day().GetNode().GetAllInChildren<KQPfTargetIndicator>().size(), 1U);

    GoToTheClosingHour();
    RunFor(1);
    const bool forACustomer =
        guided.task == Task_CheckoutCustomer || guided.task == Task_ServeCustomer;
    EXPECT_EQ(TaskCount() == "Tomorrow", forACustomer) << TaskCount();
    EXPECT_EQ(Day().GetNode().GetAllInChildren<KQPfTargetIndicator>().empty(), forACustomer);
    if (forACustomer)
        EXPECT_FALSE(MarkerShows() || LineShows());
}

INSTANTIATE_TEST_SUITE_P(DaysOneAndTwo, GuidanceTest, testing::ValuesIn(kGuidedTasks),
                         [](const testing::TestParamInfo<GuidedTask>& info) {
                             const bool anyTruck = info.param.truck == KQFoodTruckType::None;
                             return std::string(EnumName(info.param.task)) +
                                    (anyTruck ? "AtAnyTruck" : "");
                         });

// Each of the orders to serve goes its own way, so the first served ends none of the leading.
TEST_F(GuidanceTest, ServingAtAnyTruckLeadsOnToTheStationOnceAnOrderIsPaidAndBackOnceServed) {
    FollowWith({Task_ServeCustomer, KQType::None, Expected::Counter, KQFoodTruckType::None}, 3);
    StartDay();
    StandBeside(*ObjectOf(Expected::Counter));
    RunFor(0.5f);
    const auto arrowIsOn = [](const KQPfInteractableObjectBase* object) {
        return ArrowIsOn(object);
    };
    EXPECT_TRUE(arrowIsOn(ObjectOf(Expected::Counter)));

    const KQMenuType menu = Archives().Util_GetAllAcquiredMenus(kFirstTruck).front();
    const uint64_t order = Archives().ID().GetNextCustomerOrderID();
    TruckRecords().CustomerWaitingMenu().AddCustomerWaitingMenu(
        KQType::MenuServeTable_Front, order, Archives().ID().GetNextCustomerID(),
        KQCustomerType::Customer1, 5, 0, 0, kFirstTruck, {menu}, true);
    RunFor(1.5f);
    EXPECT_TRUE(arrowIsOn(Station()));

    TruckRecords().CustomerWaitingMenu().RemoveCustomerWaitingMenu(KQType::MenuServeTable_Front,
                                                                   order, true);
    Day().UserTask_ProcessComplete(Task_ServeCustomer, {});
    ASSERT_EQ(Archives().PlayerTask().Play_GetTaskClearedCount(
                  Archives().PlayerTask().Play_GetCurrentWorkingTaskIndex()),
              1);
    RunFor(1.5f);
    EXPECT_TRUE(arrowIsOn(ObjectOf(Expected::Counter)));
}

// After the first of two payments the player may wander off: the guide leads back from afar, and
// stays out of the way at the counter.
TEST_F(GuidanceTest, ABegunTaskLeadsBackToItsWorkOnlyFromAfar) {
    FollowWith(kGuidedTasks[0], 2);
    KQStaticData::Instance()->TaskInfo._tasks.back().ShowCameraAtTarget = true;
    StartDay();
    RunFor(0.5f);
    ASSERT_TRUE(ArrowIsInTheDoorway() && LineShows());
    ASSERT_TRUE(RunUntil([] { return !Player().IsTurningToTarget(); }));
    Day().UserTask_ProcessComplete(Task_CheckoutCustomer, {});
    ASSERT_EQ(Archives().PlayerTask().Play_GetTaskClearedCount(
                  Archives().PlayerTask().Play_GetCurrentWorkingTaskIndex()),
              1);
    EXPECT_FALSE(Player().IsTurningToTarget()) << "the view turns only to a task's start";
    RunFor(1);
    EXPECT_TRUE(ArrowIsInTheDoorway() && LineShows()) << "from the square";

    const auto* counter = static_cast<const KQPfCounterBase*>(ObjectOf(Expected::Counter));
    Player().SetPosition(counter->GetStaffWorkingPoint().Position());
    RunFor(1);
    EXPECT_FALSE(ArrowShows() || LineShows()) << "beside the counter";
}

// Beside the cab, the counter lies through the truck: the arrow at the screen's edge leads round
// the corner, along the line on the ground, and not through the wall. Meanwhile the arrow over the
// counter, seen through a window, would point another way, and waits. Looking level along the way,
// the corner and the line past it lie below the view: the arrow at the bottom says to look down.
TEST_F(GuidanceTest, FromOutsideTheEdgeArrowLeadsAlongTheWayInNotThroughTheWall) {
    FollowWith(kGuidedTasks[0]);
    StartDay();
    RunFor(0.5f);
    const auto markers = Day().GetNode().GetAllInChildren<KQPfUITargetIndicator>();
    ASSERT_EQ(markers.size(), 1U);
    const Node& marker = markers[0]->_arrowImage->GetNode();
    constexpr Vec3 kBesideTheCab{6.2f, 0, 8.5f};
    enum class Marker { None, Right, Below };
    const struct {
        const char* view;
        Vec3 lookAt;
        float pitch;  ///< Degrees down from level.
        Marker shown;
    } cases[] = {
        // The way turns right round the cab's front corner, out of sight, along the kitchen's side.
        {"at the counter, through the cab", ObjectOf(Expected::Counter)->Position(), 0,
         Marker::Right},
        {"level, along the way", {5.5f, 0, 10.1f}, 0, Marker::Below},
        // The corner and the line along the truck's side are in sight: nothing to turn to.
        {"down, along the way", {5.5f, 0, 10.1f}, 30, Marker::None},
    };
    for (const auto& [view, lookAt, pitch, shown] : cases) {
        Player().SetPosition(kBesideTheCab);
        Player().SetLookAt(lookAt);
        Node& eyeTarget = *Player()._cameraLookAt;
        const Vec3 ahead = eyeTarget.LocalPosition();
        eyeTarget.SetLocalPosition({ahead.x, -ahead.z * std::tan(pitch * kDegToRad), ahead.z});
        RunFor(1.5f);
        ASSERT_TRUE(LineShows()) << view;
        EXPECT_EQ(marker.IsActiveSelf(), shown != Marker::None) << view;
        EXPECT_EQ(ArrowShows(), shown == Marker::None) << view;
        if (shown == Marker::Right)
            EXPECT_GT(marker.Position().x, 640) << view << ": round the corner to the right";
        if (shown == Marker::Below)
            EXPECT_LT(marker.Position().y, 200) << view << ": at the bottom";
    }
}

// As the player turns away from a box on the ground, it passes from just in front of the eye,
// where it projects far below the screen, to just behind: the arrow at the edge stays on the right
// and moves on little at each step of the turn, where it had jumped from the bottom corner to the
// middle of the side.
TEST_F(GuidanceTest, TheEdgeArrowMovesOnSmoothlyAsItsTargetPassesBesideTheEye) {
    FollowWith({Task_PickUpContainerBox, kTable, Expected::Box});
    SaveWhatIsNeeded(Expected::Box);
    StartDay();
    RunFor(0.5f);
    const auto markers = Day().GetNode().GetAllInChildren<KQPfUITargetIndicator>();
    ASSERT_EQ(markers.size(), 1U);
    const Node& marker = markers[0]->_arrowImage->GetNode();
    constexpr float kLargestStep = 120;  ///< Pixels, for two degrees of turn.
    const Vec3 box = ObjectOf(Expected::Box)->Position();
    const Vec3 at = box - Vec3{0, 0, 3};
    std::optional<Vec2> last;
    for (int degrees = 70; degrees <= 120; degrees += 2) {
        // The box lies ahead along +z: facing as far to the left of it, it lies on the right.
        const float turn = float(degrees) * kDegToRad;
        Player().SetPosition({at.x, 0, at.z});
        Player().SetLookAt(at + Vec3{-std::sin(turn), 1.55f, std::cos(turn)});
        Node& eyeTarget = *Player()._cameraLookAt;
        const Vec3 ahead = eyeTarget.LocalPosition();
        eyeTarget.SetLocalPosition({ahead.x, -ahead.z * std::tan(20 * kDegToRad), ahead.z});
        RunFor(1);
        ASSERT_TRUE(marker.IsActiveSelf()) << degrees << " degrees";
        const Vec2 now = Vec2(marker.Position());
        EXPECT_GT(now.x, 640) << degrees << " degrees";
        if (last)
            EXPECT_LT(Distance(now, *last), kLargestStep)
                << fmt::format("{} degrees: from ({:.0f} {:.0f}) to ({:.0f} {:.0f})", degrees,
                               last->x, last->y, now.x, now.y);
        last = now;
    }
}

// Through the pick-up window the counter is in plain sight, but the way to it is through the
// doorway at the truck's back: until the player is through, the arrow in the world hangs there,
// and the one at the screen's edge leads on even while the counter is aimed at through the window.
TEST_F(GuidanceTest, FromOutsideTheTruckTheArrowHangsInItsDoorwayAndInsideOverTheCounter) {
    FollowWith(kGuidedTasks[0]);
    StartDay();
    const auto* counter = static_cast<const KQPfCounterBase*>(ObjectOf(Expected::Counter));
    const Vec3 till = counter->Position();
    const Vec3 outwards = till - counter->GetStaffWorkingPoint().Position();
    const Vec3 pickUpWindow = till + Normalized(Vec3{outwards.x, 0, outwards.z}) * 1.3f;
    Player().SetPosition({pickUpWindow.x, 0, pickUpWindow.z});
    Player().SetLookAt(till);
    ASSERT_FALSE(IsInAKitchen(Player().GetPosition()));
    RunFor(1.5f);
    ASSERT_EQ(Player().AimedInteractable(), counter) << "through the window";
    EXPECT_TRUE(ArrowIsInTheDoorway()) << "at the pick-up window";
    EXPECT_TRUE(MarkerShows()) << "at the pick-up window";

    // Beside the truck, looking along its side to the corner round which the doorway is.
    const Node& doorway = Truck()._doorway->GetNode();
    const Vec3 side = Normalized(Vec3{outwards.x, 0, outwards.z});
    const float sideWall = glm::dot(till - doorway.Position(), side);
    const Vec3 beside = doorway.Position() + side * (sideWall + 1.2f) + doorway.Forward() * 3.0f;
    const Vec3 corner = doorway.Position() + side * (sideWall + 0.6f) - doorway.Forward() * 0.5f;
    Player().SetPosition({beside.x, 0, beside.z});
    Player().SetLookAt({corner.x, 0.6f, corner.z});
    RunFor(1.5f);
    EXPECT_TRUE(ArrowIsInTheDoorway() && ArrowShows()) << "beside the truck";
    EXPECT_FALSE(ArrowShowsThroughWalls())
        << "the doorway is round the truck's corner, not through the side in front of the eye";

    StandInTheKitchen(till);
    RunFor(1.5f);
    EXPECT_TRUE(ArrowIsOn(counter) && ArrowShows() && ArrowShowsThroughWalls()) << "in the kitchen";
    EXPECT_FALSE(MarkerShows()) << "in the kitchen";
}

// On the doorway's threshold the player has arrived at it, and sees the counter through the
// opening: the arrow over it and no other guide shows the way on, even where the doorway lies out
// of view beside the eye, and while the counter is aimed at.
TEST_F(GuidanceTest, FromTheDoorwaysThresholdTheArrowsLeadToTheCounterNotToTheDoorway) {
    FollowWith(kGuidedTasks[0]);
    StartDay();
    const auto* counter = static_cast<const KQPfCounterBase*>(ObjectOf(Expected::Counter));
    const Node& doorway = Truck()._doorway->GetNode();
    const Vec3 across = doorway.Rotation() * axis::kRight;
    const struct {
        float out;     ///< Metres out from the opening's inner face.
        float across;  ///< Metres off its middle.
        bool aimed;
    } spots[] = {{0.2f, 0, true}, {0.3f, 0.4f, false}, {0.4f, 0.4f, false}};
    for (const auto& spot : spots) {
        const std::string where = fmt::format("{} m out, {} m across", spot.out, spot.across);
        const Vec3 at = doorway.Position() - doorway.Forward() * spot.out + across * spot.across;
        Player().SetPosition({at.x, 0, at.z});
        Player().SetLookAt(counter->Position() + Vec3{0, 1, 0});
        RunFor(1.5f);
        ASSERT_EQ(Player().AimedInteractable() == counter, spot.aimed) << where;
        EXPECT_TRUE(ArrowIsOn(counter) && ArrowShows()) << where;
        EXPECT_FALSE(MarkerShows()) << where;
    }
}

// The other way round: from the kitchen, the can in the square is seen through a window at most,
// and the way out is the doorway, which the arrow at the edge leads to while it is behind the eye.
TEST_F(GuidanceTest, FromInsideTheArrowsLeadOutThroughTheDoorwayToATargetInTheSquare) {
    FollowWith({Task_TrashEmptyContainerBox, KQType::None, Expected::NearestCan});
    StartDay();
    const Vec3 inTheSquare = Player().GetPosition();
    const Vec3 doorway = Truck()._doorway->GetNode().Position();
    const Vec3 till = ObjectOf(Expected::Counter)->Position();
    StandInTheKitchen(till);
    RunFor(1.5f);
    EXPECT_TRUE(ArrowIsInTheDoorway()) << "facing the till";
    EXPECT_TRUE(MarkerShows()) << "facing the till, with the doorway behind";

    Player().SetLookAt(doorway + Vec3{0, 1.5f, 0});
    RunFor(1.5f);
    EXPECT_TRUE(ArrowIsInTheDoorway() && ArrowShows()) << "facing the doorway";
    EXPECT_FALSE(MarkerShows()) << "facing the doorway";

    Player().SetPosition(inTheSquare);
    RunFor(1.5f);
    EXPECT_TRUE(ArrowIsOn(ObjectOf(Expected::NearestCan))) << "in the square";
}

// Clearing a table comes right after serving, whose guide follows the orders too: its own follows
// the branch from the start, and moves to the guest who sits down, where it had stayed on the
// counter all evening and into the closing hour.
TEST_F(GuidanceTest, TheTableTaskAfterServingFollowsOnToTheSeatedGuest) {
    std::vector<KQStaticTaskInfoData>& tasks = KQStaticData::Instance()->TaskInfo._tasks;
    tasks.resize(Archives().PlayerTask().Play_GetCurrentWorkingTaskIndex());
    for (const KQTask kind : {Task_ServeCustomer, Task_CleanTable})
        tasks.push_back({.TaskType = kind, .TotalCount = 1, .ShowPathToDestination = true});
    SaveTable(false);
    StartDay();
    const Vec3 inTheSquare = Player().GetPosition();
    StandBeside(*ObjectOf(Expected::Counter));
    RunFor(0.5f);
    Day().UserTask_ProcessComplete(Task_ServeCustomer, {});
    ASSERT_EQ(KQStaticData::Instance()
                  ->TaskInfo.TaskOf(Archives().PlayerTask().Play_GetCurrentWorkingTaskIndex())
                  ->TaskType,
              Task_CleanTable);
    RunFor(0.5f);
    ASSERT_TRUE(ArrowIsOn(ObjectOf(Expected::Counter)));
    Player().SetPosition(inTheSquare);

    KQPfTableBase* table = GameManager().Stock().Table_GetAll().front();
    ASSERT_GE(table->TryOccupyTableForCustomer(&CreateNode("Guest").Add<KQPfNPCCustomerDummy>()),
              0);
    RunFor(1);
    EXPECT_TRUE(ArrowIsOn(table));
}

// Before anyone has eaten, the way to a table to clear is through serving a guest; then the guide
// waits at the table where they sit.
TEST_F(GuidanceTest, WithNoTableToClearTheGuideLeadsToServingAndThenToTheSeatedGuest) {
    FollowWith({Task_CleanTable, KQType::None, Expected::Table, KQFoodTruckType::None});
    SaveTable(false);
    StartDay();
    const Vec3 inTheSquare = Player().GetPosition();
    StandBeside(*ObjectOf(Expected::Counter));
    RunFor(0.5f);
    EXPECT_TRUE(ArrowIsOn(ObjectOf(Expected::Counter)) && LineShows());
    Player().SetPosition(inTheSquare);

    KQPfTableBase* table = GameManager().Stock().Table_GetAll().front();
    ASSERT_GE(table->TryOccupyTableForCustomer(&CreateNode("Guest").Add<KQPfNPCCustomerDummy>()),
              0);
    RunFor(1);
    EXPECT_TRUE(ArrowIsOn(table) && LineShows());
}

// From the closing hour serving brings no guest to a table: with none to clear and nobody seated,
// the task waits for the next day, and neither arrow nor line leads to the counter or the station.
// A guest who still eats is a table to lead to, and the task is today's again.
TEST_F(GuidanceTest, FromTheClosingHourATableTaskLeadsOnlyToATable) {
    FollowWith({Task_CleanTable, KQType::None, Expected::Table, KQFoodTruckType::None});
    SaveTable(false);
    StartDay();
    const Vec3 inTheSquare = Player().GetPosition();
    StandBeside(*ObjectOf(Expected::Counter));
    RunFor(0.5f);
    ASSERT_TRUE(ArrowIsOn(ObjectOf(Expected::Counter)) && LineShows());
    Player().SetPosition(inTheSquare);

    GoToTheClosingHour();
    RunFor(1);
    EXPECT_TRUE(Day().GetNode().GetAllInChildren<KQPfTargetIndicator>().empty());
    EXPECT_FALSE(MarkerShows() || LineShows());
    EXPECT_EQ(TaskCount(), "Tomorrow");

    KQPfTableBase* table = GameManager().Stock().Table_GetAll().front();
    ASSERT_GE(table->TryOccupyTableForCustomer(&CreateNode("Guest").Add<KQPfNPCCustomerDummy>()),
              0);
    RunFor(1);
    EXPECT_TRUE(ArrowIsOn(table) && LineShows());
    EXPECT_EQ(TaskCount(), "0 / 1");
}

// A station with no room left for the ingredient is as refilled as it gets: the task to refill it
// is done, where it held the player, tray in hand, at a station that refused what they carried
// until customers had used some. While it takes more, the task waits for them.
class RefillTest : public GuidanceTest {
protected:
    /// Whether the task to refill the station moves on after one placement, with the station full
    /// or with room left.
    bool MovesOnAfterAPlacement(bool roomLeft) {
        constexpr KQType kKetchup = KQType::Ingredient_HotDog_Ketchup;
        constexpr KQType kStation = KQType::HotDogMachine_HotDogMachine_1;
        FollowWith({Task_Ingredient_PickUp, kKetchup, Expected::BunCrate});
        KQStaticData::Instance()->TaskInfo._tasks.push_back(
            {.TaskType = Task_Ingredient_PlaceOnMachine,
             .TotalCount = 4,
             .TargetFoodTruckType = kFirstTruck,
             .TargetInteractableType = kKetchup});
        ArchiveFoodTruckStockMachine& stock = TruckRecords().StockMachine();
        stock.PushIngredient(kStation, KQCookingStatus::Raw, kKetchup, roomLeft ? 1 : 99, true);
        StartDay();
        EXPECT_EQ(
            Station()->PrepTray_GetAvailableTrayToPush(KQCookingStatus::Raw, kKetchup) != nullptr,
            roomLeft);
        const int refill = Archives().PlayerTask().Play_GetCurrentWorkingTaskIndex() + 1;
        Day().UserTask_ProcessComplete(Task_Ingredient_PickUp, {.interactable = kKetchup});
        // Twice, as the first placement counts the lesson in placing it learnt.
        for (int placed = 0; placed < 2; ++placed) {
            Day().UserTask_ProcessComplete(Task_Ingredient_PlaceOnMachine,
                                           {.interactable = kKetchup});
            Archives().Tutorial().AddTutorialCountForPlaceIngredient(kKetchup, 1, true);
        }
        return Archives().PlayerTask().Play_GetCurrentWorkingTaskIndex() > refill;
    }
};

TEST_F(RefillTest, ARefillOfAStationWithNoRoomLeftForItIsDone) {
    EXPECT_TRUE(MovesOnAfterAPlacement(false));
}

TEST_F(RefillTest, ARefillOfAStationWithRoomLeftWaitsForTheRest) {
    EXPECT_FALSE(MovesOnAfterAPlacement(true));
}

// A dish made that nobody ordered, and an order already put out at the window for its customer to
// take, leave nothing to do at the window: the next step is the customer at the counter.
TEST_F(GuidanceTest, ALeftOverDishAndAnOrderPutOutLeadToTheCounterNotTheWindow) {
    FollowWith({Task_CleanTable, KQType::None, Expected::Table, KQFoodTruckType::None});
    SaveTable(false);
    const KQMenuType menu = Archives().Util_GetAllAcquiredMenus(kFirstTruck).front();
    TruckRecords().StockMachine().CompletedMenu_Push(KQType::HotDogMachine_HotDogMachine_1, 0, menu,
                                                     true);
    const uint64_t order = Archives().ID().GetNextCustomerOrderID();
    TruckRecords().CustomerWaitingMenu().AddCustomerWaitingMenu(
        KQType::MenuServeTable_Front, order, Archives().ID().GetNextCustomerID(),
        KQCustomerType::Customer1, 5, 0, 0, kFirstTruck, {menu}, true);
    TruckRecords().CustomerWaitingMenu().MenuServeTable_AddHandledOrderID(
        KQType::MenuServeTable_Front, order, KQCustomerOrderType::ToGo, true);
    StartDay();
    StandBeside(*ObjectOf(Expected::Counter));
    RunFor(0.5f);
    EXPECT_TRUE(ArrowIsOn(ObjectOf(Expected::Counter)));
    EXPECT_FALSE(ArrowIsOn(ObjectOf(Expected::ServeTable)));
}

}  // namespace
