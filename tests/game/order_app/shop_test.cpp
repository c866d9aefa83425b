/*
 * Drives the phone's store tab by taps, from filling the cart through paying to what the archives
 * hold afterwards. A test prepares money, level or logged orders first, opens the app, taps slots
 * and cart buttons, then compares labels, the recorded events and closings, and the order queue. A
 * tap on a slot fills the cart, while money and orders change at the buy button. The last tests
 * leave the cart aside for sorting, the filter menu and the delivery of a bought table as a box.
 */
#include "content/screens/kit/kit.h"
#include "game/catalog/menu_type_list.h"
#include "game/catalog/pool_id_list.h"
#include "game/core/game_state.h"
#include "game/dialogs/not_enough_guides.h"
#include "game/kitchen/boxes/container_box.h"
#include "game/order_app/cart.h"
#include "game/order_app/filter.h"
#include "game/order_app/inventory_item.h"
#include "game/order_app/store_pages.h"
#include "game/ui/tutorial/hand_click.h"
#include "tests/game/order_app/order_app_test.h"

namespace {

using enum KQCityChangeEventType;
using Slot = KQPfUIOrderAppStoreInventoryItem;
using Line = KQPfUIOrderAppInventoryCartItem;
using InventoryPage = KQPfUIOrderAppPageStoreInventoryItemBase;

// These two are the first slots of the store page as the tests find it: slot 0 sells the small
// table and slot 1 the large one.
constexpr KQType kSmallTable = KQType::Table_TableAnd2Chair_1;
constexpr KQType kLargeTable = KQType::Table_TableAnd4Chair_1;

class PhoneShopTest : public OrderAppTest {
protected:
    static KQPfUIOrderAppCart& Cart() { return The<KQPfUIOrderAppCart>(); }
    static ArchiveBranchOrder& Orders() { return Archives().CurrentBranchData()->Order(); }
    // Reading prices from the tables keeps the sums below exact when a price changes.
    static float PriceOf(KQType type) {
        return Tables().InventoryItemInfo().GetPriceOfInventory(type);
    }
    // The slot counts from 0 among those shown. The tap goes through the slot's own button, so a
    // locked or exhausted item is refused just as it is for a player.
    void Add(size_t slot) { TapOn(The<Slot>(slot)._btnAddToCart); }
};

TEST_F(PhoneShopTest, AllTheMoneyBuysTheCartAsOneOrderAndClosesTheApp) {
    // At the level a test starts with, slot 1 is locked, as the limit test below shows, so the
    // level has to rise before the app opens.
    Archives().Status().BusinessLevel_SetCurrentLevel(99, false);
    // Exactly the price of two large tables and one small one: a purchase that leaves 0 must still
    // go through.
    Archives().Items().SetMoney(2 * PriceOf(kLargeTable) + PriceOf(kSmallTable));
    Open(Tab::Play_Store);
    Add(1);
    Add(0);
    Add(1);
    EXPECT_EQ(Cart()._textTotalUnitCount->Text(), "x 3");
    TapOn(Cart()._btnBuy);

    // One event is raised for each unit, grouped by type: the taps large, small, large come out as
    // large, large, small.
    EXPECT_EQ(events, (RaisedList{{Store_InventoryOrdered, kLargeTable},
                                  {Store_InventoryOrdered, kLargeTable},
                                  {Store_InventoryOrdered, kSmallTable}}));
    EXPECT_EQ(closings, 1);
    EXPECT_TRUE(Says(terms::MessageProductOrdered));
    Open(Tab::Play_Store);
    EXPECT_TRUE(Cart().GetAllCartItems().empty());
    // The two large tables just ordered already count against the limit of three.
    EXPECT_EQ(The<Slot>(1)._textTotalCount->Text(), "2/3");

    // After the relaunch the balance and the order must come from what was saved, and the three
    // units must form one order, not three.
    Relaunch();
    EXPECT_EQ(Money(), 0);
    ASSERT_EQ(Orders().GetAllPendingOrders().size(), 1u);
    EXPECT_EQ(Orders().GetAllPendingOrders()[0].OrderItems,
              (std::vector{kLargeTable, kLargeTable, kSmallTable}));
}

TEST_F(PhoneShopTest, AnOrderThatCannotBePlacedCostsNothingAndClaimsNothing) {
    Open(Tab::Play_Store);
    Add(0);
    // The queue refuses an id that it holds already.
    Orders().AddNewOrder({.OrderID = Archives().ID().GetNextOrderID() + 1}, false);
    TapOn(Cart()._btnBuy);
    // No money was set in this test, so 300 is the untouched starting sum.
    EXPECT_EQ(Money(), 300);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(Says(terms::MessageProductOrdered));
    EXPECT_TRUE(app->IsShowing());
    EXPECT_TRUE(Cart().HasItemInCart(kSmallTable));
}

TEST_F(PhoneShopTest, TooLittleMoneyKeepsTheCartAndLeadsToTheBank) {
    // One hundredth below the price is enough to be turned away.
    Archives().Items().SetMoney(PriceOf(kSmallTable) - 0.01f);
    Open(Tab::Play_Store);
    Add(0);
    TapOn(Cart()._btnBuy);
    EXPECT_TRUE(Orders().GetAllPendingOrders().empty());
    TapOn(The<KQPfUIGuideNotEnoughEnergy>()._btnMoveToBank);
    Settle();
    EXPECT_EQ(app->GetActiveTabMenuType(), Tab::Play_Bank);
    TapOn(app->_btnExit);
    Open(Tab::Play_Store);
    // The cart has outlived the refusal, the move to the bank tab and a closing of the app.
    EXPECT_EQ(Cart().GetTotalCountInCart(kSmallTable), 1);
}

TEST_F(PhoneShopTest, TheLimitStopsTheListButNotTheCartsOwnKeys) {
    // Three earlier orders bring the small table close to its limit before the page is filled.
    Orders().LogOrderCount_Add(kSmallTable, 3, false);
    Open(Tab::Play_Store);
    Add(1);
    EXPECT_TRUE(Cart().GetAllCartItems().empty()) << "locked";
    Add(0);
    Add(0);
    // Both taps have reached the cart, since one minus leaves 1 below; the message thus comes when
    // the limit is reached, not just when a unit is refused.
    EXPECT_TRUE(Says(terms::MessageReachMaxCount));
    TapOn(The<Line>()._btnMinus);
    EXPECT_EQ(Cart().GetTotalCountInCart(kSmallTable), 1);
    // The row's plus key takes the count from 1 back to 2.
    TapOn(The<Line>()._btnPlus);
    EXPECT_EQ(The<Line>()._textUnitCount->Text(), "2");
    TapOn(The<Line>()._btnDelete);
    EXPECT_TRUE(Shown<Line>().empty());
    Add(0);
    TapOn(Cart()._btnRemoveAll);
    EXPECT_TRUE(Cart().GetAllCartItems().empty());
}

TEST_F(PhoneShopTest, OneHandLeadsFromTheItemToTheOrderButtonAlsoAfterReopening) {
    // Replaces the task list with one task, to order a single small table, before the app opens
    // and decides where to put its hand.
    KQStaticData::Instance()->TaskInfo._tasks = {{.TaskType = KQTask::Task_OrderInventory,
                                                  .TotalCount = 1,
                                                  .TargetInteractableType = kSmallTable}};
    // The count rules out a second hand elsewhere on the screen, and the child search tells where
    // the one hand sits.
    const auto onlyHandIsIn = [](const Component& part) {
        return Shown<KQPfUIHandClick>().size() == 1 &&
               part.GetNode().GetInChildren<KQPfUIHandClick>();
    };
    Open(Tab::Play_Store);
    EXPECT_TRUE(onlyHandIsIn(The<Slot>()));
    Add(0);
    EXPECT_TRUE(onlyHandIsIn(Cart()));
    TapOn(app->_btnExit);
    // Closing must drop the global reference to the cart, or it would point at a cart that is no
    // longer shown.
    EXPECT_FALSE(GameState::Current().TempOrderAppCartRef);
    Open(Tab::Play_Store);
    // The cart kept its table, so the hand skips the item and starts at the cart.
    EXPECT_TRUE(onlyHandIsIn(Cart()));
    TapOn(Cart()._btnBuy);
    EXPECT_TRUE(Shown<KQPfUIHandClick>().empty());
}

TEST_F(PhoneShopTest, ItemsSortByLockAndCanBeNarrowedToAKindOfMenu) {
    const KQType bun =
        Tables().MenuInfo.Util_GetIngredientsFor(KQMenuType::HotDog_Classic)[0].IngredientType;
    // The input is the exact reverse of the expected result, so a sort that leaves items in place
    // cannot pass.
    std::vector items{KQType::Table_TableAnd4Chair_2, kLargeTable, kSmallTable, bun};
    InventoryPage::_SortInventoryItems(items);
    EXPECT_EQ(items, (std::vector{bun, kSmallTable, kLargeTable, KQType::Table_TableAnd4Chair_2}));
    EXPECT_EQ(InventoryPage::_GetFilteredInventoryItems(items, KQMenuKind::HotDog),
              std::vector{bun});
    // None means no narrowing: the same items come back in the same order.
    EXPECT_EQ(InventoryPage::_GetFilteredInventoryItems(items, KQMenuKind::None), items);
}

TEST_F(PhoneShopTest, AFilterButtonOpensAMenuThatKeepsItsChoiceAndClosesWithTheApp) {
    Node& root =
        Instantiate({"App", [](Node& node) {
                         GetResources().Load<Template>(PathOf(PoolId::KQPfUIOrderApp))->build(node);
                         auto& page = *node.GetInChildren<InventoryPage>();
                         // The page gets its filter button while the template is being built, so
                         // that the field is set before ShowDialog brings the page up.
                         page._btnFilter =
                             kit::AddBareButton(page._pivotMove, kit::at::Top({200, 60}));
                     }});
    auto& phone = *root.Get<KQPfUIOrderApp>();
    phone.ShowDialog(nullptr);
    Settle();
    TapOn(The<InventoryPage>()._btnFilter);
    TapOn(The<KQPfUIOrderAppFilter>()._filters[2]);
    EXPECT_EQ(Shown<Slot>().size(), 3u);
    // A tap in the corner, outside the menu, closes it.
    Tap({5, 5});
    Settle();
    EXPECT_TRUE(Shown<KQPfUIOrderAppFilter>().empty());

    TapOn(The<InventoryPage>()._btnFilter);
    // The menu was gone in between, so the check mark shows that the choice is kept outside it.
    EXPECT_TRUE(The<KQPfUIOrderAppFilter>()._filters[2]->_imageCheck->GetNode().IsActiveSelf());
    // This time the menu is still open, and hiding the app must take it along at once, without
    // further frames.
    phone.HideDialog();
    EXPECT_TRUE(Shown<KQPfUIOrderAppFilter>().empty());
}

TEST_F(PhoneShopTest, ATableOrderedDuringTheDayArrivesInABox) {
    SkipGuidance();
    StartDay();
    // Counted before the purchase, because the truck may hold boxes already; the test waits for
    // exactly one more.
    const size_t boxes = GameManager().Stock().ContainerBox_GetAll().size();
    Day().LaunchOrderApp(Tab::Play_Store);
    Settle();
    Add(0);
    TapOn(Cart()._btnBuy);
    EXPECT_TRUE(Shown<KQPfUIOrderApp>().empty());
    EXPECT_TRUE(RunUntil(
        [&] { return GameManager().Stock().ContainerBox_GetAll().size() == boxes + 1; }, 30));
}

}  // namespace
