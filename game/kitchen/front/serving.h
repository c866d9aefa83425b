#pragma once

#include "game/archive/elements/counts.h"
#include "game/catalog/catalog.h"

class KQPfMenuServeTable;

/// Takes a waiting order's menus out of the truck's stock, lays them on a tray or in a bag on the
/// table, and saves all of that. The records always lose every unit, even one whose object is
/// missing. False, with nothing changed, unless the table has room, the order waits for it
/// unserved and all of the menus are finished. Experience and events are the caller's.
bool ServeOrder(KQPfMenuServeTable& table, uint64_t orderID, const MenuCounts& menus,
                KQWorkedBy workedBy);
