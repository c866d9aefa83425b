/*
 * Fills numbered placeholders such as {0:F2} in a text and writes numbers by small patterns: D, F
 * or N with a count, or a picture made of 0, #, comma and point. The pattern becomes a Layout and
 * the number a string of decimal digits; rounding, padding, grouping and the sign are then worked
 * out on the digits, alike for integers and floating point. A placeholder that cannot be filled
 * stays in the text.
 */
#include "engine/core/text_format.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace {

constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;
// Also the cap on a count in a pattern: F500 writes 99 decimals.
constexpr int kMostDecimals = 99;

/// A number as decimal digits, of which `wholeCount` stand before the point.
struct Decimal {
    bool negative = false;
    std::string digits;
    int wholeCount = 0;
};

struct Layout {
    int leastWholeDigits = 1;
    int leastDecimals = 0;
    int mostDecimals = kMostDecimals;
    bool grouped = false;
};

std::optional<int> ParseCount(std::string_view text) {
    int count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    if (error != std::errc() || end != text.data() + text.size() || count < 0)
        return std::nullopt;
    return count;
}

Layout LayoutOf(std::string_view pattern) {
    if (pattern.empty())
        return {};
    const char letter = pattern.front();
    // A letter without a usable count means D1, F2 or N2. Pictures do not use this number.
    const int count =
        std::min(ParseCount(pattern.substr(1)).value_or(letter == 'D' ? 1 : 2), kMostDecimals);
    if (letter == 'D')
        return {.leastWholeDigits = std::max(count, 1), .mostDecimals = 0};
    if (letter == 'F' || letter == 'N')
        return {.leastDecimals = count, .mostDecimals = count, .grouped = letter == 'N'};

    // In #,##0.0# the whole part has one 0 and a comma, the decimals one 0 and one #: at least one
    // whole digit, grouped, with one or two decimals. So 1234.5 becomes 1,234.5.
    const std::string_view whole = pattern.substr(0, pattern.find('.'));
    const std::string_view decimals = pattern.substr(whole.size());
    const auto countOf = [](std::string_view text, char c) {
        return int(std::ranges::count(text, c));
    };
    return {.leastWholeDigits = countOf(whole, '0'),
            .leastDecimals = countOf(decimals, '0'),
            .mostDecimals = countOf(decimals, '0') + countOf(decimals, '#'),
            .grouped = countOf(whole, ',') > 0};
}

Decimal DecimalOf(int64_t number) {
    // The sign is cut from the text because negating the lowest int64_t would overflow.
    const std::string digits = std::to_string(number).substr(number < 0 ? 1 : 0);
    return {number < 0, digits, int(digits.size())};
}

Decimal DecimalOf(double number, int significantDigits) {
    const std::string scientific = fmt::format("{:.{}e}", std::abs(number), significantDigits - 1);
    const size_t e = scientific.find('e');
    const int wholeCount = std::stoi(scientific.substr(e + 1)) + 1;
    std::string digits = scientific.substr(0, e).erase(1, 1);
    // A negative count means zeros between the point and the first digit: 0.00123 is 1.23e-03, so
    // wholeCount is -2 and two zeros go in front of 123, with no whole digits.
    digits.insert(0, std::max(-wholeCount, 0), '0');
    return {number < 0, digits, std::max(wholeCount, 0)};
}

/// Leaves exactly that many decimals.
void Round(Decimal& number, int decimals) {
    const size_t kept = number.wholeCount + decimals;
    // Read before the resize cuts this digit off. Only the magnitude is seen, so halves go away
    // from zero: -2.5 becomes -3.
    bool carry = kept < number.digits.size() && number.digits[kept] >= '5';
    number.digits.resize(kept, '0');
    for (size_t i = kept; carry && i-- > 0;) {
        carry = number.digits[i] == '9';
        number.digits[i] = carry ? '0' : char(number.digits[i] + 1);
    }
    // The carry ran past the first digit: 9.96 with one decimal goes from 99 to 00 and then 100,
    // with two whole digits, which is 10.0. It also turns 0.7 without decimals, where no digit is
    // kept, into 1.
    if (carry) {
        number.digits.insert(0, 1, '1');
        ++number.wholeCount;
    }
}

