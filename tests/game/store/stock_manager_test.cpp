/*
 * Covers the stock manager as the register of boxes, tables, machines and trucks in the store, and
 * the choices it makes from that register: which box, which counter, eating here or taking away,
 * which recipes. Objects are created through the manager by ID, looked up again, and then removed
 * one by one or all together by StopGame. Leases show whether an object itself has been given up,
 * which is separate from whether the register still knows it.
 */
#include "game/catalog/menu_type_list.h"
#include "game/core/object_pool.h"
#include "game/kitchen/boxes/container_box.h"
#include "game/kitchen/front/counter_base.h"
#include "game/kitchen/front/table_base.h"
#include "game/kitchen/machines/machine.h"
#include "game/people/customer.h"
#include "game/store/points/wait_line.h"
#include "tests/support/branch_test.h"

namespace {

constexpr KQType kBun = KQType::Ingredient_HotDog_Bun;
constexpr KQType kTable = KQType::Table_TableAnd2Chair_1;

class Registry : public BranchTest {
protected:
    static KQPfContainerBox* AddBox(uint64_t id, KQType contents, int count) {
        KQArchiveTypeContainerBox saved;
        saved.ID = id;
        saved.SelfType = Tables().InventoryItemInfo().Util_ContainerBoxOf(contents);
        saved.StockType = contents;
        saved.IsOpened = true;
        for (int i = 1; i <= count; ++i)
            saved.PushStock(id * 100 + i);
        return Stock().CreateNewContainerBoxAt(saved, {}, {}, id);
    }
    static KQPfTableBase* AddTable(uint64_t id) {
        Stock().CreateNewInventoryAt({.ItemID = id, .SelfType = kTable}, {}, {});
        return Stock().Table_Get(id);
    }
};

TEST_F(Registry, FindsBoxesByTheirContentsUntilTheyAreRemoved) {
    // A lease turns false once its object is given up, so it can still be asked after the removal.
    const Lease empty(AddBox(20001, kBun, 0));
    const Lease full(AddBox(20002, kBun, 3));
    // Both boxes are meant for buns. The one with no items is found only as an empty box, and the
    // search by contents passes over it.
    EXPECT_EQ(Stock().FindEmptyContainerBoxWith(), empty.Get());
    EXPECT_EQ(Stock().FindContainerBoxWith(kBun), full.Get());

    // The last argument decides the fate of the object: with false it leaves the register but
    // lives on, with true it is given up as well.
    EXPECT_TRUE(Stock().RemoveInteractableObject(20001, 0, false));
    EXPECT_TRUE(Stock().RemoveInteractableObject(20002, 0, true));
    EXPECT_FALSE(Stock().RemoveInteractableObject(20002, 0, true));
    EXPECT_TRUE(empty && !full);
    EXPECT_TRUE(Stock().ContainerBox_GetAll().empty());
}

TEST_F(Registry, LeavingTheStoreKeepsOnlyWhatTheTemplatesPlaced) {
    KQPfMachineBase& station = *AddTruck().Machine_Get(KQType::HotDogMachine_HotDogMachine_1);
    // Registers a machine that came with the truck, so that it can be told apart from the objects
    // created through the manager below.
    Stock().AddOrUpdateInstallableInventoryItem(&station, true, false);
    const Lease box(AddBox(20001, kBun, 2));
    const Lease table(AddTable(20002));
    // Creating a table under an ID already in use yields the existing one.
    EXPECT_EQ(AddTable(20002), table.Get());
    Stock().CreateNewADContainerBoxAt(kBun, 4, &CreateNode("Spot"), 30);

    GameManager().StopGame();
    EXPECT_FALSE(box || table || Stock().HasADContainerBoxInMap());
    // The station belongs to the truck's template, so it stays in the scene although the register
    // forgets it.
    EXPECT_TRUE(station.IsVisibleInHierarchy());
    EXPECT_EQ(Stock().RootInteractableObject()->ChildCount(), 0);
    EXPECT_EQ(Stock().FindInteractable(station.ID()), nullptr);
    EXPECT_TRUE(Stock().FoodTruck_GetAll().empty());
}

TEST_F(Registry, OrdersAreEatenHereOnlyWhileAChairIsFree) {
    // Asked anew after each change, since the answer depends on the tables present at that moment.
    const auto decide = [] {
        return Stock().Util_DecideCustomerOrderType(KQType::MenuServeTable_Front);
    };
    AddTruck();
    EXPECT_EQ(decide(), KQCustomerOrderType::ToGo);
    AddTable(20001);
    EXPECT_EQ(decide(), KQCustomerOrderType::ForHere);
    Stock().RemoveInteractableObject(20001, 0, false);
    EXPECT_EQ(decide(), KQCustomerOrderType::ToGo);
}

TEST_F(Registry, ACustomerGoesToTheShortestOpenQueue) {
    KQPfCounterBase& first = *AddTruck()._counterFront;
    KQPfCounterBase& second = *AddTruck(KQFoodTruckType::FoodTruck_Taco1)._counterFront;
    first.SetFacilityOpened(true);
    second.SetFacilityOpened(true);
    // Both queues are empty, and the tie goes to the first truck.
    EXPECT_EQ(Stock().FoodTruck_GetCounterForCustomerToVisit(), &first);
    first.WaitLine()->OccupyTail(&CreateNode("Customer"));
    EXPECT_EQ(Stock().FoodTruck_GetCounterForCustomerToVisit(), &second);

    second.SetFacilityOpened(false);
    // Fills the queue until OccupyTail returns null. The first counter is then full and the second
    // closed, so no counter is left to visit.
    while (first.WaitLine()->OccupyTail(&CreateNode("Customer"))) {
    }
    EXPECT_EQ(Stock().FoodTruck_GetCounterForCustomerToVisit(), nullptr);
    EXPECT_EQ(Stock().FoodTruck_GetCustomerCountWaitInCounter(),
              first.WaitLine()->GetWaitPointCount());
}

TEST_F(Registry, OnlyOpenCountersWithACustomerAtTheTillArePending) {
    KQPfCounterBase& first = *AddTruck()._counterFront;
    KQPfCounterBase& second = *AddTruck(KQFoodTruckType::FoodTruck_Taco1)._counterFront;
    first.SetFacilityOpened(true);
    EXPECT_TRUE(Stock().FoodTruck_GetCountersForCustomerPending().empty());

    // Both counters get a customer, so being open is the only difference between them.
    for (KQPfCounterBase* counter : {&first, &second})
        counter->PendingOrder_RegisterCustomer(
            Pool().PopupCustomer<KQPfNPCCustomer>(KQCustomerType::Customer1, nullptr));
    EXPECT_EQ(Stock().FoodTruck_GetCountersForCustomerPending(), std::vector{&first});
}

using RandomRecipes = GameTest;

TEST_F(RandomRecipes, AreAtMostTheNumberAskedForAndNeverTwice) {
    using enum KQMenuType;
    // Listed in the order of the enum, because std::ranges::includes needs both of its ranges
    // sorted and only the chosen ones are sorted below.
    const std::vector menus{HotDog_Classic, HotDog_Cheese, HotDog_PickleCheese};
    for (const int count : {-1, 0, 2, 3, 5}) {
        std::vector chosen = KQGameManagerStock::_ChooseRandomRecipes(menus, count);
        // A count of -1 gives none and 5 gives all three.
        EXPECT_EQ(CountOf(chosen), Clamp(count, 0, 3));
        std::ranges::sort(chosen);
        EXPECT_TRUE(std::ranges::includes(menus, chosen));
        EXPECT_EQ(std::ranges::unique(chosen).begin(), chosen.end());
    }
    EXPECT_TRUE(KQGameManagerStock::_ChooseRandomRecipes({}, 2).empty());
}

TEST_F(Registry, TheFreeBoxGoesWhenItsTimeIsUpButNotDuringTheVideo) {
    GameManager().StartGame();
    Stock().CreateNewADContainerBoxAt(kBun, 4, &CreateNode("Spot"), 2);
    RunFor(1);
    Stock().TryToPauseADContainerBoxTime();
    RunFor(5);
    Stock().TryToResumeADContainerBoxTime();
    // The box lasts 2 seconds. One second before the pause and 0.9 after it make 1.9, as the 5
    // paused seconds do not count; the next 0.2 pass the limit.
    RunFor(0.9f);
    EXPECT_TRUE(Stock().HasADContainerBoxInMap());
    RunFor(0.2f);
    EXPECT_FALSE(Stock().HasADContainerBoxInMap());
}

}  // namespace
