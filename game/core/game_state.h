#pragma once

#include "engine/core/services.h"
#include "engine/scene/component.h"
#include "game/catalog/level_types.h"
#include "game/catalog/object_types.h"

struct GameStateResult {
    float TotalBonusMoney = 0;
    int TotalWaveCount = 0;
    int ClearedWaveCount = 0;

    void Cleanup() { *this = {}; }
    float GetTotalBonusMoney() const { return TotalBonusMoney; }
    int GetTotalBonusGem() const { return 0; }
};

/// The play state that outlives scenes and is never saved: `GameState::Current().IsGamePlaying`.
class GameState {
public:
    enum class State : int32_t {
        None,
        Prepare,
        BeforePlaying,
        Playing,
        Pause,
        Revive,
        GameOver,
        PassLevel,
    };

    static GameState& Current() { return PerEngine<GameState>(); }

    State gameState = State::None;
    KQGameMode GameMode = KQGameMode::Normal;
    bool RewardVideoOnShowing = false;
    /// The store scene prepares its level only while this is true.
    bool FerrowindSDKInitialized = false;
    /// From the start of a store day's selling until the day is over.
    bool IsGamePlaying = false;
    std::string NextSceneToLoad;

    /// The order app's cart while its store page shows.
    Ref<Component> TempOrderAppCartRef;
    KQType TempTutorial_OrderApp_IngredientToOrder = KQType::None;

    // The level that is being played.
    int CurrentVirtualLevelIndex = 0;
    int CurrentRealLevelIndex = 0;
    float PlayTimeInLevel = 0;
    float CurrentRewardCoins = 0;
    float CollectedOriginalCoins = 0;
    float CollectedCoinMultiplier = 1;
    float CollectedCoinADMultiplier = 1;
    int CollectedCellCount = 0;
    std::string FailReason = "FAIL";
    int FailTask = 0;
    GameStateResult GameResult;

    float LevelAccuracy() const { return _levelAccuracy; }
    /// Kept within 0..1 and cut to whole tenths.
    void SetLevelAccuracy(float accuracy);
    float GetAccuracyBonusRate() const { return _levelAccuracy + 1; }
    int GetBonusCoinsByAccuracy() const;
    float GetTotalCollectedCoins(bool applyAD) const;

    void ClearForLevel();
    void ClearForGame() { ClearForLevel(); }

private:
    float _GetCoinsMultiplied() const { return CollectedOriginalCoins * CollectedCoinMultiplier; }

    float _levelAccuracy = 0;
};
