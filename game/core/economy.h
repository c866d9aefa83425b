#pragma once

#include "game/catalog/level_types.h"
#include "game/catalog/object_types.h"
#include "game/catalog/people_types.h"

#include <span>

/// The formulas of the economy that no table holds.
namespace AfxNumberBalancing {

/// A fifth of the price, and at least 1.
float GetTipOnTable(float totalPrice);
/// Half of that, so it may carry half a cent.
float GetTipOnCashierDeak(float totalPrice);
float GetDeliveryTipOf(float totalPrice);
/// A larger order takes a smaller share of its items' summed times.
float CalculateDeliveryDuration(float totalDeliveryTime, std::span<const KQType> orderItems);
/// The exact change plus a margin of 1.3 times the price, which is at most 30.
float AllowableMaxChangeInCashPayment(float totalPrice, float submittedCash);

/// The experience between the level before and this one.
float StoreLevel_GetExpToStoreUpgrade(int levelToUpgrade);
constexpr float StoreLevel_GetExpFromCheckoutCount(int count) { return 100.0f * float(count); }
constexpr float StoreLevel_GetExpFromUsedMoney(float usedMoney) { return usedMoney; }
float RewardMoneyForStoreLevelUpgrade(int storeLevel);
constexpr int RewardEnergyForStoreLevelUpgrade(int /*storeLevel*/) { return 0; }

// The level mode.
constexpr int GetBonusLevelClear(int /*virtualLevelIndex*/) { return 10; }
int GetBonusMultiplierForDifficulty(KQLevelDifficulty difficulty);
int GetBonusGemLevelClear(int virtualLevelIndex);
int GetBonusMoneyBox(int virtualLevelIndex);
int PriceOf(KQSpecialItemType item);
constexpr int PriceOf(KQCharacterType) { return 0; }
int UnlockLevelIndexOf(KQSpecialItemType item);
constexpr float CalculateEarningMoneyRate(bool /*includeBooster*/) { return 0; }
constexpr float CalculateExtraBonusForMinigameBattle() { return 0; }
constexpr float CalculateExtraBonusForMinigameCollector() { return 0; }
/// The n-th price, from 1, of a series whose step `diff` itself grows by `diffIncrease`.
float CalculatePriceBySeries(float basePrice, float diff, float diffIncrease, int n);
/// Levels add a share of the original each; merges compound. 0 for a level below 1.
float CalculateFinalValueOfEquipment(float originalValue, int equipmentLevel, float equipPercent,
                                     int mergeLevel, float mergePercent);

}  // namespace AfxNumberBalancing
