#pragma once

#include "game/catalog/catalog.h"

// What both phones sell by the level. Each saves the new level, takes the money and shows that on
// the counters. At the highest level each says so; a lack of money is for the caller to tell.

enum class UpgradeResult : int32_t { Bought, Unavailable, NotEnoughMoney };

/// Money that equals the price is enough.
UpgradeResult TryToUpgradeBranch(KQCityType branch);
/// Money that equals the price is not.
UpgradeResult TryToUpgradeWorkSpeed(KQWorkSpeedType type);
