/*
 * Runs single customers through a simulated store day and checks how they pay, queue, speak, pick
 * up food, eat and leave. A test arranges the truck, tables, practice counts or a paid order
 * first, then opens the day, because the customers act on what they find in the records. It gets
 * its customer by waiting at the counter or by restoring one from a paid order. From there it runs
 * simulated time until a condition holds or a limit in seconds passes. Customers who may leave are
 * held by a Lease, which turns false once they are gone.
 */
#include "engine/behaviour/behaviour_tree.h"
#include "engine/behaviour/builders.h"
#include "engine/ui/label.h"
#include "game/catalog/menu_type_list.h"
#include "game/kitchen/front/serve_tray.h"
#include "game/kitchen/front/tray_trash.h"
#include "game/people/behaviour/wait_line_tasks.h"
#include "game/people/chat_dialog.h"
#include "game/store/points/wait_line.h"
#include "tests/game/people/people_test.h"

#include <gmock/gmock.h>

namespace {

class CustomerTest : public PeopleTest {
protected:
    /// How often each amount of cash is offered for that total, in many tries; a card is 0.
    std::map<float, int> OffersFor(KQPfNPCCustomer& customer, float total) {
        // The key is the exact amount, compared as a float. Each request is read back at once,
        // before the next one on the same counter takes its place. With 300 tries, an amount that
        // is offered with any fair frequency is very unlikely to be missed by chance.
        std::map<float, int> offers;
        for (int i = 0; i < 300; ++i) {
            customer.RequestPayment(total, &Counter(), false);
            ++offers[Counter().PendingPaymentCash()];
        }
        return offers;
    }

    static void Practise(TutorialID lesson, int times) {
        Archives().Tutorial().AddTutorialShowCountForTutorialID(lesson, times, false);
    }

