#include "content/models/people/rig.h"
#include "content/models/store/truck_plan.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "game/kitchen/front/counter_base.h"
#include "game/kitchen/front/menu_serve_table.h"
#include "game/kitchen/machines/machine.h"
#include "game/kitchen/storage/ingredient_storage.h"
#include "game/people/customer.h"
#include "game/people/staff_base.h"
#include "game/store/guide_line.h"
#include "game/store/points/wait_line.h"
#include "game/tables/locale_handler.h"
#include "game/tables/static_data.h"
#include "game/ui/hud/interactable_actions.h"
#include "game/ui/kit/popups/banners.h"
#include "tests/play/play_test.h"

namespace {

class Walking : public PlayTest {
protected:
    static Node& View() { return Camera::Main()->GetNode(); }
    static Vec3 InTruck(Vec3 point) { return Truck().GetNode().TransformPoint(point); }

    /// Metres from the eye to the corners of the near plane.
    static constexpr float kNearReach = 0.12f;

    /// Nothing solid is within reach of the corners of the near plane.
    static bool IsViewClear() {
        return std::ranges::none_of(
            Physics::OverlapBox(View().Position(), Vec3{kNearReach}, View().Rotation(),
                                Physics::kDefaultRaycastLayers),
            [](const Collider* collider) { return !collider->IsTrigger(); });
    }
};

// Untouched, each lesson ends five seconds after it showed.
TEST_F(Walking, TheLessonsEndByThemselvesAfterFiveSeconds) {
    EnterStore();
    ASSERT_EQ(jobs::CurrentTask(), KQTask::Task_TutorialRotate);
    robot.Wait(5.5f);
    EXPECT_EQ(jobs::CurrentTask(), KQTask::Task_TutorialMove);
    robot.Wait(5.5f);
    EXPECT_EQ(jobs::CurrentTask(), KQTask::Task_CheckoutCustomer);
}

// The look lesson counts every degree that the view is turned, back and forth, up to 80; the walk
// lesson the sizes of the stick's axes in every frame, up to 40, however short the frames.
TEST_F(Walking, TheLessonsEndOnEightyDegreesOfLookingAndFortyFramesOfWalking) {
    EnterStore();
    ASSERT_EQ(jobs::CurrentTask(), KQTask::Task_TutorialRotate);
    const float sixth = float(robot.Device().ScreenSize().x) / 6;
    robot.Stick({0, 0}, 0.5f, {sixth, 0});
    robot.Wait(0.2f);
    EXPECT_EQ(jobs::CurrentTask(), KQTask::Task_TutorialRotate) << "a sixth turns some 25 degrees";
    robot.Stick({0, 0}, 0.5f, {-3 * sixth, 0});
    robot.Wait(0.2f);
    EXPECT_EQ(jobs::CurrentTask(), KQTask::Task_TutorialMove);

    robot.Phone().step = 1.0f / 120;
    robot.Stick({0, 1}, 0.3f);
    EXPECT_EQ(jobs::CurrentTask(), KQTask::Task_TutorialMove);
    robot.Stick({0, 1}, 0.1f);
    robot.Wait(0.05f);
    EXPECT_EQ(jobs::CurrentTask(), KQTask::Task_CheckoutCustomer);
}

TEST_F(Walking, TheViewComesBackLevelFromACounterOrAStation) {
    SkipGuidance();
    EnterStore();
    for (const KQPfStaffOccupyFacilityBase* facility :
         std::initializer_list<const KQPfStaffOccupyFacilityBase*>{Truck()._counterFront,
                                                                   &Station()}) {
        robot.GoTo(*facility);
        robot.Press(facility == &Station() ? KQInteractionType::Machine_Occupy
                                           : KQInteractionType::Counter_StartCheckout);
        robot.WaitUntil("the facility's view", [&] { return Player().IsOccupyingSomething(); });
        jobs::Leave(robot);
        robot.Wait(1.5f);
        EXPECT_NEAR(View().Forward().y, 0, 0.02f);
    }
}

TEST_F(Walking, TheHandPointsAtTheButtonOnlyWhileThatDoesTheTask) {
    EnterStore();
    jobs::TakeLessons(robot);
    const KQPfUIInteractableActions& buttons = *Player()._uiInteractableAction;
    robot.GoTo(*Truck()._counterFront);
    EXPECT_EQ(buttons.GetCurrentActionMenuForTutorialHand(),
              KQInteractionType::Counter_StartCheckout);
    robot.AimAt(Station());
    EXPECT_EQ(buttons.GetCurrentActionMenuForTutorialHand(), KQInteractionType::None);
}

// Every bin offers its take on the same button: at another bin it would take the wrong thing.
TEST_F(Walking, TheHandPointsAtTheTakeOnlyAtTheBinOfTheTasksIngredient) {
    EnterStore();
    jobs::TakeLessons(robot);
    using enum KQType;
    KQStaticData::Instance()
        ->TaskInfo._tasks[Archives().PlayerTask().Play_GetCurrentWorkingTaskIndex()] = {
        .TaskType = KQTask::Task_Ingredient_PickUp,
        .TotalCount = 1,
        .TargetFoodTruckType = KQFoodTruckType::FoodTruck_HotDog1,
        .TargetInteractableType = Ingredient_HotDog_Bun,
        .ShowTutorialHand = true};
    const KQPfUIInteractableActions& buttons = *Player()._uiInteractableAction;
    const KQPfStorageIngredients& pantry = *Truck().IngredientStorage_Get(IngredientsStorage);
    robot.GoTo(*pantry.GetStorageOf(Ingredient_HotDog_Bun));
    EXPECT_EQ(buttons.GetCurrentActionMenuForTutorialHand(),
              KQInteractionType::IngredientStorage_PickUp);
    robot.AimAt(*pantry.GetStorageOf(Ingredient_HotDog_Ketchup));
    EXPECT_EQ(Player().AimedInteractable(), pantry.GetStorageOf(Ingredient_HotDog_Ketchup));
    EXPECT_EQ(buttons.GetCurrentActionMenuForTutorialHand(), KQInteractionType::None);
}

TEST_F(Walking, TwoFingersWalkAndLookAtOnce) {
    SkipGuidance();
    EnterStore();
    const Vec3 start = Player().Position();
    const Vec3 heading = View().Forward();

    robot.Stick({0, 1}, 1, {300, 100});
    robot.Wait(0.5f);
    EXPECT_GT(glm::dot(Player().Position() - start, heading), 2);
    EXPECT_NEAR(SignedAngle(Flat(heading), Flat(View().Forward()), axis::kUp), 55, 5);
    EXPECT_GT(View().Forward().y, 0.2f);

    robot.Stick({0, 0}, 0.5f, {0, -5000});
    robot.Wait(1);
    EXPECT_NEAR(90 - Angle(View().Forward(), axis::kUp), Player()._minVerticalAngle, 0.1f);
}

TEST_F(Walking, SlidesPastTheDoorFrameAndThenStandsStill) {
    using namespace truck_plan;
    SkipGuidance();
    EnterStore();
    for (const float side : {-1.0f, 1.0f}) {
        // Straight at the frame, with only half of the body in the doorway.
        const float x = kAisleMiddle + side * (kDoorWidth / 2 - 0.1f);
        robot.WalkTo(InTruck({x, 0, RearWall(1) - 2}));
        robot.LookAt(InTruck({x, 1.55f, 20}));
        robot.Stick({0, 1}, 1.4f);
        EXPECT_GT(Truck().GetNode().InverseTransformPoint(Player().Position()).z, -0.5f) << side;

        const Vec3 rest = View().Position();
        EXPECT_FALSE(robot.TryWaitUntil([&] { return !IsNear(View().Position(), rest); }, 1));
    }
}

TEST_F(Walking, PushingIntoWallsNeitherShakesTheViewNorPutsItInsideThem) {
    SkipGuidance();
    EnterStore();
    for (float angle = 0; angle < 360; angle += 30) {
        robot.WalkTo(InTruck({truck_plan::kAisleMiddle, 0, 1}));
        const Vec3 push = Yaw(angle) * axis::kForward;
        robot.Stick({push.x, push.z}, 2);
        EXPECT_TRUE(IsViewClear()) << angle;
        EXPECT_LE(Player().Position().y, 0.1f) << angle;
    }

    robot.GoTo(*Truck()._counterFront);
    robot.Stick({0, 1}, 1);
    const Vec3 against = Player().Position();
    for (int push = 0; push < 5; ++push) {
        robot.Stick({0, 1}, 0.05f);
        EXPECT_NEAR(glm::dot(Player().Position() - against, Truck().GetNode().Right()), 0, 0.001f);
    }
}

// A push at a slant into a worktop slides along it, both ways, also with a customer waiting just
// beyond it; only a corner stops it.
TEST_F(Walking, ASlantingPushIntoACounterSlidesAlongIt) {
    SkipGuidance();
    EnterStore();
    const KQPfCounterBase& counter = *Truck()._counterFront;
    const KQCustomerWaitLine* line = counter.WaitLine();
    robot.WaitUntil(
        "a customer at the counter",
        [&] {
            return sight::Find<KQPfNPCCustomer>([&](const KQPfNPCCustomer& one) {
                return one.CurrentWaitLine() == line &&
                       !one.GetNode().Get<NavMeshAgent>()->HasPath();
            });
        },
        120);
    const Vec3 along = Truck().GetNode().Forward();
    for (const KQPfInteractableObjectBase* worktop :
         std::initializer_list<const KQPfInteractableObjectBase*>{
             &counter, Truck()._menuServeTableFront.Get()})
        for (const float side : {-1.0f, 1.0f}) {
            robot.GoTo(*worktop);
            robot.Stick({0, 1}, 0.5f);
            const Vec3 against = Player().Position();
            const Vec3 ahead = Player().GetNode().Forward();
            robot.LookAt(Player().Position() + Yaw(side * 35) * ahead + axis::kUp * 1.5f);
            robot.Stick({0, 1}, 1);
            // Towards the cab, the serve table's end of the worktop meets its wall within a step.
            EXPECT_GT(std::abs(glm::dot(Player().Position() - against, along)), 0.3f)
                << worktop->GetNode().Name() << " " << side;
        }
}

// Pressed against one, a leaf would fill the view; so the body keeps off them, far enough for the
// view to show past their edges. Coming round the truck's corner, the player sees the doorway past
// the leaf and slides round its edge into it, rather than along the truck's side.
TEST_F(Walking, TheOpenDoorsLeavesKeepOffTheEyeAndShowTheDoorwayFromTheCorner) {
    /// Metres: a leaf, 0.75 m wide, leaves most of the view free.
    constexpr float kOffTheLeaf = 0.45f;
    SkipGuidance();
    EnterStore();
    const Node& end = *Truck()._foodTruckEnd;
    for (const Bounds& leaf : truck_plan::OpenDoorLeaves()) {
        const auto reach = [&] {
            const Vec3 eye = end.InverseTransformPoint(View().Position());
            return Length(glm::max(glm::max(leaf.min - eye, eye - leaf.max), Vec3{0}));
        };
        // Straight at the leaf from behind the truck, and then along the rear wall onto its edge.
        const float x = leaf.Center().x;
        const float outwards = x < truck_plan::kAisleMiddle ? -1 : 1;
        robot.WalkTo(end.TransformPoint({x, 0, leaf.min.z - 1.5f}));
        robot.LookAt(end.TransformPoint({x, 1.55f, 20}));
        robot.Stick({0, 1}, 1.5f);
        EXPECT_GT(reach(), kOffTheLeaf) << x;

        const float alongTheWall = leaf.min.z - 0.05f;
        robot.WalkTo(end.TransformPoint({x + outwards * 1.6f, 0, alongTheWall}));
        robot.LookAt(end.TransformPoint({x - outwards * 20, 1.55f, alongTheWall}));
        float nearest = kInfinity;
        for (int step = 0; step < 30; ++step) {
            robot.Stick({0, 1}, 0.05f);
            nearest = std::min(nearest, reach());
        }
        EXPECT_GT(nearest, kOffTheLeaf) << x;

        // Last from beside the truck's rear corner, straight for the doorway.
        const Vec3 doorway =
            end.TransformPoint({truck_plan::kAisleMiddle, 1.55f, truck_plan::RearWall(1)});
        const auto inside = [&] {
            return truck_plan::Room(1).Contains(end.InverseTransformPoint(Player().Position()));
        };
        robot.WalkTo(end.TransformPoint({x + outwards * 1.2f, 0, leaf.min.z - 0.4f}));
        robot.LookAt(doorway);
        const Vec3 sight = doorway - View().Position();
        EXPECT_FALSE(Physics::Raycast({View().Position(), Normalized(sight)}, Length(sight))) << x;
        nearest = kInfinity;
        for (int step = 0; step < 40 && !inside(); ++step) {
            if (step % 4 == 0)
                robot.LookAt(doorway);
            robot.Stick({0, 1}, 0.05f);
            nearest = std::min(nearest, reach());
        }
        EXPECT_TRUE(inside()) << x;
        EXPECT_GT(nearest, kOffTheLeaf) << x;
    }
}

// The line on the ground leads from beside the truck round its rear corner to the doorway. A player
// who follows it with the stick pushed a little towards the truck, as a thumb drifts, keeps the
// body off the truck's side and walks into the doorway; where the line had hugged the side, such a
// walk met the side by the rear corner, with the eye a hand's width from the menu board.
TEST_F(Walking, FollowingTheLineWithADriftTowardsTheTruckKeepsOffItsSide) {
    using namespace truck_plan;
    /// Degrees by which the walk turns from the line towards the truck.
    constexpr float kDrift = 10;
    /// Metres ahead along the line that the player heads for.
    constexpr float kLookAhead = 1.5f;
    /// Metres from the eye to the truck's side: the body's radius and a hand's width.
    constexpr float kOffTheSide = 0.4f;
    EnterStore();
    jobs::TakeLessons(robot);
    ASSERT_EQ(jobs::CurrentTask(), KQTask::Task_CheckoutCustomer);
    const Node& truck = Truck().GetNode();
    const auto ahead = [](const std::vector<Vec3>& points) {
        float left = kLookAhead;
        for (size_t i = 0; i + 1 < points.size(); ++i) {
            const float length = Length(Flat(points[i + 1] - points[i]));
            if (length >= left)
                return Lerp(points[i], points[i + 1], left / length);
            left -= length;
        }
        return points.back();
    };
    const struct {
        const char* from;
        Vec3 start;
    } cases[] = {
        {"the order window", {3, 0, 1}},
        {"the pick-up window", {3.5f, 0, -0.6f}},
        {"beside the cab", {4, 0, 7}},
        {"the square beside the truck", {5, 0, -1}},
    };
    for (const auto& [from, start] : cases) {
        robot.WalkTo(InTruck(start));
        float nearest = kInfinity;
        bool arrived = false;
        for (int step = 0; step < 200 && !arrived; ++step) {
            const auto* line = sight::Find<KQPfGuideLineToTarget>();
            ASSERT_TRUE(line && line->_lineForeground->points.size() >= 2) << from;
            const Vec3 way =
                Yaw(kDrift) * Flat(ahead(line->_lineForeground->points) - Player().Position());
            const Vec3 push = glm::inverse(Player().Rotation()) * Normalized(way);
            robot.Stick({push.x, push.z}, 0.05f);
            const Vec3 eye = truck.InverseTransformPoint(View().Position());
            if (eye.z > RearWall(1) - kWall && eye.z < kNose)
                nearest = std::min(nearest, std::abs(eye.x) - kOuterHalfWidth);
            const Vec3 body = truck.InverseTransformPoint(Player().Position());
            arrived = std::abs(body.x - kAisleMiddle) < kDoorWidth / 2 &&
                      std::abs(body.z - RearWall(1)) < 0.3f;
        }
        EXPECT_TRUE(arrived) << "from " << from;
        EXPECT_GT(nearest, kOffTheSide) << "from " << from;
    }
}

// Heading for the way in at a slant from beside the truck's rear corner, with the stick held and
// no turn, the body meets the far side of the doorway's frame and slides along it into the truck.
TEST_F(Walking, ASlantingWalkIntoTheDoorwaySlidesAlongItsFrameAndIn) {
    using namespace truck_plan;
    SkipGuidance();
    EnterStore();
    const Node& end = *Truck()._foodTruckEnd;
    const auto inside = [&] {
        return Room(1).Contains(end.InverseTransformPoint(Player().Position()));
    };
    for (const Bounds& leaf : OpenDoorLeaves()) {
        const float outwards = leaf.Center().x < kAisleMiddle ? -1 : 1;
        // Metres across the doorway from its middle, towards its far side and back.
        for (const float across : {0.6f, 0.3f, 0.0f, -0.3f}) {
            robot.WalkTo(
                end.TransformPoint({leaf.Center().x + outwards * 1.2f, 0, leaf.min.z - 0.4f}));
            robot.LookAt(
                end.TransformPoint({kAisleMiddle - outwards * across, 1.55f, RearWall(1)}));
            for (int step = 0; step < 60 && !inside(); ++step)
                robot.Stick({0, 1}, 0.05f);
            EXPECT_TRUE(inside()) << outwards << " " << across;
        }
    }
}

// Along the back of the truck towards the doorway, heading a little past it, the body runs into
// the far side of the way in, beside the other leaf: it turns in there at its pace, where it had
// crept along that side, held beside the leaf for as long as the stick was held.
TEST_F(Walking, AWalkAlongTheBackIntoTheDoorwaysFarSideTurnsInAtItsPace) {
    using namespace truck_plan;
    /// Degrees past the middle of the doorway that the walk heads.
    constexpr float kPast = 25;
    SkipGuidance();
    EnterStore();
    const Node& end = *Truck()._foodTruckEnd;
    const auto inside = [&] {
        return Room(1).Contains(end.InverseTransformPoint(Player().Position()));
    };
    for (const Bounds& leaf : OpenDoorLeaves()) {
        const float outwards = leaf.Center().x < kAisleMiddle ? -1 : 1;
        robot.WalkTo(end.TransformPoint({kAisleMiddle + outwards * 2, 0, leaf.min.z - 0.8f}));
        robot.LookAt(end.TransformPoint({kAisleMiddle, 1.55f, RearWall(1)}));
        Player().SetHorizontalRotateAngle(EulerAngles(Player().Rotation()).y - outwards * kPast);
        for (int step = 0; step < 40 && !inside(); ++step)
            robot.Stick({0, 1}, 0.05f);
        EXPECT_TRUE(inside()) << outwards;
    }
}

// The ledge under the windows stands out from the truck's side. Walked into at a slant from
// beside the truck, at either end of the windows, or pushed along the side into that end, the body
// is turned along the ledge and never tucks into the corner beside the window's frame, where the
// side and the frame filled the view as if the head were inside the wall.
TEST_F(Walking, AtTheWindowsEndsTheBodySlidesOnAndTheEyeKeepsOffTheFrame) {
    using namespace truck_plan;
    /// Metres from the frame's outer edge: a hand's width more than the body's own radius.
    constexpr float kOffTheFrame = 0.5f;
    SkipGuidance();
    EnterStore();
    const float rearEnd = kServeTablePlace.GetBounds().min.z;
    const float frontEnd = kCounterPlace.GetBounds().max.z;
    const struct {
        const char* walk;
        float edge;     ///< The z of that end of the windows.
        float outward;  ///< The way along the side away from the windows.
        Vec3 start;
        Vec3 lookAt;
        Vec2 stick;
    } cases[] = {
        {"from behind, at a slant", rearEnd, -1, {3, 0, -3}, {1, 1.55f, 0.5f}, {0, 1}},
        {"from behind, along the side", rearEnd, -1, {2.4f, 0, -3}, {2, 1.55f, 3}, {-0.7f, 0.7f}},
        {"from ahead, at a slant", frontEnd, 1, {3, 0, 4}, {1, 1.55f, 1}, {0, 1}},
        {"from ahead, along the side", frontEnd, 1, {2.4f, 0, 4.5f}, {2, 1.55f, -3}, {0.7f, 0.7f}},
    };
    for (const auto& [walk, edge, outward, start, lookAt, stick] : cases) {
        robot.WalkTo(InTruck(start));
        robot.LookAt(InTruck(lookAt));
        float nearest = kInfinity;
        Vec3 eye{0};
        for (int step = 0; step < 60; ++step) {
            robot.Stick(stick, 0.05f);
            eye = Truck().GetNode().InverseTransformPoint(View().Position());
            nearest = std::min(nearest, Length(Flat(eye - Vec3{kOuterHalfWidth, 0, edge})));
        }
        EXPECT_GT(nearest, kOffTheFrame) << walk;
        EXPECT_LT((eye.z - edge) * outward, 0) << walk << ": along the ledge past the window's end";
        EXPECT_TRUE(IsViewClear()) << walk;
    }
}

// The customer at the order window stands nearer the ledge than the player's body is wide: a slide
// along the ledge runs into them, and the ledge keeps the body from being eased round them. The
// slide stops while their head still leaves most of the view free, from either end of the windows.
TEST_F(Walking, ASlideAlongTheLedgeStopsShortOfTheCustomerAtTheWindow) {
    using namespace truck_plan;
    /// Metres from the eye to the middle of a head, which is about 0.4 m across: nearer than this
    /// it fills half of the view.
    constexpr float kOffTheHead = 0.6f;
    SkipGuidance();
    EnterStore();
    const KQCustomerWaitLine* line = Truck()._counterFront->WaitLine();
    robot.WaitUntil(
        "two customers standing in the counter's line",
        [&] {
            return std::ranges::count_if(GetScenes().FindAll<KQPfNPCCustomer>(),
                                         [&](const KQPfNPCCustomer* one) {
                                             return one->CurrentWaitLine() == line &&
                                                    !one->GetNode().Get<NavMeshAgent>()->HasPath();
                                         }) >= 2;
        },
        200);
    const float rearEnd = kServeTablePlace.GetBounds().min.z;
    const float frontEnd = kCounterPlace.GetBounds().max.z;
    const struct {
        const char* walk;
        float edge;     ///< The z of the end of the windows that it comes from.
        float outward;  ///< The way along the side away from the windows.
        Vec3 start;
        Vec3 lookAt;
        Vec2 stick;
    } cases[] = {
        {"from behind, at a slant", rearEnd, -1, {3, 0, -3}, {1, 1.55f, 0.5f}, {0, 1}},
        {"from behind, along the side", rearEnd, -1, {2.4f, 0, -3}, {2, 1.55f, 3}, {-0.7f, 0.7f}},
        {"from beside the pick-up window", rearEnd, -1, {3.2f, 0, 0}, {1.5f, 1.55f, 1.5f}, {0, 1}},
        {"from ahead, at a slant", frontEnd, 1, {3, 0, 4}, {1, 1.55f, 1}, {0, 1}},
        {"from ahead, along the side", frontEnd, 1, {2.4f, 0, 4.5f}, {2, 1.55f, -3}, {0.7f, 0.7f}},
    };
    for (const auto& [walk, edge, outward, start, lookAt, stick] : cases) {
        robot.WalkTo(InTruck(start));
        robot.LookAt(InTruck(lookAt));
        float nearest = kInfinity;
        for (int step = 0; step < 60; ++step) {
            robot.Stick(stick, 0.05f);
            for (const KQPfNPCCustomer* one : GetScenes().FindAll<KQPfNPCCustomer>()) {
                const Vec3 head = one->GetNode().TransformPoint(rig::kHeadCentre);
                nearest = std::min(nearest, Distance(View().Position(), head));
            }
        }
        EXPECT_GT(nearest, kOffTheHead) << walk;
        const Vec3 eye = Truck().GetNode().InverseTransformPoint(View().Position());
        EXPECT_LT((eye.z - edge) * outward, 0) << walk << ": along the ledge past the window's end";
    }
}

TEST_F(Walking, ACustomerKeepsClearOfThePlayerAndWaitsForThemToLeaveTheCounter) {
    SkipGuidance();
    EnterStore();
    const Node& spot = *Truck()._counterFront->WaitLine()->GetWaitPointAt(0);
    robot.WalkTo(spot.Position());
    const KQCustomerWaitLine* line = Truck()._counterFront->WaitLine();
    const auto queues = [&](const KQPfNPCCustomer& one) { return one.CurrentWaitLine() == line; };
    robot.WaitUntil(
        "a customer for the counter",
        [&] { return sight::Find<KQPfNPCCustomer>(queues) != nullptr; }, 60);
    const Node& customer = sight::Find<KQPfNPCCustomer>(queues)->GetNode();
    const auto gap = [&] { return Length(Flat(customer.Position() - Player().Position())); };
    float nearest = kInfinity;
    robot.WaitUntil("the customer to come up", [&] { return gap() < 1.5f; }, 30);
    EXPECT_FALSE(robot.TryWaitUntil([&] { return (nearest = std::min(nearest, gap())) < 0; }, 4));
    EXPECT_GT(nearest, 0.5f);

    robot.WalkTo(spot.TransformPoint({2, 0, 0}));
    EXPECT_TRUE(robot.TryWaitUntil(
        [&] { return Length(Flat(customer.Position() - spot.Position())) < 0.05f; }, 10));
}

TEST_F(Walking, ThePlayerKeepsOutOfPeopleAndIsNotHeldUpByThem) {
    Archives().Staff().HireStaffPermanantly(Archives().ID().GetNextStaffID(),
                                            KQStaffType::FoodTruckCrew_1, true, true);
    SkipGuidance();
    EnterStore();
    const KQPfCounterBase& counter = *Truck()._counterFront;
    const KQCustomerWaitLine* line = counter.WaitLine();
    const Node& first = *line->GetWaitPointAt(0);
    const auto standsFirst = [&](const KQPfNPCCustomer& one) {
        return one.CurrentWaitLine() == line &&
               Length(Flat(one.GetNode().Position() - first.Position())) < 0.1f &&
               !one.GetNode().Get<NavMeshAgent>()->HasPath();
    };
    robot.WaitUntil(
        "a customer at the counter and the cashier at work",
        [&] {
            return sight::Find<KQPfNPCCustomer>(standsFirst) && counter.IsOccupiedByStaff() &&
                   Distance(counter.GetOccupyingStaff()->Position(),
                            counter.GetStaffWorkingPosition(false)) < 0.2f;
        },
        120);
    // Their bodies, 0.25 m round, and the player's, which may touch.
    constexpr float kCore = 0.34f;
    constexpr float kStandsClear = 0.39f;
    const struct {
        const char* who;
        const Node& person;
        float freeSide;  ///< Away from the truck's wall or the counter, along the truck's right.
    } people[] = {{"a queueing customer", sight::Find<KQPfNPCCustomer>(standsFirst)->GetNode(), 1},
                  {"the cashier at work", counter.GetOccupyingStaff()->GetNode(), -1}};
    for (const auto& [who, person, freeSide] : people) {
        const Vec3 at = person.Position();
        const auto gap = [&] { return Length(Flat(at - Player().Position())); };
        // Slowly along the truck, at them, a hand's breadth off their middle to the free side, then
        // on past them.
        const Vec3 along = Truck().GetNode().Forward();
        const Vec3 start = at - along * 1.5f;
        robot.WalkTo(start);
        robot.LookAt(at + Truck().GetNode().Right() * (0.1f * freeSide) + Vec3{0, 1.55f, 0});
        float nearest = kInfinity;
        for (int step = 0; step < 40; ++step) {
            robot.Stick({0, 0.3f}, 0.05f);
            nearest = std::min(nearest, gap());
        }
        robot.Wait(0.5f);
        EXPECT_GT(nearest, kCore) << who;
        EXPECT_GT(gap(), kStandsClear) << who;
        robot.Stick({0, 1}, 1.5f);
        EXPECT_GT(glm::dot(Player().Position() - at, along), 0.5f) << who;
    }
}

// The drags are the turn's to ignore; the player is told that the view is being turned for them,
// for a moment after the turn too, so that they are not taken for drags that turned too far.
TEST_F(Walking, AScriptedTurnIgnoresDragsSaysSoAndEndsFacingItsTarget) {
    SkipGuidance();
    EnterStore();
    const auto saysTheViewTurns = [] {
        return KQPfUIWhatToDo::Instance()->IsShowing(Localized("TextTheViewTurnsToTheTask"));
    };
    Node& target = CreateNode("Target");
    for (const float yaw : {0.0f, 150.0f}) {
        const Vec3 way = Player().Rotation() * Yaw(yaw) * axis::kForward;
        target.SetPosition(Player().Position() + way * 5.0f);
        Player().TryToShowCameraAtTarget(&target);
        robot.Drag({640, 360}, {640 + yaw, 360}, 0.3f);
        EXPECT_EQ(saysTheViewTurns(), yaw > 0) << yaw;
        robot.Wait(1);
        EXPECT_LT(Angle(Flat(View().Forward()), way), 0.2f) << yaw;
        EXPECT_EQ(saysTheViewTurns(), yaw > 0) << "still there to be read";
    }
    robot.Wait(1.5f);
    EXPECT_FALSE(saysTheViewTurns());
}

TEST_F(Walking, TheViewStopsWithTheFingerAndTurnsInProportionToTheDrag) {
    SkipGuidance();
    EnterStore();
    constexpr int kFinger = 7;
    constexpr Vec2 kFrom{640, 360};
    HeadlessPlatform& phone = robot.Phone();
    const auto yaw = [] { return EulerAngles(View().Rotation()).y; };

    // The last drag's moves come while each frame runs, just before its view is placed.
    struct Drag {
        int pixels;
        bool late;
    };
    float turns[3];
    for (int i = 0; const Drag drag : {Drag{150, false}, Drag{300, false}, Drag{300, true}}) {
        const float before = yaw();
        phone.Press(kFinger, kFrom);
        robot.RunFrame();
        for (int step = 1; step <= 10; ++step) {
            const Vec2 to = kFrom + Vec2{drag.pixels * step / 10.0f, 0};
            if (drag.late)
                phone.lateMoves.push_back({TouchEvent::Kind::Move, kFinger, to});
            else
                phone.Move(kFinger, to);
            robot.RunFrame();
            if (step == 1)
                EXPECT_GT(DeltaAngle(before, yaw()), 0.5f) << "in the move's own frame";
        }
        robot.Wait(0.1f);
        const float stopped = yaw();
        robot.Wait(1);
        EXPECT_NEAR(DeltaAngle(stopped, yaw()), 0, 0.1f) << drag.pixels;
        phone.Release(kFinger, kFrom + Vec2{float(drag.pixels), 0});
        robot.RunFrame();
        turns[i++] = DeltaAngle(before, yaw());
    }
    EXPECT_GT(turns[0], 10);
    EXPECT_NEAR(turns[1], 2 * turns[0], 0.5f);
    EXPECT_NEAR(turns[2], turns[1], 0.01f);
}

// The stick takes a finger only on its ring or just beside it: a drag begun on the open ground
// beside it turns the view, where it had walked the player sideways.
TEST_F(Walking, ADragBesideTheStickTurnsTheViewAndOneOnItWalks) {
    SkipGuidance();
    EnterStore();
    const std::optional<StickArea> stick = robot.Device().stick;
    ASSERT_TRUE(stick);
    const auto yaw = [] { return EulerAngles(View().Rotation()).y; };
    struct Case {
        float fromTheMiddle;  ///< Of the ring's radius, to the right.
        bool turns;
    };
    for (const Case drag : {Case{1.3f, true}, Case{0.5f, false}}) {
        const Vec2 from = stick->center + Vec2{drag.fromTheMiddle * stick->radius, 0};
        const Vec3 stood = Player().Position();
        const float faced = yaw();
        robot.Drag(from, from + Vec2{150, 0}, 0.3f);
        robot.Wait(0.3f);
        EXPECT_EQ(std::abs(DeltaAngle(faced, yaw())) > 10, drag.turns) << drag.fromTheMiddle;
        EXPECT_EQ(Distance(Flat(stood), Flat(Player().Position())) > 0.2f, !drag.turns)
            << drag.fromTheMiddle;
    }
}

}  // namespace
