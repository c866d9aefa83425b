/*
 * Follows an order from the serve window to a table or a delivery bag, and on to the trash that is
 * left behind. The fixture opens a truck and keeps its serve table as window; Serve places an
 * order there and TrayOf also takes it away again as a customer's tray. Tables are created through
 * the stock under a single ID, which also finds their saved trash after a relaunch. Where
 * something is animated, a test runs time before it looks at scale or place.
 */
#include "content/templates/kitchen/interactables.h"
#include "engine/ui/label.h"
#include "game/catalog/menu_type_list.h"
#include "game/catalog/pool_id_list.h"
#include "game/kitchen/food/food_wrapper.h"
#include "game/kitchen/front/customer_cup.h"
#include "game/kitchen/front/customer_tray.h"
#include "game/kitchen/front/menu_serve_table.h"
#include "game/kitchen/front/table_base.h"
#include "game/kitchen/front/tray_trash.h"
#include "game/people/customer.h"
#include "game/people/staff_base.h"
#include "game/store/delivery.h"
#include "game/tables/locale_handler.h"
#include "tests/support/branch_test.h"

namespace {

using enum KQMenuType;
using KQCustomerOrderType::ForHere;
using KQCustomerOrderType::ToGo;

// Shared by the tables of these tests, so a test that needs several has to remove one before
// adding the next.
constexpr uint64_t kTableID = 30001;

class Serving : public BranchTest {
protected:
    // Returns the window's own tray, or null if the order found no place.
    KQPfMenuServeTableTray* Serve(uint64_t orderID, KQCustomerOrderType type,
                                  const std::vector<KQMenuType>& menus = {HotDog_Classic}) {
        return window->Tray_TryToPutMenuOnTray(KQWorkedBy::ByPlayer, orderID, type,
                                               KQInteractableType::MenuListToDictionary(menus));
    }
    // Order ID 1 can be reused from call to call because the order leaves the window before this
    // returns.
    KQPfMenuServeTableTray* TrayOf(const std::vector<KQMenuType>& menus) {
        Serve(1, ForHere, menus);
        return As<KQPfMenuServeTableTray>(window->Tray_PopupTray(1, nullptr, false));
    }
    static KQPfTableBase& AddTable(KQType type = KQType::Table_TableAnd2Chair_1,
                                   Vec3 position = {}) {
        // The table is created through the stock and then looked up by its ID; the lookup is
        // dereferenced without a check.
        Stock().CreateNewInventoryAt({.ItemID = kTableID, .SelfType = type}, position, {});
        return *Stock().Table_Get(kTableID);
    }
    static KQPfNPCCustomer* NewCustomer() {
        return &CreateNode("Customer").Add<KQPfNPCCustomerDummy>();
    }

