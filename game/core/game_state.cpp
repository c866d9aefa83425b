/*
 * Turns a level's collected coins into an accuracy bonus and a total, and resets the level's
 * fields.
 */
#include "game/core/game_state.h"

void GameState::SetLevelAccuracy(float accuracy) {
    // 0.87 becomes 8.7, then 8, then 0.8.
    _levelAccuracy = float(TruncateToInt(Clamp01(accuracy) * 10)) / 10;
}

int GameState::GetBonusCoinsByAccuracy() const {
    return TruncateToInt(_GetCoinsMultiplied() * (GetAccuracyBonusRate() - 1));
}

float GameState::GetTotalCollectedCoins(bool applyAD) const {
    const float coins = _GetCoinsMultiplied() + float(GetBonusCoinsByAccuracy());
    return applyAD ? coins * CollectedCoinADMultiplier : coins;
}

void GameState::ClearForLevel() {
    CurrentVirtualLevelIndex = 0;
    CurrentRealLevelIndex = 0;
    PlayTimeInLevel = 0;
    CurrentRewardCoins = 0;
    CollectedOriginalCoins = 0;
    // Multipliers restart at 1, since 0 would wipe out every coin total.
    CollectedCoinMultiplier = 1;
    CollectedCoinADMultiplier = 1;
    CollectedCellCount = 0;
    FailTask = 0;
    _levelAccuracy = 0;
    GameResult.Cleanup();
}