    /// Starts the day with one customer, who is restored from the save with their order ready.
    Lease<KQPfNPCCustomer> OpenWithOrderReady(KQCustomerOrderType type) {
        // The order has to be in the records before the day opens, as that is what the customer is
        // restored from. Opening without new arrivals keeps the restored customer the first in the
        // list.
        AddPaidOrder({KQMenuType::HotDog_Classic});
        Open(false);
        KQPfNPCCustomer* customer = GameManager().Customer().GetAllCustomers().at(0);
        // The tray is filled directly under the customer's own order id and worked by nobody, so
        // no crew is needed. The type given here lets a test choose between eating in and taking
        // away.
        ServeTable().Tray_TryToPutMenuOnTray(
            KQWorkedBy::None, customer->CurrentCustomerOrderID(), type,
            KQInteractableType::MenuListToDictionary(customer->GetMenuToOrder()));
        return customer;
    }
};

TEST_F(CustomerTest, CashIsExactOrOneBillThatCoversTheTotal) {
    // One practised card makes cash the less practised kind, so no card comes up. A card would
    // appear as 0 in the offers, and none of the expected sets holds a 0.
    Practise(TutorialID::Checkout_Card, 1);
    Open();
    KQPfNPCCustomer& customer = AwaitCustomerAtCounter();
    // Besides the exact total, the next multiple of 5 is accepted, and the 20, 50 and 100 that
    // cover it: 12.35 gives 15, 20, 50 and 100, but not 10. Above 100 just the next full hundred
    // is left, so 100.01 gives 200 and 200.01 gives 300. The sets are compared exactly, so the
    // exact amount must come back unrounded.
    const std::pair<float, std::set<float>> cases[] = {{5, {5, 10, 20, 50, 100}},
                                                       {5.01f, {5.01f, 10, 20, 50, 100}},
                                                       {12.35f, {12.35f, 15, 20, 50, 100}},
                                                       {15.5f, {15.5f, 20, 50, 100}},
                                                       {100, {100}},
                                                       {100.01f, {100.01f, 200}},
                                                       {200.01f, {200.01f, 300}}};
    for (const auto& [total, expected] : cases) {
        std::set<float> offered;
        for (const auto& [cash, times] : OffersFor(customer, total))
            offered.insert(cash);
        EXPECT_EQ(offered, expected) << total;
    }
}

TEST_F(CustomerTest, ANewPlayerGetsTheKindOfPaymentThatTheyHavePractisedLess) {
    Open();
    KQPfNPCCustomer& customer = AwaitCustomerAtCounter();
    Practise(TutorialID::Checkout_Cash, 1);
    // Cash is ahead by one here, so all 300 requests must be cards. Looking up 0 in the map also
    // works when no card was offered, as a missing key then reads as 0.
    EXPECT_EQ(OffersFor(customer, 7)[0], 300);
    Practise(TutorialID::Checkout_Card, 5);
    EXPECT_EQ(OffersFor(customer, 7)[0], 0);
    Practise(TutorialID::Checkout_Cash, 2);
    // An even mix gives 150 cards in 300 tries with a standard deviation of about 8.7. A margin of
    // 40 is more than four times that, so chance alone hardly ever fails this.
    EXPECT_NEAR(OffersFor(customer, 7)[0], 150, 40);
}

TEST_F(CustomerTest, TheQueueFillsFromTheFrontAndGoesHomeAtClosingButForTheOneWhoIsPaying) {
    Open();
    KQPfNPCCustomer& first = AwaitCustomerAtCounter();
    KQCustomerWaitLine& line = *Counter().WaitLine();
    RunFor(90);
    ASSERT_EQ(line.GetCurrentOccuypingPointCount(), 3);
    for (const KQPfNPCCustomer* customer : GameManager().Customer().GetAllCustomers()) {
        // Customers who have no place in the line yield no point and are passed over. Those who
        // have one must stand on it and face its way, within 0.1 units and one degree.
        if (const Node* point = line.GetWaitPointAt(line.GetOccupyedPointIndex(customer))) {
            EXPECT_TRUE(IsNear(Flat(customer->Position()), Flat(point->Position()), 0.1f));
            EXPECT_LT(Angle(customer->Rotation(), point->Rotation()), 1);
        }
    }

    // The payment is requested before the clock jumps to 22 hours, so the first customer is
    // already paying at closing. Nobody takes the payment, so this customer must be the one who
    // remains, still holding a place.
    first.RequestPayment(5, &Counter(), false);
    GameManager().DayAndNight().ResetElapsedSecondsWith(22 * 3600);
    RunFor(60);
    EXPECT_THAT(GameManager().Customer().GetAllCustomers(), testing::ElementsAre(&first));
    EXPECT_TRUE(GameManager().Customer().GetAllCitizens().empty());
    EXPECT_EQ(line.GetCurrentOccuypingPointCount(), 1);
}

TEST_F(CustomerTest, JoiningTheLineThatOneStandsInAlreadyKeepsOnesPlace) {
    Open();
    KQPfNPCCustomer& customer = AwaitCustomerAtCounter();
    KQCustomerWaitLine& line = *Counter().WaitLine();
    const int place = line.GetOccupyedPointIndex(&customer);
    // Without this check, someone outside the line could pass by keeping the same invalid index
    // before and after.
    ASSERT_GE(place, 0);
    const KQSharedWaitLine held = &line;
    // A second tree with the queueing task as its root makes the customer join again while already
    // holding a place. The line is handed over by a value that the lambda keeps for itself.
    auto& tree = customer.GetNode().Add<BehaviourTree>();
    tree._root = bt::Leaf<KQBTNPCCounterOccupy>([&](auto& t) { t.CurrentWaitLine = held; });
    tree.Restart();
    // At 0.05 seconds a frame this is about four frames, enough for the task to start and too
    // short for the line to move on in the usual way.
    RunFor(0.2f);
    EXPECT_EQ(line.GetOccupyedPointIndex(&customer), place);
}

TEST_F(CustomerTest, OneWhoFindsNothingToOrderSaysSoAndFreesTheCounter) {
    // The truck is changed before opening and gets no ingredients, which leaves the visitor
    // nothing to order.
    OwnTruck(KQFoodTruckType::FoodTruck_Taco1, 1);
    Open();
    ASSERT_TRUE(RunUntil([] { return GameManager().Customer().GetCustomerCountToVisitStore(); }));
    // No more arrivals after the first, so the empty line checked below can't be filled again by
    // somebody else.
    GameManager().Customer().PauseSpawn();
    const Lease<KQPfNPCCustomer> customer = GameManager().Customer().GetAllCustomers().at(0);

    ASSERT_TRUE(
        RunUntil([&] { return customer->GetNode().GetInChildren<KQPfCustomerChatDialog>(); }, 60));
    // The counter must be free as soon as the complaint appears, not just once the customer has
    // walked off.
    EXPECT_FALSE(Counter().PendingCustomer());
    RunFor(4);
    EXPECT_FALSE(customer->GetNode().GetInChildren<KQPfCustomerChatDialog>());
    EXPECT_EQ(Counter().WaitLine()->GetCurrentOccuypingPointCount(), 0);
    EXPECT_TRUE(RunUntil([&] { return !customer; }, 60));
}

// While the counter serves one and others queue, the branch has no room for more: those who come
// turn away. What they say must hold while somebody takes orders and the counter has room, and
// they say it on their way out, lest it seem to come from whoever stands before them in the
// player's view.
TEST_F(CustomerTest, OneWhoTurnsAwayFromAFullBranchSaysWhatHoldsOnTheWayOut) {
    Open();
    AwaitCustomerAtCounter();
    ASSERT_TRUE(
        RunUntil([&] { return Counter().WaitLine()->GetCurrentOccuypingPointCount() == 3; }, 120));
    // Keyed by customer, so a bubble that stays up for many frames is recorded once, with its
    // first text.
    std::map<uint64_t, std::string> said;
    ASSERT_TRUE(RunUntil(
        [&] {
            for (KQPfNPCCustomer* customer : GameManager().Customer().GetAllCustomers()) {
                const auto* bubble = customer->GetNode().GetInChildren<KQPfCustomerChatDialog>();
                // A bubble can be there while its talk part is hidden, which doesn't count as
                // speaking.
                if (!bubble || !bubble->_rootTalk->IsActiveSelf() ||
                    said.contains(customer->NPC_ID))
                    continue;
                said[customer->NPC_ID] = bubble->_textTalks[0]->Text();
                EXPECT_EQ(customer->CurrentStatus(), KQCustomerStatus::GoExit)
                    << said[customer->NPC_ID];
            }
            // Twenty different speakers, so that a wrong line among several possible ones has a
            // good chance to turn up.
            return said.size() >= 20;
        },
        600));
    // Had the line emptied in the meantime, the remarks collected would not have been about a full
    // branch.
    ASSERT_EQ(Counter().WaitLine()->GetCurrentOccuypingPointCount(), 3);
    for (const auto& [speaker, text] : said)
        EXPECT_THAT(text, testing::Not(testing::AnyOf("Is anyone taking orders?",
                                                      "No room at the counter.")));
}

TEST_F(CustomerTest, ARestoredCustomerEatsOnAChairAndLeavesTheTipThatWasSaved) {
    PlaceTables(1);
    const Lease<KQPfNPCCustomer> customer = OpenWithOrderReady(KQCustomerOrderType::ForHere);
    // The tray appears in the customer's hands and then leaves them at the table. The order must
    // be out of the records by the time it is carried.
    ASSERT_TRUE(RunUntil([&] { return customer->PeekCustomerTray(); }, 40));
    EXPECT_EQ(WaitingCount(), 0);
    ASSERT_TRUE(RunUntil([&] { return !customer->PeekCustomerTray(); }, 40));

    RunFor(4);
    // Table and chair are read while the customer still exists; the checks after they leave need
    // both.
    const KQPfTableBase& table = *customer->CurrentTableToEat();
    const int chair = customer->CurrentTableChairIndex();
    EXPECT_TRUE(IsNear(customer->Position(), table.GetCustomerSittingPoint(chair).Position()));

    ASSERT_TRUE(RunUntil([&] { return !customer; }, 60));
    ASSERT_TRUE(table.HasTrayTrash(chair));
    // 1.5 is the tip that AddPaidOrder booked with the order, so it has survived the restore and
    // the meal.
    EXPECT_EQ(table.PeekTrayTrash(chair)->CashTip(), 1.5f);
    EXPECT_EQ(table.GetOccupiedChairCountForCustomer(), 0);
}

TEST_F(CustomerTest, FoodThatLiesReadyForARefundedOrderStaysOnTheTable) {
    int received = 0;
    Events().Listen(events::kCustomerReceiveFood, Owner::Forever(), [&] { ++received; });
    const Lease<KQPfNPCCustomer> customer = OpenWithOrderReady(KQCustomerOrderType::ToGo);
    const uint64_t order = customer->CurrentCustomerOrderID();
    // Takes the record away but leaves the food on the table, as a refund does when the food is
    // ready. The customer must not treat the missing record as a finished pick-up.
    Records().CustomerWaitingMenu().RemoveCustomerWaitingMenu(KQType::MenuServeTable_Front, order,
                                                              false);
    RunFor(20);
    EXPECT_EQ(received, 0);
    EXPECT_TRUE(ServeTable().Tray_PeekTrayFor(order));
    ASSERT_TRUE(customer);
    EXPECT_FALSE(customer->GetNode().GetInChildren<KQPfDeliveryBag>());
    EXPECT_EQ(customer->CurrentStatus(), KQCustomerStatus::WaitingMenu);
}

// Once the order has left the records, the customer reaches for it, takes it, settles and only
// then turns away: 1 + 1.2 + 1 seconds.
TEST_F(CustomerTest, APickUpTakesItsTimeBeforeTheCustomerTurnsAway) {
    // Negative means not received yet, since 0 could be a real time.
    double received = -1;
    Events().Listen(events::kCustomerReceiveFood, Owner::Forever(),
                    [&] { received = Time::Now(); });
    const Lease<KQPfNPCCustomer> customer = OpenWithOrderReady(KQCustomerOrderType::ToGo);
    ASSERT_TRUE(RunUntil([&] { return received >= 0; }, 40));
    ASSERT_TRUE(
        RunUntil([&] { return customer->CurrentStatus() == KQCustomerStatus::GoExit; }, 10));
    // The tolerance is one frame of 0.05 seconds.
    EXPECT_NEAR(Time::Now() - received, 3.2, 0.05);
}

TEST_F(CustomerTest, WithNoChairFreeATrayBecomesABag) {
    // No tables are placed, so the customer who meant to eat here has no chair to go to.
    const Lease<KQPfNPCCustomer> customer = OpenWithOrderReady(KQCustomerOrderType::ForHere);
    ASSERT_TRUE(
        RunUntil([&] { return customer->CurrentStatus() == KQCustomerStatus::GoExit; }, 40));
    EXPECT_EQ(customer->GetCurrentOrderType(), KQCustomerOrderType::ToGo);
    EXPECT_FALSE(customer->GetNode().GetInChildren<KQPfMenuServeTableTray>());
    const Lease<KQPfDeliveryBag> bag = customer->GetNode().GetInChildren<KQPfDeliveryBag>();
    ASSERT_TRUE(bag);
    ASSERT_TRUE(RunUntil([&] { return !customer; }, 60));
    // The bag goes together with the customer who carries it.
    EXPECT_FALSE(bag);
}

}  // namespace
