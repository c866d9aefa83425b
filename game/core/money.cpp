/*
 * Rounds and compares amounts, and turns amounts, times, weights and levels into short text for
 * the screen. The functions keep no state. Times pass through SecondsShown before they are split
 * into fields, and money and weights change to larger units past the same limit of 99999.
 */
#include "game/core/money.h"

#include "engine/core/containers.h"
#include "engine/core/math.h"
#include "engine/core/text_format.h"

namespace {

constexpr float kLargestPlainNumber = 99999;
constexpr float kPoundsPerTon = 2205;

/// Whole seconds, with the last one counted until it is over.
int64_t SecondsShown(double seconds) {
    // Adding 0.99 counts a started second as whole: 4.2 becomes 5190 ms and shows 5, while 4
    // becomes 4990 and stays 4. Rounding to milliseconds first keeps float noise from tipping the
    // integer division.
    return TruncateToInt64(std::round((seconds + double(0.99f)) * 1000)) / 1000;
}

// Most significant digit first and without leading zeros, so 0 gives an empty list.
std::vector<int> DigitsOf(int number) {
    std::vector<int> digits;
    for (; number > 0; number /= 10)
        digits.insert(digits.begin(), number % 10);
    return digits;
}

}  // namespace

namespace AfxGlobal {

float RoundMoney(float money) { return std::nearbyint(money * 100) / 100; }

float RoundEpsilon(float value) { return std::nearbyint(value * 100000) * 0.00001f; }

bool IsTwoPriceSame(float a, float b) {
    // Both sides are rounded to cents first, so the tolerance is there for float error alone:
    // 1.004 and 0.996 both count as 1.
    return IsTwoFloatSame(RoundMoney(a), RoundMoney(b), 0.0001f);
}

bool IsTwoFloatSame(float a, float b, float epsilon) { return std::abs(a - b) < epsilon; }

std::string PriceToString(float price, bool includePlusSymbol, bool includeMinusSymbol,
                          bool includeComma) {
    if (price == 0 || std::isnan(price))
        return "$0.0";
    const bool isSigned = price > 0 ? includePlusSymbol : includeMinusSymbol;
    const std::string sign = !isSigned ? "" : price > 0 ? "+" : "-";
    const float amount = std::abs(price);
    const bool withCommas = includeComma && amount > 999;
    return sign + FormatText(withCommas ? "${0:#,###,###.##}" : "${0:0.##}", amount);
}

std::string MoneyToString(float money) {
    if (!(money > kLargestPlainNumber))
        return std::to_string(TruncateToInt(money));
    std::string_view suffixes = "KMBCDEFG";
    // 1500000 becomes 1500 with K, which is still above 999, and then 1.5 with M. The last letter
    // is never removed, so it serves whatever is larger and front() always has something to read.
    for (money /= 1000; money > 999 && suffixes.size() > 1; money /= 1000)
        suffixes.remove_prefix(1);
    return FormatNumber(money, "0.##") + suffixes.front();
}

std::string TimeToString(double seconds, bool includeHour, bool includeMinute) {
    const int64_t total = SecondsShown(seconds);
    if (includeHour)
        return FormatText("{0:D2}:{1:D2}:{2:D2}", total / 3600, total / 60 % 60, total % 60);
    // Minutes do not wrap when there is no hour field, so 3700 seconds give 61:40.
    if (includeMinute)
        return FormatText("{0:D2}:{1:D2}", total / 60, total % 60);
    return FormatText("{0:D2}", total);
}

std::string TimeToStringHourMin(double seconds) {
    const int64_t total = SecondsShown(seconds);
    return FormatText("{0:D2}:{1:D2}", total / 3600, total / 60 % 60);
}

std::string NumberToPercent(float value, int pointCount) {
    if (pointCount < 1)
        return FormatText("{0} %", TruncateToInt(value * 100));
    return FormatText(pointCount > 1 ? "{0:N2} %" : "{0:N1} %", value * 100);
}

std::string WeightToString(float weight) {
    const float tons = weight / kPoundsPerTon;
    if (weight <= kLargestPlainNumber)
        return FormatText("{0} lb", TruncateToInt(weight));
    if (tons <= kLargestPlainNumber)
        return FormatText("{0} t", TruncateToInt(tons));
    return FormatText("{0} kt", TruncateToInt(tons / 1000));
}

std::string LevelNumberToLevelText(int levelNumber) { return FormatText("LEVEL {0}", levelNumber); }

std::string LevelNumberToChapterText(int levelNumber) {
    return FormatText("CHAPTER {0}", levelNumber);
}

std::string LevelNumberToShortLevelText(int levelNumber) {
    return FormatText("LVL.{0}", levelNumber);
}

std::string WeaponPartLevelToString(int level, bool isSmall) {
    return FormatText(isSmall ? "Lv.{0}" : "LV.{0}", level);
}

AmountDigits SpliteFloatToDigits(float value, int round) {
    const int whole = TruncateToInt(value);
    AmountDigits digits{DigitsOf(whole), DigitsOf(RoundToInt((value - float(whole)) * 100))};
    std::vector<int>& fraction = digits.fractionalPart;
    // Zeros go in at the front before those at the end are cut: 3.04 goes from {4} to {0, 4}, and
    // 3.40 from {4, 0} to {4}. In the other order 3.40 would end as {0, 4}.
    while (CountOf(fraction) < CountOf(DigitsOf(round)) - 1)
        fraction.insert(fraction.begin(), 0);
    while (!fraction.empty() && fraction.back() == 0)
        fraction.pop_back();
    return digits;
}

}  // namespace AfxGlobal
