#pragma once

#include "game/catalog/menu_types.h"
#include "tools/robot/robot.h"

/// A player's purchases in the garage: stock for the trucks, and money and energy from the bank.
namespace garage_jobs {

/// Opens Stock Up for the truck, fills every ingredient and pays, borrowing what the money falls
/// short of. With `onLoan` set, the money must fall short or suffice as it says, and the truck must
/// have room; without, a truck that is full costs nothing. Checks that the truck is full, and
/// returns the price of the restock.
float Restock(Robot& robot, KQFoodTruckType truck, std::optional<bool> onLoan = false);
/// Whether every ingredient of the truck fills its room.
bool IsFull(KQFoodTruckType truck);
/// Watches the bank's video for money, and then the one for energy, each to its end.
void TakeBankVideos(Robot& robot);

}  // namespace garage_jobs
