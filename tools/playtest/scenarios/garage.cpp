/*
 * Runs the business from the garage by touch and then checks that the next store day reflects it.
 * A prepared save supplies the level, the sites and a carefully measured sum of money; the tabs
 * are photographed before and after the purchases. The purchases depend on their order, because
 * each one draws on the same balance and the last restock has to push it below zero. The final
 * checks read the running store and the archive.
 */
#include "tools/robot/garage.h"
#include "game/archive/archive_manager.h"
#include "game/catalog/menu_type_list.h"
#include "game/garage/garage_menu_app.h"
#include "game/store/food_truck.h"
#include "game/store/game_manager.h"
#include "game/store/managers/staff_manager.h"
#include "game/store/managers/stock_manager.h"
#include "game/tables/static_data.h"
#include "game/ui/tutorial/tutorial_base.h"
#include "tools/playtest/scenario.h"
#include "tools/robot/garage_branches.h"
#include "tools/robot/garage_stock.h"
#include "tools/robot/garage_trucks.h"
#include "tools/robot/jobs.h"

namespace {

using enum KQTabMenuItemType;
using KQCityType::City1;
using KQCityType::City2;
using KQFoodTruckType::FoodTruck_HotDog1;
using KQFoodTruckType::FoodTruck_Taco1;

constexpr KQMenuType kMenu = KQMenuType::HotDog_Classic;
constexpr KQType kFryer = KQType::HotDogFryerMachine_Fryer_1;
constexpr KQWorkSpeedType kSpeed = KQWorkSpeedType::MovingSpeed;
/// Beyond the second branch and the taco truck: enough for a first restock, with the bank's cash;
/// then too little to stock the new truck, which is bought on a loan.
constexpr float kSavingsBeyondPurchases = 160;

/// A player at the store's tenth level who has seen the garage's introductions, and whose first
/// branch has grown to two sites.
float PrepareTheSave() {
    // Counting these introductions as shown beforehand keeps them from opening over the pages that
    // the robot wants to touch.
    for (const TutorialID id :
         {TutorialID::InitialIntroductionGameScreen, TutorialID::InitialIntroductionTaskScreen,
          TutorialID::MenuButton_OrderApp, TutorialID::MenuButton_CloseBranch})
        TryToCountTutorial(id);
    // Each call completes only the current store task, so the chain is walked to its end.
    while (!Archives().PlayerTask().Play_IsAllTaskCleared())
        Archives().PlayerTask().Play_SetCurrentTaskComplete(true);
    garage_jobs::PrepareLaunchIntoGarage();
    Archives().Status().BusinessLevel_SetCurrentLevel(20, true);
    Archives().BranchDataOf(City1)->GlobalData().SetCurrentBranchSectionLevel(2, true);
    Archives().Items().SetEnergy(600);
    // What the truck tab and the work speed cost on top of the savings.
    const KQStaticDataFoodTruck& trucks = Tables().FoodTruck;
    // Covers the truck's second level, the fryer and the second level of walking speed, with one
    // dollar to spare.
    const float extras = trucks.PriceForUpgrade(FoodTruck_HotDog1, 2) +
                         trucks.Facility_PriceOf(FoodTruck_HotDog1, kFryer) +
                         Tables().WorkingSpeed.PriceForUpgrade(kSpeed, 2) + 1;
    // The prices come from the tables, so a change to them keeps the margin. After the extras, the
    // branch and the truck are paid for, 160 plus the spare dollar is left for everything else,
    // before the bank's cash is added.
    const float savings =
        Tables().Branch.PriceOf(City2) + trucks.PriceOf(FoodTruck_Taco1) + kSavingsBeyondPurchases;
    Archives().Items().SetMoney(savings + extras);
    return savings + extras;
}

void LookAtEveryTab(Robot& robot, std::string_view when) {
    // The second entry is None for a main tab that is opened without a sub-tab.
    const std::pair<KQTabMenuItemType, KQTabMenuItemType> tabs[] = {
        {Garage_Main_StockUp, None},
        {Garage_Main_TruckManagement, Garage_Main_TruckManagement_MenuPrice},
        {Garage_Main_TruckManagement, Garage_Main_TruckManagement_Upgrade},
        {Garage_Main_TruckManagement, Garage_Main_TruckManagement_AssignCrew},
        {Garage_Main_BranchManagement, Garage_Main_BranchManagement_AssignFoodTruck},
        {Garage_Main_BranchManagement, Garage_Main_BranchManagement_AssignBusser},
        {Garage_Main_BranchManagement, Garage_Main_BranchManagement_Expansion},
        {Garage_Main_CrewManagement, Garage_Main_CrewManagement_Crew},
        {Garage_Main_CrewManagement, Garage_Main_CrewManagement_WorkingSpeed},
        {Garage_Main_Bank, None}};
    for (const auto& [tab, sub] : tabs) {
        garage_jobs::OpenTab(robot, tab, sub);
        robot.Wait(1);
        // Named after the sub-tab where there is one; otherwise the three truck pages would share
        // one name. The prefix separates the two tours.
        robot.Shot(fmt::format("{}_{}", when, EnumName(sub == None ? tab : sub)));
    }
}

void Expect(bool holds, std::string_view what) {
    if (!holds)
        FailPlay("the next day does not show {}", what);
}

std::string PlayGarage(Robot& robot) {
    PrepareTheSave();
    garage_jobs::EnterGarage(robot);
    LookAtEveryTab(robot, "new");

    garage_jobs::ChangePrice(robot, kMenu);
    // Read back after the change and kept, since the store must show exactly this price the next
    // day.
    const float price = Archives().FoodTruckMenuPrice().GetPriceOf(kMenu);
    garage_jobs::UpgradeTruck(robot);
    garage_jobs::BuyFacility(robot, kFryer);
    garage_jobs::RaiseWorkSpeed(robot, kSpeed);
    garage_jobs::Restock(robot, FoodTruck_HotDog1);
    garage_jobs::TakeBankVideos(robot);
    // The branch comes before the truck, and both before the restock on a loan, which relies on
    // the balance they leave.
    garage_jobs::BuyBranch(robot, City2);
    garage_jobs::BuyTruck(robot, FoodTruck_Taco1);
    // The taco truck is moved to the first branch, whose second site the prepared save has opened.
    // The day is started in that branch, so both trucks have to stand there for the checks at the
    // end.
    garage_jobs::UnparkTruck(robot, FoodTruck_Taco1);
    garage_jobs::SelectBranch(robot, City1);
    garage_jobs::ParkTruck(robot, FoodTruck_Taco1);
    garage_jobs::SelectTruck(robot, FoodTruck_Taco1);
    garage_jobs::AddCrew(robot, FoodTruck_Taco1);
    garage_jobs::AddBusser(robot, City1);
    // Of the two restocks only this one passes true. It is meant to cost more than is left, and
    // the later check for a negative balance depends on it.
    garage_jobs::Restock(robot, FoodTruck_Taco1, true);
    LookAtEveryTab(robot, "rich");

    garage_jobs::OpenTab(robot, Garage_Main_StockUp);
    garage_jobs::StartSelling(robot, City1);
    jobs::EnterStore(robot);
    robot.Wait(2);
    robot.Shot("next_day");

    KQGameManager& manager = GameManager();
    const KQPfFoodTruckBase* hotDog = manager.Stock().FoodTruck_Get(FoodTruck_HotDog1);
    const KQPfFoodTruckBase* taco = manager.Stock().FoodTruck_Get(FoodTruck_Taco1);
    // This has to be the first check, because the next ones dereference the hot dog truck.
    Expect(hotDog && taco, "both trucks");
    Expect(hotDog->FoodTruckUpgradeLevel() == 2, "the truck's new level");
    Expect(hotDog->Machine_IsOpened(kFryer), "the fryer");
    // The comparison is exact, so any rounding or surcharge added on the store's side would fail
    // it.
    Expect(manager.UtilCalculateTotalPriceOfMenu(kMenu) == price, "the new price");
    Expect(manager.Staff().GetAllStaffs().size() >= 2, "the crew member and the busser");
    Expect(Archives().WorkSpeed().GetWorkSpeedLevel(kSpeed) == 2, "the faster walking");
    // A loan shows as a balance below zero. If prices or the bank's cash change enough to leave
    // money over, this fails although the garage works.
    Expect(Archives().Items().Money() < 0, "the loan");
    Expect(Archives().GlobalItems().HasBranch(City2), "the new branch");
    return fmt::format("managed the business by touches and started day {} with ${:.2f}",
                       Archives().DayAndNight().GetCurrentDay(), Archives().Items().Money());
}

const Scenario kGarage("garage", "manages the business in the garage and starts the next day",
                       PlayGarage);

}  // namespace
