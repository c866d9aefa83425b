/*
 * Converts the settings of a level between JSON text and an object. Loading from a file goes
 * through the same parser as loading from memory, and saving takes text that the caller has
 * already made with ObjectToJSON.
 */
#include "game/flow/levels/level_data.h"

#include "engine/core/json.h"
#include "engine/platform/files.h"

namespace {
constexpr const char* kDifficultyMember = "LevelDifficulty";
}

std::optional<KQJSONLevelData> KQJSONLevelData::JsonToObject(std::string_view json) {
    const auto root = Json::Parse(json);
    if (!root || !root->AsObject())
        return std::nullopt;
    KQJSONLevelData data;
    if (const Json* difficulty = root->Find(kDifficultyMember)) {
        // A missing member keeps the default difficulty, but one that is present and not an
        // integer rejects the whole text.
        if (!difficulty->AsInteger())
            return std::nullopt;
        data.LevelDifficulty = KQLevelDifficulty(int(*difficulty->AsInteger()));
    }
    return data;
}

std::optional<KQJSONLevelData> KQJSONLevelData::LoadFromJsonFile(
    const std::filesystem::path& filePath) {
    // A file that cannot be read is treated as empty text, so the caller gets nothing, just as for
    // malformed JSON.
    return JsonToObject(files::Read(filePath).value_or(""));
}

std::string KQJSONLevelData::ObjectToJSON() const {
    return Json(Json::Object{{kDifficultyMember, int(LevelDifficulty)}}).ToText();
}

bool KQJSONLevelData::SaveToJsonFile(const std::filesystem::path& filePath,
                                     std::string_view jsonData) {
    return files::Write(filePath, jsonData);
}
