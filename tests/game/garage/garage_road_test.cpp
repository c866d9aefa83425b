/*
 * Walks the whole way from the phone in the garage to the next day in the store, using taps on the
 * real tabs and buttons. What is parked, hired or upgraded in the phone must show on the branch's
 * board, in the archives and, after the start of selling, in the store's staff and stock. A second
 * test goes the other way, from the task widget to the page that does the task.
 */
#include "engine/ui/label.h"
#include "game/dialogs/staff/staff_item.h"
#include "game/garage/pages/branch_sites.h"
#include "game/people/staff_base.h"
#include "game/store/managers/staff_manager.h"
#include "game/store/managers/stock_manager.h"
#include "game/tables/locale_handler.h"
#include "game/ui/hud/menu_garage_main.h"
#include "game/ui/hud/next_task.h"
#include "game/ui/kit/tab_menu.h"
#include "game/ui/kit/tab_menu_item.h"
#include "game/ui/phone/staff_assignment.h"
#include "game/ui/phone/work_speed_item.h"
#include "game/ui/tutorial/tutorial_tap.h"
#include "tests/game/garage/garage_scene_test.h"

namespace {

using Tab = KQTabMenuItemType;
using enum KQFoodTruckType;
using KQCityType::City1;

class GarageRoadTest : public GarageSceneTest {
protected:
    // The main tab is tapped first, because the second line takes the sub tab from the menu of
    // that tab's page.
    void OpenTab(Tab main, Tab sub) {
        TapOn(App().TabMainMenu()->GetTabMenuItemOf(main)->GetNode());
        TapOn(App().GetPageFor(main)->TabMainMenu()->GetTabMenuItemOf(sub)->GetNode());
    }
    // Gives the first active widget that passes the test. Finding none throws, which ends the test
    // as failed, so callers can use the reference without a check.
    template <class T>
    static T& Shown(const std::function<bool(T&)>& test) {
        for (T* one : GetScenes().FindAll<T>())
            if (one->GetNode().IsActiveInHierarchy() && test(*one))
                return *one;
        throw std::runtime_error("not shown");
    }
    // Works when nobody is waiting, since plus then opens the hire offer whose item is looked up
    // here. A permanent hire takes energy, so the caller must have provided some.
    void HireForGood(const KQPfUISimpleButton& plus) {
        Press(plus);
        Press(*GetScenes().Find<KQPfUIManagingAppStaffItem>()->_btnHirePermanantly);
    }
};

TEST_F(GarageRoadTest, ATruckParkedAndStaffAddedInThePhoneShowOnTheBoardAndInTheNextDay) {
    // The taco truck is owned but has no site, and level 2 opens the second site for it. The
    // energy covers the two hires below.
    Own(FoodTruck_Taco1, KQCityType::None, 0);
    Archives().BranchDataOf(City1)->GlobalData().SetCurrentBranchSectionLevel(2, true);
    Archives().Items().SetEnergy(500);
    Enter();
    KQPfGarage_Branch& board = *Garage().GarageElementBranch()->BoardOf(City1);
    EXPECT_EQ(board.TruckSymbolCount(), 1);

    OpenTab(Tab::Garage_Main_BranchManagement, Tab::Garage_Main_BranchManagement_AssignFoodTruck);
    TapOn(Shown<KQPfUIUnassignedFoodTruckItem>([](auto& cell) {
              return cell.FoodTruckType() == FoodTruck_Taco1;
          })._btnAssignFoodTruck->GetNode());
    // The board must follow at once, while the phone is still open and without entering the garage
    // again.
    EXPECT_EQ(board.TruckSymbolCount(), 2);
    OpenTab(Tab::Garage_Main_BranchManagement, Tab::Garage_Main_BranchManagement_AssignBusser);
    HireForGood(*GetScenes().Find<BranchBusserPanel>()->_assignStaffItem->_btnPlus);
    EXPECT_EQ(board.BusserSymbolCount(), 1);

    OpenTab(Tab::Garage_Main_CrewManagement, Tab::Garage_Main_CrewManagement_Crew);
    // Crew rows are told apart by their title, so the localized name of the truck picks the row.
    const std::string taco = KQLocaleHandler::NameOfFoodTruck(FoodTruck_Taco1);
    HireForGood(*Shown<KQPfUIAssignFoodTruckCrew>([&](auto& row) {
                     return row._textTitle->Text() == taco;
                 })._btnPlus);
    EXPECT_EQ(Archives().Staff().FoodTruckCrew_GetAllStaffCountWorkingOn(FoodTruck_Taco1, false),
              1);
    OpenTab(Tab::Garage_Main_CrewManagement, Tab::Garage_Main_CrewManagement_WorkingSpeed);
    Press(*Shown<KQPfUIManagingAppWorkSpeedItem>([](auto& row) {
               return row.WorkSpeedType() == KQWorkSpeedType::MovingSpeed;
           })._btnUpgrade);
    ASSERT_EQ(Archives().WorkSpeed().GetWorkSpeedLevel(KQWorkSpeedType::MovingSpeed), 2);

    StartSelling();
    ASSERT_TRUE(RunUntil(InStore));
    // The staff may appear some time after the store has loaded, hence a second wait. The two are
    // the busser and the crew member hired above.
    ASSERT_TRUE(RunUntil([] { return GameManager().Staff().GetAllStaffs().size() == 2; }));
    EXPECT_TRUE(GameManager().Stock().FoodTruck_Get(FoodTruck_Taco1));
    const KQPfNPCStaffBase& someone = *GameManager().Staff().GetAllStaffs()[0];
    // Compared with the multiplier of level 1, so the upgrade to level 2 has to reach the people
    // at work and not just the archive.
    EXPECT_GT(someone.GetActionSpeedFor(KQWorkSpeedType::MovingSpeed),
              Tables().WorkingSpeed.GetWorkSpeedMultiplier(KQWorkSpeedType::MovingSpeed, 1));
}

TEST_F(GarageRoadTest, TheTaskWidgetLeadsToTheStaffPagesAndPointsAtWhatDoesTheTask) {
    struct Case {
        KQTask task;
        Tab subTab;
    };
    // The loop below moves the chain forward from where the case before left it, so the cases must
    // stand in the order of the task table.
    const Case cases[] = {
        {KQTask::Task_HireStaff, Tab::Garage_Main_CrewManagement_Crew},
        {KQTask::GarageTask_UpgradeWorkSpeed, Tab::Garage_Main_CrewManagement_WorkingSpeed}};
    for (const Case& step : cases) {
        SCOPED_TRACE(EnumName(step.task));
        ArchivePlayerTask& progress = Archives().PlayerTask();
        while (Tables()
                   .TaskInfoGarage.TaskOf(progress.Garage_GetCurrentWorkingTaskIndex())
                   ->TaskType != step.task)
            progress.Garage_SetCurrentTaskComplete(true);
        // Entering again gives the widget the new task and drops the hint of the case before,
        // which keeps the count below at one.
        Enter();
        Press(*Garage().UI()->MenuMain()->UINextTask()->_btnTask);
        EXPECT_EQ(App().GetActiveTabMenuType(), Tab::Garage_Main_CrewManagement);
        EXPECT_EQ(App().GetActiveTabMenu()->GetActiveTabMenuType(), step.subTab);
        EXPECT_EQ(GetScenes().FindAll<KQPfUITutorialTap>().size(), 1u);
    }
}

}  // namespace
