#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <variant>

/// Small values by key that outlive the process. Every change is written at once. Of a damaged
/// file the entries that can be read are kept, and the file itself is moved aside for the player,
/// as is one that cannot be read; a value of another type reads as missing.
class Preferences {
public:
    /// Uses the file "preferences" in the platform's save folder.
    Preferences();
    explicit Preferences(std::filesystem::path file);

    bool HasKey(const std::string& key) const { return _values.contains(key); }
    int GetInt(const std::string& key, int fallback = 0) const;
    float GetFloat(const std::string& key, float fallback = 0) const;
    std::string GetString(const std::string& key, const std::string& fallback = {}) const;

    void SetInt(const std::string& key, int value) { _Set(key, value); }
    void SetFloat(const std::string& key, float value) { _Set(key, value); }
    void SetString(const std::string& key, std::string value) { _Set(key, std::move(value)); }
    void DeleteKey(const std::string& key);
    void DeleteAll();

    /// Writes the file again; false when the disk refuses.
    bool Save() const;

private:
    using Entry = std::variant<int, float, std::string>;

    void _Load();
    /// Takes the entry at the front of `rest`, and its newline; false, with `rest` as it was, when
    /// it is damaged.
    bool _TakeEntry(std::string_view& rest);
    void _KeepAside(std::string_view why) const;
    void _Set(const std::string& key, Entry value);
    template <class T>
    T _Get(const std::string& key, const T& fallback) const;

    std::filesystem::path _file;
    std::map<std::string, Entry> _values;
};

/// The current engine's preferences.
Preferences& GetPreferences();
