#pragma once

// The enumerations of the store game, for sources that need many of them. Each one is known by its
// short name too (KQType), and a function that takes one is found without its namespace.
#include "game/catalog/business_types.h"
#include "game/catalog/guide_types.h"
#include "game/catalog/interaction_types.h"
#include "game/catalog/menu_types.h"
#include "game/catalog/object_types.h"
#include "game/catalog/people_types.h"
#include "game/catalog/reward_types.h"
#include "game/catalog/tab_types.h"