    // Initialised while the fixture is constructed, right after its base class, so the truck
    // exists before a test body starts.
    Ref<KQPfMenuServeTable> window = AddTruck()._menuServeTableFront;
};

TEST_F(Serving, AnOrderThatIsPickedUpAtOnceLeavesWholeAndFreesItsTray) {
    KQPfMenuServeTableTray* own = Serve(1, ForHere, {Burger_Classic, Burger_Classic, DrinkCola});
    ASSERT_TRUE(own && Serve(2, ToGo));
    EXPECT_EQ(window->GetOrderCount_ForHere(), 1);
    EXPECT_EQ(window->GetOrderCount_ToGo(), 1);

    // An eat-in order leaves as a tray and a takeaway as a delivery bag. What is handed out is a
    // new object at the place of the window's tray; that one stays, is emptied, and serves order 3
    // at the end.
    auto* tray = As<KQPfMenuServeTableTray>(window->Tray_PopupTray(1, nullptr, false));
    auto* bag = As<KQPfDeliveryBag>(window->Tray_PopupTray(2, nullptr, false));
    ASSERT_TRUE(tray && tray != own && bag);
    EXPECT_EQ(bag->OrderID(), 2u);
    EXPECT_TRUE(IsNear(tray->Position(), own->Position()));
    // The two burgers share one entry with the value 1, next to one for the cola.
    EXPECT_EQ(tray->GetAllMenusOnTray().Values(), (std::vector{1, 1}));
    EXPECT_TRUE(own->GetAllMenusOnTray().IsEmpty());
    EXPECT_EQ(window->GetOrderCount_ForHere() + window->GetOrderCount_ToGo(), 0);
    EXPECT_FALSE(window->Tray_PopupTray(1, nullptr, false));

    // Food and bag reach their full size over time, so scale is checked only after a second.
    RunFor(1);
    EXPECT_TRUE(
        IsNear(tray->GetNode().GetInChildren<KQPfFoodWrapper>()->GetNode().WorldScale(), Vec3{1}));
    EXPECT_TRUE(IsNear(bag->_rootLocalPopup->WorldScale(), Vec3{1}));
    const auto& cup = *tray->GetNode().GetInChildren<KQPfCustomerCup>();
    EXPECT_TRUE(cup._coffeeSurfaces[0].Sufface->IsActiveSelf() && cup.GetFillAmount() == 1);
    EXPECT_EQ(Serve(3, ToGo), own);
}

TEST_F(Serving, NeitherARepeatedOrderNorACleanUpCostsATray) {
    for (int round = 0; round < 2; ++round) {
        // Order 1 is placed twice with different types. The second call replaces the first, so no
        // takeaway is counted and one tray is in use.
        Serve(1, ToGo);
        Serve(1, ForHere);
        EXPECT_EQ(window->GetOrderCount_ToGo(), 0);
        // Orders 2 up to the number of trays fill what is left. Had order 1 cost two trays, the
        // last of them would be refused. The second round fails in the same way if Cleanup leaves
        // a tray taken.
        for (uint64_t id = 2; id <= window->_trays.size(); ++id)
            EXPECT_TRUE(Serve(id, ToGo));
        EXPECT_TRUE(window->Tray_IsFull());
        EXPECT_FALSE(Serve(99, ToGo));
        window->Cleanup();
    }
}

TEST_F(Serving, EveryMenuIsServedAndEveryMainDishCanBeBittenAndPutBack) {
    KQPfTableBase& table = AddTable();
    for (const KQMenuType menu : KQInteractableType::GetAllMenuTypes()) {
        SCOPED_TRACE(EnumName(menu));
        KQPfMenuServeTableTray* tray = TrayOf({menu});
        ASSERT_EQ(tray->GetAllMenusOnTray().Keys(), std::vector{menu});
        ASSERT_TRUE(table.PushTrayOn(tray, 0));
        tray->PrepareForCustomerToEatOnTable();
        // Yields food for main dishes only; a drink gives null and ends the pass here.
        KQPfMenuObjectBase* food = table.PopupMenuFromTray(0);
        ASSERT_EQ(food != nullptr, IsMenuTypeMain(menu));
        if (!food)
            continue;
        // The dish is already out, so a second request gets nothing. Once it is back, the tray
        // refuses to take the same dish again, and the next pop returns the identical object.
        EXPECT_FALSE(table.PopupMenuFromTray(0));
        table.PushMenuIntoTray(0, food);
        EXPECT_FALSE(tray->PushForHereMenu(food, false, false));
        EXPECT_EQ(table.PopupMenuFromTray(0), food);
    }
}

TEST_F(Serving, TrashAndItsTipAreSavedUnderTheTableAndComeBack) {
    KQPfTableBase& table = AddTable();
    // The lease shows that the tray is given back when it turns into trash.
    const Lease tray(TrayOf({Burger_Classic, Burger_Classic, DrinkCola}));
    table.PushTrayOn(tray, 1);
    EXPECT_FALSE(table.PopupTrayTrash(1));
    ASSERT_TRUE(table.ChangeTrayToTrash(1, 1.5f, true));
    EXPECT_FALSE(tray);
    // No tray is left at that chair, so the call is refused and the tip of 9 must not replace the
    // 1.5 checked after the relaunch.
    EXPECT_FALSE(table.ChangeTrayToTrash(1, 9, true));

    Relaunch();
    // The trash is filed under table ID and chair index, which is why the table must come back
    // with the same ID. Two burgers and a cola are saved as one burger and one cola.
    const auto* saved =
        Archives().CurrentBranchData()->TrashInTable().TrashDataOfChair(kTableID, 1);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->Trashes, (std::vector{Burger_Classic, DrinkCola}));
    KQPfTableBase& restored = AddTable();
    // Chair indices start at 0, so a table for two has no chair 2.
    EXPECT_FALSE(restored.CreateTrashTrayAt(2, *saved));
    ASSERT_TRUE(restored.CreateTrashTrayAt(1, *saved));
    const KQPfCustomerTrayTrash& trash = *restored.PeekTrayTrash(1);
    EXPECT_EQ(trash.CashTip(), 1.5f);
    EXPECT_TRUE(trash._trashMainFood->IsActiveSelf() && trash._trashDrinkCup->IsActiveSelf() &&
                trash._rootCash->IsActiveSelf());
}

