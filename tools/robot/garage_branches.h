#pragma once

#include "game/catalog/catalog.h"
#include "tools/robot/garage.h"

/// The player's jobs on the garage phone's branch and staff tabs. Each opens its page from the tab
/// bar of the open phone, acts by touches and waits until the records show its effect. A hire is
/// free while the staff type has free trial hires left, and else for good, for energy.
namespace garage_jobs {

/// Branches, Sites: parks that truck, which waits in the garage, on the selected branch.
void ParkTruck(Robot& robot, KQFoodTruckType truck);
/// Staff, Crew: plus on that truck's row, which places the first who waits or hires for good.
void AddCrew(Robot& robot, KQFoodTruckType truck);
/// Branches, Bussers: the same for the branch, which it selects.
void AddBusser(Robot& robot, KQCityType branch);
/// Staff, Speed: buys the next level of that kind of work.
void RaiseWorkSpeed(Robot& robot, KQWorkSpeedType type);

}  // namespace garage_jobs
