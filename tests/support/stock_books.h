#pragma once

#include "game/catalog/catalog.h"
#include "tools/robot/books_stock.h"

class KQPfCharacterPlayer;
class KQPfFoodTruckBase;

/// Every storage bin, box and serve tray shows what its record holds, and the carry tray holds
/// what the storage has lent out. Without a player nothing is carried.
void ExpectStockToMatchRecords(const KQPfFoodTruckBase& truck, const KQPfCharacterPlayer* player);
