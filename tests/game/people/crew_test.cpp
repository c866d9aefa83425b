/*
 * Plays out whole stretches of a working day with hired crew and checks what they do to the stock,
 * the orders and each other. A test writes stock and paid orders into the records, hires, and then
 * opens the day, which builds machines and people from those records. It then waits on conditions
 * in game time, sometimes taking over a station as the player. Results are read both from the live
 * trays and from the records, which must agree. The final test stops the saving after each
 * possible number of writes while a busser works.
 */
#include "engine/physics/collider.h"
#include "engine/ui/label.h"
#include "game/catalog/menu_type_list.h"
#include "game/kitchen/machines/grill.h"
#include "game/kitchen/machines/prep_tray.h"
#include "game/kitchen/storage/storage_rack.h"
#include "game/people/staff_labels.h"
#include "tests/game/people/people_test.h"
#include "tests/support/purchase_kills.h"

namespace {

using enum KQCookingStatus;
using Menu = KQMenuType;

// The main station makes burgers from buns, patties and lettuce, and the side station makes fries
// and nuggets; a Fill has to name the station that has a tray for the ingredient.
constexpr KQType kMain = KQType::BurgerMachine_BurgerMachine_1;
constexpr KQType kSide = KQType::BurgerSideMachine_SideStation_1;
constexpr KQType kBottom = KQType::Ingredient_Burger_BunBottom;
constexpr KQType kPatty = KQType::Ingredient_Burger_Patty;
constexpr KQType kLettuce = KQType::Ingredient_Burger_Lettuce;
constexpr KQType kFries = KQType::Ingredient_Burger_FrenchFries;
constexpr KQType kNuggets = KQType::Ingredient_Burger_ChickenNugget;

/// A burger truck, which starts empty, and no customers but those who have paid.
class CrewTest : public PeopleTest {
protected:
    // The truck must be owned before stock is filled in or the day opens.
    CrewTest() { OwnTruck(KQFoodTruckType::FoodTruck_Burger1, 1); }

    // Changes the record and no live tray, so it belongs before Open.
    void Fill(KQType machine, KQCookingStatus status, KQType ingredient, int count) const {
        Records().StockMachine().PushIngredient(machine, status, ingredient, count, true);
    }
    // Puts in the ingredients for the given number of classic burgers, each in the state that the
    // recipe asks for, so that no frying is needed.
    void FillForBurgers(int count) const {
        for (const auto& unit : Tables().MenuInfo.Util_GetIngredientsFor(Menu::Burger_Classic))
            Fill(kMain, unit.CookingStatus, unit.IngredientType, count);
    }
    // Puts ready menus into the first storage of the machine, as if the crew had made them
    // earlier.
    void Finish(KQType machine, Menu menu, int count) const {
        for (int i = 0; i < count; ++i)
            Records().StockMachine().CompletedMenu_Push(machine, 0, menu, true);
    }
    void Store(KQType ingredient, int count) const {
        Records().IngredientsStorage().AddIngredientInStorage(KQType::IngredientsStorage,
                                                              ingredient, count, true);
    }
    int Stored(KQType ingredient) const {
        return Records().IngredientsStorage().Util_GetAllIngredientCount(ingredient);
    }
    // Reads the live tray, so the day must be open and the main station must have a tray for this
    // ingredient in this state.
    int OnTray(KQCookingStatus status, KQType ingredient) const {
        return Machine().PrepTray_Find(status, ingredient)->GetContainingIngredientCount();
    }
    KQPfMachineBase& Machine() const { return *Truck(truck).Machine_Get(kMain); }

