#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

/// The texts that a player reads, by language and key.
class Localization {
public:
    using Terms = std::map<std::string, std::string, std::less<>>;

    /// Each subfolder is a language, and each JSON file in it an object of keys and texts. One
    /// whose name begins with "_" is disabled, and is not read. Throws DataError for a broken file.
    void LoadFolder(const std::filesystem::path& folder);
    /// A key that the language has already is a content fault; the first text stays.
    void AddTerm(const std::string& language, std::string key, std::string text);

    /// Sorted.
    std::vector<std::string> Languages() const;
    const std::string& CurrentLanguage() const { return _current; }
    /// An unknown language is ignored.
    void SetCurrentLanguage(std::string_view language);

    /// Every term of the current language.
    const Terms& AllTerms() const;
    /// Empty for a missing term: for callers that have something else to show.
    std::string_view Find(std::string_view key) const;
    /// Like Find, but a missing term is also a content fault.
    std::string_view Translate(std::string_view key) const;

private:
    void _LoadFile(const std::string& language, const std::filesystem::path& file);

    std::map<std::string, Terms, std::less<>> _languages;
    std::string _current = "en";
};

/// The current engine's texts.
Localization& GetLocalization();
