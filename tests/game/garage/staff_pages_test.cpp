/*
 * Exercises the garage's staff sub tabs (truck crew, bussers and working speed) by tapping their
 * buttons and, where a button is off or no tap leads there, by calling a handler directly. A test
 * first puts staff, energy or money into the archives, opens a sub tab, acts on a row, and then
 * compares three things: the archives, the texts shown, and the calls and tasks kept by the
 * recorder. Rows are fetched by index from the open page, so the sub tab has to be opened before a
 * row is asked for. The last test carries the purchases through a relaunch into the play scene.
 */
#include "game/garage/pages/staff_pages.h"
#include "engine/ui/controls/list_view.h"
#include "game/dialogs/staff/hire_staff.h"
#include "game/dialogs/staff/staff_item.h"
#include "game/people/staff_base.h"
#include "game/tables/static_data.h"
#include "game/tables/terms.h"
#include "game/ui/kit/buttons/simple_button.h"
#include "game/ui/phone/assigned_staff.h"
#include "game/ui/phone/work_speed_item.h"
#include "game/ui/tutorial/tutorial_tap.h"
#include "tests/support/garage_app_test.h"
#include "tests/support/store_test.h"

namespace {

using Truck = KQFoodTruckType;
using Strip = KQPfUIAssignFoodTruckCrew;
using SpeedRow = KQPfUIManagingAppWorkSpeedItem;

constexpr Truck kFirstTruck = Truck::FoodTruck_HotDog1;

// Republishes the inherited helper, so that a garage test, which does not derive from StoreTest,
// can call it by name.
struct StoreGuidance : StoreTest {
    using StoreTest::SkipGuidance;
};

class StaffPagesTest : public GarageAppTest {
protected:
    void OpenStaff(Tab subTab) {
        Open(garage_app::AddStaffTab, Tab::Garage_Main_CrewManagement, subTab);
    }
    // Takes the next free ID before hiring and returns it, so that a test can later tell which
    // person was placed. Nobody hired here is given a truck or branch; they wait until a plus
    // places them.
    static uint64_t HireIdle(KQStaffType type) {
        const uint64_t id = Archives().ID().GetNextStaffID();
        Archives().Staff().HireStaffPermanantly(id, type, false, true);
        return id;
    }
    // Returns the IDs in the order the archive lists them; the tests compare that order too, not
    // just the members.
    static std::vector<uint64_t> CrewOf(Truck truck) {
        return Archives().Staff().FoodTruckCrew_GetAllStaffWorkingOn(truck, false).Keys();
    }
    /// The row of the place at that index, scrolled into view.
    Strip& Row(int index) {
        // The outer active menu is the staff tab and the inner one its open sub tab. The cast fits
        // the crew and busser pages, so call this only while one of them is open.
        ListView& list = *As<GarageStaffRosterPage>(app->GetActiveTabMenu()->GetActiveTabMenu())
                              ->_listScrollViewCrew;
        // The move needs frames to take effect before the shown row is looked up. The tests ask
        // for a row again after moving to another index instead of keeping the old reference.
        list.MovePanelToItemIndex(index, 0);
        RunFrames(2);
        return *list.ShownRow(index)->GetNode().GetInChildren<Strip>();
    }
    // Places inside a row use the same cell type as the waiting list, so a cell with a Strip above
    // it is left out.
    static std::vector<KQPfUIAssignFoodTruckCrewItem*> WaitingCells() {
        std::vector<KQPfUIAssignFoodTruckCrewItem*> cells;
        for (auto* cell : Shown<KQPfUIAssignFoodTruckCrewItem>())
            if (cell->IsVisibleInHierarchy() && !cell->GetNode().GetInParent<Strip>())
                cells.push_back(cell);
        return cells;
    }
    // Works only when nobody is waiting: otherwise plus places the waiting person and no hire
    // dialog opens. It does not check that the hire succeeded, which lets the test without energy
    // use it too.
    void HireForGood(Strip& row) {
        TapOn(row._btnPlus);
        TapOn(The<KQPfUIManagingAppStaffItem>()._btnHirePermanantly);
    }
};

TEST_F(StaffPagesTest, PlusPlacesTheFirstWhoWaitsUntilTheTruckIsFull) {
    Archives().GlobalItems().AddRetainedFoodTruckType(Truck::FoodTruck_Taco1, true);
    // Four people for a truck with three places: three fill the hot dog truck and the fourth is
    // left for the taco truck.
    std::vector<uint64_t> ids;
    for (int i = 0; i < 4; ++i)
        ids.push_back(HireIdle(KQStaffType::FoodTruckCrew_1));
    OpenStaff(Tab::Garage_Main_CrewManagement_Crew);
    auto& page = PageOf<KQPfUIGarageMenuAppPageStaff_Crew>(Tab::Garage_Main_CrewManagement,
                                                           Tab::Garage_Main_CrewManagement_Crew);
    EXPECT_EQ(page._textUnassignedCrewTitle->Text(),
              Localized(terms::TextAvailableStaff) + "\n(4)");
    EXPECT_EQ(page._listScrollViewCrew->Count(), 2);
    Strip& hotDog = Row(0);
    EXPECT_EQ(hotDog._textTitle->Text(), KQLocaleHandler::NameOfFoodTruck(kFirstTruck));

    TapOn(WaitingCells()[2]->_btnStaff);
    EXPECT_TRUE(CrewOf(kFirstTruck).empty()) << "here the waiting are placed through plus only";
    for (int i = 0; i < 3; ++i)
        TapOn(hotDog._btnPlus);
    EXPECT_EQ(CrewOf(kFirstTruck), (std::vector{ids[0], ids[1], ids[2]}));
    EXPECT_FALSE(hotDog._btnPlus->GetEnabled());
    // The button is off, so a tap could not reach the limit message; calling the handler does.
    hotDog.OnButtonPlusCrew(hotDog);
    Settle();
    EXPECT_TRUE(Says(terms::TextStaffAssignLimit));

    TapOn(Row(1)._btnPlus);
    EXPECT_EQ(CrewOf(Truck::FoodTruck_Taco1), std::vector{ids[3]});
    EXPECT_EQ(page._textUnassignedCrewTitle->Text(),
              Localized(terms::TextAvailableStaff) + "\n(0)");
    // Minus takes away the person placed last, so the third ID leaves and the first two keep their
    // order.
    TapOn(Row(0)._btnMinus);
    EXPECT_EQ(CrewOf(kFirstTruck), (std::vector{ids[0], ids[1]}));
    // The exact list also proves that tapping a waiting cell and the refused fourth plus reported
    // nothing: three placements, one on the second truck, one removal.
    EXPECT_EQ(recorder->calls,
              (std::vector<std::string>{
                  "CrewAssigned FoodTruck_HotDog1", "CrewAssigned FoodTruck_HotDog1",
                  "CrewAssigned FoodTruck_HotDog1", "CrewAssigned FoodTruck_Taco1",
                  "CrewUnassigned FoodTruck_HotDog1"}));
}

TEST_F(StaffPagesTest, WithNobodyWaitingPlusHiresForThatRowOrLeadsToTheBank) {
    Archives().GlobalItems().AddRetainedFoodTruckType(Truck::FoodTruck_Taco1, true);
    // With no energy the hire must fail, leaving the truck empty and no task reported.
    Archives().Items().SetEnergy(0);
    OpenStaff(Tab::Garage_Main_CrewManagement_Crew);
    HireForGood(Row(1));
    EXPECT_TRUE(recorder->Heard("NotEnoughEnergy"));
    EXPECT_TRUE(CrewOf(Truck::FoodTruck_Taco1).empty());
    // The hire dialog stays open after the refusal and has to be closed before the second attempt.
    TapOn(The<KQPfUIQueryHireStaff>()._btnExit);
    EXPECT_TRUE(recorder->tasks.empty());

    Archives().Items().SetEnergy(500);
    // The second row is used on purpose: the hire must land on the row whose plus was tapped,
    // although the first truck is empty too.
    HireForGood(Row(1));
    ASSERT_EQ(CrewOf(Truck::FoodTruck_Taco1).size(), 1u);
    EXPECT_TRUE(Row(1)._assignedStaffInfo[0].AssignedStaff->_rootAssigned->IsActiveInHierarchy());
    ASSERT_EQ(recorder->tasks.size(), 1u);
    EXPECT_EQ(recorder->tasks[0].first, KQTask::Task_HireStaff);
    // The page picks the candidate, so the test checks the kind and reads the exact type from the
    // task to build the expected call.
    EXPECT_TRUE(Staff_IsTypeFoodTruckCrew(recorder->tasks[0].second.staff));
    EXPECT_EQ(recorder->calls.back(),
              fmt::format("StaffHired {} true false", EnumName(recorder->tasks[0].second.staff)));
}

// Each page can offer its kind's next candidate for no place in particular; the hire then goes
// where there is room.
TEST_F(StaffPagesTest, AHireForNoPlaceOffersThePagesKindAndGoesWhereThereIsRoom) {
    Archives().Items().SetEnergy(500);
    OpenStaff(Tab::Garage_Main_CrewManagement_Crew);
    // Called directly because no row is involved; the first truck is empty and receives the hire.
    PageOf<KQPfUIGarageMenuAppPageStaff_Crew>(Tab::Garage_Main_CrewManagement,
                                              Tab::Garage_Main_CrewManagement_Crew)
        ._TryToHireFoodTruckCrew();
    Settle();
    TapOn(The<KQPfUIManagingAppStaffItem>()._btnHirePermanantly);
    EXPECT_EQ(CrewOf(kFirstTruck).size(), 1u);
    ASSERT_FALSE(recorder->calls.empty());
    EXPECT_TRUE(recorder->calls.back().starts_with("StaffHired FoodTruckCrew"));

    OpenStaff(Tab::Garage_Main_CrewManagement_Busser);
    PageOf<KQPfUIGarageMenuAppPageStaff_Busser>(Tab::Garage_Main_CrewManagement,
                                                Tab::Garage_Main_CrewManagement_Busser)
        ._TryToHireBusser();
    Settle();
    TapOn(The<KQPfUIManagingAppStaffItem>()._btnHirePermanantly);
    EXPECT_EQ(Archives().Staff().Busser_GetAllStaffCountWorkingOn(KQCityType::City1, false), 1);
    ASSERT_FALSE(recorder->calls.empty());
    // Only the start is compared, because the exact busser type depends on the candidate offered.
    EXPECT_TRUE(recorder->calls.back().starts_with("StaffHired Busser"));
}

TEST_F(StaffPagesTest, ABranchRowShowsTheLevelBoughtAndTakesWhatTheStoreHasRoomFor) {
    const KQStaticDataBranch& table = Tables().Branch;
    // The test uses one person more than the level's places, so three hires are enough for a level
    // of up to two.
    for (int i = 0; i < 3; ++i)
        HireIdle(KQStaffType::Busser1);
    OpenStaff(Tab::Garage_Main_CrewManagement_Busser);
    Strip& row = Row(0);
    EXPECT_EQ(row._textTitle->Text(), KQLocaleHandler::NameOfBranch(KQCityType::City1));
    const int bought = table.GetMaxBusserCountInBranchLevel(1);
    // Places count from 0, so this index is the first one beyond the level bought, and it must not
    // be shown as open.
    EXPECT_FALSE(row._assignedStaffInfo[bought].AssignedStaff->_rootNotAssigned->IsActiveSelf());
    for (int i = 0; i < bought; ++i)
        TapOn(row._btnPlus);
    EXPECT_FALSE(row._btnPlus->GetEnabled());
    // The button goes off at the level's count, yet the handler still places one more. With two
    // places bought, the count ends at 3.
    row.OnButtonPlusCrew(row);
    Settle();
    EXPECT_EQ(Archives().Staff().Busser_GetAllStaffCountWorkingOn(KQCityType::City1, false),
              bought + 1);
    EXPECT_EQ(std::ranges::count(recorder->calls, "BusserAssigned City1"), bought + 1);
}

TEST_F(StaffPagesTest, ASpeedNeedsMoreMoneyThanItsPriceAndStopsAtTheTop) {
    OpenStaff(Tab::Garage_Main_CrewManagement_WorkingSpeed);
    SpeedRow& row = The<SpeedRow>();
    const KQWorkSpeedType type = row.WorkSpeedType();
    const float price = Tables().WorkingSpeed.PriceForUpgrade(type, 2);
    // Money equal to the price is refused; one more than the price is accepted and leaves exactly
    // 1.
    Archives().Items().SetMoney(price);
    TapOn(row._btnUpgrade);
    EXPECT_EQ(recorder->calls, std::vector<std::string>{"NotEnoughMoney"});
    EXPECT_EQ(Archives().WorkSpeed().GetWorkSpeedLevel(type), 1);

    Archives().Items().SetMoney(price + 1);
    TapOn(row._btnUpgrade);
    EXPECT_EQ(Money(), 1);
    EXPECT_EQ(row._textCurrentLevel->Text(), "LV 2");
    EXPECT_EQ(recorder->calls.back(), fmt::format("WorkSpeedUpgraded {} 2", EnumName(type)));
    ASSERT_EQ(recorder->tasks.size(), 1u);
    EXPECT_EQ(recorder->tasks[0].second.workSpeed, type);
    EXPECT_EQ(recorder->tasks[0].second.number, 2);

    // Jumps to the top level in the archive, behind the row's back, hence the refresh below. The
    // large sum rules out lack of money as the reason for the refusal.
    Archives().WorkSpeed().SetWorkSpeedLevel(type, Tables().WorkingSpeed.GetMaxUpgradeLevelOf(type),
                                             true);
    Archives().Items().SetMoney(1e6f);
    row.RefreshUI();
    row.OnButtonUpgade(row);
    Settle();
    EXPECT_TRUE(Says(terms::TextReachedMaxLevel));
    EXPECT_EQ(recorder->tasks.size(), 1u);
}

TEST_F(StaffPagesTest, ATaskPointsAtThePlusOfTheFirstTruckAndAtTheSpeedToRaise) {
    const auto hints = [] { return Shown<KQPfUITutorialTap>().size(); };
    OpenStaff(Tab::Garage_Main_CrewManagement_Crew);
    // A task for another kind of staff must not put a hand on the crew page.
    app->TryToShowCurrentTaskTutorial(
        {.TaskType = KQTask::Task_HireStaff, .TargetStaffType = KQStaffType::Busser1});
    Settle();
    EXPECT_EQ(hints(), 0u) << "a busser is hired on the next page";
    app->TryToShowCurrentTaskTutorial(
        {.TaskType = KQTask::Task_HireStaff, .TargetStaffType = KQStaffType::FoodTruckCrew_1});
    Settle();
    EXPECT_EQ(hints(), 1u);

    app->GetActiveTabMenu()->SetActiveTabMenu(Tab::Garage_Main_CrewManagement_WorkingSpeed);
    Settle();
    app->TryToShowCurrentTaskTutorial({.TaskType = KQTask::GarageTask_UpgradeWorkSpeed,
                                       .TargetWorkSpeedType = KQWorkSpeedType::CookingSpeed});
    Settle();
    // A total of one leaves no room for the crew page's hand beside the new one.
    EXPECT_EQ(hints(), 1u);
}

TEST_F(StaffPagesTest, HiresAndSpeedsBoughtInTheGarageWorkInTheNextDay) {
    Archives().Items().SetEnergy(500);
    Archives().Items().SetMoney(5000);
    OpenStaff(Tab::Garage_Main_CrewManagement_Crew);
    HireForGood(Row(0));
    TapOn(app->GetActiveTabMenu()->TabMainMenu()->GetTabMenuItemOf(
        Tab::Garage_Main_CrewManagement_Busser));
    HireForGood(Row(0));
    TapOn(app->GetActiveTabMenu()->TabMainMenu()->GetTabMenuItemOf(
        Tab::Garage_Main_CrewManagement_WorkingSpeed));
    // The first speed row must be the moving speed, since the check in the play scene reads that
    // speed.
    ASSERT_EQ(The<SpeedRow>().WorkSpeedType(), KQWorkSpeedType::MovingSpeed);
    TapOn(The<SpeedRow>()._btnUpgrade);

    EXPECT_EQ(CrewOf(kFirstTruck).size(), 1u);
    EXPECT_EQ(Archives().Staff().Busser_GetAllStaffCountWorkingOn(KQCityType::City1, false), 1);
    EXPECT_EQ(Archives().WorkSpeed().GetWorkSpeedLevel(KQWorkSpeedType::MovingSpeed), 2);
    // What is read from here on has to survive the relaunch, not just sit in the running garage.
    Relaunch();
    StoreGuidance::SkipGuidance();
    KQSceneManager::LoadPlay();
    RunFrames(2);
    // One crew member and one busser make two. The wait also guards the index below, which needs a
    // non-empty list.
    ASSERT_TRUE(RunUntil([] { return GameManager().Staff().GetAllStaffs().size() == 2; }));
    const auto staff = GameManager().Staff().GetAllStaffs();
    // Compared with the level 1 multiplier, so a purchase that was saved but not applied to the
    // staff would fail here.
    EXPECT_GT(staff[0]->GetActionSpeedFor(KQWorkSpeedType::MovingSpeed),
              Tables().WorkingSpeed.GetWorkSpeedMultiplier(KQWorkSpeedType::MovingSpeed, 1));
}

}  // namespace
