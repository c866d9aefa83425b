/*
 * Holds three saved records: the day with its clock and closing state, the business level with its
 * experience and fail counts, and the dates for rewards. Setters change the fields in memory first
 * and then save if the caller asks, so several changes can share one save. The ranges are applied
 * in the transfer methods, where the order of the fields matters. Experience is kept as the
 * remainder within the current level, and a change of level is also passed on to the achievements.
 */
#include "game/archive/global/status.h"

#include "game/archive/archive_manager.h"
#include "game/archive/format/archive_stream.h"
#include "game/archive/record_bounds.h"
#include "game/core/economy.h"

namespace {
/// Out of reach in play; it ends the climb when a damaged file holds an absurd experience.
constexpr int kHighestBusinessLevel = 100'000;
}  // namespace

void ArchiveGlobalDayAndNight::_OnClear() {
    _currentDay = 1;
    _elapsedSecond = 0;
    _playerClickedCloseCafe = false;
    _starEnergyOwed = 0;
    _energyBeforeStarEnergy = 0;
}

void ArchiveGlobalDayAndNight::_Transfer(ArchiveStream& io) {
    io.InRange(_currentDay, 1, record_bounds::kDays);
    io.InRange(_elapsedSecond, 0.0f, record_bounds::kSecondsInDay);
    io(_playerClickedCloseCafe);
    // Two of the reserved words: a record written before they were used owes nothing.
    io.InRange(_starEnergyOwed, 0, record_bounds::kReportStars);
    io(_energyBeforeStarEnergy);
}

void ArchiveGlobalDayAndNight::SetCurrentDay(int day, bool updateArchive) {
    _currentDay = day;
    _SaveIf(updateArchive);
}

void ArchiveGlobalDayAndNight::SetElapsedSeconds(float seconds, bool updateArchive) {
    _elapsedSecond = seconds;
    _SaveIf(updateArchive);
}

void ArchiveGlobalDayAndNight::SetPlayerClickedCloseCafe(bool closeCafe, bool updateArchive) {
    _playerClickedCloseCafe = closeCafe;
    // Taking back the closing also drops the energy owed for it; passing true leaves a debt as it
    // is.
    if (!closeCafe)
        _starEnergyOwed = _energyBeforeStarEnergy = 0;
    _SaveIf(updateArchive);
}

void ArchiveGlobalDayAndNight::CloseCafeOwingStarEnergy(int energy, int energyNow,
                                                        bool updateArchive) {
    // The closing and the debt go into the same save, so a stored record cannot show the one
    // without the other. A negative energy is owed as 0.
    _playerClickedCloseCafe = true;
    _starEnergyOwed = std::max(energy, 0);
    _energyBeforeStarEnergy = energyNow;
    _SaveIf(updateArchive);
}

void ArchiveGlobalDayAndNight::SetEnergyBeforeStarEnergy(int energy, bool updateArchive) {
    _energyBeforeStarEnergy = energy;
    _SaveIf(updateArchive);
}

void ArchiveStatus::_OnClear() {
    _levelFailCount.Clear();
    _currentBusinessLevel = 1;
    _currentExpForBusinessLevel = 0;
    TotalCheckoutCount = 0;
}

void ArchiveStatus::_Transfer(ArchiveStream& io) {
    io(AtMost(record_bounds::kLevels, _levelFailCount));
    io.BoundCounts(_levelFailCount, record_bounds::kTimes);
    // The level has to be settled before the experience, whose upper limit is worked out from it
    // below.
    io.InRange(_currentBusinessLevel, 1, kHighestBusinessLevel);
    if (!io.IsReading() && !std::isfinite(_currentExpForBusinessLevel))
        _currentExpForBusinessLevel = 0;
    // Short of the next level, which a store that earned it would have reached: a forged store
    // gains no levels, nor their rewards, at its next sale.
    const float nextLevel =
        _currentBusinessLevel < kHighestBusinessLevel
            ? AfxNumberBalancing::StoreLevel_GetExpToStoreUpgrade(_currentBusinessLevel + 1)
            : float(record_bounds::kCurrency);
    io.InRange(_currentExpForBusinessLevel, 0.0f, nextLevel);
    io.InRange(TotalCheckoutCount, 0, std::numeric_limits<int>::max());
}

int ArchiveStatus::GetLevelFailCount(int virtualLevelIndex) const {
    return _levelFailCount.ValueOr(virtualLevelIndex);
}

int ArchiveStatus::AddLevelFailCount(int virtualLevelIndex, bool updateArchive) {
    // A level without an entry starts from 0, so its first failure returns 1.
    const int count = ++_levelFailCount[virtualLevelIndex];
    _SaveIf(updateArchive);
    return count;
}

void ArchiveStatus::BusinessLevel_SetCurrentLevel(int level, bool updateArchive) {
    // Anything below 1 becomes 1. The experience is left alone, and the level is reported even if
    // it has not changed.
    _currentBusinessLevel = std::max(level, 1);
    _ReportLevel(KQWorkedBy::ByPlayer);
    _SaveIf(updateArchive);
}

void ArchiveStatus::BusinessLevel_SetCurrentExp(float exp, bool updateArchive) {
    _currentExpForBusinessLevel = exp;
    _SaveIf(updateArchive);
}

bool ArchiveStatus::BusinessLevel_AddAndTryToUpgrade(KQWorkedBy workedBy, float exp,
                                                     bool updateArchive, int& businessLevel) {
    const int oldLevel = std::max(_currentBusinessLevel, 1);
    _currentExpForBusinessLevel += exp;
    // Each level is paid for out of the experience, and the rest carries over. At level 3 with
    // 150, if level 4 costs 120 and level 5 costs 200, the store ends at level 4 with 30 left. One
    // sale can climb several levels.
    for (businessLevel = oldLevel; businessLevel < kHighestBusinessLevel; ++businessLevel) {
        const float need = AfxNumberBalancing::StoreLevel_GetExpToStoreUpgrade(businessLevel + 1);
        // Written as a negation so that a NaN, for which every comparison is false, ends the climb
        // at once.
        if (!(_currentExpForBusinessLevel >= need))
            break;
        _currentExpForBusinessLevel -= need;
    }
    // Must be stored before `_ReportLevel`, which reads the field. The caller's `businessLevel` is
    // set even when the result is false.
    _currentBusinessLevel = businessLevel;
    _SaveIf(updateArchive);
    if (businessLevel == oldLevel)
        return false;
    _ReportLevel(workedBy);
    return true;
}

void ArchiveStatus::_ReportLevel(KQWorkedBy workedBy) const {
    Archives().Achievements().TryToUpdateValue(workedBy, KQAchievementType::FranchiseLevel, true,
                                               float(_currentBusinessLevel), {}, false, true);
}

void ArchiveRVStatus::_OnClear() {
    // One reading of the clock serves all three, so they start out equal.
    NextRewardGoldInShop = NextRewardCoinInShop = _resetDateForDay = Time::UtcNow();
}

void ArchiveRVStatus::_Transfer(ArchiveStream& io) {
    io(NextRewardGoldInShop, NextRewardCoinInShop, _resetDateForDay, DayToApplyXPBoost);
}

void ArchiveRVStatus::_RecalculateDatePerDay() {
    // Compares calendar dates in UTC, not elapsed time: 23:59 to 00:01 is a new day, and so is a
    // clock set back to an earlier date. Nothing is saved here.
    if (const DateTime now = Time::UtcNow(); now.Date() != _resetDateForDay.Date())
        _resetDateForDay = now;
}
