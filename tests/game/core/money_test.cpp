/*
 * Checks the rounding of money, the texts made of amounts, times and weights, and the balancing
 * formulas. Most tests are tables whose rows call the function while the table is built; the loop
 * after it only compares. The economy tests run in the engine fixture and also cover the current
 * game state and weighted random choices.
 */
#include "game/core/money.h"

#include "game/core/afx_global.h"
#include "game/core/economy.h"
#include "game/core/game_state.h"
#include "tests/support/engine_test.h"

#include <gmock/gmock.h>
#include <limits>

using namespace AfxGlobal;
using namespace AfxNumberBalancing;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

TEST(Money, ExactHalvesGoToTheEvenCent) {
    // 0.125 and 0.375 are exact in binary and so are true halves; they go to 12 and 38 cents.
    // 2.675f is stored a hair below the half, but times 100 it becomes exactly 267.5 in float and
    // goes to the even 268. In the same way 1.005f becomes 100.5 and goes to 100.
    const std::pair<float, float> cases[] = {{0.125f, 0.12f}, {0.375f, 0.38f}, {1.005f, 1.00f},
                                             {2.675f, 2.68f}, {0.135f, 0.14f}, {-0.125f, -0.12f}};
    for (const auto& [given, rounded] : cases)
        EXPECT_EQ(RoundMoney(given), rounded) << given;
    // Prices are the same if they agree to the cent: 1.004 rounds to 1.00, while 1.006 rounds to
    // 1.01.
    EXPECT_TRUE(IsTwoPriceSame(1.004f, 1));
    EXPECT_FALSE(IsTwoPriceSame(1.006f, 1));
}

TEST(Money, Texts) {
    // Small amounts are cut, so 12.99 gives 12, but thousands are rounded up: 999,001 becomes
    // 1000K, written as 1M. 3725 seconds are 1 hour, 2 minutes and 5 seconds; without the hours
    // the minutes run on to 62. A started second counts in full, so 0.01 shows as 01. Percentages
    // are cut: 25.6 gives 25.
    const std::pair<std::string, const char*> cases[] = {
        {PriceToString(0, true, true, true), "$0.0"},
        {PriceToString(12.5f, true, false, false), "+$12.5"},
        {PriceToString(-5, true, false, false), "$5"},
        {PriceToString(-1000.25f, false, true, true), "-$1,000.25"},
        {PriceToString(1000, false, false, false), "$1000"},
        {MoneyToString(12.99f), "12"},
        {MoneyToString(99'999), "99999"},
        {MoneyToString(999'000), "999K"},
        {MoneyToString(999'001), "1M"},
        {MoneyToString(2e27f), "2000G"},
        {TimeToString(3725, true, false), "01:02:05"},
        {TimeToString(3725, false, true), "62:05"},
        {TimeToString(0.01, false, false), "01"},
        {TimeToString(0, false, false), "00"},
        {NumberToPercent(0.256f, 0), "25 %"},
        {WeightToString(220'500), "100 t"},
    };
    for (const auto& [written, expected] : cases)
        EXPECT_EQ(written, expected);
}

TEST(Money, SplitsIntoTheKeysThatTypeIt) {
    // A zero right after the point is a key to press and is kept, as in 12.05. A zero at the end
    // is dropped, so 0.3 gives just 3, and a whole part of zero gives no digits.
    EXPECT_THAT(SpliteFloatToDigits(12.05f, 100).integerPart, ElementsAre(1, 2));
    EXPECT_THAT(SpliteFloatToDigits(12.05f, 100).fractionalPart, ElementsAre(0, 5));
    EXPECT_THAT(SpliteFloatToDigits(0.3f, 100).fractionalPart, ElementsAre(3));
    EXPECT_THAT(SpliteFloatToDigits(0.3f, 100).integerPart, IsEmpty());
    EXPECT_THAT(SpliteFloatToDigits(7, 100).fractionalPart, IsEmpty());
}

using EconomyTest = EngineTest;

TEST_F(EconomyTest, Formulas) {
    // A table tip is a fifth of 10, but 3 gives 1 and not 0.6. The series price is 10 + 5 + 7 + 9
    // = 31. The casts to float let whole-number results share the table.
    const std::pair<float, float> cases[] = {
        {GetTipOnTable(10), 2},
        {GetTipOnTable(3), 1},
        {GetTipOnCashierDeak(11.25f), 1.125f},
        {GetDeliveryTipOf(0), 0},
        {CalculateDeliveryDuration(100, std::vector<KQType>(15)), 65},
        {CalculateDeliveryDuration(100, std::vector<KQType>(45)), 40},
        {StoreLevel_GetExpToStoreUpgrade(1), 0},
        {StoreLevel_GetExpToStoreUpgrade(4), 600},
        {StoreLevel_GetExpToStoreUpgrade(10), 1400},
        {AllowableMaxChangeInCashPayment(10, 20), 23},
        {AllowableMaxChangeInCashPayment(200, 250), 80},
        {CalculatePriceBySeries(10, 5, 2, 4), 31},
        {float(PriceOf(KQSpecialItemType{102})), 150},
        {float(GetBonusGemLevelClear(25)), 4},
        {float(GetBonusGemLevelClear(-1)), 0},
    };
    // The tolerance absorbs float error, and the message gives the index of the failing row.
    for (const auto& entry : cases)
        EXPECT_NEAR(entry.first, entry.second, 1e-3) << &entry - cases;

    GameState& state = GameState::Current();
    state.CollectedOriginalCoins = 10;
    state.CollectedCoinMultiplier = 2;
    state.CollectedCoinADMultiplier = 3;
    state.SetLevelAccuracy(0.59f);
    EXPECT_EQ(state.GetTotalCollectedCoins(true), 90);
}

TEST_F(EconomyTest, AWeightedChoiceFollowsItsWeights) {
    // The weights add up to 0.4 and not to 1, so the last entry is due 0.3 / 0.4 of the draws:
    // 1500 of 2000. The middle one weighs nothing and must not come up, which leaves two distinct
    // results.
    const float weights[] = {0.1f, 0, 0.3f};
    std::map<int, int> counts;
    for (int i = 0; i < 2000; ++i)
        ++counts[CheckProbabilityChooseOne(weights, true)];
    EXPECT_EQ(counts.size(), 2u);
    // The margin of 80 is about four standard deviations, wide enough for chance.
    EXPECT_NEAR(counts[2], 1500, 80);
    // Without entries there is no index to return, and the answer is -1.
    EXPECT_EQ(CheckProbabilityChooseOne({}, true), -1);
}

// A draw of the whole total belongs to the last entry, even one that weighs nothing. With a total
// of the smallest float, every draw is either 0 or the total.
TEST_F(EconomyTest, ADrawOfTheWholeTotalChoosesTheLastEntry) {
    const float weights[] = {std::numeric_limits<float>::denorm_min(), 0};
    std::map<int, int> counts;
    for (int i = 0; i < 200; ++i)
        ++counts[CheckProbabilityChooseOne(weights, true)];
    // Indexing a map adds a missing key, so the size check comes last: by then 0 and 1 are
    // present, and a size of 2 rules out any other result, such as -1.
    EXPECT_GT(counts[0], 0);
    EXPECT_GT(counts[1], 0);
    EXPECT_EQ(counts.size(), 2u);
}

}  // namespace
