/*
 * Runs single behaviour tasks on a pooled customer and checks what they leave behind, such as a
 * position, the time taken, a counter or a cup. Start puts the task first in a sequence whose
 * second step raises a flag, so the flag goes up only if the task succeeds. Succeeds then runs
 * frames until the tree stops, while tests that step in halfway call Start and run the frames
 * themselves. Shared values are held by the test and the task together, so the test can change a
 * goal or read a count while the tree runs.
 */
#include "engine/behaviour/behaviour_tree.h"
#include "engine/behaviour/builders.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "game/catalog/menu_type_list.h"
#include "game/catalog/pool_id_list.h"
#include "game/kitchen/front/customer_cup.h"
#include "game/kitchen/front/serve_tray.h"
#include "game/kitchen/machines/drink_machine.h"
#include "game/people/behaviour/drink_tasks.h"
#include "game/people/behaviour/move_tasks.h"
#include "game/people/behaviour/staff_tasks.h"
#include "game/people/behaviour/utility_tasks.h"
#include "tests/support/branch_test.h"

// The tasks that no tree of the game uses.

namespace {

using namespace bt;

class TasksTest : public BranchTest {
protected:
    void SetUp() override {
        AddCity();
        customer = Pool().PopupCustomer<KQPfNPCCustomer>(KQCustomerType::Customer1, nullptr);
        RunFrames();
    }

    /// As a second tree on the customer, whose own is not started.
    BehaviourTree& Start(TaskPtr task) {
        // Another tree is added at each call, so a test with several tasks leaves the earlier
        // trees on the customer's node.
        auto& tree = customer->GetNode().Add<BehaviourTree>();
        // Cleared before the restart, or a success left by the task before would count for this
        // one.
        succeeded = false;
        tree._root = Sequence(std::move(task), Do([this] { succeeded = true; }));
        tree.Restart();
        return tree;
    }
    // False means either that the task failed or that the tree was still running after the given
    // seconds; the two are not told apart.
    bool Succeeds(TaskPtr task, float seconds = 20) {
        const BehaviourTree& tree = Start(std::move(task));
        return RunUntil([&] { return !tree.IsRunning(); }, seconds) && succeeded;
    }

