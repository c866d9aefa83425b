/*
 * Computes tips, delivery times, change limits, upgrade costs, level rewards and equipment values.
 * Results depend on the arguments and the constants below, apart from the tips, which pass through
 * the random generator. The tip functions build on one another, starting from the table tip.
 */
#include "game/core/economy.h"

#include "game/core/chance.h"
#include "game/core/money.h"

using AfxGlobal::RoundMoney;

namespace {

constexpr float kTipShare = 0.2f;
constexpr float kLeastTip = 1;
constexpr float kLargestDeliveryTipFactor = 1.2f;
constexpr float kItemsOfFastestDelivery = 30;
constexpr float kLargestChangeMargin = 30;

struct SpecialItem {
    int price = 0;
    int unlockLevelIndex = 0;
};

SpecialItem TermsOf(KQSpecialItemType item) {
    // Rows pair by position with GetAllSpecialItemTypes, so reordering either one reassigns prices
    // and unlock levels.
    constexpr SpecialItem kItems[] = {{100, 9}, {150, 19}, {100, 29}};
    return ElementOrDefault(kItems, IndexOf(DescriptorElement::GetAllSpecialItemTypes(), item));
}

float CalculateTip(float totalPrice, float minPercentage, float maxPercentage) {
    if (totalPrice <= 0)
        return 0;
    return RoundMoney(RandomGenerator::GetRange(minPercentage, maxPercentage) * totalPrice);
}

}  // namespace

namespace AfxNumberBalancing {

float GetTipOnTable(float totalPrice) {
    // Equal bounds pin the share. The floor also turns a zero price into a tip of 1, which is why
    // GetDeliveryTipOf tests the price first.
    return std::max(kLeastTip, CalculateTip(totalPrice, kTipShare, kTipShare));
}

float GetTipOnCashierDeak(float totalPrice) { return GetTipOnTable(totalPrice) * 0.5f; }

float GetDeliveryTipOf(float totalPrice) {
    if (totalPrice <= 0)
        return 0;
    const float tip = GetTipOnTable(totalPrice);
    return RoundMoney(tip * RandomGenerator::GetRange(1.0f, kLargestDeliveryTipFactor));
}

float CalculateDeliveryDuration(float totalDeliveryTime, std::span<const KQType> orderItems) {
    if (orderItems.size() < 2)
        return totalDeliveryTime;
    // 15 items are halfway to 30, so the factor is 0.65 and 100 seconds become 65.
    return totalDeliveryTime * Lerp(0.9f, 0.4f, float(orderItems.size()) / kItemsOfFastestDelivery);
}

float AllowableMaxChangeInCashPayment(float totalPrice, float submittedCash) {
    // For a price of 10 paid with 20, the margin is 13 and the result 23.
    const float margin = std::min(totalPrice + totalPrice * 0.3f, kLargestChangeMargin);
    return RoundMoney(margin + (submittedCash - totalPrice));
}

float StoreLevel_GetExpToStoreUpgrade(int levelToUpgrade) {
    if (levelToUpgrade < 2)
        return 0;
    constexpr float kBases[] = {300, 300, 400, 500, 600};
    const int step = levelToUpgrade - 2;
    // Levels 2, 3 and 4 need 300, 400 and 600. Beyond level 6 the last base repeats, so each level
    // adds 100.
    return 100.0f * float(step) + kBases[std::min(step, CountOf(kBases) - 1)];
}

float RewardMoneyForStoreLevelUpgrade(int storeLevel) {
    return 50 + 10.0f * float(std::max(storeLevel, 2) - 2);
}

int GetBonusMultiplierForDifficulty(KQLevelDifficulty difficulty) {
    return IsLevelDifficult(difficulty) ? 3 : 1;
}

int GetBonusGemLevelClear(int virtualLevelIndex) {
    if (virtualLevelIndex < 0)
        return 0;
    // Truncation makes the bonus grow in steps: index 15 gives 3.5, hence 3.
    return std::max(1, TruncateToInt(2 + 0.1f * float(virtualLevelIndex)));
}

int GetBonusMoneyBox(int virtualLevelIndex) { return GetBonusGemLevelClear(virtualLevelIndex); }

int PriceOf(KQSpecialItemType item) { return TermsOf(item).price; }

int UnlockLevelIndexOf(KQSpecialItemType item) { return TermsOf(item).unlockLevelIndex; }

float CalculatePriceBySeries(float basePrice, float diff, float diffIncrease, int n) {
    const auto steps = float(std::max(n, 1) - 1);
    // With base 10, diff 5 and increase 2, the prices run 10, 15, 22, 31.
    return basePrice + steps * diff + diffIncrease * steps * (steps - 1) / 2;
}

float CalculateFinalValueOfEquipment(float originalValue, int equipmentLevel, float equipPercent,
                                     int mergeLevel, float mergePercent) {
    if (originalValue <= 0 || equipmentLevel < 1 || mergeLevel < 1)
        return 0;
    float value = originalValue + float(equipmentLevel - 1) * originalValue * equipPercent;
    // An original of 100 raised to 120 by levels becomes 180, then 270, at merge level 3 and 0.5
    // per merge.
    for (int merge = 1; merge < mergeLevel; ++merge)
        value += value * mergePercent;
    return value;
}

}  // namespace AfxNumberBalancing
