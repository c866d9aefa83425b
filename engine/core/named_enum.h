#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

/// Declares, at namespace scope, an `enum class` over int32_t whose enumerators know their names.
/// An enumerator's value is left out, a decimal number, or the name of an earlier enumerator.
///
///     NAMED_ENUM(Weather, None = -1, Sun, Rain = 10, Default = Sun);
#define NAMED_ENUM(Type, ...)                       \
    enum class Type : int32_t { __VA_ARGS__ };      \
    inline const EnumTable& TableOfEnum(Type) {     \
        static const EnumTable table(#__VA_ARGS__); \
        return table;                               \
    }                                               \
    static_assert(true)

/// Declares a named enumeration without its enumerators, for one whose list grows: a header that
/// only holds, passes, compares or names its values includes this, so that adding an enumerator
/// rebuilds only the sources that name one. NAMED_ENUM_LIST gives the list in a header of its own,
/// and NAMED_ENUM_TABLE, in one source that includes that header, the table of names.
///
///     NAMED_ENUM_OPAQUE(Dish);                         // dish.h
///     NAMED_ENUM_LIST(Dish, None = 0, Soup, Stew);     // dish_list.h
///     NAMED_ENUM_TABLE(Dish);                          // dish.cpp
#define NAMED_ENUM_OPAQUE(Type) \
    enum class Type : int32_t;  \
    const EnumTable& TableOfEnum(Type)

#define NAMED_ENUM_LIST(Type, ...)             \
    enum class Type : int32_t { __VA_ARGS__ }; \
    inline constexpr std::string_view kEnumListOf##Type = #__VA_ARGS__

#define NAMED_ENUM_TABLE(Type)                           \
    const EnumTable& TableOfEnum(Type) {                 \
        static const EnumTable table(kEnumListOf##Type); \
        return table;                                    \
    }                                                    \
    static_assert(true)

/// The names and values of one enumeration, in the order of their declaration.
class EnumTable {
public:
    struct Entry {
        std::string_view name;
        int32_t value;
    };

    explicit EnumTable(std::string_view declaration);

    const std::vector<Entry>& Entries() const { return _entries; }
    std::string_view NameOf(int32_t value) const;
    std::optional<int32_t> ValueOf(std::string_view name) const;

private:
    std::vector<Entry> _entries;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) { TableOfEnum(value); };

template <class E>
    requires std::is_enum_v<E>
constexpr int32_t ToInt(E value) {
    return static_cast<int32_t>(value);
}

/// The first name that has this value; empty when none has.
template <NamedEnum E>
std::string_view EnumName(E value) {
    return TableOfEnum(value).NameOf(ToInt(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    const std::optional<int32_t> value = TableOfEnum(E{}).ValueOf(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

/// One value for each enumerator, as declared: a shared value comes more than once.
template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const EnumTable::Entry& entry : TableOfEnum(E{}).Entries())
        values.push_back(static_cast<E>(entry.value));
    return values;
}
