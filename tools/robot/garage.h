#pragma once

#include "game/catalog/business_types.h"
#include "game/catalog/menu_types.h"
#include "game/catalog/tab_types.h"
#include "tools/robot/robot.h"

class KQPfUIGarageMenuApp;

/// A player's steps in the garage: its phone, its HUD and the way out to the next day.
namespace garage_jobs {

/// Makes the next launch go to the garage, with its introduction to the task widget seen.
void PrepareLaunchIntoGarage();
/// Waits for the garage, through its introductions, until the phone shows its first tab.
KQPfUIGarageMenuApp& EnterGarage(Robot& robot);
KQPfUIGarageMenuApp& App();
/// By tapping its tab, and then the sub tab's.
void OpenTab(Robot& robot, KQTabMenuItemType mainTab,
             KQTabMenuItemType subTab = KQTabMenuItemType::None);
/// Taps the truck's button in the phone's row of trucks, or the branch's, unless it is selected.
void SelectTruck(Robot& robot, KQFoodTruckType truck);
void SelectBranch(Robot& robot, KQCityType branch);
/// Taps "Start selling" and answers the questions: starts anyway, at `branch` if asked.
void StartSelling(Robot& robot, KQCityType branch);
/// Taps the task widget, which opens the task's page and selects its truck or branch.
void OpenTaskPage(Robot& robot);
/// Taps the tap hint that a page shows for the task; false when none shows.
bool TapTaskHint(Robot& robot);
/// "+" after the phone's trucks or branches, and the purchase in its dialog, which it closes.
void BuyTruck(Robot& robot, KQFoodTruckType truck);
void BuyBranch(Robot& robot, KQCityType branch);
/// Branches, Sites: taps the truck on its site, which brings it back to the garage.
void UnparkTruck(Robot& robot, KQFoodTruckType truck);
/// Branches, Growth: buys the branch's next level.
void GrowBranch(Robot& robot, KQCityType branch);

}  // namespace garage_jobs
