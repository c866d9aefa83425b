/*
 * Checks the board that lists the waiting orders of a food truck: which orders it shows, which of
 * them can be served, and where the teaching hand points. Orders are placed, finished and consumed
 * through the helpers for waiting orders, and the board is expected to follow while it is open.
 * Presses on a serve button are collected in one list and exits in a counter. The fixture's own
 * serving goes past the button, so it leaves that list alone.
 */
#include "game/dialogs/kitchen/order_board.h"

#include "game/catalog/menu_type_list.h"
#include "game/catalog/pool_id_list.h"
#include "game/core/object_pool.h"
#include "game/kitchen/front/menu_serve_table.h"
#include "game/store/food_truck.h"
#include "game/ui/tutorial/tutorial_tap.h"
#include "tests/game/ui/kit_test.h"
#include "tests/support/waiting_orders.h"

namespace {

using namespace waiting_orders;
using enum KQMenuType;
using Ids = std::vector<uint64_t>;

class OrderBoard : public KitTest {
protected:
    void Open() {
        board = Pool().PopupObject<KQPfUIMenuServeTableApp>(PoolId::KQPfUIMenuServeTableApp);
        // Only notes the id. Nothing is served by the press itself, so a test decides when the
        // order leaves the board.
        board->OnButtonServeMenu = {Owner::Forever(),
                                    [this](auto&, auto& row) { served.push_back(row.OrderID()); }};
        board->ShowDialog(table, {Owner::Forever(), [this] { ++exits; }});
        RunFor(1);
    }
    Ids Listed() const {
        Ids ids;
        for (const auto* row : board->Rows())
            ids.push_back(row->OrderID());
        return ids;
    }
    // Stands in for a whole serve without pressing the button: the order goes to the table, its
    // row is taken out, and the board then hears of the success.
    void Serve(uint64_t id) {
        PutOnTable(id);
        board->TryToRemoveOrderIDFromList(id, true);
        board->NotifyMenuServeSucceeded();
    }
    /// Empty without a hand.
    std::optional<Vec3> HandPoint() {
        // Gives the hand time to appear or to move to its next place before its position is read.
        RunFor(1.5f);
        const auto* hand = GetScenes().Find<KQPfUITutorialTap>();
        return hand ? std::optional(hand->_moveObject->Position()) : std::nullopt;
    }