    // Runs the game until the member has the status, or gives false when the time is up. The
    // member has to stay on the staff meanwhile, as it is looked up at each check.
    [[nodiscard]] bool Reaches(uint64_t id, Status status, float seconds = 60) {
        return RunUntil([&] { return Member(id).CurrentStaffStatus() == status; }, seconds);
    }
    // True at once if nobody is waiting, so it says something only after a paid order has been
    // added and the day opened.
    [[nodiscard]] bool AllArePickedUp(float seconds = 120) {
        return RunUntil([&] { return WaitingCount() == 0; }, seconds);
    }
};

TEST_F(CrewTest, AServedMenuLeavesTheRecordEvenWhenItsObjectIsMissing) {
    Finish(kMain, Menu::Burger_Classic, 1);
    AddPaidOrder({Menu::Burger_Classic});
    Hire();
    Open(false);
    // Takes away the burger's object while the record still counts one, so the two disagree as the
    // crew member comes to serve it.
    Machine().CompletedMenuStorage_GetStorageOf(0)->Cleanup();
    ASSERT_TRUE(AllArePickedUp());
    EXPECT_EQ(Records().CompletedMenu_GetCount(Menu::Burger_Classic), 0);
}

TEST_F(CrewTest, NothingIsTakenWhileEveryServeTrayIs) {
    Finish(kMain, Menu::Burger_Classic, 1);
    AddPaidOrder({Menu::Burger_Classic});
    Hire();
    Open(false);
    // A cheeseburger, which the waiting customer did not order, so none of the planted trays can
    // serve them.
    const MenuCounts menus = KQInteractableType::MenuListToDictionary({Menu::Burger_Cheese});
    // The ids start at 1000 to keep clear of the real customer, and the loop ends when the table
    // has no free tray left.
    for (uint64_t id = 1000; !ServeTable().Tray_IsFull(); ++id)
        ServeTable().Tray_TryToPutMenuOnTray(KQWorkedBy::None, id, KQCustomerOrderType::ToGo,
                                             menus);
    RunFor(40);
    // Still 1: taking the burger with no tray to put it on would strand it.
    EXPECT_EQ(Records().CompletedMenu_GetCount(Menu::Burger_Classic), 1);

    // One free tray is all that was lacking.
    ServeTable().Tray_PopupTray(1000, nullptr, false);
    EXPECT_TRUE(AllArePickedUp());
}

TEST_F(CrewTest, AChefWhoMakesWayLeavesTheOrderToBeMadeLater) {
    FillForBurgers(1);
    AddPaidOrder({Menu::Burger_Classic});
    const uint64_t chef = Hire();
    Open(false);
    // A patty on the desk means that the chef is in the middle of the burger, which is then
    // counted as being made.
    ASSERT_TRUE(
        RunUntil([&] { return Machine().WorkingDesk_GetPendingIngredientCount(kPatty); }, 60));
    ASSERT_EQ(GameManager().Stock().PendingMakingMenu_GetCount(Menu::Burger_Classic), 1);

    Player()._OnInvokeInteractionType(KQInteractionType::Machine_Occupy, &Machine());
    // The count must fall at once. If it stayed at 1, the order would look taken care of and
    // nobody would make it.
    EXPECT_EQ(GameManager().Stock().PendingMakingMenu_GetCount(Menu::Burger_Classic), 0);
    RunFor(10);
    // The chef has to step away from the working point and not just stop there.
    EXPECT_GT(Distance(Member(chef).Position(), Machine().GetStaffWorkingPoint().Position()), 0.4f);
    Player()._OnInvokeInteractionType(KQInteractionType::Machine_Unoccupy, &Machine());
    // There were ingredients for one burger, so this works only if those already laid out went
    // back.
    EXPECT_TRUE(AllArePickedUp());
}

TEST_F(CrewTest, AMenuThatTheStationIsStillCheckingIsNotMadeTwice) {
    // Two sets for one order: a second burger would be possible, which is what the test has to
    // rule out.
    FillForBurgers(2);
    AddPaidOrder({Menu::Burger_Classic});
    Hire();
    Open(false);
    ASSERT_TRUE(AllArePickedUp()) << Situation();
    // Time enough for a needless second burger to show up.
    RunFor(20);
    EXPECT_EQ(Records().CompletedMenu_GetCount(Menu::Burger_Classic), 0);
    // Of two patties one was used. Both states are counted, as the test is about how many are
    // left, not how they are kept.
    EXPECT_EQ(OnTray(Cooked, kPatty) + OnTray(Raw, kPatty), 1);
}

TEST_F(CrewTest, WhileThePlayerServesTheCrewTakesPaymentsAtTheCounter) {
    Finish(kMain, Menu::Burger_Classic, 1);
    AddPaidOrder({Menu::Burger_Classic});
    const uint64_t id = Hire();
    Open();
    // With the player at the serving table, the counter is the post left for the crew member.
    Player()._OnInvokeInteractionType(KQInteractionType::MenuServeTable_Occupy, &ServeTable());
    EXPECT_TRUE(RunUntil([&] { return Member(id).IsStaffWorkingAsCashier(); }, 90)) << Situation();
    EXPECT_FALSE(Member(id).IsStaffWorkingAsMenuServer());
}

TEST_F(CrewTest, ACashiersFacilityIsTheCounterWhereTheyWait) {
    AddPaidOrder({Menu::Burger_Classic});
    const uint64_t id = Hire();
    Open();
    EXPECT_EQ(Member(id)._GetReadyPointOfCurrentWorkingFacility(), nullptr) << "not yet in a role";
    Player()._OnInvokeInteractionType(KQInteractionType::MenuServeTable_Occupy, &ServeTable());
    // The role comes first, and the counter once they have reached it.
    ASSERT_TRUE(RunUntil(
        [&] {
            // The role alone is not enough, since the ready point stays null until the counter is
            // reached.
            return Member(id).IsStaffWorkingAsCashier() &&
                   Member(id)._GetReadyPointOfCurrentWorkingFacility();
        },
        90));
    EXPECT_EQ(Member(id)._GetReadyPointOfCurrentWorkingFacility(),
              Truck(truck)._counterFront->GetStaffReadyPoint());
}

TEST_F(CrewTest, TheChefTapsOnceForEachUnitOfAnEntry) {
    // Edits the loaded tables themselves, so it has to happen before the stock is filled from the
    // recipe.
    KQStaticDataMenuInfo& menus = KQStaticData::Instance()->MenuInfo;
    for (auto& menu : menus._menus)
        if (menu.MenuType == Menu::Burger_Classic)
            menu.Ingredients.at(1).IngredientCount = 2;
    // Brings what is derived from the menus up to date with the new count; without it the recipe
    // lookups would still work with one unit.
    menus.InitializeData();
    FillForBurgers(1);
    AddPaidOrder({Menu::Burger_Classic});
    Hire();
    Open(false);
    // One filled burger now means two patties, which shows that the edit has reached the recipe.
    // Both must be gone at the end; a chef who tapped once per entry would leave one.
    ASSERT_EQ(OnTray(Cooked, kPatty), 2);
    ASSERT_TRUE(AllArePickedUp());
    EXPECT_EQ(OnTray(Cooked, kPatty), 0);
}

TEST_F(CrewTest, AChefWhoseRackIsFullServesWhatIsReady) {
    // Fries everywhere: 4 packed, 4 cooked and 8 raw, against one cooked nugget, which is all that
    // the order needs. A chef who kept to the fries would have nowhere to put them and would not
    // get to the nugget.
    Finish(kSide, Menu::BurgerSide_FrenchFries, 4);
    Fill(kSide, Cooked, kFries, 4);
    Fill(kSide, Raw, kFries, 8);
    Fill(kSide, Cooked, kNuggets, 1);
    AddPaidOrder({Menu::BurgerSide_ChickenNugget});
    Hire();
    Open(false);
    EXPECT_TRUE(AllArePickedUp()) << Situation();
}

TEST_F(CrewTest, AHalfLoadedSharedBasketIsFriedThoughAnotherIngredientWaits) {
    Fill(kSide, Raw, kFries, 6);
    Fill(kSide, Raw, kNuggets, 1);
    AddPaidOrder({Menu::BurgerSide_FrenchFries});
    Hire();
    Open(false);
    // Set after opening, when the baskets exist. From then on either basket takes fries or
    // nuggets, so the lone nugget competes with the 6 fries for the same places.
    for (const int basket : {0, 1})
        Truck(truck).Machine_Get(kSide)->Grill_GetGrill(basket)->_acceptSpecificIngredientOnly =
            false;
    // Frying comes on top of making and serving here, hence the longer time.
    EXPECT_TRUE(AllArePickedUp(180)) << Situation();
}

TEST_F(CrewTest, TheClerkLeavesRoomForWhatIsInTheWrapper) {
    // Eight of each fill the trays, and five more bottom buns wait in the storage.
    FillForBurgers(8);
    Store(kBottom, 5);
    Hire();
    Open(false);
    Player()._OnInvokeInteractionType(KQInteractionType::Machine_Occupy, &Machine());
    Machine().Simulate_TapMenuToChoose(Menu::Burger_Classic);
    // Tapping the bun moves it from the tray into the wrapper: 7 lie on the tray, and one is on
    // its way with a claim to come back.
    ASSERT_TRUE(Machine().Simulate_TapObject(KQType::PreparationTray, Raw, kBottom));
    RunFor(40);
    Machine().RollbackWorkingItemsInMachine(false, false);
    // A clerk who saw just the 7 would have brought an eighth, and the returned bun would have
    // found no room. The tray is back at 8 and all 5 are still stored.
    EXPECT_EQ(OnTray(Raw, kBottom), 8);
    EXPECT_EQ(Stored(kBottom), 5);
}

TEST_F(CrewTest, TwoClerksShareTheWorkAndTakeBackWhatDoesNotFit) {
    // The tray has room for 2 more patties, as it holds 8. Of the 5 stored, 2 fit and 3 must end
    // up in the storage again.
    Fill(kMain, Raw, kPatty, 6);
    Store(kPatty, 5);
    Store(kLettuce, 3);
    Store(kBottom, 1);
    // Stored and taken out again, so the clerks meet an ingredient that the storage has known and
    // has none of.
    Records().IngredientsStorage().RemoveIngredientInStorage(KQType::IngredientsStorage, kBottom, 1,
                                                             true);
    for (const KQStaffType type :
         {KQStaffType::FoodTruckCrew_1, KQStaffType::FoodTruckCrew_2, KQStaffType::FoodTruckCrew_3})
        Hire(type);
    Open(false);
    int mostClerks = 0;
    // Returns false each time so that RunUntil goes on for the full 60 seconds and the highest
    // number is caught; hence the ASSERT_FALSE.
    const auto countClerks = [&] {
        const int clerks = GameManager().Staff().Util_GetStaffCountWorkingAsStockClerk(truck, 0);
        mostClerks = std::max(mostClerks, clerks);
        return false;
    };
    ASSERT_FALSE(RunUntil(countClerks, 60));
    // Three were hired, yet no more than two carry stock at the same time.
    EXPECT_EQ(mostClerks, 2);
    EXPECT_EQ(OnTray(Raw, kPatty), 8);
    EXPECT_EQ(OnTray(Raw, kLettuce), 3);
    EXPECT_EQ(Stored(kPatty), 3);
}

// The busiest ingredients are always a little short; topping them up first, by priority alone,
// would leave a station that has run out of its own without anything to cook all day.
TEST_F(CrewTest, TheClerkRefillsAStationThatHasRunOutBeforeToppingUpAnother) {
    using enum KQType;
    // Seven of eight on each tray of the main station, so that it is a little short of everything.
    for (const KQType ingredient :
         {kBottom, Ingredient_Burger_BunTop, kPatty, Ingredient_Burger_Cheese, kLettuce,
          Ingredient_Burger_Tomato, Ingredient_Burger_Bacon})
        Fill(kMain, Raw, ingredient, 7);
    // The patty and the bun could be topped up at once, while the side station has no fries at
    // all.
    for (const KQType ingredient : {kPatty, kBottom, kFries})
        Store(ingredient, 5);
    Hire();
    Open(false);
    const KQPfMachineBase& side = *Truck(truck).Machine_Get(kSide);
    const auto fries = [&] {
        return side.PrepTray_Find(Raw, kFries)->GetContainingIngredientCount();
    };
    // Stops at whichever comes first, the fries or the eighth patty; the patty still at 7 then
    // proves the order.
    ASSERT_TRUE(RunUntil([&] { return fries() > 0 || OnTray(Raw, kPatty) == 8; }, 60));
    EXPECT_EQ(OnTray(Raw, kPatty), 7);
    // The main station is not forgotten: after all 5 fries are delivered, the patty is topped up
    // too.
    ASSERT_TRUE(RunUntil([&] { return fries() == 5 && OnTray(Raw, kPatty) == 8; }, 120));
}

TEST_F(CrewTest, ADestinationThatIsRefusedIsTriedAgainAndIsNoArrival) {
    const uint64_t id = Hire();
    Open(false);
    RunFor(15);
    // A lease, because the member leaves during the test and a plain reference could not tell.
    const Lease<Crew> member = Member(id);
    const Vec3 inTruck = member->Position();
    // Far from anywhere one can walk, so the way home is refused.
    member->GetNode().SetPosition({500, 0, 500});
    member->GoHome();
    RunFor(5);
    // Still there after 5 seconds: a refused destination must not count as having arrived, which
    // would end the member here.
    ASSERT_TRUE(member);
    member->SetPosition(inTruck);
    // Nobody repeats GoHome, so the member must have kept trying by itself.
    EXPECT_TRUE(RunUntil([&] { return !member; }, 30));
}

TEST_F(CrewTest, OneWhoIsTakenOffTheTruckFinishesTheJobAndGoesHome) {
    FillForBurgers(1);
    AddPaidOrder({Menu::Burger_Classic});
    const uint64_t id = Hire();
    Open(false);
    ASSERT_TRUE(Reaches(id, Status::Chef_MainStation_Make_MainFood));
    // The record comes first and the notice to the running day after it, as the day acts on what
    // the record says.
    Archives().Staff().SetWorkingFoodTruckType(id, KQFoodTruckType::None, true);
    Day().NotifyFoodTruckCrewUnassigned(id);
    RunFor(5);
    // Five seconds later the burger is still in work, so the member stays a chef until it is done.
    EXPECT_TRUE(Member(id).IsStaffWorkingAsChef());
    ASSERT_TRUE(RunUntil([&] { return !GameManager().Staff().FindStaff(id); }, 60));
    // Leaving must also free the station, or the next chef could not use it.
    EXPECT_FALSE(Machine().IsOccupied());
}

TEST_F(CrewTest, OneWhoIsStoppedInMidChoiceTakesNoRole) {
    Stock(8);
    const uint64_t id = Hire();
    Open(false);
    ASSERT_TRUE(Reaches(id, Status::StockClerk_PlaceIngredientOnMachine));
    // Waiting for a delivery first makes this a later choice, when the clerk has already been
    // through one round.
    ASSERT_TRUE(Reaches(id, Status::StockClerk_WaitChooseIngredient));
    GameManager().Staff().Util_StopAllStaffWorking();
    RunFor(5);
    // Time has passed since the stop, so a choice still under way would have shown up as a role by
    // now.
    EXPECT_EQ(Member(id).CurrentRole(), Crew::Role::None);
}

TEST_F(CrewTest, AnExpiredHireLeavesTheCounterSeeksAJobAndCanBeHiredAgain) {
    Stock(8);
    Open();
    ArchiveGlobalStaff& record = Archives().Staff();
    const uint64_t id = Archives().ID().GetNextStaffID();
    record.HireStaffTemporarily(id, KQStaffType::FoodTruckCrew_4, true, false, true);
    record.SetWorkingFoodTruckType(id, truck, true);
    // The truck is set in the record beforehand, so that the day finds the hire assigned when it
    // is told.
    Day().NotifyFoodTruckCrewAssigned(id);
    Crew& member = Member(id);
    ASSERT_TRUE(member._uiRemainedTime->IsVisible());
    const std::string atFirst = member._uiRemainedTime->_textRemainedTime->Text();
    RunFor(2);
    // Compared as text: the remaining time is shorter, so it sorts before the earlier one.
    EXPECT_LT(member._uiRemainedTime->_textRemainedTime->Text(), atFirst);
    // Naming whose time it is brings the text up to date at once.
    const std::string beforeAnHour = member._uiRemainedTime->_textRemainedTime->Text();
    ArchiveGlobalDayAndNight& clock = Archives().DayAndNight();
    // Moves the clock on by an hour without running a frame, so that just the call below can
    // refresh the label.
    clock.SetElapsedSeconds(clock.GetElapsedSeconds() + 3600, false);
    member._uiRemainedTime->SetStaffType(KQStaffType::FoodTruckCrew_4);
    EXPECT_LT(member._uiRemainedTime->_textRemainedTime->Text(), beforeAnHour);

    // Sets the clock to 57,600 seconds, which uses up the temporary hire.
    GameManager().DayAndNight().ResetElapsedSecondsWith(16 * 3600);
    ASSERT_TRUE(
        RunUntil([&] { return member.HiringStatus() == KQStaffHiringStatus::JobSeeking; }, 120));
    EXPECT_TRUE(member._jobSeekingSign->IsVisible());
    EXPECT_FALSE(member._uiRemainedTime->IsVisible());
    // The counter is free for others again, although its cashier is still around looking for a
    // job.
    EXPECT_TRUE(Counter().CanStaffOccupy());

    // The same id is hired for good, then assigned and announced as before; a customer who has
    // paid shows that the member is back at work.
    record.HireStaffPermanantly(id, member.StaffType(), false, true);
    record.SetWorkingFoodTruckType(id, truck, true);
    Day().NotifyFoodTruckCrewAssigned(id);
    EXPECT_TRUE(RunUntil([&] { return WaitingCount() > 0; }, 60));
}

TEST_F(CrewTest, ABusserGivesUpAPlaceThatSomebodyElseClearsAndPocketsNoTipForIt) {
    PlaceTables(1);
    auto& branch = *Archives().CurrentBranchData();
    const uint64_t tableID = branch.StockEtcInBranch().GetAllStocks().Keys().at(0);
    // Chair 0 holds a tip of 1.5 and chair 1 a tip of 2.5.
    for (const int chair : {0, 1})
        branch.TrashInTable().SetTrashInfo(
            tableID, chair,
            {.TableID = tableID, .ChairIndex = chair, .CashTip = 1.5f + float(chair)}, true);
    const uint64_t id = Hire(KQStaffType::Busser2);
    const float money = Archives().Items().Money();
    Open(false);
    EXPECT_FALSE(Member(id)._collider->IsEnabled());

    ASSERT_TRUE(Reaches(id, Status::Busser_CleanTable));
    KQPfTableBase& table = *GameManager().Stock().Table_Get(tableID);
    // Somebody else clears chair 0 while the busser is at the table, both on the table itself and
    // in the record.
    table.RemoveTrayTrash(0);
    branch.TrashInTable().RemoveTrashOfChair(tableID, 0, true);
    ASSERT_TRUE(Reaches(id, Status::Busser_WaitAfterTrashTrayTrash));
    // The 2.5 of chair 1 alone: the 1.5 went with the tray that the busser did not clear.
    EXPECT_EQ(Archives().Items().Money(), money + 2.5f);
    EXPECT_FALSE(branch.TrashInTable().HasTrashInTable(tableID));
    // The table must be released too, or it would stay reserved for a busser who has finished.
    EXPECT_FALSE(table.Staff_IsOccupying());
}

class BusserKillTest : public PurchaseKills<CrewTest> {};

// The tip and the removal of the leftovers belong together. If a stop could part them, the tip
// would be lost, or paid again when the leftovers are cleared a second time.
TEST_F(BusserKillTest, AKilledBusserPocketsATipWithItsLeftoversOrNeither) {
    PlaceTables(1);
    auto& trash = Archives().CurrentBranchData()->TrashInTable();
    const uint64_t table =
        Archives().CurrentBranchData()->StockEtcInBranch().GetAllStocks().Keys().at(0);
    trash.SetTrashInfo(table, 0, {.TableID = table, .CashTip = 1.5f}, true);
    const uint64_t id = Hire(KQStaffType::Busser2);
    // Kept after the hire, so that each run begins with the same busser, tip and money.
    KeepTheStart();
    // Replays the cleaning from the kept start, lets the given number of writes through, and
    // reports the money and whether the leftovers are still in the record.
    const auto outcome = [&](int writes) {
        BuyFromTheStart([&] { EXPECT_TRUE(Reaches(id, Status::Busser_WaitAfterPickUpTrash)); },
                        writes,
                        [&] {
                            Open(false);
                            EXPECT_TRUE(Reaches(id, Status::Busser_CleanTable));
                        });
        const auto& left = Archives().CurrentBranchData()->TrashInTable();
        return std::pair(Archives().Items().Money(), left.HasTrashInTable(table));
    };
    // No writes give the state before the cleaning, and a limit that cannot be reached gives the
    // finished one; these are the two permitted results.
    const auto before = outcome(0);
    const auto whole = outcome(INT32_MAX);
    // Makes sure that the two differ as they should, by 1.5 and by the leftovers, as otherwise the
    // loop would prove nothing.
    ASSERT_EQ(whole, std::pair(before.first + 1.5f, false));
    // Stops after 1 write, then 2, and so on. Each result must match one of the two pairs as a
    // whole; new money with old leftovers fails.
    for (int writes = 1; writes <= 3 * kMostWrites; ++writes) {
        const auto [money, trashLeft] = outcome(writes);
        EXPECT_TRUE(std::pair(money, trashLeft) == before || std::pair(money, trashLeft) == whole)
            << "killed after " << writes << " writes: money " << money << ", the leftovers "
            << (trashLeft ? "left" : "gone");
    }
}

}  // namespace
