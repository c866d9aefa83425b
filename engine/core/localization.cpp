/*
 * Loads terms from one folder per language and looks them up in the current one. LoadFolder passes
 * each file's entries through AddTerm, and both Find and Translate go through AllTerms. Broken
 * files stop the loading with a DataError, while duplicate and missing terms are reported as
 * faults and the program goes on.
 */
#include "engine/core/localization.h"

#include "engine/core/faults.h"
#include "engine/core/json.h"
#include "engine/core/services.h"

namespace {

namespace fs = std::filesystem;

// A directory is listed in no fixed order. Sorting makes loading repeatable, which matters when
// two files share a key: the text from the file that sorts first stays.
std::vector<fs::path> SortedEntriesOf(const fs::path& folder) {
    std::error_code error;
    std::vector<fs::path> entries(fs::directory_iterator(folder, error), {});
    if (error)
        throw DataError(fmt::format("{}: {}", folder.string(), error.message()));
    std::ranges::sort(entries);
    return entries;
}

}  // namespace

void Localization::LoadFolder(const fs::path& folder) {
    for (const fs::path& subfolder : SortedEntriesOf(folder)) {
        const std::string language = subfolder.filename();
        if (!fs::is_directory(subfolder) || language.starts_with('_'))
            continue;
        for (const fs::path& file : SortedEntriesOf(subfolder))
            if (file.extension() == ".json")
                _LoadFile(language, file);
    }
}

void Localization::_LoadFile(const std::string& language, const fs::path& file) {
    const Json json = Json::Load(file);
    if (!json.AsObject())
        throw DataError(fmt::format("{}: expected an object", file.string()));
    for (const auto& [key, text] : *json.AsObject()) {
        if (!text.AsString())
            throw DataError(fmt::format("{}: {}: expected a text", file.string(), key));
        AddTerm(language, key, *text.AsString());
    }
}

void Localization::AddTerm(const std::string& language, std::string key, std::string text) {
    const auto [term, isNew] = _languages[language].try_emplace(std::move(key), std::move(text));
    // The message uses `term->first` because `key` has been handed over to try_emplace.
    if (!isNew)
        ReportFault("the term \"{}\" comes twice in \"{}\"", term->first, language);
}

std::vector<std::string> Localization::Languages() const {
    std::vector<std::string> names;
    for (const auto& [name, terms] : _languages)
        names.push_back(name);
    return names;
}

void Localization::SetCurrentLanguage(std::string_view language) {
    if (_languages.contains(language))
        _current = language;
}

const Localization::Terms& Localization::AllTerms() const {
    // Returned by reference, so it must outlive the call. It serves when the current language has
    // no terms, as before anything is loaded.
    static const Terms none;
    const auto found = _languages.find(_current);
    return found == _languages.end() ? none : found->second;
}

std::string_view Localization::Find(std::string_view key) const {
    const Terms& terms = AllTerms();
    const auto found = terms.find(key);
    // The view points into the stored text and is good for as long as that term exists.
    return found == terms.end() ? std::string_view() : found->second;
}

std::string_view Localization::Translate(std::string_view key) const {
    const std::string_view text = Find(key);
    // A term that exists with an empty text is reported as missing too.
    if (text.empty())
        ReportFault("missing term \"{}\" in \"{}\"", key, _current);
    return text;
}

Localization& GetLocalization() { return PerEngine<Localization>(); }
