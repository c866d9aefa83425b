#pragma once

#include "engine/core/ordered.h"
#include "game/archive/format/file_archive.h"
#include "game/catalog/level_types.h"
#include "game/catalog/people_types.h"

// The progress of the level mode. None of these records saves by itself.

/// Unlocked levels, their cleared waves and the rewards taken.
class ArchiveLevelClearStatus : public FileArchiveBase {
public:
    int LastActiveRealLevelIndex = 0;

    ArchiveLevelClearStatus() : FileArchiveBase(0x00BFCD01) {}

    /// Unlocks every level up to this one.
    void UnlockLevel(int levelIndex) {
        _unlockedLevelIndex = std::max(_unlockedLevelIndex, levelIndex);
    }
    bool IsLevelUnlocked(int levelIndex) const { return levelIndex <= _unlockedLevelIndex; }
    int GetUnlockedLevelCount() const { return _unlockedLevelIndex + 1; }
    int GetLastClearedRealLevelIndex() const { return std::max(_unlockedLevelIndex, 0) - 1; }

    /// Keeps the highest wave; -1 before the first.
    void SetWaveCleared(int levelIndex, int waveIndex);
    int GetClearedWaveIndex(int levelIndex) const;

    /// `rewardOrder` is 0, 1 or 2; any other sets nothing and reads as false.
    void SetWaveRewardStatus(int levelIndex, int rewardOrder, bool isReward);
    bool GetWaveRewardStatus(int levelIndex, int rewardOrder) const;

private:
    /// Three rewards, then three reserved flags.
    using KQLevelWaveRewardStatus = std::array<bool, 6>;

    void _OnClear() override;
    void _Transfer(ArchiveStream& io) override;

    int _unlockedLevelIndex = 0;
    OrderedMap<int, int> _clearedWave;
    OrderedMap<int, KQLevelWaveRewardStatus> _waveRewardStatus;
};

/// The player's characters and their levels.
class ArchiveCharacters : public FileArchiveBase {
public:
    KQCharacterType CurrentPlayerCharacterType = KQCharacterType::PlayerCharacter1;

    ArchiveCharacters() : FileArchiveBase(0x1010EFAC) {}

    void UnlockCharacter(KQCharacterType character);
    bool IsCharacterUnlocked(KQCharacterType character) const;

    /// An owned character keeps its level.
    void AddCharacter(KQCharacterType character, int level);
    const OrderedMap<KQCharacterType, int>& GetAllRetainedCharacters() const {
        return _retainedCharacter;
    }
    bool IsCharacterRetained(KQCharacterType character) const {
        return GetCharacterLevel(character) > 0;
    }

    /// One that is not owned becomes owned, at level 2.
    void UpgradeCharacterLevel(KQCharacterType character);

    // Nothing, and 0, for one that is not owned.
    void SetCharacterLevel(KQCharacterType character, int level);
    int GetCharacterLevel(KQCharacterType character) const;

private:
    void _OnClear() override;
    void _Transfer(ArchiveStream& io) override;

    OrderedMap<KQCharacterType, bool> _unlockedCharacter;  ///< Only the keys count.
    OrderedMap<KQCharacterType, int> _retainedCharacter;
};

/// The special items that are unlocked and held.
class ArchiveBoosterStatus : public FileArchiveBase {
public:
    KQSpecialItemType PendingShowUnlockSpecialItem = KQSpecialItemType::None;

    ArchiveBoosterStatus() : FileArchiveBase(0x42A2B1C5) {}

    void UnlockSpecialItem(KQSpecialItemType type);
    bool IsSpecialItemUnlocked(KQSpecialItemType type) const;
    int GetSpecialItemCount(KQSpecialItemType type) const;

    /// Returns the new count. This and the next ignore `None`.
    int AddSpecialItemCount(KQSpecialItemType type, int addCount);
    void SetSpecialItemCount(KQSpecialItemType type, int count);

    /// False when none is left.
    bool UseUpSpecalItemCount(KQSpecialItemType type);

private:
    void _OnClear() override;
    void _Transfer(ArchiveStream& io) override;

    OrderedMap<KQSpecialItemType, bool> _specialItemUnlocked;  ///< Only the keys count.
    OrderedMap<KQSpecialItemType, int> _specialItemCount;
};

/// How often each level was started, won and lost. The garage logs its guided tasks here, to report
/// each only once.
class ArchiveLevelLog : public FileArchiveBase {
public:
    ArchiveLevelLog() : FileArchiveBase(0x327A30BA, 3) {}

    void AddLevelStartLog(int virtualLevel, int count) { _levelLogStart[virtualLevel] += count; }
    void AddLevelCompleteSuccessLog(int virtualLevel, int count) {
        _levelLogCompleteSuccess[virtualLevel] += count;
    }
    void AddLevelCompleteFailLog(int virtualLevel, int count) {
        _levelLogCompleteFail[virtualLevel] += count;
    }

    int GetLevelStartLogCount(int virtualLevel) const;
    int GetLevelCompleteSuccessLogCount(int virtualLevel) const;
    int GetLevelCompleteFailLogCount(int virtualLevel) const;

private:
    void _OnClear() override;
    void _Transfer(ArchiveStream& io) override;

    OrderedMap<int, int> _levelLogStart;
    OrderedMap<int, int> _levelLogCompleteSuccess;
    OrderedMap<int, int> _levelLogCompleteFail;
};
