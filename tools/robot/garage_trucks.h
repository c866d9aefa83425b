#pragma once

#include "game/catalog/menu_types.h"
#include "game/catalog/object_types.h"
#include "tools/robot/robot.h"

/// A player's steps on the garage phone's truck tab, for the truck that the phone has selected.
/// Each opens its page, and checks that its change is saved.
namespace garage_jobs {

/// Raises the price of the menu by a few cents and confirms it.
void ChangePrice(Robot& robot, KQMenuType menu);
/// Buys the truck's next level.
void UpgradeTruck(Robot& robot);
/// Buys a machine or a rack that the truck's level has unlocked.
void BuyFacility(Robot& robot, KQType facility);
/// Puts the first crew member who works nowhere on the truck, or hires one for good when nobody
/// waits.
void AssignCrew(Robot& robot);

}  // namespace garage_jobs
