#pragma once

#include "engine/core/named_enum.h"

#include <string>

namespace KQRewardElement {

// clang-format off
/// What a rewarded video is watched for. The enumerator's name is the video's placement.
NAMED_ENUM(KQRewardADType,
    None = -1, MoneyPackInRV = 1, EnergyPackInRV = 2, SpeedUpDelivery = 3, FreeMoneyInBank = 4,
    FreeEnergyInBank = 5, HireStaffFromApp = 6, CollectTipBox = 7, FreeContainerBox = 8,
    HirePRStaff = 9, GetInvestment = 10, FillTrayInCookingMachine = 11, XPBoostForToday = 12,
    FillFoodTruckIngredient = 13, HireStaffFromBanner = 14, IncomeMultiplyFromSpecialLevel = 11001,
    IncomeMultiplyFromLevelClear = 11002, IncomeMultiplyFromSell = 11003);

NAMED_ENUM(KQRewardWindowType,
    None = 0, PopupSmallWindow = 1, PopupBigWindow = 2, SellWeightWindow = 3);
// clang-format on

/// Rewards have no names of their own.
inline std::string NameOfRewardType(KQRewardADType) { return {}; }

}  // namespace KQRewardElement

using KQRewardElement::KQRewardADType;
using KQRewardElement::KQRewardWindowType;
