#pragma once

#include <string>
#include <vector>

/// Money is a float of dollars kept on whole cents. These keep it there, and write it and other
/// numbers for the screen.
namespace AfxGlobal {

/// To the nearest cent; an exact half goes to the even one.
float RoundMoney(float money);
/// The same at five decimals.
float RoundEpsilon(float value);
bool IsTwoPriceSame(float a, float b);
bool IsTwoFloatSame(float a, float b, float epsilon);

/// "$12.5", "+$3", "-$1,234.5"; nothing at all is "$0.0".
std::string PriceToString(float price, bool includePlusSymbol, bool includeMinusSymbol,
                          bool includeComma);
/// Whole dollars up to 99999, then "100K", "1.5M" and so on.
std::string MoneyToString(float money);
inline std::string NumberToString(float number) { return MoneyToString(number); }
inline std::string MoneyRateToString(float money) { return MoneyToString(money); }
/// "hh:mm:ss", "mm:ss" or "ss" of a remaining time, whose last second counts until it is over.
std::string TimeToString(double seconds, bool includeHour, bool includeMinute);
std::string TimeToStringHourMin(double seconds);
/// With 0, 1 or 2 decimals, where 0 cuts and does not round.
std::string NumberToPercent(float value, int pointCount);
/// From pounds.
std::string WeightToString(float weight);
std::string LevelNumberToLevelText(int levelNumber);
std::string LevelNumberToChapterText(int levelNumber);
std::string LevelNumberToShortLevelText(int levelNumber);
std::string WeaponPartLevelToString(int level, bool isSmall);
inline float FireRateToBulletCountPerSecond(float rate) { return rate > 0 ? 1 / rate : 0; }

/// The keys that type an amount: 12.05 is {1, 2} and {0, 5}; 0.30 is {} and {3}.
struct AmountDigits {
    std::vector<int> integerPart;
    std::vector<int> fractionalPart;
};
/// `round` is 100 for cents.
AmountDigits SpliteFloatToDigits(float value, int round);

}  // namespace AfxGlobal
