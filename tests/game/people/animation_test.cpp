/*
 * Checks how people animate and carry things. Animation codes are sent to a figure, frames run,
 * and the state of the matching animator layer is read back; the layers are independent, with body
 * poses on 0, the upper body on 1 and payment reactions on 2. The last two tests turn to body
 * points, which hold one thing each and must notice when that thing has gone back to its pool.
 */
#include "content/templates/people/animation_graphs.h"
#include "content/templates/people/figure.h"
#include "game/core/objects/tween_object.h"
#include "game/people/animation/anim_extras.h"
#include "tests/support/game_test.h"

namespace {

using enum KQNPCAnimType;

// One step of a script: the code to send, the layer to look at and the state expected there
// afterwards.
struct Played {
    KQNPCAnimType code;
    int layer;
    std::string_view state;
};

class PeopleAnimationTest : public GameTest {
protected:
    // All steps run on the same figure without a reset, so a step can also prove that its code
    // changed nothing: it then expects the state of the step before.
    void ExpectStates(const auto& figure, std::initializer_list<Played> script) {
        for (const auto& [code, layer, state] : script) {
            figure.anim.InvokeAnim(code);
            // The animator changes state as frames run, so reading it right after the call would
            // still give the old one.
            RunFrames();
            EXPECT_EQ(figure.animator.StateName(layer), state) << EnumName(code);
        }
    }
    // The node gets no parent, which lets the tests tell a held thing from a loose one.
    static KQPfTweenObjectBase& MakeThing() {
        return CreateNode("Thing").Add<KQPfTweenObjectBase>();
    }

