/*
 * Works through the garage's truck tab and checks what comes of it. The first test buys and
 * changes things there, starts the next day and looks for them in the store. The second follows
 * the garage's own tasks, tapping where the tutorial hand points. Money, energy and finished tasks
 * are set before PrepareLaunchIntoGarage, so the garage opens with them.
 */
#include "tools/robot/garage_trucks.h"
#include "game/catalog/menu_type_list.h"
#include "game/garage/pages/truck_upgrade.h"
#include "game/store/managers/staff_manager.h"
#include "game/ui/hud/next_task.h"
#include "game/ui/kit/buttons/simple_button.h"
#include "game/ui/tutorial/tutorial_tap.h"
#include "tests/play/play_test.h"
#include "tools/robot/garage.h"

namespace {

constexpr KQType kFryer = KQType::HotDogFryerMachine_Fryer_1;
constexpr KQMenuType kMenu = KQMenuType::HotDog_Classic;

TEST_F(PlayTest, WhatTheTruckTabBuysIsInTheNextDay) {
    SkipGuidance();
    Archives().Items().SetMoney(1000);
    Archives().Items().SetEnergy(1000);
    garage_jobs::PrepareLaunchIntoGarage();
    garage_jobs::EnterGarage(robot);
    garage_jobs::ChangePrice(robot, kMenu);
    garage_jobs::UpgradeTruck(robot);
    garage_jobs::BuyFacility(robot, kFryer);
    garage_jobs::AssignCrew(robot);
    // Read after the change, so the store below has to use the new price.
    const float price = Archives().FoodTruckMenuPrice().GetPriceOf(kMenu);

    garage_jobs::StartSelling(robot, Archives().GlobalItems().CurrentBranch());
    EnterStore();
    EXPECT_EQ(Truck().FoodTruckUpgradeLevel(), 2);
    EXPECT_TRUE(Truck().Machine_IsOpened(kFryer));
    EXPECT_EQ(GameManager().UtilCalculateTotalPriceOfMenu(kMenu), price);
    EXPECT_EQ(GameManager().Staff().GetAllStaffs().size(), 1u);
}

/// Taps the task, and then wherever the hand that it brings points.
void FollowTheTask(Robot& robot) {
    robot.TapOn(*robot.WaitFor<KQPfUINextTask>("the task")._btnTask);
    const auto& hand = robot.WaitFor<KQPfUITutorialTap>("a hand on the phone");
    // Gives the hand a moment to arrive, as its position is read for the tap.
    robot.Wait(1);
    robot.Shot("task_hand");
    // Taps the spot the hand shows and not a button known to the test, so a hand that points
    // elsewhere leaves the purchase undone.
    robot.Tap(Vec2(hand._moveObject->Position()));
    robot.Wait(1);
}

TEST_F(PlayTest, TheGaragesTasksLeadThroughTheTrucksUpgrades) {
    for (int done = 0; done < 2; ++done)
        Archives().PlayerTask().Garage_SetCurrentTaskComplete(true);
    garage_jobs::PrepareLaunchIntoGarage();
    garage_jobs::EnterGarage(robot);
    // Tasks count from 0: with 0 and 1 done the next is 2, and the two followed below lead to 4.
    ASSERT_EQ(Archives().PlayerTask().Garage_GetCurrentWorkingTaskIndex(), 2);

    FollowTheTask(robot);
    EXPECT_EQ(Records().IngredientsStorage().GetIngredientStorageLevel(KQType::IngredientsStorage),
              2);
    FollowTheTask(robot);
    EXPECT_TRUE(Records().StockMachine().IsMachinePurchased(kFryer));
    EXPECT_EQ(Archives().PlayerTask().Garage_GetCurrentWorkingTaskIndex(), 4);
}

}  // namespace