std::string Write(Decimal number, const Layout& layout) {
    Round(number, layout.mostDecimals);
    std::string whole = number.digits.substr(0, number.wholeCount);
    std::string decimals = number.digits.substr(number.wholeCount);
    // A whole part of zeros vanishes here, and the padding below restores as many as the layout
    // asks for: 0.5 is .5 under #.0 and 0.5 under 0.0.
    whole.erase(0, whole.find_first_not_of('0'));
    while (int(decimals.size()) > layout.leastDecimals && decimals.back() == '0')
        decimals.pop_back();

    whole.insert(0, std::max(layout.leastWholeDigits - int(whole.size()), 0), '0');
    // Goes from right to left so that a new comma does not shift the places still to come:
    // 1234567, 1234,567, 1,234,567.
    for (int i = int(whole.size()) - 3; layout.grouped && i > 0; i -= 3)
        whole.insert(i, 1, ',');
    // Judged after rounding, so that -0.001 under F2 is 0.00 without a sign.
    const bool isZero = number.digits.find_first_not_of('0') == std::string::npos;
    return (number.negative && !isZero ? "-" : "") + whole + (decimals.empty() ? "" : ".") +
           decimals;
}

std::string Write(double number, int significantDigits, const Layout& layout) {
    // NaN and the infinities have no exponent for DecimalOf to parse, so they must be dealt with
    // first.
    if (std::isnan(number))
        return "NaN";
    if (std::isinf(number))
        return number > 0 ? "Infinity" : "-Infinity";
    return Write(DecimalOf(number, significantDigits), layout);
}

/// `placeholder` is what stands between the braces.
std::optional<std::string> Fill(std::string_view placeholder,
                                std::initializer_list<FormatArg> args) {
    const size_t colon = placeholder.find(':');
    const std::optional<int> index = ParseCount(placeholder.substr(0, colon));
    if (!index || size_t(*index) >= args.size())
        return std::nullopt;
    return args.begin()[*index].ToString(colon == placeholder.npos ? ""
                                                                   : placeholder.substr(colon + 1));
}

}  // namespace

std::string FormatArg::ToString(std::string_view pattern) const {
    if (const auto* text = std::get_if<std::string_view>(&_value))
        return std::string(*text);
    const Layout layout = LayoutOf(pattern);
    if (const auto* whole = std::get_if<int64_t>(&_value))
        return Write(DecimalOf(*whole), layout);
    // A float keeps its own digit count: with the 15 of a double, 0.1f would come out as
    // 0.100000001490116.
    if (const auto* single = std::get_if<float>(&_value))
        return Write(*single, kFloatDigits, layout);
    return Write(std::get<double>(_value), kDoubleDigits, layout);
}

std::string FormatTextWith(std::string_view format, std::initializer_list<FormatArg> args) {
    std::string text;
    for (size_t i = 0; i < format.size(); ++i) {
        const std::string_view rest = format.substr(i);
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            // Writes one brace of the pair and steps over the other.
            text += format[i++];
            continue;
        }
        const size_t close = rest.front() == '{' ? rest.find('}') : rest.npos;
        const auto filled =
            close == rest.npos ? std::nullopt : Fill(rest.substr(1, close - 1), args);
        if (filled) {
            text += *filled;
            // Moves to the closing brace; the loop's own step passes it.
            i += close;
        } else {
            // Only this character is copied, so a placeholder further on still counts: {a {0} with
            // 7 gives {a 7.
            text += format[i];
        }
    }
    return text;
}

bool HasPlaceholders(std::string_view format, int count) {
    // Searches for the opening {0 without a closing brace, so that {0:F2} is found too.
    for (int index = 0; index < count; ++index)
        if (format.find(fmt::format("{{{}", index)) == format.npos)
            return false;
    return true;
}
