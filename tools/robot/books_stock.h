#pragma once

#include "game/archive/elements/counts.h"
#include "game/catalog/catalog.h"

/// What a truck owns of each ingredient, by its records: in its storage (with what is carried from
/// it), in the branch's boxes, on its stations' trays and grills, in its finished menus and in
/// the menus that lie served on its serve table. Only deliveries, refills and what is thrown
/// away or taken by a customer change the sums.
std::map<KQType, int> UnitsByTheBooks(KQFoodTruckType truck);
/// The units of every ingredient that go into these menus.
void AddRecipes(std::map<KQType, int>& units, const MenuCounts& menus);
