/*
 * Decides which map is played next and records the player's progress. The status holds a position
 * in a list of real map indices, and that list is rebuilt when it runs out. After a win,
 * NotifyCurrentLevelCleared has to come before MoveToNextVirtualLevel, because the move reads the
 * counters that the win updates, both to see whether a bonus level is due and to build a new list.
 * Bonus levels are slipped in between and have no place in the list.
 */
#include "game/flow/levels/virtual_levels.h"

#include "engine/core/containers.h"
#include "engine/scene/resources.h"
#include "game/archive/format/archive_stream.h"
#include "game/archive/record_bounds.h"
#include "game/core/afx_global.h"
#include "game/core/chance.h"

namespace {

constexpr int kMaxResourceNumber = 10000;

/// Long orders get fewer swaps for each level.
int ShuffleSwapsFor(int levelCount) {
    // The factor is one plus the number of steps that the count does not exceed: 80 levels get 80
    // * 5 = 400 swaps, 400 levels get 400 * 3 = 1200, and above 1000 it is one swap for each
    // level.
    constexpr int kSteps[] = {100, 300, 600, 1000};
    return levelCount *
           (1 + int(std::ranges::count_if(kSteps, [&](int step) { return levelCount <= step; })));
}

}  // namespace

int CountNumberedResources(const std::function<bool(int number)>& exists) {
    // Settles the upper limit first, so that the search below can take it as missing.
    if (exists(kMaxResourceNumber))
        return kMaxResourceNumber;
    int present = 0;
    int missing = kMaxResourceNumber;
    // Throughout, `present` is 0 or a number that exists, and `missing` is one that does not; the
    // loop ends when they are neighbours. With 5 resources the tests fall from 5000 down to 9,
    // then 4 exists, 6 does not and 5 does, so the answer is 5.
    while (missing - present > 1) {
        const int middle = std::midpoint(present, missing);
        (exists(middle) ? present : missing) = middle;
    }
    return present;
}

bool VirtualLevels::KQVirtualLevelFileNameInfo::IsDataValid() const {
    return !ArchiveNameOrder.empty() && !ArchiveNameStatus.empty() && !LevelFolderName.empty() &&
           !LevelBonusFolderName.empty() && !LevelFileNamePrefix.empty();
}

void VirtualLevels::ArchiveVirtualLevelOrder::_OnClear() {
    totalUsedRealLevelCount = 0;
    realLevelIndexOrder.clear();
}

void VirtualLevels::ArchiveVirtualLevelOrder::_Transfer(ArchiveStream& io) {
    io(totalUsedRealLevelCount, AtMost(record_bounds::kLevels, realLevelIndexOrder));
}

void VirtualLevels::ArchiveVirtualLevelStatus::_OnClear() {
    // With -1 for nothing cleared, adding one gives index 0 as the next level of a new player.
    lastClearedRealLevelIndex = lastClearedVirtualLevelIndex = lastClearedBonusRealLevelIndex = -1;
    currentIndexInLevelOrder = levelClearCountAfterLastBonusLevel = 0;
}

void VirtualLevels::ArchiveVirtualLevelStatus::_Transfer(ArchiveStream& io) {
    io(lastClearedRealLevelIndex, lastClearedVirtualLevelIndex, currentIndexInLevelOrder,
       lastClearedBonusRealLevelIndex, levelClearCountAfterLastBonusLevel, _reserved);
}

bool VirtualLevels::ArchiveVirtualLevelStatus::IsSound() const {
    const auto isIndex = [](int index) {
        // The largest int is refused because one is added to these indices elsewhere, which would
        // overflow. The position in the order needs no test here: a position outside it is looked
        // up as -1.
        return index >= -1 && index < std::numeric_limits<int>::max();
    };
    return isIndex(lastClearedRealLevelIndex) && isIndex(lastClearedVirtualLevelIndex) &&
           isIndex(lastClearedBonusRealLevelIndex);
}