    KQPfMenuServeTable* table = Pool().CreateFoodTruck(kTruck, nullptr)->_menuServeTableFront;
    Lease<KQPfUIMenuServeTableApp> board;
    Ids served;
    int exits = 0;
};

TEST_F(OrderBoard, ListsReadyOrdersFirstAndFillsTheGapOfAServedOne) {
    for (uint64_t id = 1; id <= 6; ++id)
        Order(id, {id == 3 ? HotDog_Classic : HotDog_Cheese});
    Finish(HotDog_Classic, 0);
    // Order 1 already stands on the table, so it is neither listed nor counted among the 5 that
    // wait, 2 to 6.
    PutOnTable(1);
    Open();
    // Order 3 comes first as its menu is finished, and the others keep their order. The board has
    // room for four rows, so 6 has to wait.
    EXPECT_EQ(Listed(), (Ids{3, 2, 4, 5}));
    EXPECT_EQ(board->_textNotHandledOrder->Text(), "Orders waiting: 5");

    Serve(3);
    RunFor(1);
    ASSERT_EQ(Listed(), (Ids{2, 4, 5, 6}));
    // The rows below the gap have moved up, so each of them rests on the point of its index.
    for (size_t i = 0; i < 4; ++i)
        EXPECT_TRUE(IsNear(board->Rows()[i]->Position(), board->_points[i]->Position(), 0.1f));
    // The row of the served order must be gone from the tree too, not just from the list.
    EXPECT_EQ(board->GetNode().GetAllInChildren<KQPfUIMenuServeTableAppItem>().size(), 4u);
    EXPECT_FALSE(board->TryToRemoveOrderIDFromList(3, true));
}

TEST_F(OrderBoard, FollowsNewOrdersAndFinishedMenus) {
    Open();
    EXPECT_TRUE(board->_rootNoOrders->IsActiveSelf());
    Order(7, {HotDog_Classic, HotDog_Classic});
    ASSERT_EQ(Listed(), Ids{7});
    const KQPfUIMenuServeTableAppItem& row = *board->Rows()[0];
    EXPECT_EQ(row._textOrderID->Text(), "Order #7");

    Finish(HotDog_Classic, 0);
    // The order asks for the same menu twice, and one finished piece may not count for both.
    EXPECT_FALSE(row.HasAllMenu());
    Finish(HotDog_Classic, 1);
    EXPECT_TRUE(row.HasAllMenu() && row._btnServe->GetEnabled());
    Consume(HotDog_Classic, 0);
    EXPECT_FALSE(row.HasAllMenu() || row._btnServe->GetEnabled());
}

// Finished menus are dealt out to the rows from the top, and a piece given to one order is not
// there for the next. With two pieces of the classic and three orders that want one, the first two
// are ready and the third is not.
TEST_F(OrderBoard, OneFinishedMenuTicksAndEnablesOnlyTheFirstOrderThatItServes) {
    using Ticks = std::vector<bool>;
    // Reads the state of the rows from the top, and checks on the way that a serve button is
    // enabled exactly when its order is complete.
    const auto ticks = [&] {
        Ticks ready;
        for (const auto* row : board->Rows()) {
            EXPECT_EQ(row->_btnServe->GetEnabled(), row->HasAllMenu()) << row->OrderID();
            ready.push_back(row->HasAllMenu());
        }
        return ready;
    };
    for (uint64_t id = 1; id <= 3; ++id)
        Order(id, {HotDog_Classic});
    Order(4, {HotDog_Cheese, HotDog_Classic});
    Finish(HotDog_Classic, 0);
    Open();
    EXPECT_EQ(Listed(), (Ids{1, 2, 3, 4}));
    EXPECT_EQ(ticks(), (Ticks{true, false, false, false}));

    Finish(HotDog_Classic, 1);
    EXPECT_EQ(ticks(), (Ticks{true, true, false, false}));
    Finish(HotDog_Cheese, 2);
    // The three classics go to orders 1 to 3. Order 4 gets its cheese ticked but still lacks a
    // classic, so it cannot be served.
    Finish(HotDog_Classic, 3);
    EXPECT_EQ(ticks(), (Ticks{true, true, true, false}));
    const auto* cheese =
        board->Rows()[3]->GetNode().GetAllInChildren<KQPfUIMenuServeTableAppItemOneMenu>()[0];
    EXPECT_EQ(cheese->MenuType(), HotDog_Cheese);
    EXPECT_TRUE(cheese->_imageMarkCheck->GetNode().IsActiveSelf());

    Consume(HotDog_Classic, 0);
    EXPECT_EQ(ticks(), (Ticks{true, true, false, false}));
    Serve(1);
    // One classic is left for orders 2, 3 and 4, and the row that is now on top gets it.
    Consume(HotDog_Classic, 1);
    EXPECT_EQ(ticks(), (Ticks{true, false, false}));
}

TEST_F(OrderBoard, NothingThatSlidesAwayServes) {
    Order(1, {HotDog_Classic});
    Order(2, {HotDog_Classic});
    Finish(HotDog_Classic, 0);
    Finish(HotDog_Classic, 1);
    Open();
    // Keeps hold of both rows, as the first leaves the board's list when it is served.
    const auto rows = board->Rows();
    TapOn(rows[0]->_btnServe);
    Serve(1);
    // Calls the handler directly, since a tap might miss a button that is on the move. The row is
    // already leaving and must not serve again.
    rows[0]->_btnServe->OnButtonClicked(*rows[0]->_btnServe);

    TapOn(board->_btnExit);
    TapOn(board->_btnExit);
    // Once the exit has been pressed, a row that could have been served a moment ago has no effect
    // either.
    rows[1]->_btnServe->OnButtonClicked(*rows[1]->_btnServe);
    RunFor(1);
    EXPECT_EQ(served, Ids{1});
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(board);
}

TEST_F(OrderBoard, AHandTeachesTwoServesAndThenTheWayOutOnce) {
    const auto handIsOn = [&](const KQPfUISimpleButton& button) {
        const auto point = HandPoint();
        return point && FingertipIsOn(*point, button.GetNode());
    };
    Order(1, {HotDog_Cheese});
    Order(2, {HotDog_Classic});
    Finish(HotDog_Classic, 0);
    Finish(HotDog_Classic, 1);
    Open();
    // Comes in after the opening, so the second lesson concerns an order that the board did not
    // have when it was shown.
    Order(3, {HotDog_Classic});
    EXPECT_TRUE(handIsOn(*board->Rows()[0]->_btnServe));
    Serve(2);
    EXPECT_TRUE(handIsOn(*board->Rows()[0]->_btnServe));
    Serve(3);
    EXPECT_TRUE(handIsOn(*board->_btnExit));

    board->DestroySelf();
    EXPECT_FALSE(HandPoint());
    Open();
    // The lessons have been given, so another opening brings no hand.
    EXPECT_FALSE(HandPoint());
}

}  // namespace
