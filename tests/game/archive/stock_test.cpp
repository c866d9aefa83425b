/*
 * Runs the stock of a branch and its food trucks through deliveries, storing, cooking and selling,
 * and checks the counts the game derives from it. Ingredients lie in the storage, on a station's
 * trays or on its grill, and finished menus in stations or racks; waiting orders and promised
 * menus are set against these. Many expected numbers build on the starting stock: 4 buns, 4
 * sausages and 4 ketchup in the storage, and the same again on the first station. The ClosedBranch
 * tests sell such stock for branches the player is not in, limited by crew, work speed and stock.
 */
#include "game/archive/sell_simulation.h"
#include "game/catalog/menu_type_list.h"
#include "game/core/events.h"
#include "tests/game/archive/archive_test.h"

namespace archive_test {
namespace {

using BranchStock = ArchiveTest;
using TruckStock = ArchiveTest;

TEST_F(BranchStock, DeliveriesRunBackToBackAndASpeedUpPullsThemForward) {
    auto& queue = Branch().Order();
    const DateTime start = Time::UtcNow();
    const auto order = [&](uint64_t id, std::vector<KQType> items, float seconds) {
        return queue.AddNewOrder({.OrderID = id,
                                  .OrderItems = items,
                                  .DeliveryBaseTime = queue.GetNewOrderDeliveryBaseTime(),
                                  .DeliveryDuration = seconds},
                                 true);
    };
    order(1, {kBun, kBun}, 30);
    order(2, {kSausage}, 60);
    // An id already in the queue is refused, and its bun must not reach the log: the count stays
    // at the 2 of the first order.
    EXPECT_FALSE(order(2, {kBun}, 0));
    EXPECT_EQ(queue.LogOrderCount_Get(kBun), 2);
    // The second delivery starts when the first one ends, so it is due after 30 + 60 = 90 seconds.
    EXPECT_EQ(queue.OrderOf(2)->GetDeliveryTime(), start.AddSeconds(90));

    Wait(10);
    EXPECT_EQ(queue.PeekFirstOrderToDelivery(), 0u);
    // At 10 seconds the first order still has 20 to go. Taking one of its two buns makes it due at
    // once and moves the order behind it forward by those 20 seconds, from 90 to 70. The second
    // call takes the last bun and so removes the order.
    queue.ProcessCurrentOrder(1, 1, true);
    EXPECT_EQ(queue.PeekFirstOrderToDelivery(), 1u);
    queue.ProcessCurrentOrder(1, 1, true);

    Relaunch();
    EXPECT_EQ(Branch().Order().GetPendingOrderCount(), 1);
    EXPECT_EQ(Branch().Order().OrderOf(2)->GetDeliveryTime(), start.AddSeconds(70));
}

TEST_F(BranchStock, AnOrderPlacedWhileTheClockWasAheadComesWhenItIsPutBack) {
    constexpr double kYear = 365.0 * 24 * 60 * 60;
    auto& queue = Branch().Order();
    Wait(kYear);
    queue.AddNewOrder({.OrderID = 1,
                       .OrderItems = {kBun, kBun},
                       .DeliveryBaseTime = queue.GetNewOrderDeliveryBaseTime()},
                      true);
    queue.AddNewOrder({.OrderID = 2,
                       .OrderItems = {kSausage},
                       .DeliveryBaseTime = queue.GetNewOrderDeliveryBaseTime()},
                      true);
    // Both base times now lie a year ahead. Waiting for them would block the queue for that year,
    // so the orders must count as due, still one after the other.
    Wait(-kYear);
    EXPECT_EQ(queue.PeekFirstOrderToDelivery(), 1u);
    queue.ProcessCurrentOrder(1, 2, true);
    EXPECT_EQ(queue.PeekFirstOrderToDelivery(), 2u);
}

TEST_F(BranchStock, ABoxGivesItsItemsFromTheTop) {
    auto& boxes = Branch().StockContainerBox();
    KQArchiveTypeContainerBox box;
    box.ID = 7;
    box.SelfType = KQType::ContainerBox_HotDog_Bun;
    box.StockIDs = {5, 6};
    EXPECT_TRUE(boxes.AddNewBox(box, true));
    EXPECT_EQ(boxes.PopupStockID(7, true), 6u);
    // The box is still known under id 7, so adding it again is refused. It is not refilled either:
    // the next pop gives 5, where a refilled box would give 6 again.
    EXPECT_FALSE(boxes.AddNewBox(box, true));
    EXPECT_EQ(boxes.PopupStockID(7, true), 5u);
    // An empty box answers 0 and stays in the list, unlike a table or a shelf, which is dropped
    // with its last content.
    EXPECT_EQ(boxes.PopupStockID(7, true), 0u);
    EXPECT_THAT(boxes.GetContainerBoxes(false, true), ElementsAre(7));

    KQTransformValue pose;
    EXPECT_FALSE(boxes.GetTransformValue(8, pose));
    EXPECT_EQ(pose.OriginalScale, Vec3(0));
}

TEST_F(BranchStock, AStorageTakesOneTypeAndSaysWhenItStoredNothing) {
    auto& stocks = Branch().StockEtcInBranch();
    KQDataTypeInteractableInfo rack{.ItemID = 1, .SelfType = kRack};
    for (int index = 0; index < 3; ++index)
        rack.AddNewStorageItemInfo(index, {.SelfType = kStation});
    stocks.AddNewStock(rack, true);

    // The rack has storages 0 to 2, so index 3 is out of range.
    EXPECT_FALSE(stocks.AddItemInStorage(1, 3, kBun, 50, true));
    EXPECT_TRUE(stocks.AddItemInStorage(1, 0, kBun, 50, true));
    EXPECT_FALSE(stocks.AddItemInStorage(1, 0, kSausage, 51, true));
    EXPECT_TRUE(stocks.AddItemInStorage(1, 1, kSausage, 51, true));

    const int capacity = ContainableCountOf(Tables().InventoryItemInfo().GetSpaceTypeOf(kBun));
    // Storage 0 has room for capacity - 1 more buns and storage 2 for a full load, while storage 1
    // is closed to buns by its sausage. One id more than two full loads therefore leaves two over.
    // With a capacity of 4, ids 100 to 108 are offered, 3 + 4 = 7 are stored, and 107 and 108
    // remain in the vector for the caller.
    std::vector<uint64_t> ids(2 * capacity + 1);
    std::iota(ids.begin(), ids.end(), 100);
    stocks.AddItemsInRandomStorage(kBun, ids, true);
    EXPECT_THAT(ids, ElementsAre(99 + 2 * capacity, 100 + 2 * capacity));
    EXPECT_EQ(stocks.StockOf(1)->GetStorageStockItemCount(1), 1);
}

TEST_F(BranchStock, ATableIsForgottenWithItsLastTrash) {
    auto& trash = Branch().TrashInTable();
    // An empty trash entry still counts: it is the chair being listed that keeps the table, not
    // what lies there.
    trash.SetTrashInfo(9, 0, {}, true);
    trash.SetTrashInfo(9, 1, {}, true);
    EXPECT_TRUE(trash.RemoveTrashOfChair(9, 0, true));
    EXPECT_TRUE(trash.HasTrashInTable(9));
    EXPECT_TRUE(trash.RemoveTrashOfChair(9, 1, true));
    EXPECT_TRUE(trash.GetAllTrashes().IsEmpty());
}

TEST_F(TruckStock, UnitsOnATrayAreReservedUntilTheNextDayBegins) {
    auto& storage = Truck().IngredientsStorage();
    EXPECT_TRUE(storage.AddMovingIngredientInStorage(kStorage, kBun, 3, true));
    // Of the 4 starting buns 3 are on the tray, so only 1 is free and a request for 2 is refused
    // as a whole.
    EXPECT_FALSE(storage.AddMovingIngredientInStorage(kStorage, kBun, 2, true));
    EXPECT_EQ(storage.GetIngredientCountInStorage(kStorage, kBun), 1);
    // Removal draws on the full stock, reserved units included: 4 - 2 leaves 2. With 3 still
    // reserved the free count would be -1 and is reported as 0. Once the reservation is dropped,
    // those 2 show up again.
    EXPECT_TRUE(storage.RemoveIngredientInStorage(kStorage, kBun, 2, true));
    EXPECT_EQ(storage.GetIngredientCountInStorage(kStorage, kBun), 0);

    Archives().FoodTruck_ResetIngredientCountOnMovingTray(true);
    Relaunch();
    EXPECT_EQ(Truck().IngredientsStorage().GetIngredientCountInStorage(kStorage, kBun), 2);
}

TEST_F(TruckStock, ARefusedChangeIsNotSavedAndAnAcceptedOneIs) {
    auto& machines = Truck().StockMachine();
    // Set without saving, so that memory and file differ. If one of the refused calls below saved
    // anyway, the new level would reach the file and the comparison would show it.
    machines.SetMachineUpgradeLevel(kStation, 2, false);
    const Folder before = Snapshot();
    EXPECT_FALSE(machines.PopupIngredient(kStation, kCooked, kBun, true));
    EXPECT_FALSE(machines.PushIngredient(kStation, KQCookingStatus::Burned, kBun, 1, true));
    EXPECT_FALSE(machines.Grill_RemoveIngredient(kStation, 0, 0, true));
    EXPECT_EQ(machines.CompletedMenu_RemoveMenu(kStation, 0, kClassic, true), -1);
    EXPECT_EQ(machines.Grill_GetEmptyPointIndex(KQType::TacoMachine_TacoMachine_1, 0, 4), -1);
    EXPECT_THAT(ChangedSince(before), ElementsAre());

    for (const int point : {0, 2})
        machines.Grill_PushIngredient(kStation, 1, point, KQDataTypeIngredientType(kSausage), true);
    EXPECT_THAT(ChangedSince(before), ElementsAre("abadata_foodt1_101_machine"));
    // Points 0 and 2 are taken, so the first free one among 4 is 1.
    EXPECT_EQ(machines.Grill_GetEmptyPointIndex(kStation, 1, 4), 1);
}

TEST_F(TruckStock, ANewTruckGetsItsOwnKindOfStationAndCountsItsFinishedMenus) {
    constexpr auto kTacoStation = KQType::TacoMachine_TacoMachine_1;
    auto& truck = Truck(kTacoTruck);
    truck.Util_TryToProvideInitialMachineAndStorage(true);
    EXPECT_EQ(truck.Util_GetMaxFoodTruckCrewCount(), 4);
    // The new truck gets its station and storage without ingredients; starting stock is not handed
    // out again here.
    EXPECT_FALSE(truck.Util_HasIngredientToMakeAnyFood());

    truck.StockMachine().CompletedMenu_Push(kTacoStation, 0, KQMenuType::Taco_Cheese, true);
    EXPECT_THAT(Entries(truck.CompletedMenu_GetCountAll()),
                ElementsAre(Pair(KQMenuType::Taco_Cheese, 1)));
}

TEST_F(TruckStock, StationsShareTheStorageButNotTheirOwnTrays) {
    constexpr auto kSecond = KQType::HotDogMachine_HotDogMachine_2;
    auto& machines = Truck().StockMachine();
    machines.AddEmptyMachine(kSecond, false, false);
    machines.PushIngredient(kSecond, kRaw, kKetchup, 9, false);
    machines.Grill_PushIngredient(kSecond, 0, 0, KQDataTypeIngredientType(kSausage), false);
    Truck().IngredientsStorage().AddIngredientInStorage(kStorage, kBun, 5, false);
    // The second station is not purchased yet, so it adds nothing. The first has 4 + 9 buns but
    // only 4 + 4 sausages and 4 + 4 ketchup, which gives 8.
    EXPECT_EQ(Truck().Util_GetMakableMenuCount(kClassic, false), 8);

    // The first station has used up the stored sausages; the second has the one on its grill.
    machines.SetMachinePurchased(kSecond, true, false);
    EXPECT_EQ(Truck().Util_GetMakableMenuCount(kClassic, false), 9);
    // With true the storage is left out. The first station makes 4 from its own trays, and the
    // second has no bun on a tray and makes none.
    EXPECT_EQ(Truck().Util_GetMakableMenuCount(kClassic, true), 4);
}

TEST_F(TruckStock, AnotherPortionMustBeMadeBesidesThePromisedOnesOfEveryMenu) {
    constexpr auto kSecond = KQType::HotDogMachine_HotDogMachine_2;
    auto& machines = Truck().StockMachine();
    machines.AddEmptyMachine(kSecond, true, false);
    machines.PushIngredient(kSecond, kRaw, kKetchup, 9, false);
    machines.Grill_PushIngredient(kSecond, 0, 0, KQDataTypeIngredientType(kSausage), false);
    Truck().IngredientsStorage().AddIngredientInStorage(kStorage, kBun, 5, false);
    Truck().IngredientsStorage().AddIngredientInStorage(kStorage, KQType::Ingredient_HotDog_Cheese,
                                                        20, false);
    // The same stock as in the test above gives 9 classics; the cheese does not change that
    // number.
    const int classics = Truck().Util_GetMakableMenuCount(kClassic, false);
    ASSERT_GT(Truck().Util_GetMakableMenuCount(kCheeseDog, false), 0);

    MenuCounts promised;
    // One of them is the second station's, with the sausage on its own grill.
    promised[kClassic] = classics - 1;
    EXPECT_TRUE(Truck().Util_CanMakeOneMoreBesides(kClassic, promised));
    promised[kClassic] = classics;
    EXPECT_FALSE(Truck().Util_CanMakeOneMoreBesides(kClassic, promised));
    // Nine promised classics use up the sausages, so a cheese dog is refused although its cheese
    // is plentiful. The check with no promises shows that the stock itself would allow one.
    EXPECT_FALSE(Truck().Util_CanMakeOneMoreBesides(kCheeseDog, promised));
    EXPECT_TRUE(Truck().Util_CanMakeOneMoreBesides(kCheeseDog, {}));
}

TEST_F(TruckStock, AWaitingOrderShortOfOneIngredientKeepsTheRestOfItsRecipe) {
    // The cheese for the waiting cheese dogs is still on its way out of a box.
    auto& machines = Truck().StockMachine();
    machines.PushIngredient(kStation, kRaw, kKetchup, 9, false);
    Truck().IngredientsStorage().AddIngredientInStorage(kStorage, kBun, 5, false);
    Truck().IngredientsStorage().AddIngredientInStorage(kStorage, kSausage, 20, false);
    const int classics = Truck().Util_GetMakableMenuCount(kClassic, false);
    ASSERT_GT(classics, 0);
    ASSERT_EQ(Truck().Util_GetMakableMenuCount(kCheeseDog, false), 0);

    MenuCounts promised;
    // A promised cheese dog cannot be made yet, but it still holds back the ingredients it shares
    // with a classic. One promise fewer than the possible classics leaves a single portion; as
    // many promises as classics leave none.
    promised[kCheeseDog] = classics - 1;
    EXPECT_TRUE(Truck().Util_CanMakeOneMoreBesides(kClassic, promised));
    promised[kCheeseDog] = classics;
    EXPECT_FALSE(Truck().Util_CanMakeOneMoreBesides(kClassic, promised));
    EXPECT_FALSE(Truck().Util_CanMakeOneMoreBesides(kCheeseDog, promised));
}

TEST_F(TruckStock, ADoublePortionNeedsBothUnits) {
    auto& machines = Truck().StockMachine();
    machines.PushIngredient(kStation, kRaw, KQType::Ingredient_HotDog_Onion, 4, false);
    // Three of the 4 cooked sausages stay. At two for each portion that is enough for one, and the
    // odd sausage must not count as a second.
    machines.PopupIngredient(kStation, kCooked, kSausage, false);
    EXPECT_EQ(Truck().Util_GetMakableMenuCount(KQMenuType::HotDog_DoubleSausage, true), 1);
}

TEST_F(TruckStock, FinishedMenusInMachinesAndRacksCoverThePendingOrders) {
    auto& truck = Truck();
    truck.StockMachine().CompletedMenu_Push(kStation, 0, kClassic, true);
    truck.StorageRack().AddStorageRack(kRack, true);
    for (const KQMenuType menu : {kClassic, kCheeseDog, kClassic})
        truck.StorageRack().AddCompletedMenu(kRack, 0, menu, true);
    MenuCounts wanted;
    wanted[kClassic] = 3;
    wanted[kCheeseDog] = 1;
    // One classic in the station and two in the rack make 3, so neither place would be enough by
    // itself.
    EXPECT_TRUE(truck.CompletedMenu_HasAll(wanted));

    // The classic added last is the one taken: classic, cheese dog, classic becomes classic,
    // cheese dog. The order of the rest is kept.
    truck.StorageRack().ConsumeCompletedMenuAmount(kRack, 0, kClassic, true);
    EXPECT_THAT(truck.StorageRack().GetAllCompletedMenuFor(kRack).Find(0)->MenuTypes,
                ElementsAre(kClassic, kCheeseDog));
    EXPECT_FALSE(truck.CompletedMenu_HasAll(wanted));

    AddWaitingCustomer(1, {kClassic, kClassic});
    AddWaitingCustomer(2, {kClassic});
    // Three classics are ordered and two are finished, so classics are short. The fryer is not
    // told of it, since the missing menu is not one of its own.
    EXPECT_THAT(truck.Util_GetNotEnoughMenus(kStation).Keys(), ElementsAre(kClassic));
    EXPECT_TRUE(truck.Util_GetNotEnoughMenus(KQType::HotDogFryerMachine_Fryer_1).IsEmpty());
    // All finished classics are spoken for, and a shortage must not appear as a negative count, so
    // only the cheese dog is left.
    EXPECT_THAT(Entries(truck.CompletedMenu_GetCountAllExcludePendingMenu()),
                ElementsAre(Pair(kCheeseDog, 1)));

    // Handling order 1 takes its two classics out of the pending demand. Order 2 still wants one,
    // and two are there.
    truck.CustomerWaitingMenu().MenuServeTable_AddHandledOrderID(
        kServeTable, 1, KQCustomerOrderType::ForHere, true);
    EXPECT_TRUE(truck.Util_GetNotEnoughMenus(KQType::None).IsEmpty());
    // Three finished menus less the one still pending leave 2.
    EXPECT_EQ(Archives().Util_GetTotalCompletedMenuCount(kCity1, true), 2);
}

TEST_F(TruckStock, AnOrderIsAnnouncedOnceAndOnlyAfterItIsSaved) {
    const Folder before = Snapshot();
    std::vector<uint64_t> announced;
    // The check runs inside the listener because that is the moment that matters: a handler may
    // rely on the order being on disk already.
    Events().Listen(events::kNewMenuOrderAdded, Owner::Forever(), [&](KQType, uint64_t orderID) {
        EXPECT_THAT(ChangedSince(before), ElementsAre("abadata_foodt1_101_customer_wm"));
        announced.push_back(orderID);
    });
    AddWaitingCustomer(1, {kClassic, kCheeseDog});
    // A repeated id, an order without menus and the id 0 are each turned down without an
    // announcement. The repeat must not replace the menus of the first order either.
    AddWaitingCustomer(1, {kClassic});
    AddWaitingCustomer(2, {});
    AddWaitingCustomer(0, {kClassic});
    EXPECT_THAT(announced, ElementsAre(1));
    EXPECT_EQ(Contents("abadata_foodt1_101_customer_wm").size(), 153u);

    EXPECT_TRUE(Truck().CustomerWaitingMenu().RemoveCustomerWaitingMenu(kServeTable, 1, true));
    EXPECT_EQ(Archives().FoodTruck_GetCountForCustomerWaitingMenu(KQCityType::None), 0);
}

TEST_F(TruckStock, AShelfIsForgottenWithItsLastBox) {
    auto& shelves = Truck().BoxShelf();
    shelves.AddBoxInShelf(7, 1, 55, true);
    shelves.AddBoxInShelf(7, 2, 56, true);
    EXPECT_FALSE(shelves.TryToRemoveBoxFromShelf(99, true));
    EXPECT_TRUE(shelves.TryToRemoveBoxFromShelf(56, true));
    // Here shelf and place decide what goes: box 55 is removed although the id passed is 99. It
    // was the last box, so the shelf goes too.
    EXPECT_TRUE(shelves.TryToRemoveBoxFromShelf(7, 1, 99, true));
    EXPECT_TRUE(shelves.GetAllShelves().IsEmpty());
}

/// The player is in the second city; the hot-dog truck stays behind, with 120 customers a day.
class ClosedBranch : public ArchiveTest {
protected:
    // Opening from 8 to 20 gives 12 hours, which pass in 720 seconds at speed 60; one customer
    // every 6 seconds makes the 120. The coefficient halves that to 60, the most a full crew of 4
    // can sell. The price of 2.125 is exact in binary, so sums of it can be compared without a
    // tolerance.
    ClosedBranch() {
        Archives().GlobalItems().AddRetainedBranch(kCity2, true);
        Archives().GlobalItems().SetCurrentBranch(kCity2, true);
        Archives().FoodTruckMenuPrice().SetPriceOf(kClassic, 2.125f, true);
        auto& store = EditTables().StoreOption;
        store.OpeningHour = 8;
        store.ClosingHour = 20;
        store.TimeSpeedForStore = 60;
        store.CustomerSpawningPeriodRange = {6, 6};
        EditTables().SellSimulation.MaxStaffCrewCountForWholeSale = 4;
        EditTables().SellSimulation.CorrectionCoefficient = 0.5f;
    }

