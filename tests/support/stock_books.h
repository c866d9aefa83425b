#pragma once

#include "game/catalog/catalog.h"

class KQPfCharacterPlayer;
class KQPfFoodTruckBase;

/// What a truck owns of each ingredient, by its records: in its storage (with what is carried from
/// it), in the branch's boxes, on its stations' trays and grills, in its finished menus and in
/// the menus that lie served on its serve table. Only deliveries, refills and what is thrown
/// away or taken by a customer change the sums.
std::map<KQType, int> UnitsByTheBooks(KQFoodTruckType truck);

/// Every storage bin, box and serve tray shows what its record holds, and the carry tray holds
/// what the storage has lent out. Without a player nothing is carried.
void ExpectStockToMatchRecords(const KQPfFoodTruckBase& truck, const KQPfCharacterPlayer* player);
