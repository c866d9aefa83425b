/*
 * Keeps a map of typed values in step with a small text file. The constructor loads the file entry
 * by entry through _TakeEntry, TakeField and ParseEntry, and each change to the map ends in Save,
 * which writes the whole file again. When anything in the file is damaged, it is moved aside and a
 * new one is written from the entries that could be read.
 */
#include "engine/platform/preferences.h"

#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/platform/files.h"
#include "engine/platform/platform.h"

#include <charconv>

// The file is text: for each entry a type letter, then the key and the value, each as its length
// in bytes, a colon and the bytes; then a newline. "i5:count2:12" holds the integer 12.

namespace {

// Save picks the letter by the variant's index, and ParseEntry reads the same letters back, so the
// three must change together.
constexpr std::string_view kTypeLetters = "ifs";  // In the order of Preferences::Entry.
// Its absence shows that the file was cut short, even where the cut falls neatly between two
// entries.
constexpr std::string_view kLastLine = "end\n";

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    // The whole text must be the number: "12x", an empty text and a number too large for the type
    // are all refused.
    return result.ec == std::errc() && result.ptr == end ? std::optional(number) : std::nullopt;
}

// Going by length lets keys and values hold colons and newlines. From "5:count2:12" it takes
// "count" and leaves "2:12". On failure `text` may already be shortened, which is why _TakeEntry
// works on a copy.
std::optional<std::string_view> TakeField(std::string_view& text) {
    const size_t colon = text.find(':');
    if (colon == text.npos)
        return std::nullopt;
    const auto length = ParseNumber<size_t>(text.substr(0, colon));
    text.remove_prefix(colon + 1);
    if (!length || *length > text.size())
        return std::nullopt;
    const std::string_view field = text.substr(0, *length);
    text.remove_prefix(*length);
    return field;
}

template <class Entry>
std::optional<Entry> ParseEntry(char type, std::string_view text) {
    switch (type) {
    case 'i': return ParseNumber<int>(text);
    case 'f': return ParseNumber<float>(text);
    case 's': return std::string(text);
    default: return std::nullopt;
    }
}

}  // namespace

Preferences::Preferences() : Preferences(GetPlatform().SaveFolder() / "preferences") {}

Preferences::Preferences(std::filesystem::path file) : _file(std::move(file)) { _Load(); }

void Preferences::_Load() {
    const std::optional<std::string> contents = files::Read(_file);
    if (!contents) {
        // A file that does not exist is no damage: the preferences simply start empty.
        if (files::Exists(_file))
            _KeepAside("unreadable");
        return;
    }
    bool damaged = false;
    std::string_view rest = *contents;
    while (rest != kLastLine) {
        if (rest.empty()) {
            damaged = true;  // Cut off before its last line.
            break;
        }
        if (_TakeEntry(rest))
            continue;
        // A damaged entry: read on from the next line.
        damaged = true;
        const size_t newline = rest.find('\n');
        if (newline == rest.npos)
            break;
        rest.remove_prefix(newline + 1);
    }
    if (!damaged)
        return;
    // The file must be moved before Save, which writes to the same path and would replace the only
    // copy of the damaged entries.
    _KeepAside("damaged");
    Save();
}

bool Preferences::_TakeEntry(std::string_view& rest) {
    std::string_view entry = rest;
    // `rest` must not be empty here; _Load checks that before each call.
    const char type = entry.front();
    entry.remove_prefix(1);
    const auto key = TakeField(entry);
    const auto text = key ? TakeField(entry) : std::nullopt;
    const auto value = text ? ParseEntry<Entry>(type, *text) : std::nullopt;
    if (!value || !entry.starts_with('\n'))
        return false;
    // Reached only once the whole entry has proved sound. Of two entries with the same key, the
    // later one wins.
    _values[std::string(*key)] = *value;
    rest = entry.substr(1);
    return true;
}

void Preferences::_KeepAside(std::string_view why) const {
    const auto aside = files::MoveAside(_file, why);
    LogWarning("the preferences could not all be read; {}what could be read is kept",
               aside ? fmt::format("the file is kept as {}, and ", aside->filename().string())
                     : std::string());
}

bool Preferences::Save() const {
    std::string contents;
    for (const auto& [key, value] : _values) {
        // fmt writes a float in the shortest form that reads back as the same value. A float 0.5
        // under "volume" becomes "f6:volume3:0.5".
        const auto text = std::visit([](const auto& held) { return fmt::to_string(held); }, value);
        contents += fmt::format("{}{}:{}{}:{}\n", kTypeLetters[value.index()], key.size(), key,
                                text.size(), text);
    }
    return files::Write(_file, contents.append(kLastLine));
}

template <class T>
T Preferences::_Get(const std::string& key, const T& fallback) const {
    const auto found = _values.find(key);
    // get_if gives null for another type and nothing is converted, so GetFloat on a key that holds
    // the integer 3 returns the fallback.
    const T* value = found == _values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

int Preferences::GetInt(const std::string& key, int fallback) const { return _Get(key, fallback); }

float Preferences::GetFloat(const std::string& key, float fallback) const {
    return _Get(key, fallback);
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) const {
    return _Get(key, fallback);
}

void Preferences::_Set(const std::string& key, Entry value) {
    // The new value holds in memory whether or not the write succeeds.
    _values[key] = std::move(value);
    Save();
}

void Preferences::DeleteKey(const std::string& key) {
    // Deleting a key that is not there leaves the disk alone.
    if (_values.erase(key) > 0)
        Save();
}

void Preferences::DeleteAll() {
    _values.clear();
    Save();
}

Preferences& GetPreferences() { return PerEngine<Preferences>(); }
