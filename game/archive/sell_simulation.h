#pragma once

#include "game/catalog/business_types.h"
#include "game/catalog/menu_types.h"

/// The day's trade of the branches other than the one that was played.
namespace ArchiveGlobalDailyReportUtility {

/// Lets every truck of every other owned branch sell from its finished menus, then from its
/// ingredients. The sales leave the trucks' stock, enter the daily report and are credited to the
/// money, unrounded. Call it once, when the current branch closes.
void Util_ProcessArchiveForNonWorkingBranch();

/// The portions that the truck can sell in a day, given its crew, the work speeds and the branch's
/// customers. 0 without crew.
int _CalculateMaxSellableMenuCount(KQCityType branchType, KQFoodTruckType foodTruckType);

}  // namespace ArchiveGlobalDailyReportUtility
