/*
 * Stores typed values in the preferences under versioned keys. The richer kinds rest on the
 * simpler ones: booleans go through the integers, objects through the strings, arrays through the
 * objects and dictionaries through the arrays. The version is therefore added just once, in the
 * functions that call the preferences directly. The setters do not save by themselves; ForceSave
 * does.
 */
#include "game/services/publisher/data_store.h"

#include "engine/platform/preferences.h"

namespace {

// Raising this leaves the old values in place under their old keys, and all reads then give their
// fallbacks.
constexpr int kVersion = 1;

// "LANGUAGE" becomes "LANGUAGE1".
std::string Versioned(const std::string& key) { return key + std::to_string(kVersion); }

}  // namespace

namespace ADataManager {

bool HasKey(const std::string& key) { return GetPreferences().HasKey(Versioned(key)); }

void DeleteKey(const std::string& key) { GetPreferences().DeleteKey(Versioned(key)); }

// This bypasses the versioned keys: values of other versions, and those that other code keeps in
// the same preferences, go too.
void DeleteAll(bool forceDeletion) {
    if (forceDeletion)
        GetPreferences().DeleteAll();
}

void ForceSave() { GetPreferences().Save(); }

int GetInt(const std::string& key, int fallback) {
    return GetPreferences().GetInt(Versioned(key), fallback);
}

void SetInt(const std::string& key, int value) { GetPreferences().SetInt(Versioned(key), value); }

float GetFloat(const std::string& key, float fallback) {
    return GetPreferences().GetFloat(Versioned(key), fallback);
}

void SetFloat(const std::string& key, float value) {
    GetPreferences().SetFloat(Versioned(key), value);
}

std::string GetString(const std::string& key, const std::string& fallback) {
    return GetPreferences().GetString(Versioned(key), fallback);
}

void SetString(const std::string& key, std::string value) {
    GetPreferences().SetString(Versioned(key), std::move(value));
}

// A stored 2 reads as false; the fallback passes through the integer as 0 or 1.
bool GetBool(const std::string& key, bool fallback) { return GetInt(key, fallback) == 1; }

void SetBool(const std::string& key, bool value) { SetInt(key, value); }

// Text that fails to parse gives an empty object, but valid JSON of another kind comes back as it
// is, so callers test the kind.
Json GetObject(const std::string& key, const std::string& fallbackText) {
    return Json::Parse(GetString(key, fallbackText)).value_or(Json::Object{});
}

void SetObject(const std::string& key, const Json& value) { SetString(key, value.ToText()); }

Json::Array GetArray(const std::string& key) {
    // A missing key yields the "{}" fallback, which is no array and so ends as an empty one.
    const Json stored = GetObject(key);
    return stored.AsArray() ? *stored.AsArray() : Json::Array{};
}

void SetArray(const std::string& key, Json::Array items) { SetObject(key, std::move(items)); }

Json::Object GetDictionary(const std::string& key) {
    Json::Object entries;
    for (const Json& pair : GetArray(key)) {
        const Json* name = pair.Find("Key");
        const Json* value = pair.Find("Value");
        // Pairs without a string "Key" or without a "Value" are skipped; the others keep their
        // order.
        if (name && name->AsString() && value)
            entries.push_back({*name->AsString(), *value});
    }
    return entries;
}

// An entry "a" with the value 1 is stored as [{"Key":"a","Value":1}].
void SetDictionary(const std::string& key, const Json::Object& entries) {
    Json::Array pairs;
    for (const auto& [name, value] : entries)
        pairs.emplace_back(Json::Object{{"Key", name}, {"Value", value}});
    SetArray(key, std::move(pairs));
}

}  // namespace ADataManager