void VirtualLevels::Initialize() {
    Cleanup();
    _totalLevelCount = _CalculateMaxLevelInFolder(_fileNameInfo.LevelFolderName);
    _totalBonusLevelCount = _CalculateMaxLevelInFolder(_fileNameInfo.LevelBonusFolderName);
    if (!_status.Load(AfxGlobal::GetArchivePathForSavingFile(_fileNameInfo.ArchiveNameStatus)) ||
        !_status.IsSound())
        _status.Cleanup();
    if (!_order.Load(AfxGlobal::GetArchivePathForSavingFile(_fileNameInfo.ArchiveNameOrder)))
        _order.Cleanup();

    // These three values come from the status, and the bonus index also from the bonus map count,
    // so they can only be set after the loading and counting above.
    _currentPlayingLevelType = _IsBonusLevelDue() ? LevelType::LevelBonus : LevelType::LevelNormal;
    _currentBonusRealLevelIndex = _NextBonusRealLevelIndex();
    currentPlayingVirtualLevelIndex = _status.lastClearedVirtualLevelIndex + 1;

    const int current = GetCurrentRealLevelIndex();
    const bool hasCurrentMap = current >= 0 && current < _totalLevelCount;
    const bool hasUnclearedMaps = _status.lastClearedRealLevelIndex + 1 < _totalLevelCount;
    if (!hasCurrentMap || (hasUnclearedMaps && _totalLevelCount != _order.totalUsedRealLevelCount))
        _RebuildRealLevelIndexOrder(_totalLevelCount);
}

void VirtualLevels::Cleanup() {
    _order.Cleanup();
    _order.Save();
}

void VirtualLevels::CleanupForEaseUserData() {
    Cleanup();
    _status.Cleanup();
    _status.Save();
}

std::string VirtualLevels::_PathOf(const std::string& folderName, int level) const {
    return fmt::format("{}/{}{}", folderName, _fileNameInfo.LevelFileNamePrefix, level);
}

bool VirtualLevels::_IsLevelExistInFolder(int level, const std::string& folderName) const {
    return GetResources().Find<Template>(_PathOf(folderName, level)) != nullptr;
}

int VirtualLevels::_CalculateMaxLevelInFolder(const std::string& folderName) const {
    return CountNumberedResources(
        [&](int level) { return _IsLevelExistInFolder(level, folderName); });
}

void VirtualLevels::_RebuildRealLevelIndexOrder(int totalRealLevelCount) {
    // With 10 maps and map 6 the highest cleared, the new order is 7, 8, 9. Once map 9 is cleared
    // the player is replaying, and an exclusion count of 3 gives 3 to 9. With no maps at all the
    // order stays empty.
    const bool replaying = _status.lastClearedRealLevelIndex >= totalRealLevelCount - 1;
    const int first = replaying ? _EXCLUDING_LEVEL_COUNT_WHEN_LEVEL_REUSING
                                : _status.lastClearedRealLevelIndex + 1;
    _order.Cleanup();
    for (int index = first; index < totalRealLevelCount; ++index)
        _order.realLevelIndexOrder.push_back(index);
    // Maps not yet cleared stay in ascending order. Progress is kept as the highest cleared index
    // alone, so playing them out of order would make skipped maps look cleared.
    if (replaying && _shuffleLevels)
        UtilShuffler::ShuffleList(_order.realLevelIndexOrder, ShuffleSwapsFor(totalRealLevelCount));
    _order.totalUsedRealLevelCount = totalRealLevelCount;
    // A position in the old order means nothing in the new one, so both archives are saved
    // together.
    _status.currentIndexInLevelOrder = 0;
    _order.Save();
    _status.Save();
}

std::string VirtualLevels::GetPathOfCurrentPlayingLevel() const {
    // Indices count from 0 and the resource numbers from 1, so bonus index 0 is the map numbered
    // 1.
    if (IsCurrentLevelBonus())
        return _PathOf(_fileNameInfo.LevelBonusFolderName, _currentBonusRealLevelIndex + 1);
    const int realIndex = GetCurrentRealLevelIndex();
    return realIndex < 0 ? "" : _PathOf(_fileNameInfo.LevelFolderName, realIndex + 1);
}

