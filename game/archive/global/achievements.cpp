/*
 * Keeps one progress entry per achievement and moves it through its steps. Updates come in by
 * achievement type and fan out to each achievement of that type, where the value is changed and
 * compared with the target of the current step. Paying out a step then moves the entry to the next
 * one, which may be complete at once because the value is carried over. Questions read the same
 * entries without adding any.
 */
#include "game/archive/global/achievements.h"

#include "game/archive/format/archive_stream.h"
#include "game/archive/lookup.h"
#include "game/archive/record_bounds.h"
#include "game/core/events.h"
#include "game/tables/static_data.h"

namespace {

// Staff of other kinds, and only they, give `None`, which TryToUpdateValue drops without touching
// an entry.
KQAchievementType AchievementForHiring(KQStaffKind kind, bool isPermanent) {
    using enum KQAchievementType;
    if (kind == KQStaffKind::FoodTruckCrew)
        return isPermanent ? HireFoodTruckCrewPermanently : HireFoodTruckCrewTemporarily;
    if (kind == KQStaffKind::Busser)
        return isPermanent ? HireBusserPermanently : HireBusserTemporarily;
    return None;
}

}  // namespace

void ArchiveAchievements::_KQAchievementProgressInfo::Transfer(ArchiveStream& io) {
    io(AchievementID, CurrentAchivementStepIndex, AccumulatedProgressValue, IsCompleted, IsRewarded,
       _reserved);
}

void ArchiveAchievements::_OnClear() { _currentAchievementProgress.Clear(); }

void ArchiveAchievements::_Transfer(ArchiveStream& io) {
    io(AtMost(record_bounds::kAchievements, _currentAchievementProgress));
}

// Add leaves an existing entry as it is, so `stepIndexIfNew` counts only for an achievement not
// seen before. The reference leads into the map and is meant for use at once.
ArchiveAchievements::_KQAchievementProgressInfo& ArchiveAchievements::_ProgressOf(
    int achievementID, int stepIndexIfNew) {
    _currentAchievementProgress.Add(achievementID, {achievementID, stepIndexIfNew});
    return _currentAchievementProgress[achievementID];
}

// An achievement without an entry reads as a blank one: step 0, value 0, not completed.
int ArchiveAchievements::GetCurrentWorkingStepIndexOf(int achievementID) const {
    return FindOrBlank(_currentAchievementProgress, achievementID).CurrentAchivementStepIndex;
}

bool ArchiveAchievements::IsAchievementCompleted(int achievementID, int) const {
    return FindOrBlank(_currentAchievementProgress, achievementID).IsCompleted;
}

bool ArchiveAchievements::IsAchievementRewarded(int achievementID, int) const {
    return FindOrBlank(_currentAchievementProgress, achievementID).IsRewarded;
}

float ArchiveAchievements::GetAchievementCurrentProgressValue(int achievementID, int) const {
    return FindOrBlank(_currentAchievementProgress, achievementID).AccumulatedProgressValue;
}

bool ArchiveAchievements::IsAchievementCompletedButNotRewarded(int achievementID) const {
    const int step = GetCurrentWorkingStepIndexOf(achievementID);
    // The second test rules out an achievement whose steps have all been rewarded, for there is no
    // step left to pay.
    return IsAchievementCompleted(achievementID, step) &&
           step < Tables().Achievements.GetTotalAchievementStepCount(achievementID);
}

int ArchiveAchievements::GetNotRewardedAchievementCount() const {
    return SumOver(_currentAchievementProgress, [this](const auto& entry) {
        return int(IsAchievementCompletedButNotRewarded(entry.first));
    });
}

// Each call advances by one step, whether or not `stepIndex` agrees with the entry: an entry at
// step 2 goes to 3 even when 5 is passed. So it is to be called once for each reward paid.
void ArchiveAchievements::SetAchievementRewarded(int achievementID, int stepIndex,
                                                 bool updateArchive) {
    auto& progress = _ProgressOf(achievementID, stepIndex);
    const int step = ++progress.CurrentAchivementStepIndex;
    progress.IsRewarded = false;
    // The step count is tested first so that no target is looked up past the last step. With
    // targets 50, 100, 200 and a value of 120, rewarding step 0 leaves step 1 completed already;
    // rewarding that one leaves step 2 open.
    progress.IsCompleted =
        step < Tables().Achievements.GetTotalAchievementStepCount(achievementID) &&
        progress.AccumulatedProgressValue >=
            Tables().Achievements.GetAchievementTargetValueOf(achievementID, step);
    Events().Broadcast(events::kAchievementCompletedChanged, achievementID, step);
    _SaveIf(updateArchive);
}

void ArchiveAchievements::TryToUpdateValue(KQWorkedBy workedBy, KQAchievementType type,
                                           bool fireEventOnComplete, float updateValue,
                                           const MenuCounts& updateMenus, bool doValueAccumulate,
                                           bool updateArchive) {
    if (type == KQAchievementType::None || workedBy == KQWorkedBy::None)
        return;
    bool changed = false;
    for (const int id : Tables().Achievements.GetAllAchievementIDsForType(type))
        changed |= _TryToUpdateValue(id, type, fireEventOnComplete, updateValue, updateMenus,
                                     doValueAccumulate);
    _Commit(changed, updateArchive);
}

bool ArchiveAchievements::_TryToUpdateValue(int achievementID, KQAchievementType type,
                                            bool fireEventOnComplete, float updateValue,
                                            const MenuCounts& updateMenus, bool accumulateValue) {
    const int step = GetCurrentWorkingStepIndexOf(achievementID);
    if (step < 0)
        return false;
    auto& progress = _ProgressOf(achievementID, step);
    float& value = progress.AccumulatedProgressValue;
    // With a value of 8 and an amount of 3, accumulating gives 11 and setting gives 3.
    const auto apply = [&](float amount) { value = accumulateValue ? value + amount : amount; };

    if (type != KQAchievementType::SellMenuItems)
        apply(updateValue);
    else if (updateMenus.IsEmpty())
        return false;
    else if (const int* sold =
                 updateMenus.Find(Tables().Achievements.GetAchievementTargetMenuOf(achievementID)))
        apply(float(*sold));

    // A completed step is not announced again, and it stays completed if a later set lowers the
    // value.
    if (!progress.IsCompleted &&
        value >= Tables().Achievements.GetAchievementTargetValueOf(achievementID, step)) {
        progress.IsCompleted = true;
        if (fireEventOnComplete)
            Events().Broadcast(events::kAchievementCompletedChanged, achievementID, step);
    }
    return true;
}

void ArchiveAchievements::Util_TryToUpdateStaff(KQStaffType staffType, bool isPermanent, bool) {
    const KQAchievementType type = AchievementForHiring(StaffKindOf(staffType), isPermanent);
    TryToUpdateValue(KQWorkedBy::ByPlayer, type, true, 1, {}, true, true);
}
