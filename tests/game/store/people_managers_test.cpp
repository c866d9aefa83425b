/*
 * Follows the people of a running branch from arrival to removal: customers and citizens, restored
 * customers, hired staff, stock clerks and the investor. SetUp builds a city and a truck and
 * starts the game, and the tests then go through the customer, staff and NPC managers. Several of
 * them check who is turned away, since a second person with the same ID or role must yield null.
 */
#include "game/catalog/menu_type_list.h"
#include "game/kitchen/boxes/container_box.h"
#include "game/people/ad_base.h"
#include "game/people/customer.h"
#include "game/people/spawn_points.h"
#include "tests/support/branch_test.h"

#include <set>

namespace {

using CustomerPeriod = GameTest;

TEST_F(CustomerPeriod, ShortensWithTheLevelsDownToAFloor) {
    EXPECT_FLOAT_EQ(KQGameManagerCustomer::NextCustomerSpawnInterval(1, 1), 10);
    EXPECT_FLOAT_EQ(KQGameManagerCustomer::NextCustomerSpawnInterval(11, 2), 7.5f);
    // A first argument of 500 still leaves 5.1 while the second is 1, so a high level alone does
    // not bring the period down to nothing. With 50 and 5 the result is 3.
    EXPECT_FLOAT_EQ(KQGameManagerCustomer::NextCustomerSpawnInterval(500, 1), 5.1f);
    EXPECT_FLOAT_EQ(KQGameManagerCustomer::NextCustomerSpawnInterval(50, 5), 3);
}

class BranchPeople : public BranchTest {
protected:
    void SetUp() override {
        AddCity();
        AddTruck();
        RunFrames(2);
        GameManager().StartGame();
    }

