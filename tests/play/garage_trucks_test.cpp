#include "tools/robot/garage_trucks.h"
#include "game/store/managers/staff_manager.h"
#include "tests/play/play_test.h"
#include "tools/robot/garage.h"

namespace {

constexpr KQType kFryer = KQType::HotDogFryerMachine_Fryer_1;
constexpr KQMenuType kMenu = KQMenuType::HotDog_Classic;

TEST_F(PlayTest, WhatTheTruckTabBuysIsInTheNextDay) {
    SkipGuidance();
    Archives().Items().SetMoney(1000);
    Archives().Staff().HireStaffPermanantly(Archives().ID().GetNextStaffID(),
                                            KQStaffType::FoodTruckCrew_1, false, true);
    garage_jobs::PrepareLaunchIntoGarage();
    garage_jobs::EnterGarage(robot);
    garage_jobs::ChangePrice(robot, kMenu);
    garage_jobs::UpgradeTruck(robot);
    garage_jobs::BuyFacility(robot, kFryer);
    garage_jobs::AssignCrew(robot);
    const float price = Archives().FoodTruckMenuPrice().GetPriceOf(kMenu);

    garage_jobs::StartSelling(robot, Archives().GlobalItems().CurrentBranch());
    EnterStore();
    EXPECT_EQ(Truck().FoodTruckUpgradeLevel(), 2);
    EXPECT_TRUE(Truck().Machine_IsOpened(kFryer));
    EXPECT_EQ(GameManager().UtilCalculateTotalPriceOfMenu(kMenu), price);
    EXPECT_EQ(GameManager().Staff().GetAllStaffs().size(), 1u);
}

}  // namespace
