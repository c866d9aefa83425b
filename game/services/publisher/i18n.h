#pragma once

#include "engine/core/ordered.h"
#include "engine/render/sprite.h"
#include "game/services/publisher/publisher.h"

#include <map>

class Button;
class Image;
class Label;

// The translations of the publisher's own windows; the game's texts are the Localization's.

/// The tables: the text resources "I18n/CODE", filled up from "I18nBase/CODE".
class I18nResourcesManager : public BaseManager {
public:
    using Table = std::map<std::string, std::string>;

    OrderedMap<std::string, Table> i18ns;

    /// Null for a language that has none.
    const Table* GetStrings(const std::string& lang) const { return i18ns.Find(lang); }
    /// The key itself when there is no translation.
    std::string GetString(const std::string& key, const std::string& lang) const;
    /// The language's flag, or null.
    SpritePtr GetSprite(const std::string& lang) const;

protected:
    void OnCreate() override;
};

/// The chosen language, which at first is the device's.
class I18nManager : public BaseManager {
public:
    // Set by the template.
    Ref<I18nResourcesManager> i18NResourcesManager;

    /// After every I18nElement shows the new language.
    Signal<> onChange;

    /// English when the chosen one has no table.
    std::string GetLanguage() const;
    void SetLanguage(std::string lang);
    std::string GetString(const std::string& key) const;
    SpritePtr GetCurrentSprite() const { return GetLangSprite(GetLanguage()); }
    SpritePtr GetLangSprite(const std::string& lang) const;
    /// It is forgotten when its owner ends.
    void AddElement(Action updateText) { _elements.Add(std::move(updateText)); }

protected:
    void OnCreate() override;

private:
    Signal<> _elements;
};

/// Keeps the label on its node translated; the label's first text is the key.
class I18nElement : public BaseManager {
public:
    void UpdateText();

protected:
    void OnCreate() override;

private:
    Ref<Label> _text;
    std::string _key;
};

/// One flag of the settings window's list of languages.
class LangSelector : public BaseManager {
public:
    // Set by the template.
    Ref<Button> bLang;
    Ref<Image> icon;

    void Init(const std::string& lang, Action onChoose);
};
