#pragma once

#include "game/catalog/business_types.h"
#include "game/catalog/menu_types.h"
#include "game/catalog/object_types.h"

/// The most that play can put in a record, with room to spare over the tables' highest levels. A
/// file that holds more was forged or damaged: a reader keeps this much and leaves the rest out,
/// so that loading costs what the game can hold and never what a file claims. The archive's tests
/// check each bound against the tables.
namespace record_bounds {

/// Boxes lying about in one branch, out of the trucks' shelves. Deliveries are not capped, but a
/// branch's floor holds no more than this, and the physics of each box costs load time.
inline constexpr int kBoxesInBranch = 120;
/// Furniture, racks and decorations that stand in one branch or one truck. Most kinds can be
/// bought without limit, but no floor holds this many, and each costs load time.
inline constexpr int kPlacedObjects = 400;
/// Items in one box: the most that any box's space holds.
inline constexpr int kStockInBox = 12;
/// Customers who paid and wait at one truck: more than a whole store lets in.
inline constexpr int kWaitingCustomersAtTruck = 64;
/// Menu units in one customer's order.
inline constexpr int kMenusInOrder = 64;
/// Permanent and temporary staff over all branches and trucks.
inline constexpr int kStaff = 256;
/// Units of one ingredient or menu in one place. Far above what any storage holds (dozens), and
/// far from overflowing an int when summed over every place of every truck.
inline constexpr int kUnits = 1'000'000;
/// Days of play: more than a lifetime, and far from overflowing the next day's number.
inline constexpr int kDays = 10'000'000;

/// Stars of a day's report, each paid as one energy.
inline constexpr int kReportStars = 5;

/// Game seconds in a day, the range of the store's clock.
inline constexpr float kSecondsInDay = 24 * 3600;

inline int Branches() { return int(DescriptorElement::GetAllCityTypes().size()); }
inline int Trucks() { return int(KQInteractableType::GetAllFoodTruckTypes().size()); }
/// A map keyed by the type of a thing holds at most one entry for each type there is.
inline int Types() { return int(KQInteractableType::GetAllInteractableTypes().size()); }
inline int Menus() { return int(KQInteractableType::GetAllMenuTypes().size()); }

}  // namespace record_bounds