    static KQGameManagerCustomer& Customers() { return GameManager().Customer(); }
    // Dereferences the manager's city unchecked, so it relies on SetUp having called AddCity.
    static KQPfCity& City() { return *GameManager().City(); }
    static KQPfNPCStaffBase* AddBusser(uint64_t id) {
        return GameManager().Staff().CreateStaffAt(id, KQStaffType::Busser1,
                                                   City().GetStaffSpawnPoint(KQStaffType::Busser1),
                                                   City().GetStaffReadyPointsForBranch());
    }
};

TEST_F(BranchPeople, ComeUpToTheLimitAndNotAfterClosing) {
    KQStaticDataStoreOption& option = KQStaticData::Instance()->StoreOption;
    // With both bounds at 0.1 there is time for some 25 arrivals in 2.5 seconds, far more than the
    // limit of 6, so it is the limit that stops them.
    option.CitizenSpawningPeriodRange = {0.1f, 0.1f};
    option.MaximumCitizenInCity = 6;
    RunFor(2.5f);
    std::set<PoolId> looks;
    for (const KQPfNPCCustomer* citizen : Customers().GetAllCitizens())
        looks.insert(citizen->ObjectItemType());
    // Six looks among six citizens means that no two of them look alike.
    EXPECT_EQ(looks.size(), 6u);
    EXPECT_EQ(Customers().GetAllCitizens().size(), 6u);
    EXPECT_EQ(Customers().GetCustomerCountToVisitStore(), 1);

    GameManager().DayAndNight().ResetElapsedSecondsWith(21 * 3600);
    // Makes room under the limit. Half a second would be enough for a replacement, so a count that
    // stays at 5 shows that the hour, 21 times 3600 seconds into the day, keeps people out.
    Customers().RemoveCustomer(Customers().GetAllCitizens().front());
    RunFor(0.5f);
    EXPECT_EQ(Customers().GetAllCitizens().size(), 5u);
}

TEST_F(BranchPeople, ARestoredCustomerWithoutAPlaceStaysAtTheSpawnPoint) {
    KQMenuWaitingCustomerData saved{.OrderID = 10001,
                                    .CustomerType = KQCustomerType::Customer3,
                                    .CustomerID = 10007,
                                    .OrderedFoodTruckType = KQFoodTruckType::FoodTruck_HotDog1,
                                    .OrderedMenu = {KQMenuType::HotDog_Classic}};
    // Without a saved place the customer starts at one of the city's spawn points. Which one is
    // not fixed, so the check below accepts any route.
    const KQPfNPCCustomer* customer = Customers().SpawnCustomerWaitingMenu(saved, std::nullopt);
    ASSERT_TRUE(customer);
    EXPECT_EQ(customer->NPC_ID, 10007u);
    EXPECT_EQ(customer->ObjectItemType(), PoolIdOf(KQCustomerType::Customer3));
    EXPECT_TRUE(std::ranges::any_of(City().CustomerSpawnPoints()->_spawnPoints, [&](auto& route) {
        return Distance(route.SpawnPoint->Position(), customer->Position()) < 0.3f;
    }));

    customer = Customers().SpawnCustomerWaitingMenu(saved, KQTransformValue{{1, 0, 2}});
    EXPECT_TRUE(IsNear(customer->Position(), {1, 0, 2}, 0.2f));
    // An order ID of 0 stands for no order, and a customer without one is not restored.
    saved.OrderID = 0;
    EXPECT_EQ(Customers().SpawnCustomerWaitingMenu(saved, std::nullopt), nullptr);
}

TEST_F(BranchPeople, ATemporaryHireEndsOnlyForOneWhoIsInTheBranch) {
    ArchiveGlobalStaff& record = Archives().Staff();
    // Both hires have the same terms, but only 10001 gets a person in the branch. That is the one
    // difference behind their different ends.
    for (const uint64_t id : {10001, 10002})
        record.HireStaffTemporarily(id, KQStaffType::Busser1, true, true, false);
    const KQPfNPCStaffBase* busser = AddBusser(10001);
    // The ID is already in use, so no second busser is made.
    EXPECT_EQ(AddBusser(10001), nullptr);
    // As long as the wait for the ending below, to show that the hire holds while the day has not
    // changed.
    RunFor(1.1f);
    EXPECT_TRUE(record.IsStaffHired(10001));

    Archives().DayAndNight().SetCurrentDay(30, false);
    ASSERT_TRUE(RunUntil([&] { return !record.IsStaffHired(10001); }, 1.1f));
    EXPECT_EQ(busser->HiringStatus(), KQStaffHiringStatus::HiredTerminated);
    EXPECT_TRUE(record.IsStaffHired(10002));
}

TEST_F(BranchPeople, AClerkTakesTheBoxThatFewestOthersAreFillingFrom) {
    const auto addBox = [](uint64_t id, KQType contents) {
        KQArchiveTypeContainerBox saved;
        saved.ID = id;
        saved.StockType = contents;
        saved.SelfType = Tables().InventoryItemInfo().Util_ContainerBoxOf(contents);
        saved.PushStock(id * 100);
        return GameManager().Stock().CreateNewContainerBoxAt(saved, {}, {}, id);
    };
    KQPfContainerBox* buns = addBox(20001, KQType::Ingredient_HotDog_Bun);
    KQPfContainerBox* sausages = addBox(20002, KQType::Ingredient_HotDog_Sausage);
    KQGameManagerStaff& staff = GameManager().Staff();
    EXPECT_EQ(staff.StockClerkBoxToFill_GetHighPriority({}), nullptr);
    // Nobody is registered yet, so the two boxes tie and the first in the list wins.
    EXPECT_EQ(staff.StockClerkBoxToFill_GetHighPriority({buns, sausages}), buns);

    // A busser serves as well as a clerk here, since registering takes any staff member.
    KQPfNPCStaffBase* clerk = AddBusser(10001);
    staff.StockClerkBoxToFill_Register(clerk, KQType::Ingredient_HotDog_Bun);
    EXPECT_EQ(staff.StockClerkBoxToFill_GetHighPriority({buns, sausages}), sausages);
    // This clerk is registered for buns, not sausages. Unregistering the wrong contents must leave
    // the bun entry alone, so sausages are still preferred.
    staff.StockClerkBoxToFill_Unregister(clerk, KQType::Ingredient_HotDog_Sausage);
    EXPECT_EQ(staff.StockClerkBoxToFill_GetHighPriority({buns, sausages}), sausages);
    staff.StockClerkBoxToFill_Unregister(clerk, KQType::Ingredient_HotDog_Bun);
    EXPECT_EQ(staff.StockClerkBoxToFill_GetHighPriority({buns, sausages}), buns);
}

TEST_F(BranchPeople, NobodyStaysBehindWhenTheStoreIsLeft) {
    const auto addInvestor = [] {
        return GameManager().NPC().CreateInvestor(City().GetADInvestor_SpawnPoints(),
                                                  City().GetADInvestor_ReadyPoints());
    };
    ASSERT_TRUE(AddBusser(10001) && addInvestor());
    EXPECT_EQ(addInvestor(), nullptr);
    // Clearing also forgets that an investor is present; otherwise the next addInvestor would be
    // refused like the one above.
    GameManager().NPC()._ClearNPC();
    EXPECT_FALSE(GameManager().NPC().HasADStaffInMap(KQStaffType::ADStaff_Investor));
    ASSERT_TRUE(addInvestor());
    RunFor(1.5f);

    GameManager().StopGame();
    // Inactive nodes are included, so a person who was merely hidden under the manager would still
    // be found.
    EXPECT_TRUE(GameManager().GetNode().GetAllInChildren<KQPfNPCBase>(Inactive::Include).empty());
    EXPECT_EQ(GameManager().Staff().FindStaff(10001), nullptr);
    EXPECT_FALSE(GameManager().NPC().HasADStaffInMap(KQStaffType::ADStaff_Investor));
}

}  // namespace
