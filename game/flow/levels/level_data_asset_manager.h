#pragma once

#include "engine/core/ordered.h"
#include "game/core/component_manager.h"
#include "game/flow/levels/level_data.h"

/// Finds each level's settings: the `std::string` resources "LevelAssetData/LevelAsset_1" and up.
/// Only the game mode `Normal` has any.
class LevelDataAssetManager : public ComponentManager {
public:
    void Initialize() override;

    int GetTotalLevelAssetCount(KQGameMode gameMode) const {
        return _totalAssetCount.ValueOr(gameMode);
    }

    /// Wraps around; negative for a negative index and when there are no assets.
    int VirtualLevelIndexToRealLevelIndex(KQGameMode gameMode, int virtualLevelIndex) const;

    // Nothing for an asset that is missing or malformed.
    std::optional<KQJSONLevelData> GetLevelDataAssetByVirtualLevelIndex(
        KQGameMode gameMode, int virtualLevelIndex) const;
    std::optional<KQJSONLevelData> GetLevelDataAssetByRealLevelIndex(KQGameMode gameMode,
                                                                     int realLevelIndex) const;

private:
    OrderedMap<KQGameMode, int> _totalAssetCount;
};
