#pragma once

#include "engine/core/ordered.h"
#include "engine/scene/component.h"
#include "game/core/game_manager_contract.h"
#include "game/flow/levels/level_data.h"

/// Finds each level's settings: the `std::string` resources "LevelAssetData/LevelAsset_1" and up.
/// Only the game mode `Normal` has any.
class LevelDataAssetManager : public Component, public IGameManager {
public:
    ManagerStatus status() const override { return _status; }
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
    ManagerStatus _status = ManagerStatus::Shutdown;
    OrderedMap<KQGameMode, int> _totalAssetCount;
};
