#pragma once

#include "game/catalog/business_types.h"
#include "game/catalog/enum_ranges.h"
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
/// Gems, energy, video tickets and speed-ups held: more than a lifetime earns, and far enough from
/// the last int that a reward added to them cannot overflow.
inline constexpr int kCurrency = 1'000'000'000;
/// Money held, or owed after a loan: more than a lifetime earns, yet few enough digits to show.
inline constexpr double kMoney = 1'000'000'000;
/// What a tip, a payment or a refund kept beside the wallet can hold.
inline constexpr float kAmountOfMoney = float(kMoney);
/// Achievements, and guided tasks in each of the store's and the garage's chains: more than the
/// tables hold. A constant, so that a record reads the same before the tables are made.
inline constexpr int kAchievements = 256;
inline constexpr int kTasksInChain = 256;
/// Times a thing is counted over a lifetime of play (levels started, tutorials shown, tasks
/// cleared): far from overflowing the next count.
inline constexpr int kTimes = 10'000'000;
/// Places of one station, rack, shelf or table that hold things by index: its storages, slots,
/// grill points and chairs. The largest model has a dozen or two.
inline constexpr int kSlots = 64;
/// Finished menus in one slot of a rack or one storage of a station: more than any holds.
inline constexpr int kMenusInSlot = 64;
/// Levels of the level mode that a record keeps figures for: they are numbered on without end, but
/// this is more than a player reaches. The garage's guided tasks log by their number too. A map
/// finds a key by walking it, so a record of this many keys loads in milliseconds.
inline constexpr int kLevels = 1'000;
/// Boxes in all of one branch's deliveries still on their way, and so the most orders. Ordering is
/// bounded by money alone, but a day's earnings buy a few hundred boxes.
inline constexpr int kBoxesOnTheWay = 5'000;
/// Checkouts that one truck's daily report keeps. A day's opening hours serve a few hundred.
inline constexpr int kCheckoutsInDay = 5'000;

/// Stars of a day's report, each paid as one energy.
inline constexpr int kReportStars = 5;

/// Game seconds in a day, the range of the store's clock.
inline constexpr float kSecondsInDay = 24 * 3600;

inline int Branches() { return int(DescriptorElement::GetAllCityTypes().size()); }
inline int Trucks() { return int(KQInteractableType::GetAllFoodTruckTypes().size()); }
/// A map keyed by the type of a thing holds at most one entry for each type there is.
inline int Types() { return int(KQInteractableType::GetAllInteractableTypes().size()); }
inline int Menus() { return int(KQInteractableType::GetAllMenuTypes().size()); }
/// The same for a map keyed by any other enumeration.
template <NamedEnum E>
int Kinds() {
    return int(AllMembers<E>().size());
}

}  // namespace record_bounds
