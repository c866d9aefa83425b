#pragma once

#include "game/catalog/level_types.h"

/// The settings of one level, kept as JSON: `{"LevelDifficulty": 2}`. Text that is empty,
/// malformed or not an object gives nothing; other members are ignored.
class KQJSONLevelData {
public:
    KQLevelDifficulty LevelDifficulty = KQLevelDifficulty::Normal;

    /// The level that it was loaded for; not in the JSON.
    int GetRealLevelIndex() const { return _realLevelIndex; }
    void SetRealLevelIndex(int index) { _realLevelIndex = index; }

    static std::optional<KQJSONLevelData> JsonToObject(std::string_view json);
    static std::optional<KQJSONLevelData> LoadFromJsonData(std::string_view bytes) {
        return JsonToObject(bytes);
    }
    static std::optional<KQJSONLevelData> LoadFromJsonFile(const std::filesystem::path& filePath);

    std::string ObjectToJSON() const;
    static bool SaveToJsonFile(const std::filesystem::path& filePath, std::string_view jsonData);

private:
    int _realLevelIndex = 0;
};
