#pragma once

#include "engine/core/ordered.h"
#include "game/catalog/menu_types.h"
#include "game/catalog/object_types.h"

using IngredientCounts = OrderedMap<KQType, int>;
using MenuCounts = OrderedMap<KQMenuType, int>;
