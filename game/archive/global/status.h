#pragma once

#include "engine/core/ordered.h"
#include "engine/core/time.h"
#include "game/archive/format/file_archive.h"
#include "game/catalog/people_types.h"

/// Where the store's clock stands.
class ArchiveGlobalDayAndNight : public FileArchiveBase {
public:
    ArchiveGlobalDayAndNight() : FileArchiveBase(0x00127C32, 1) {}

    /// From 1.
    int GetCurrentDay() const { return _currentDay; }
    void SetCurrentDay(int day, bool updateArchive);

    /// Game seconds since midnight.
    float GetElapsedSeconds() const { return _elapsedSecond; }
    void SetElapsedSeconds(float seconds, bool updateArchive);

    bool DoesPlayerClickedCloseCafe() const { return _playerClickedCloseCafe; }
    /// Opening the branch again also forgets the stars that its last report owed.
    void SetPlayerClickedCloseCafe(bool closeCafe, bool updateArchive);

    /// Closes the branch owing the energy of its report's stars, as one write.
    void CloseCafeOwingStarEnergy(int energy, int energyNow, bool updateArchive);
    /// What the open report still owes; 0 once it is paid or when the branch is open.
    int StarEnergyOwed() const { return _starEnergyOwed; }
    /// The energy just before the owed energy was added; a record that still owes and sees more
    /// than this was paid already.
    int EnergyBeforeStarEnergy() const { return _energyBeforeStarEnergy; }
    void SetEnergyBeforeStarEnergy(int energy, bool updateArchive);

private:
    void _OnClear() override;
    void _Transfer(ArchiveStream& io) override;

    int _currentDay = 1;
    float _elapsedSecond = 0;
    bool _playerClickedCloseCafe = false;
    int _starEnergyOwed = 0;
    int _energyBeforeStarEnergy = 0;
};

/// The business level and its experience. A new level is reported to the achievements.
class ArchiveStatus : public FileArchiveBase {
public:
    int TotalCheckoutCount = 0;

    ArchiveStatus() : FileArchiveBase(0x32DE32F3) {}

    int GetLevelFailCount(int virtualLevelIndex) const;

    /// Returns the new count.
    int AddLevelFailCount(int virtualLevelIndex, bool updateArchive);

    int BusinessLevel_GetCurrentLevel() const { return _currentBusinessLevel; }
    void BusinessLevel_SetCurrentLevel(int level, bool updateArchive);

    /// Gathered towards the next level.
    float BusinessLevel_GetCurrentExp() const { return _currentExpForBusinessLevel; }
    void BusinessLevel_SetCurrentExp(float exp, bool updateArchive);

    /// True when the level rose, perhaps by several; `businessLevel` gets the level either way.
    bool BusinessLevel_AddAndTryToUpgrade(KQWorkedBy workedBy, float exp, bool updateArchive,
                                          int& businessLevel);

private:
    void _OnClear() override;
    void _Transfer(ArchiveStream& io) override;
    void _ReportLevel(KQWorkedBy workedBy) const;

    OrderedMap<int, int> _levelFailCount;
    int _currentBusinessLevel = 1;
    float _currentExpForBusinessLevel = 0;
};

/// When rewarded videos are on offer.
class ArchiveRVStatus : public FileArchiveBase {
public:
    DateTime NextRewardGoldInShop = Time::UtcNow();
    DateTime NextRewardCoinInShop = Time::UtcNow();
    int DayToApplyXPBoost = 0;  ///< The day for which a video granted the boost; 0 for none.

    ArchiveRVStatus() : FileArchiveBase(0x10BB5537, 4) {}

    /// Moves the date of the daily reset to now on a new UTC day. Does not save.
    void _RecalculateDatePerDay();

private:
    void _OnClear() override;
    void _Transfer(ArchiveStream& io) override;

    DateTime _resetDateForDay = Time::UtcNow();
};

/// A record without a body, which every save folder has.
class ArchiveUnlockStatus : public FileArchiveBase {
public:
    ArchiveUnlockStatus() : FileArchiveBase(0x0000ABD2) {}

private:
    void _OnClear() override {}
    void _Transfer(ArchiveStream&) override {}
};
