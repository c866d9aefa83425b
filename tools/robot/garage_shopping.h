#pragma once

#include "game/catalog/catalog.h"
#include "tools/robot/garage_tasks.h"

#include <functional>

/// Everything that the garage still sells, as a player who has left the garage's tasks behind
/// sees it: trucks, branches and their levels, machines and racks, storage, work speeds, crew and
/// bussers. Each purchase is made by touches on the garage's phone.
namespace garage_jobs {

/// What a purchase is for, most urgent first: a place to sell from comes before what makes a
/// truck sell more, and that before what makes it sell faster.
enum class Need : int32_t { Site, Truck, Machine, Speed, Staff };

struct Purchase {
    std::string name;  ///< "truck:Burger2", "storage:Taco1 6", ...
    Need need = Need::Site;
    Cost cost;
    /// Whether the store's level, the truck's level and the free sites let it be bought now.
    bool onSale = true;
    std::function<void(Robot&)> buy;
};

/// What could still be bought, unlocked or not: empty once the player owns everything.
std::vector<Purchase> LeftToBuy();
/// Of those, what the store's level has unlocked and the owned sites have room for.
std::vector<Purchase> OnSaleNow();

/// Staff, Crew: the minus on the truck's row sends its last member back to wait for work.
void ReleaseCrew(Robot& robot, KQFoodTruckType truck);
/// Staff, Bussers: the same for the branch.
void ReleaseBusser(Robot& robot, KQCityType branch);
/// Trucks, Upgrade: the next level of the selected truck's ingredient storage.
void RaiseStorage(Robot& robot);

}  // namespace garage_jobs
