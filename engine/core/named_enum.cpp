/*
 * Parses the text of an enumerator list into names and values once, at construction, and
 * afterwards answers look-ups in both directions by linear search. The constructor consumes the
 * text from the front, cutting at commas and then at the equals sign. The stored names are views
 * into that text, so it must outlive the table, as the macros' string literals do.
 */
#include "engine/core/named_enum.h"

#include "engine/core/log.h"

#include <charconv>

namespace {

std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(' ');
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

/// Returns what stands before `separator`, and leaves in `text` what follows it.
std::string_view CutAt(std::string_view& text, char separator) {
    const size_t at = text.find(separator);
    const std::string_view head = text.substr(0, at);
    text = at == text.npos ? "" : text.substr(at + 1);
    return Trim(head);
}

std::optional<int32_t> ParseNumber(std::string_view text) {
    int32_t number = 0;
    // The whole text has to be consumed: 12x stops after the 2 and is refused, not read as 12.
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    return error == std::errc{} && end == text.end() ? std::optional(number) : std::nullopt;
}

}  // namespace

EnumTable::EnumTable(std::string_view declaration) {
    while (!Trim(declaration).empty()) {
        std::string_view item = CutAt(declaration, ',');
        const std::string_view name = CutAt(item, '=');
        std::optional<int32_t> value = item.empty() ? std::nullopt : ParseNumber(Trim(item));
        // For None = -1, Sun, Rain = 10, Default = Sun the values are -1, 0, 10 and 0: Sun
        // continues from the entry before it, and Default can only find entries already stored.
        if (item.empty())
            value = _entries.empty() ? 0 : _entries.back().value + 1;
        else if (!value)
            value = ValueOf(Trim(item));
        if (!value)
            Panic(fmt::format("the value of {} is neither a number nor an enumerator", name));
        _entries.push_back({name, *value});
    }
}

std::string_view EnumTable::NameOf(int32_t value) const {
    const auto found = std::ranges::find(_entries, value, &Entry::value);
    return found == _entries.end() ? "" : found->name;
}

std::optional<int32_t> EnumTable::ValueOf(std::string_view name) const {
    const auto found = std::ranges::find(_entries, name, &Entry::name);
    return found == _entries.end() ? std::nullopt : std::optional(found->value);
}
