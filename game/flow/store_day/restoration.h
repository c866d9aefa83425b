#pragma once

#include "game/archive/elements/placed_objects.h"
#include "game/catalog/menu_types.h"

#include <cstdint>
#include <optional>

class KQPfCity;
class Node;

/// The steps that turn the current branch's records into a running store, in the order in which a
/// day takes them. What cannot be restored is skipped, and the rest goes on.
namespace restoration {

/// Makes the branch's trucks under `parent`, each on its site, and registers them.
void PlaceFoodTrucks(const KQPfCity& city, Node* parent);
/// Registers what comes with each truck, gives it a record where it has none, and opens what has
/// been bought.
void RestoreFacilities();
/// The saved time, brought into the opening hours.
void RestoreStoreTime();
/// Offers the trucks the store services that their records hold open. False when the branch has
/// no truck, or a truck has no records.
bool OpenSavedStoreServices();
/// Boxes, furniture and trash, then the contents of each truck.
void LoadAllStuff();
/// A temporary hire with only minutes left to work, who is let go rather than brought back.
bool HasHireNearlyRunOut(uint64_t staffID);
/// Lets go those whose hire has nearly run out.
void RemoveTemporaryHiredStaff();
/// Shows the tip jars with their tips, once the store level has unlocked them.
void LoadTipBoxes();
/// Brings back the customers who had paid and were waiting.
void LoadAllCustomerWaitingMenu();

}  // namespace restoration

/// Starting stock by other means than a first launch uses. Each gives only once.
namespace provisioning {

/// A full box of buns at the delivery point, in the records only.
void TryToAddDefaultStockBoxInArchive(const KQPfCity& city);
/// A box's worth of buns and of sausages for a machine of the first truck.
void TryToAddDefaultIngredientInArchive(KQFoodTruckType foodTruckType, KQType machineType);

}  // namespace provisioning

/// The record of a full box of that item, with new ids, somewhere in the delivery area. Nothing for
/// an item that the tables do not list.
std::optional<KQArchiveTypeContainerBox> NewDeliveryBox(KQType item, const KQPfCity& city);