TEST_F(Serving, NobodyIsSeatedInFrontOfTrash) {
    KQPfTableBase& table = AddTable();
    table.CreateTrashTrayAt(0, {});
    // The flag decides whether a chair with trash counts as empty: both chairs with true, only
    // chair 1 with false. Seating goes by the stricter count, so the second customer gets -1 until
    // the trash at chair 0 is gone.
    EXPECT_EQ(table.GetEmptyChairCountForCustomer(true), 2);
    EXPECT_EQ(table.GetEmptyChairCountForCustomer(false), 1);
    EXPECT_EQ(table.TryOccupyTableForCustomer(NewCustomer()), 1);
    EXPECT_EQ(table.TryOccupyTableForCustomer(NewCustomer()), -1);
    ASSERT_TRUE(table.RemoveTrayTrash(0));
    EXPECT_EQ(table.TryOccupyTableForCustomer(NewCustomer()), 0);
}

TEST_F(Serving, TwoBussersNeverClearOnePlace) {
    KQPfTableBase& table = AddTable();
    auto* first = Pool().PopupStaff<KQPfNPCStaffBase>(KQStaffType::Busser1, nullptr);
    auto* second = Pool().PopupStaff<KQPfNPCStaffBase>(KQStaffType::Busser2, nullptr);
    // A place without trash cannot be reserved. Once its trash is reserved, the place is no longer
    // offered, and the index drops to -1 although the trash is still there.
    EXPECT_FALSE(table.ReserveTableToClean(1));
    table.CreateTrashTrayAt(1, {});
    ASSERT_EQ(table.GetChairIndexToClean(), 1);
    ASSERT_TRUE(table.ReserveTableToClean(1));
    EXPECT_EQ(table.GetChairIndexToClean(), -1);

    ASSERT_TRUE(table.Staff_Occupy(first, 1));
    // Both attempts must fail: chair 1 belongs to the first busser, and index 2 is outside a table
    // for two.
    EXPECT_FALSE(table.Staff_Occupy(second, 1) || table.Staff_Occupy(second, 2));
    // The same busser may take the other chair as well, and a single Staff_Unoccupy then frees the
    // table.
    EXPECT_TRUE(table.Staff_Occupy(first, 0) && table.Staff_CanOccupy(0));
    EXPECT_TRUE(table.Staff_Unoccupy(first));
    EXPECT_FALSE(table.Staff_IsOccupying());
}

TEST_F(Serving, EveryChairIsReachedFromWalkableGround) {
    AddCity();
    for (const KQType type : {KQType::Table_TableAnd2Chair_1, KQType::Table_TableAnd4Chair_1,
                              KQType::Table_TableAnd4Chair_2}) {
        const KQPfTableBase& table = AddTable(type, {-5, 0, -8.5f});
        // Gives the navigation mesh time to take in the new table. The ground under its centre
        // must then be blocked, while the points for entering and cleaning stay within 0.2 of
        // walkable ground.
        RunFor(0.5f);
        EXPECT_FALSE(Navigation::SamplePosition(table.Position(), 0.3f));
        for (int chair = 0; chair < table.GetChairCount(); ++chair) {
            EXPECT_TRUE(Navigation::SamplePosition(
                table.GetCustomerEnteringTablePoint(chair).Position(), 0.2f));
            EXPECT_TRUE(
                Navigation::SamplePosition(table.GetChairCleaningPoint(chair)->Position(), 0.2f));
        }
        // Frees the ID for the next table type.
        Stock().RemoveInteractableObject(kTableID, 0, true);
    }
}

TEST_F(Serving, ADrinkRisesInItsCup) {
    auto& cup = *Pool().PopupCustomerCup<KQPfCustomerCup>(nullptr);
    const Node& cola = *cup._coffeeSurfaces[0].Sufface;
    // Tells the cup which drink it holds before the fill amount is set. At half full the cola
    // surface is shown, widened to 1.24 and raised by 0.045.
    cup.NotifyMenu(DrinkCola);
    cup.SetFillAmount(0.5f);
    EXPECT_TRUE(cola.IsActiveSelf());
    EXPECT_TRUE(IsNear(cola.LocalScale(), {1.24f, 1, 1.24f}));
    EXPECT_TRUE(IsNear(cola.LocalPosition(), {0, 0.045f, 0}));
    cup.CloseLid(0.3f);
    // The cup is given back with no time run since CloseLid, so the reset has to undo a lid that
    // is still closing as well as the fill.
    cup.DestroySelf();
    EXPECT_TRUE(IsNear(cola.LocalScale(), Vec3{0}));
    EXPECT_FALSE(cup._lid->IsActiveSelf());
}

