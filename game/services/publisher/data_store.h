#pragma once

#include "engine/core/json.h"

/// The preferences, with every key under the version of the publisher's data.
namespace ADataManager {

bool HasKey(const std::string& key);
void DeleteKey(const std::string& key);
/// All of the app's preferences, and only when it is forced.
void DeleteAll(bool forceDeletion);
void ForceSave();

int GetInt(const std::string& key, int fallback = 0);
void SetInt(const std::string& key, int value);
float GetFloat(const std::string& key, float fallback = 0);
void SetFloat(const std::string& key, float value);
std::string GetString(const std::string& key, const std::string& fallback = {});
void SetString(const std::string& key, std::string value);
/// Only a stored 1 is true.
bool GetBool(const std::string& key, bool fallback = false);
void SetBool(const std::string& key, bool value);

// As JSON text. What is malformed, or of another kind, reads as empty.
Json GetObject(const std::string& key, const std::string& fallbackText = "{}");
void SetObject(const std::string& key, const Json& value);
Json::Array GetArray(const std::string& key);
void SetArray(const std::string& key, Json::Array items);
/// Stored as an array of key and value pairs.
Json::Object GetDictionary(const std::string& key);
void SetDictionary(const std::string& key, const Json::Object& entries);

}  // namespace ADataManager