bool VirtualLevels::IndexOrderToRealLevelIndex(int indexInOrder, int& realLevelIndex) const {
    const bool inOrder = IsValidIndex(_order.realLevelIndexOrder, indexInOrder);
    realLevelIndex = inOrder ? _order.realLevelIndexOrder[indexInOrder] : -1;
    return inOrder;
}

int VirtualLevels::GetCurrentRealLevelIndex() const {
    int realIndex = -1;
    IndexOrderToRealLevelIndex(_status.currentIndexInLevelOrder, realIndex);
    return realIndex;
}

int VirtualLevels::GetCurrentVirtualLevelIndexOfNormal() const {
    const bool hasBonusLevels = _UseBonusLevel && BONUS_LEVEL_PERIOD > 0;
    // With a period of 5, virtual index 7 has 8 / 5 = 1 bonus level before it and is normal index
    // 6. Without bonus levels the other method returns the virtual index itself, so subtracting it
    // would always give 0.
    return currentPlayingVirtualLevelIndex -
           (hasBonusLevels ? GetCurrentVirtualLevelIndexOfBonus() : 0);
}

int VirtualLevels::GetCurrentVirtualLevelIndexOfBonus() const {
    if (!_UseBonusLevel || BONUS_LEVEL_PERIOD <= 0)
        return currentPlayingVirtualLevelIndex;
    // With a period of 5 the result at virtual index 9 is 10 / 5 = 2, the bonus levels at indices
    // 4 and 9.
    return (currentPlayingVirtualLevelIndex + 1) / BONUS_LEVEL_PERIOD;
}

bool VirtualLevels::_IsBonusLevelDue() const {
    // With a period of 5, four normal clears make the fifth level a bonus one.
    return _UseBonusLevel && _status.levelClearCountAfterLastBonusLevel >= BONUS_LEVEL_PERIOD - 1;
}

int VirtualLevels::_NextBonusRealLevelIndex() const {
    const int next = _status.lastClearedBonusRealLevelIndex + 1;
    // After the last bonus map the first one comes round again.
    return next < _totalBonusLevelCount ? next : 0;
}

void VirtualLevels::NotifyCurrentLevelCleared() {
    if (IsCurrentLevelBonus()) {
        _status.lastClearedBonusRealLevelIndex = _currentBonusRealLevelIndex;
        _status.levelClearCountAfterLastBonusLevel = 0;
    } else if (const int realIndex = GetCurrentRealLevelIndex(); realIndex >= 0) {
        // Keeping the highest index means that clearing map 3 in a replay does not make the later
        // maps count as uncleared.
        _status.lastClearedRealLevelIndex = std::max(_status.lastClearedRealLevelIndex, realIndex);
        _status.lastClearedVirtualLevelIndex = currentPlayingVirtualLevelIndex;
        // Only normal clears are counted; clearing a bonus level sets the count back to 0.
        ++_status.levelClearCountAfterLastBonusLevel;
    }
    _status.Save();
}

void VirtualLevels::MoveToNextVirtualLevel() {
    ++currentPlayingVirtualLevelIndex;
    // A bonus level is not followed directly by another, even if it was left without being cleared
    // and the count still says one is due.
    if (!IsCurrentLevelBonus() && _IsBonusLevelDue()) {
        _currentPlayingLevelType = LevelType::LevelBonus;
        _currentBonusRealLevelIndex = _NextBonusRealLevelIndex();
        // The position in the order stays at the normal level just played; leaving the bonus level
        // is what moves it on.
        return;
    }
    _currentPlayingLevelType = LevelType::LevelNormal;
    // In an order of 7 maps the position stops at 6, and the next move builds a new order that
    // starts again at 0.
    if (_status.currentIndexInLevelOrder + 1 < CountOf(_order.realLevelIndexOrder)) {
        ++_status.currentIndexInLevelOrder;
        _status.Save();
    } else {
        // A damaged file may claim more maps than there are.
        _RebuildRealLevelIndexOrder(
            std::clamp(_order.totalUsedRealLevelCount, 0, _totalLevelCount));
    }
}
