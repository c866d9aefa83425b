/*
 * Finds level settings among numbered text resources. Initialize counts them once, and that count
 * is what a virtual index is wrapped by, so it has to run before lookups by virtual index. Both
 * lookups end in the one by real index, which parses the text and stamps the index on the result.
 */
#include "game/flow/levels/level_data_asset_manager.h"

#include "engine/scene/resources.h"
#include "game/core/define.h"
#include "game/flow/levels/virtual_levels.h"

namespace {

/// `number` counts from 1.
const std::string* FindAsset(KQGameMode gameMode, int64_t number) {
    if (gameMode != KQGameMode::Normal)
        return nullptr;
    return GetResources().Find<std::string>(fmt::format(
        "{}/{}{}", Define::LevelDataAssetFolderNameNormal, Define::LevelAssetDataFileName, number));
}

}  // namespace

void LevelDataAssetManager::Initialize() {
    _totalAssetCount[KQGameMode::Normal] = CountNumberedResources(
        [](int number) { return FindAsset(KQGameMode::Normal, number) != nullptr; });
    IGameManager::Initialize();
}

int LevelDataAssetManager::VirtualLevelIndexToRealLevelIndex(KQGameMode gameMode,
                                                             int virtualLevelIndex) const {
    const int count = GetTotalLevelAssetCount(gameMode);
    // With 30 assets, virtual index 65 becomes 5. The test for an empty set also keeps the
    // remainder from dividing by zero.
    return count < 1 ? -1 : virtualLevelIndex % count;
}

std::optional<KQJSONLevelData> LevelDataAssetManager::GetLevelDataAssetByVirtualLevelIndex(
    KQGameMode gameMode, int virtualLevelIndex) const {
    return GetLevelDataAssetByRealLevelIndex(
        gameMode, VirtualLevelIndexToRealLevelIndex(gameMode, virtualLevelIndex));
}

std::optional<KQJSONLevelData> LevelDataAssetManager::GetLevelDataAssetByRealLevelIndex(
    KQGameMode gameMode, int realLevelIndex) const {
    // Resource numbers start at 1, so index 5 reads number 6, and the -1 of an empty set asks for
    // number 0, which the numbering does not use. Widening first keeps the addition from
    // overflowing at the largest int.
    const std::string* json = FindAsset(gameMode, int64_t(realLevelIndex) + 1);
    auto data = json ? KQJSONLevelData::LoadFromJsonData(*json) : std::nullopt;
    if (data)
        data->SetRealLevelIndex(realLevelIndex);
    return data;
}