    // Built anew for each test, after the base fixture, whose world the node needs.
    CustomerFigure customer = AddFigure(CreateNode("Customer"), KQCustomerType::Customer1);
};

TEST_F(PeopleAnimationTest, EveryCodeReachesItsStateAndAnotherKindsCodeDoesNothing) {
    // Staff_Checkout and Customer_Drive_Idle belong to other kinds of people, so the customer must
    // stay in Walk through both.
    ExpectStates(customer, {{Customer_IdleNormal, 0, "Idle"},
                            {Customer_Walk, 0, "Walk"},
                            {Staff_Checkout, 0, "Walk"},
                            {Customer_Drive_Idle, 0, "Walk"},
                            {Customer_IdleSitDown, 0, "SitDown"},
                            {Customer_StandUp, 0, "StandUp"},
                            {Customer_PassOverCheckout, 0, "PassOver"},
                            {Customer_PassOverCheckout_End, 0, "PassOverEnd"},
                            {Customer_PickUpHigh, 0, "PickUpHigh"},
                            {Customer_PickUpMiddle, 0, "PickUpMiddle"},
                            {Customer_PickUpLow, 0, "PickUpLow"},
                            {Customer_WaitMenu_Idle1, 0, "WaitLookAround"},
                            {Customer_WaitMenu_Idle2, 0, "WaitCheckTime"},
                            {Customer_WaitMenu_Idle3, 0, "WaitStretch"},
                            {Customer_WaitMenu_Idle4, 0, "WaitHungry"},
                            {Customer_Upper_Holding, 1, "HoldTray"},
                            {Customer_Upper_Eating, 1, "Eat"},
                            {Customer_Upper_Drinking, 1, "Drink"},
                            {Customer_Upper_None, 1, "None"},
                            {Customer_Payment_Fail, 2, "Protest"},
                            {Customer_Payment_Success, 2, "Thank"},
                            {Customer_Payment_Success_With_Joy, 2, "Cheer"}});
    // The same in reverse: Customer_IdleNormal leaves the cook walking, and Staff_IdleNormal is
    // what stops the walk.
    ExpectStates(AddFigure(CreateNode("Cook"), KQStaffType::FoodTruckCrew_1),
                 {{Staff_Walk, 0, "Walk"},
                  {Customer_IdleNormal, 0, "Walk"},
                  {Staff_IdleNormal, 0, "Idle"},
                  {Staff_Checkout, 0, "Checkout"},
                  {Staff_Chef_Work, 0, "Cook"},
                  {Staff_CleaningTable, 0, "WipeTable"},
                  {Staff_IdleReadyToHire, 0, "AskForWork"},
                  {Staff_Upper_Holding_Box, 1, "HoldBox"},
                  {Staff_Upper_Holding_Tray, 1, "HoldTray"},
                  {Staff_Upper_None, 1, "None"}});
}

TEST_F(PeopleAnimationTest, TheLastPaymentReactionWinsAndPlaysOutOverAWalk) {
    // All three calls come before any frame. Success replaces failure on layer 2, while the walk
    // goes to layer 0 and must not cut the reaction short.
    customer.anim.AnimPaymentFail();
    customer.anim.AnimPaymentSuccess();
    customer.anim.AnimWalk();
    RunFor(0.5f);
    EXPECT_EQ(customer.animator.StateName(0), "Walk");
    EXPECT_EQ(customer.animator.StateName(2), "Thank");
    // At 0.5 seconds the thanks still played; after 1.5 seconds in all it has ended by itself and
    // the layer is empty.
    RunFor(1);
    EXPECT_EQ(customer.animator.StateName(2), "None");
}

TEST_F(PeopleAnimationTest, OnlyCookingHasASpeedAndItCanBeSetBeforeCreation) {
    Node& node = CreateNode("Cook");
    // An inactive node has not created its components yet, so the speeds set below have to be kept
    // until it wakes.
    node.SetActive(false);
    const StaffFigure cook = AddFigure(node, KQStaffType::FoodTruckCrew_1);
    cook.anim.AnimSetSpeed(Staff_Chef_Work, 1.5f);
    // Checkout has no speed of its own. If the call were not ignored, the 2 would replace the 1.5
    // expected below.
    cook.anim.AnimSetSpeed(Staff_Checkout, 2);
    node.SetActive(true);
    EXPECT_EQ(cook.animator.GetFloat(anim_parameter::kSpeedCooking), 1.5f);
}

TEST_F(PeopleAnimationTest, TheDriverAndTheDeliveryManReachTheirStates) {
    // The animator with its graph goes onto the node first, because the component added next plays
    // its states through it.
    auto& driver = CreateNode("Driver").Add<Animator>(graphs::CarDriver());
    auto& courier = CreateNode("Courier").Add<Animator>(graphs::ErrandRunner());
    driver.GetNode().Add<KQAnimCustomerCarDriver>().AnimDrivePassOver();
    courier.GetNode().Add<KQAnimDeliveryMan>().AnimPickup();
    RunFrames();
    EXPECT_EQ(driver.StateName(), "PassOutOfCar");
    EXPECT_EQ(courier.StateName(), "PickUp");
}

TEST_F(PeopleAnimationTest, ABodyPointHoldsOneThingAndGivesItBack) {
    KQPfNPCBodyPointManager& points = customer.bodyPoints;
    KQPfTweenObjectBase& tray = MakeThing();
    KQPfTweenObjectBase& other = MakeThing();
    EXPECT_TRUE(points.PushObject(KQBodyPointType::Waist, tray, true));
    // The waist is taken by the tray, so the second thing is refused; None is refused as well,
    // being no place at all.
    EXPECT_FALSE(points.PushObject(KQBodyPointType::Waist, other, false));
    EXPECT_FALSE(points.PushObject(KQBodyPointType::None, other, false));
    // A refused thing must be left as it was, without a parent.
    EXPECT_EQ(other.GetNode().Parent(), nullptr);
    // Time for the tray to travel to the carrying point, where it has to end up.
    RunFor(0.6f);
    EXPECT_TRUE(IsNear(tray.GetNode().Position(), customer.carry.Position()));

    // Without a new parent to go to, the tray comes back loose and the waist is free again.
    EXPECT_EQ(points.PopupObject(KQBodyPointType::Waist, nullptr), &tray);
    EXPECT_EQ(tray.GetNode().Parent(), nullptr);
    EXPECT_FALSE(points.IsBodyFull(KQBodyPointType::Waist));
}

TEST_F(PeopleAnimationTest, AThingThatWentBackToThePoolIsNoLongerCarried) {
    KQPfNPCBodyPointManager& points = customer.bodyPoints;
    constexpr auto kHand = KQBodyPointType::RightHand;
    KQPfTweenObjectBase& first = MakeThing();
    points.PushObject(kHand, first, false);
    // Stands for a trip through the pool: the object still exists, but its use count no longer
    // matches the one it was handed over with.
    first.GetNode().RaiseUseCount();
    // The hand still counts as full at this point; the pop is what finds the thing gone, gives
    // null and frees the place for the next push.
    EXPECT_TRUE(points.IsBodyFull(kHand));
    EXPECT_EQ(points.PopupObject(kHand, nullptr), nullptr);

    // A lease instead of a reference, since the test has to ask later whether the thing is still
    // in use.
    const Lease<KQPfTweenObjectBase> second = &MakeThing();
    EXPECT_TRUE(points.PushObject(kHand, *second, false));
    // Cleanup gives up what is carried, so both the lease and the hand must end empty.
    points.Cleanup();
    RunFrames();
    EXPECT_FALSE(second);
    EXPECT_FALSE(points.IsBodyFull(kHand));
}

}  // namespace
