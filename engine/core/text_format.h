#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

/// A number or a text that fills a placeholder. It does not own the text.
class FormatArg {
public:
    FormatArg(std::integral auto number) : _value(static_cast<int64_t>(number)) {}
    FormatArg(float number) : _value(number) {}
    FormatArg(double number) : _value(number) {}
    FormatArg(std::string_view text) : _value(text) {}
    FormatArg(const std::string& text) : _value(std::string_view(text)) {}
    FormatArg(const char* text) : _value(std::string_view(text)) {}

    /// A text ignores the pattern.
    std::string ToString(std::string_view pattern) const;

private:
    std::variant<int64_t, float, double, std::string_view> _value;
};

/// Writes a number the same way in every locale: a point before decimals, commas between thousands.
///
///     ""        as many decimals as it has      "D2"  whole, at least 2 digits
///     "0.##"    0 is a digit that always shows, "F1"  exactly 1 decimal
///     "#,###"   # one that shows when needed    "N1"  the same, with commas
///
/// A float counts with 7 significant digits and a double with 15, so that rounding error never
/// shows. Halves round away from zero, and what rounds to zero has no sign.
inline std::string FormatNumber(FormatArg number, std::string_view pattern = {}) {
    return number.ToString(pattern);
}

std::string FormatTextWith(std::string_view format, std::initializer_list<FormatArg> args);

/// Fills "{0}" and "{1:0.##}" with the arguments; "{{" and "}}" are braces. A stray brace, and a
/// placeholder that has no argument, stay as they are.
template <class... Args>
std::string FormatText(std::string_view format, const Args&... args) {
    return FormatTextWith(format, {FormatArg(args)...});
}

/// Whether the text holds "{0", "{1" and so on, up to `count` of them.
bool HasPlaceholders(std::string_view format, int count = 1);
