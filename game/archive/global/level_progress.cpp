/*
 * Holds the level mode's progress, mostly as maps keyed by level, character or item type, where a
 * missing key stands for nothing done or owned yet. The setters and counters change memory only,
 * so the caller decides when to save. Each record sends its fields through one transfer for both
 * reading and writing, so their order there is the file layout.
 */
#include "game/archive/global/level_progress.h"

#include "game/archive/format/archive_stream.h"
#include "game/archive/lookup.h"
#include "game/archive/record_bounds.h"

namespace {

// Bounds the index into a level's row of six flags: 3 to 5 would fit the array but are reserved,
// so they are refused too.
bool IsRewardOrder(int rewardOrder) {
    constexpr int kRewardsPerLevel = 3;
    return rewardOrder >= 0 && rewardOrder < kRewardsPerLevel;
}

}  // namespace

void ArchiveLevelClearStatus::_OnClear() {
    // Index 0 leaves the first level open: `IsLevelUnlocked(0)` holds, and the unlocked count is
    // 1.
    _unlockedLevelIndex = LastActiveRealLevelIndex = 0;
    _clearedWave.Clear();
    _waveRewardStatus.Clear();
}

void ArchiveLevelClearStatus::_Transfer(ArchiveStream& io) {
    using record_bounds::kLevels;
    io(_unlockedLevelIndex, LastActiveRealLevelIndex, AtMost(kLevels, _clearedWave),
       AtMost(kLevels, _waveRewardStatus));
}

void ArchiveLevelClearStatus::SetWaveCleared(int levelIndex, int waveIndex) {
    // A level with no entry falls back to the new wave, so its first clear is stored as given;
    // with 4 stored, clearing 2 keeps 4.
    const int highest = std::max(_clearedWave.ValueOr(levelIndex, waveIndex), waveIndex);
    _clearedWave[levelIndex] = highest;
}

int ArchiveLevelClearStatus::GetClearedWaveIndex(int levelIndex) const {
    return _clearedWave.ValueOr(levelIndex, -1);
}

void ArchiveLevelClearStatus::SetWaveRewardStatus(int levelIndex, int rewardOrder, bool isReward) {
    KQLevelWaveRewardStatus& flags = _waveRewardStatus[levelIndex];
    if (IsRewardOrder(rewardOrder))
        flags[rewardOrder] = isReward;
}

bool ArchiveLevelClearStatus::GetWaveRewardStatus(int levelIndex, int rewardOrder) const {
    // The range check must come first, as it guards the indexing; a level without a row reads a
    // blank one, so its rewards count as not taken.
    return IsRewardOrder(rewardOrder) && FindOrBlank(_waveRewardStatus, levelIndex)[rewardOrder];
}

void ArchiveCharacters::_OnClear() {
    CurrentPlayerCharacterType = KQCharacterType::PlayerCharacter1;
    _unlockedCharacter.Clear();
    _retainedCharacter.Clear();
}

void ArchiveCharacters::_Transfer(ArchiveStream& io) {
    const int kinds = record_bounds::Kinds<KQCharacterType>();
    io(CurrentPlayerCharacterType, AtMost(kinds, _unlockedCharacter),
       AtMost(kinds, _retainedCharacter));
}

void ArchiveCharacters::UnlockCharacter(KQCharacterType character) {
    _unlockedCharacter.Add(character, true);
}

bool ArchiveCharacters::IsCharacterUnlocked(KQCharacterType character) const {
    return _unlockedCharacter.Contains(character);
}

void ArchiveCharacters::AddCharacter(KQCharacterType character, int level) {
    _retainedCharacter.Add(character, level);
}

void ArchiveCharacters::UpgradeCharacterLevel(KQCharacterType character) {
    // Adds a missing character at 1 and leaves an owned one alone, so the increment gives 2 for
    // the former and, say, takes the latter from 5 to 6.
    AddCharacter(character, 1);
    ++_retainedCharacter[character];
}

void ArchiveCharacters::SetCharacterLevel(KQCharacterType character, int level) {
    // Looks up rather than indexes, because a new entry would make the character owned.
    if (int* stored = _retainedCharacter.Find(character))
        *stored = level;
}

int ArchiveCharacters::GetCharacterLevel(KQCharacterType character) const {
    return _retainedCharacter.ValueOr(character);
}

void ArchiveBoosterStatus::_OnClear() {
    _specialItemUnlocked.Clear();
    _specialItemCount.Clear();
    PendingShowUnlockSpecialItem = KQSpecialItemType::None;
}

void ArchiveBoosterStatus::_Transfer(ArchiveStream& io) {
    using namespace record_bounds;
    const int kinds = Kinds<KQSpecialItemType>();
    io(AtMost(kinds, _specialItemUnlocked), AtMost(kinds, _specialItemCount),
       PendingShowUnlockSpecialItem);
    io.BoundCounts(_specialItemCount, kUnits);
}

void ArchiveBoosterStatus::UnlockSpecialItem(KQSpecialItemType type) {
    _specialItemUnlocked[type] = true;
}

bool ArchiveBoosterStatus::IsSpecialItemUnlocked(KQSpecialItemType type) const {
    return _specialItemUnlocked.Contains(type);
}

int ArchiveBoosterStatus::GetSpecialItemCount(KQSpecialItemType type) const {
    return _specialItemCount.ValueOr(type);
}

int ArchiveBoosterStatus::AddSpecialItemCount(KQSpecialItemType type, int addCount) {
    // The addition belongs to the last branch alone, so `None` gets no entry; with 3 held, adding
    // 2 stores and returns 5.
    return type == KQSpecialItemType::None ? 0 : _specialItemCount[type] += addCount;
}

void ArchiveBoosterStatus::SetSpecialItemCount(KQSpecialItemType type, int count) {
    if (type != KQSpecialItemType::None)
        _specialItemCount[type] = count;
}

bool ArchiveBoosterStatus::UseUpSpecalItemCount(KQSpecialItemType type) {
    // Past this check an entry of at least 1 exists, so the decrement can neither create one nor
    // go below 0.
    if (GetSpecialItemCount(type) <= 0)
        return false;
    --_specialItemCount[type];
    return true;
}

void ArchiveLevelLog::_OnClear() {
    _levelLogStart.Clear();
    _levelLogCompleteSuccess.Clear();
    _levelLogCompleteFail.Clear();
}

void ArchiveLevelLog::_Transfer(ArchiveStream& io) {
    using namespace record_bounds;
    io(AtMost(kLevels, _levelLogStart), AtMost(kLevels, _levelLogCompleteSuccess),
       AtMost(kLevels, _levelLogCompleteFail));
    // Has to follow the transfer, which fills in the counts to be bounded.
    io.BoundCounts(_levelLogStart, kTimes);
    io.BoundCounts(_levelLogCompleteSuccess, kTimes);
    io.BoundCounts(_levelLogCompleteFail, kTimes);
}

int ArchiveLevelLog::GetLevelStartLogCount(int virtualLevel) const {
    return _levelLogStart.ValueOr(virtualLevel);
}

int ArchiveLevelLog::GetLevelCompleteSuccessLogCount(int virtualLevel) const {
    return _levelLogCompleteSuccess.ValueOr(virtualLevel);
}

int ArchiveLevelLog::GetLevelCompleteFailLogCount(int virtualLevel) const {
    return _levelLogCompleteFail.ValueOr(virtualLevel);
}