    KQPfNPCCustomer* customer = nullptr;
    bool succeeded = false;
};

TEST_F(TasksTest, AWalkToAPositionFollowsItAndEndsTurnedTheRightWay) {
    const SharedVector3 goal = Vec3{6, 0, 0};
    Start(Leaf<KQBTMoveToPosition>([&](auto& t) {
        t.TargetPoition = goal;
        t.TargetRotation = Vec3{0, 200, 0};
    }));
    RunFor(1);
    // The handle is const, but the value behind it is shared with the task. Moving the goal after
    // a second of walking shows that the task goes on reading it; a copy taken at the start would
    // end the walk at x = 6.
    goal.SetValue({0, 0, -3});
    ASSERT_TRUE(RunUntil([&] { return succeeded; }));
    EXPECT_TRUE(IsNear(customer->Position(), goal.Value(), 0.15f));
    EXPECT_LT(Angle(customer->Rotation(), Yaw(200)), 0.1f);
}

TEST_F(TasksTest, AWalkThatBeginsWithinReachGlidesOntoItsGoalAndTurnsWithinItsRange) {
    Node& goal = CreateNode("Goal");
    // Placed relative to the customer, so the way is half a metre wherever the pool put it.
    goal.SetPositionAndRotation(customer->Position() + Vec3{0.5f, 0, 0}, Yaw(90));
    const float speed = customer->GetNode().Get<NavMeshAgent>()->speed;
    const double start = Time::Now();
    ASSERT_TRUE(Succeeds(Leaf<KQBTMoveToTransform>([&](auto& t) {
        t.TargetDestination = goal;
        t.OverrideStopDistance = true;
        t.PlaceInExactPosition = true;
        t.LookForwardRandomAngle = true;
        t.LookForwardRandomAngleRange = {-30, 30};
    })));
    // The glide goes at the agent's own speed: at 2 metres a second it would take 0.25 seconds.
    EXPECT_NEAR(Time::Now() - start, 0.5f / speed, 0.1);
    EXPECT_TRUE(IsNear(customer->Position(), goal.Position(), 1e-4f));
    // Any yaw from 60 to 120 passes, which is the goal's 90 with 30 to either side, and the last
    // hundredth absorbs rounding.
    EXPECT_LE(Angle(customer->Rotation(), Yaw(90)), 30.01f);
}

TEST_F(TasksTest, AStraightMoveNeedsNoWalkableGround) {
    Node& goal = CreateNode("Goal");
    goal.SetPositionAndRotation({0, 6, 8}, Yaw(90));
    const double start = Time::Now();
    ASSERT_TRUE(Succeeds(Leaf<KQBTMoveByTransform>([&](auto& t) {
        t.TargetDestination = goal;
        t.MoveSpeed = 5;
    })));
    // From the origin the way is 10 long, by 6 up and 8 ahead, so it takes 2 seconds at speed 5.
    // The expected time leaves 0.2 seconds beyond the travel.
    EXPECT_NEAR(Time::Now() - start, 2.2, 0.1);
    EXPECT_LT(Angle(customer->Rotation(), Yaw(90)), 0.1f);
}

TEST_F(TasksTest, AWaitIsScaledAndStandsStillDuringAPause) {
    BehaviourTree& tree = Start(Leaf<KQBTWaitBySpeed>([](auto& t) { t.TimeSpeed = 2.0f; }));
    RunFor(0.3f);
    tree.SetEnabled(false);
    RunFor(3);
    tree.SetEnabled(true);
    RunFor(0.1f);
    // Only 0.4 seconds have passed with the tree enabled. If the 3 seconds of the pause counted,
    // the wait would be over by now; it has to end between 0.4 and 0.6 enabled seconds.
    EXPECT_FALSE(succeeded);
    RunFor(0.2f);
    EXPECT_TRUE(succeeded);
}

TEST_F(TasksTest, TheCashierRepeatGoesOnPastItsListUntilARunSucceeds) {
    // One shared integer is both the child's counter and the decorator's current recipe, so each
    // run also moves the decorator on by one.
    const SharedInt runs;
    TaskPtr child = Sequence(Leaf<KQBTSetIntAdd>([&](auto& t) {
                                 t.addingValue = 1;
                                 t.storeResult = runs;
                             }),
                             Check([&] { return runs.Value() % 3 == 1; }));
    EXPECT_TRUE(Succeeds(
        Decorate<KQBTCustomerRepeatUntilCashierOrderComplete>(std::move(child), [&](auto& t) {
            t.PurchaseRecipes = std::vector(2, KQMenuType::Taco_Classic);
            t.CurrentRecipe = runs;
        })));
    // The child succeeds at counts 1 and 4 and fails at 2 and 3. At 1 the list of two is not yet
    // through, so that success does not end the repeat, and at 3 the run itself fails. The fourth
    // is the first run that is past the list and succeeds.
    EXPECT_EQ(runs.Value(), 4);
}

TEST_F(TasksTest, NoneEqualsNoStaffStatusAndStaffTasksFailOnACustomer) {
    const auto compare = [](KQStaffHiringStatus status) {
        // Both sides get the same status, so a plain comparison would succeed for None as well.
        return Leaf<KQBTStaffHiringStatusComparison>(
            [&](auto& t) { t.status1 = t.status2 = status; });
    };
    EXPECT_FALSE(Succeeds(compare(KQStaffHiringStatus::None)));
    EXPECT_TRUE(Succeeds(compare(KQStaffHiringStatus::JobSeeking)));
    EXPECT_FALSE(Succeeds(Leaf<KQBTStaffReturnToPool>()));
}

TEST_F(TasksTest, ACupGoesUnderTheTapAndComesBackEachTime) {
    auto& machine = *Pool().PopupObject<KQPfMachineDrink>(PoolId::KQPfMachineDrink);
    auto& tray = *Pool().PopupObject<KQPfMenuServeTableTray>(PoolId::KQPfMenuServeTableTray);
    // Tray and order are handed over before the tree starts, because the tree itself holds nothing
    // but the three machine steps.
    customer->PerformMenuServing(tray, KQCustomerOrderType::ForHere);
    customer->SetMenuToOrder({KQMenuType::HotDog_Classic, KQMenuType::DrinkCola});
    Start(bt::Repeat(Sequence(
        Leaf<KQBTCustomerOccupyDrinkMachine>([&](auto& t) { t.OccupyingDrinkMachine = machine; }),
        Leaf<KQBTCustomerFillDrinkInCup>([&](auto& t) { t.CurrentDrinkMachine = machine; }),
        Leaf<KQBTCustomerUnoccupyDrinkMachine>(
            [&](auto& t) { t.OccupyingDrinkMachine = machine; }))));
    for (int round = 0; round < 2; ++round) {
        // Three seconds have to end while the customer is still at the machine with the cup in
        // place. The round closes when the machine is free, so the next three seconds count from
        // there.
        RunFor(3);
        const Lease<KQPfCustomerCupBase> cup =
            machine.GetNode().GetInChildren<KQPfCustomerCupBase>();
        ASSERT_TRUE(cup);
        ASSERT_TRUE(RunUntil([&] { return !machine.Customer_IsCustomerOccupying(); }));
        // The lease was taken while the cup hung under the machine, and it is empty once the cup
        // has gone back.
        EXPECT_FALSE(cup);
    }
}

}  // namespace
