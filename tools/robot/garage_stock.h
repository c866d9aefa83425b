#pragma once

#include "game/catalog/menu_types.h"
#include "tools/robot/robot.h"

/// A player's purchases in the garage: stock for the trucks, and money and energy from the bank.
namespace garage_jobs {

/// Opens Stock Up for the truck, fills every ingredient and pays. With `onLoan` the money must fall
/// short, and the rest is borrowed. Checks that the truck is full.
void Restock(Robot& robot, KQFoodTruckType truck, bool onLoan = false);
/// Watches the bank's video for money, and then the one for energy, each to its end.
void TakeBankVideos(Robot& robot);

}  // namespace garage_jobs