KQPfFoodBase* NewDish() {
    return Instantiate({"Dish",
                        [](Node& root) {
                            AddInteractable<KQPfFoodBase>(
                                root, {.type = KQType::MenuObject, .box = {Vec3{0}, Vec3{0.1f}}});
                        }})
        .Get<KQPfFoodBase>();
}

TEST_F(Serving, ADeliveryShelfBagsATraysDishesAndMovesItsBagsUp) {
    Lease tray(Pool().PopupObject<KQPfCustomerTray>(PoolId::KQPfCustomerTray));
    std::vector<Lease<KQPfFoodBase>> dishes;
    // Runs once more than the tray has places. With three places, four dishes are made and the
    // last is turned away, which also gives it back, as its empty lease shows.
    for (size_t i = 0; i <= tray->_placePoints.size(); ++i)
        tray->PushItem(*dishes.emplace_back(NewDish()), false);
    EXPECT_FALSE(dishes.back()) << "it had no place";

    auto& shelf = CreateNode("Shelf").Add<KQPfDeliveryWaitLine>();
    // One waiting point and an overflow: bag 7 takes the point at x = 1, so bag 8, packed from the
    // tray, has to stand at x = 2.
    shelf._waitPoints = {shelf.GetNode().AddChild("Point", {{1, 0, 0}})};
    shelf._overflowPoint = shelf.GetNode().AddChild("Overflow", {{2, 0, 0}});
    shelf.CreateAndPushNewItem({.OrderID = 7});
    shelf.PushNewDeliveryItem({.OrderID = 8}, tray, true);
    RunFor(1.7f);
    EXPECT_FALSE(tray);
    // The bag is found through a dish that lay on the tray, which proves that the dishes
    // themselves moved into it.
    const auto* bag = dishes.front()->GetNode().GetInParent<KQPfDeliveryBag>();
    ASSERT_TRUE(bag);
    EXPECT_TRUE(IsNear(bag->Position(), {2, 0, 0}));

    // The oldest bag leaves first. The refresh with false moves bag 8 up to the freed point at
    // once, as no time is run before the check.
    EXPECT_EQ(shelf.PopupDeliveryBag()->OrderID(), 7u);
    shelf.RefreshLayout(false);
    EXPECT_TRUE(IsNear(bag->Position(), {1, 0, 0}));
}

TEST_F(Serving, TheDeliveryBoardListsAsMuchAsFits) {
    auto& board =
        *Instantiate({"Board",
                      [](Node& root) {
                          auto& screen = root.Add<KQPfDeliveryOrderScreen>();
                          screen._rootTotalOrderList = root.AddChild("List");
                          screen._rootNoOrders = root.AddChild("None");
                          for (int i = 0; i < 2; ++i) {
                              Node& node = screen._rootTotalOrderList->AddChild("Line");
                              screen._itemOrder
                                  .emplace_back(node.Add<KQPfDeliveryOrderScreenItemOrder>())
                                  ->_textOrder = node.Add<Text3D>();
                          }
                      }})
             .Get<KQPfDeliveryOrderScreen>();
    // Three orders meet two lines. Order 6 has no menus, so its line is hidden, but order 7 keeps
    // its list number 2. Its ID is padded to four digits, and of its nine tacos as many are named
    // as fit before the dots.
    board.TotalOrderList_SetList({{.OrderID = 6},
                                  {.OrderID = 7, .OrderedMenu = std::vector(9, Taco_Cheese)},
                                  {.OrderID = 8}});
    EXPECT_FALSE(board._itemOrder[0]->IsVisible());
    const std::string& line = board._itemOrder[1]->_textOrder->Text();
    const std::string name = KQLocaleHandler::NameOf(Taco_Cheese);
    EXPECT_TRUE(line.starts_with("2. Order #0007. " + name + ", " + name) &&
                line.ends_with(name + "..."))
        << line;
}

}  // namespace
