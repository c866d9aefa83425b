/*
 * Translates the publisher's own windows. I18nResourcesManager loads a table for each language,
 * I18nManager looks texts up in the stored language, and an I18nElement uses its label's first
 * text as the key. A change of language is stored, then the elements refresh themselves, then
 * onChange tells the other listeners. The tables must be loaded before an element is created, or
 * it shows its bare key until the next change.
 */
#include "game/services/publisher/i18n.h"

#include "engine/core/containers.h"
#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/services/publisher/data_manager.h"
#include "game/services/publisher/resource_loading.h"

namespace {

constexpr const char* kEnglish = "EN";

constexpr std::string_view kCodes[] = {"AF", "AR", "BG", "CS", "DA", "DE", "EL", "EN", "ES",
                                       "ET", "FI", "FO", "FR", "HU", "IN", "IS", "IT", "IW",
                                       "JA", "KO", "LT", "LV", "NL", "NO", "PL", "PT", "RO",
                                       "RU", "SH", "SK", "SL", "SV", "TH", "TR", "VI", "ZH"};

/// Languages whose code here is an older one, or a neighbour's.
constexpr std::pair<std::string_view, const char*> kOtherCodes[] = {
    {"eu", "ES"}, {"ca", "ES"}, {"id", "IN"}, {"he", "IW"}, {"nb", "NO"}, {"nn", "NO"},
    {"be", "RU"}, {"uk", "RU"}, {"sr", "SH"}, {"hr", "SH"}, {"bs", "SH"}};

// "fr" becomes "FR" and "he" becomes "IW" through the table, which is searched first because its
// entries are in lower case. A code outside the list, such as "PT-BR", ends as "EN".
std::string CodeOf(std::string systemLanguage) {
    for (const auto& [language, code] : kOtherCodes)
        if (language == systemLanguage)
            return code;
    for (char& letter : systemLanguage)
        letter = char(std::toupper(static_cast<unsigned char>(letter)));
    return Contains(kCodes, systemLanguage) ? systemLanguage : kEnglish;
}

/// Keys that the table has already stay as they are.
void FillUp(I18nResourcesManager::Table& table, const Json& texts) {
    // Anything but an object adds nothing, and values that are not strings are skipped.
    if (texts.AsObject())
        for (const auto& [key, text] : *texts.AsObject())
            if (text.AsString())
                table.emplace(key, *text.AsString());
}

}  // namespace

void I18nResourcesManager::OnCreate() {
    // The order decides which text wins: "I18n" goes in first and "I18nBase" just fills the gaps.
    // A language found in "I18nBase" alone gets no table.
    for (const auto& [code, text] : AResourcesManager::LoadDictionary<std::string>("I18n")) {
        FillUp(i18ns[code], Json::Parse(text).value_or(Json()));
        FillUp(i18ns[code], AResourcesManager::LoadJson("I18nBase/" + code));
    }
}

std::string I18nResourcesManager::GetString(const std::string& key, const std::string& lang) const {
    const Table* table = GetStrings(lang);
    // A language without texts returns the key silently; a log entry is made when a filled table
    // lacks that one key.
    if (!table || table->empty())
        return key;
    if (table->contains(key))
        return table->at(key);
    LogError("[PNManager.i18nManager] Couldn't find the {} translation for \"{}\"", lang, key);
    return key;
}

SpritePtr I18nResourcesManager::GetSprite(const std::string& lang) const {
    const SpritePtr* flag = AResourcesManager::Load<SpritePtr>("Sprites/I18n/" + lang);
    return flag ? *flag : nullptr;
}

void I18nManager::OnCreate() {
    // SetLanguage stores the device's language, so later launches find one and leave the player's
    // choice alone.
    if (Wired(i18NResourcesManager) && !pnManager().dataManager->HasLanguage())
        SetLanguage(CodeOf(GetDeviceFacts().language));
}

std::string I18nManager::GetLanguage() const {
    const std::string chosen = pnManager().dataManager->GetLanguage();
    return i18NResourcesManager->GetStrings(chosen) ? chosen : kEnglish;
}

void I18nManager::SetLanguage(std::string lang) {
    // Stored before the signals, because UpdateText reads the language back from the data manager
    // and would otherwise show the old one.
    pnManager().dataManager->SetLanguage(std::move(lang));
    _elements.Emit();
    onChange.Emit();
}

std::string I18nManager::GetString(const std::string& key) const {
    const std::string text =
        i18NResourcesManager->GetString(key, pnManager().dataManager->GetLanguage());
    // A translation that is present but empty also falls back to the key.
    return text.empty() ? key : text;
}

SpritePtr I18nManager::GetLangSprite(const std::string& lang) const {
    return i18NResourcesManager->GetSprite(lang);
}

void I18nElement::OnCreate() {
    _text = GetNode().Get<Label>();
    if (!Wired(_text))
        return LogError("Text component not found for translation");
    // The key has to be taken before UpdateText overwrites the label with the translation.
    _key = _text->Text();
    UpdateText();
    pnManager().i18nManager->AddElement({this, &I18nElement::UpdateText});
}

void I18nElement::UpdateText() { _text->SetText(pnManager().i18nManager->GetString(_key)); }

void LangSelector::Init(const std::string& lang, Action onChoose) {
    icon->SetSprite(pnManager().i18nManager->GetLangSprite(lang));
    // Lets Init be called again for another language without the earlier handler still answering
    // the click.
    bLang->onClick.Clear();
    bLang->onClick.Add(this, [lang, onChoose] {
        // The language changes before onChoose runs, so the callback already sees the new one.
        pnManager().i18nManager->SetLanguage(lang);
        onChoose();
    });
}
