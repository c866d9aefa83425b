/*
 * Tries the garage's spending in a short run: restock, bank videos, a branch, a truck, and a
 * restock on a loan, then the start of the next day. Unlike the full garage scenario it starts
 * from a fixed sum and makes no checks of its own on the outcome, so it fails only where one of
 * the robot's jobs does.
 */
#include "game/archive/archive_manager.h"
#include "tools/playtest/scenario.h"
#include "tools/robot/garage.h"
#include "tools/robot/garage_stock.h"
#include "tools/robot/jobs.h"

namespace {

/// Enough for a branch and a truck, but then too little to stock that truck.
constexpr float kSavings = 1900;

std::string PlayGaragePurchases(Robot& robot) {
    garage_jobs::PrepareLaunchIntoGarage();
    Archives().Status().BusinessLevel_SetCurrentLevel(20, true);
    Archives().CurrentBranchData()->GlobalData().SetCurrentBranchSectionLevel(2, true);
    Archives().Items().SetMoney(kSavings);
    garage_jobs::EnterGarage(robot);
    garage_jobs::Restock(robot, KQFoodTruckType::FoodTruck_HotDog1);
    robot.Shot("restocked");
    garage_jobs::TakeBankVideos(robot);
    garage_jobs::BuyBranch(robot, KQCityType::City2);
    garage_jobs::BuyTruck(robot, KQFoodTruckType::FoodTruck_Taco1);
    // By now the branch and the truck have used up most of the savings, hence the true for buying
    // on a loan.
    garage_jobs::Restock(robot, KQFoodTruckType::FoodTruck_Taco1, true);
    robot.Shot("on_loan");
    garage_jobs::StartSelling(robot, Archives().GlobalItems().CurrentBranch());
    jobs::EnterStore(robot);
    robot.Shot("next_day");
    return fmt::format("bought a branch and a truck, stocked both and started day {} with {}",
                       Archives().DayAndNight().GetCurrentDay(), Archives().Items().Money());
}

const Scenario kGaragePurchases(
    "garage-purchases",
    "restocks, takes both bank videos, buys a branch and a truck and stocks it on a loan",
    PlayGaragePurchases);

}  // namespace