    static int Budget() {
        return ArchiveGlobalDailyReportUtility::_CalculateMaxSellableMenuCount(kCity1,
                                                                               kHotDogTruck);
    }
    // Settles the day for the branches the player is not in; the current one is left alone.
    static void CloseTheDay() {
        ArchiveGlobalDailyReportUtility::Util_ProcessArchiveForNonWorkingBranch();
    }
};

TEST_F(ClosedBranch, TheBudgetGrowsWithCrewAndWorkSpeed) {
    EXPECT_EQ(Budget(), 0);
    HireCrew(kHotDogTruck, 4);
    // A full crew without upgrades reaches 36 of the possible 60. Crew counts in proportion, so
    // one member of four gives 9, as a later test relies on.
    EXPECT_EQ(Budget(), 36);
    for (const KQWorkSpeedType type : DescriptorElement::GetAllWorkSpeedTypes())
        Archives().WorkSpeed().SetWorkSpeedLevel(
            type, Tables().WorkingSpeed.GetMaxUpgradeLevelOf(type), false);
    EXPECT_EQ(Budget(), 60);

    // With an empty table there are no levels to reach and the total is 0. The budget must then
    // fall back to the 36 of a crew without upgrades, although the levels set above are still
    // stored.
    EditTables().WorkingSpeed = {};
    ASSERT_EQ(Tables().WorkingSpeed.Util_GetMaxUpgradeLevelCountForAll(), 0);
    EXPECT_EQ(Budget(), 36);
}

TEST_F(ClosedBranch, NothingIsSoldWithoutCrewOrInTheCurrentBranch) {
    // Each truck lacks just one condition: this one has a crew and a finished menu but stands in
    // the current branch, while the one left behind has stock but no crew.
    Archives().GlobalItems().AssignFoodTruck(kCity2, 0, KQFoodTruckType::FoodTruck_HotDog2, true);
    HireCrew(KQFoodTruckType::FoodTruck_HotDog2, 4);
    Truck(KQFoodTruckType::FoodTruck_HotDog2).Util_TryToProvideInitialMachineAndStorage(true);
    Truck(KQFoodTruckType::FoodTruck_HotDog2)
        .StockMachine()
        .CompletedMenu_Push(kStation, 0, kClassic, true);
    const Folder before = Snapshot();
    CloseTheDay();
    EXPECT_THAT(ChangedSince(before), ElementsAre());
}

TEST_F(ClosedBranch, FinishedMenusGoFirstThenTheTraysThenTheStorage) {
    HireCrew(kHotDogTruck, 1);
    ASSERT_EQ(Budget(), 9);
    Truck().StorageRack().AddStorageRack(kRack, true);
    Truck().StorageRack().AddCompletedMenu(kRack, 0, kClassic, true);
    for (int i = 0; i < 2; ++i)
        Truck().StockMachine().CompletedMenu_Push(kStation, 0, kClassic, true);
    // This fifth sausage makes the grill count as part of the trays, ahead of the storage.
    Truck().StockMachine().Grill_PushIngredient(kStation, 0, 3, KQDataTypeIngredientType(kSausage),
                                                true);
    float earned = 0;
    Events().Listen(events::kMoneyEarningEffect, Owner::Forever(),
                    [&](float money) { earned += money; });

    CloseTheDay();
    Relaunch();
    // The budget of 9 at 2.125 each gives 19.125, on top of the 300 a new game starts with.
    EXPECT_EQ(earned, 19.125f);
    EXPECT_EQ(Archives().Items().Money(), 319.125f);
    EXPECT_EQ(Archives().DailyReport().Util_GetTotalCustomerCountInBranch(kCity1), 9);
    EXPECT_EQ(Truck().CompletedMenu_GetCount(kClassic), 0);
    EXPECT_TRUE(Truck().StockMachine().Util_GetAllIngredientCount(true, true, true).IsEmpty());
    // Three finished menus go first, leaving 6 to be made. Trays and grill give 4 buns, 4 ketchup
    // and 5 sausages, so the storage adds 2, 2 and 1 to them. Of its 4 each that leaves 2 buns, 2
    // ketchup and 3 sausages.
    EXPECT_THAT(Entries(Truck().IngredientsStorage().Util_GetAllIngredients()),
                ElementsAre(Pair(kBun, 2), Pair(kSausage, 3), Pair(kKetchup, 2)));
}

TEST_F(ClosedBranch, ATacoTruckSellsWhatItsStockAllows) {
    Archives().GlobalItems().AssignFoodTruck(kCity1, 1, kTacoTruck, true);
    HireCrew(kTacoTruck, 4);
    auto& truck = Truck(kTacoTruck);
    truck.Util_TryToProvideInitialMachineAndStorage(true);
    // Stock for exactly three portions of each of the two menus. An ingredient used by both is
    // added twice, so all 6 portions can be made and nothing is left over.
    for (const KQMenuType menu : {KQMenuType::Taco_Classic, KQMenuType::TacoSide_Nachos})
        for (const auto& [ingredient, count] : Tables().MenuInfo.Util_GetIngredientCountFor(menu))
            truck.IngredientsStorage().AddIngredientInStorage(kStorage, ingredient, 3 * count,
                                                              true);

    CloseTheDay();
    EXPECT_EQ(Archives().DailyReport().GetCustomerCount(kTacoTruck), 6);
    EXPECT_TRUE(truck.IngredientsStorage().Util_GetAllIngredients().IsEmpty());
}

/// The late game: a hot-dog, a taco and a burger truck at each of the two branches that are not
/// played, each fully manned and with more stock than a day sells. Every one of them sells its
/// whole budget, and the money gains what the report books for them.
TEST_F(ClosedBranch, EveryTruckOfEveryOtherBranchSellsItsBudget) {
    using enum KQFoodTruckType;
    constexpr int kTopLevel = 3;
    const std::map<KQCityType, std::vector<KQFoodTruckType>> fleets = {
        {kCity1, {FoodTruck_HotDog1, FoodTruck_Taco1, FoodTruck_Burger1}},
        {kCity3, {FoodTruck_HotDog2, FoodTruck_Taco2, FoodTruck_Burger2}},
        {kCity2, {FoodTruck_HotDog3}}};
    ArchiveGlobalItems& items = Archives().GlobalItems();
    items.AddRetainedBranch(kCity3, true);
    for (const auto& [branch, trucks] : fleets) {
        Archives().BranchDataOf(branch)->GlobalData().SetCurrentBranchSectionLevel(kTopLevel, true);
        for (int site = 0; site < CountOf(trucks); ++site) {
            const KQFoodTruckType type = trucks[size_t(site)];
            items.AddRetainedFoodTruckType(type, true);
            items.AssignFoodTruck(branch, site, type, true);
            Truck(type).Util_TryToProvideInitialMachineAndStorage(true);
            HireCrew(type, 4);
            // Only menus the player has acquired can be sold, so their ingredients are what gets
            // stocked. 500 of each keeps the stock from becoming the limit, which leaves the
            // budget to decide.
            const auto menus =
                Archives().FoodTruckMenuPrice().GetAllAcquiredMenusFor(FoodTruckKindOf(type));
            for (const KQType ingredient :
                 Tables().MenuInfo.Util_GetIngredientCountFor(menus).Keys())
                Truck(type).IngredientsStorage().AddIngredientInStorage(kStorage, ingredient, 500,
                                                                        true);
        }
    }
    // Money and budgets are taken before the day is closed, so the checks compare with the state
    // the sale started from. The truck in the current branch is expected to sell nothing.
    const float moneyBefore = Archives().Items().Money();
    std::map<KQFoodTruckType, int> budgets;
    for (const auto& [branch, trucks] : fleets)
        for (const KQFoodTruckType type : trucks)
            budgets[type] =
                branch == kCity2
                    ? 0
                    : ArchiveGlobalDailyReportUtility::_CalculateMaxSellableMenuCount(branch, type);

    CloseTheDay();
    Relaunch();
    float booked = 0;
    for (const auto& [branch, trucks] : fleets)
        for (const KQFoodTruckType type : trucks) {
            SCOPED_TRACE(EnumName(type));
            const int budget = budgets.at(type);
            EXPECT_EQ(Archives().DailyReport().GetCustomerCount(type), budget);
            if (branch != kCity2) {
                // A budget of 0 would let the comparison above pass without a single sale.
                EXPECT_GT(budget, 0);
                EXPECT_GT(Archives().DailyReport().GetTotalIncome(type), 0);
            }
            // The current branch is added as well: income booked there without being paid out
            // would upset the total.
            booked += Archives().DailyReport().GetTotalIncome(type);
        }
    // The game and this loop may add the amounts in a different order, and float sums then differ
    // in the last digits, so an exact comparison would be too strict.
    EXPECT_FLOAT_EQ(Archives().Items().Money(), moneyBefore + booked);
}

}  // namespace
}  // namespace archive_test
