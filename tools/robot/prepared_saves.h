#pragma once

#include "game/catalog/business_types.h"
#include "game/catalog/menu_types.h"
#include "game/catalog/object_types.h"

#include <array>

/// What a test writes into the saves before the game starts on them.
namespace prepared {

/// A player who has done every task and seen every lesson.
void LearnEverything();

/// A full box of that stock, delivered to the current branch at that point. Returns its id.
uint64_t SaveBox(KQType contents, Vec3 position);

/// A truck of the player's, parked on that site of the branch at its top level, with every
/// machine and rack, its storage at the top level and full, and as much crew as it takes.
void SaveTopTruck(KQCityType branch, int site, KQFoodTruckType truck);
/// As many bussers as the branch's store has room for.
void SaveBussers(KQCityType branch);
/// Two tables on the floor for tables of each of the branch's sites.
void SaveTables(KQCityType branch);

/// One kind of truck at each site.
using Fleet = std::array<KQFoodTruckType, 3>;
/// The late game: every branch at its top level with a fleet, its crews and bussers and tables,
/// every work speed at its top, and the money and the level of a long career. The player is at
/// the first branch, with every task done.
void SaveLateGame();

}  // namespace prepared
