#pragma once

#include "game/archive/elements/counts.h"
#include "game/archive/format/file_archive.h"
#include "game/catalog/business_types.h"
#include "game/catalog/people_types.h"

/// How far each achievement has come: the step being worked on, and one value that is kept from
/// step to step.
class ArchiveAchievements : public FileArchiveBase {
public:
    ArchiveAchievements() : FileArchiveBase(0x10FC3B3C) {}

    /// Equals the number of steps once the last has been rewarded.
    int GetCurrentWorkingStepIndexOf(int achievementID) const;

    // These answer for the current step, whatever `stepIndex` is.
    bool IsAchievementCompleted(int achievementID, int stepIndex) const;
    bool IsAchievementRewarded(int achievementID, int stepIndex) const;
    float GetAchievementCurrentProgressValue(int achievementID, int stepIndex) const;

    bool IsAchievementCompletedButNotRewarded(int achievementID) const;

    /// The number on the badge.
    int GetNotRewardedAchievementCount() const;

    /// Moves on to the next step and announces it. The caller pays the reward.
    void SetAchievementRewarded(int achievementID, int stepIndex, bool updateArchive);

    /// Adds to (or sets) the value of every achievement of the type. `SellMenuItems` takes its
    /// value from `updateMenus`, every other type from `updateValue`.
    void TryToUpdateValue(KQWorkedBy workedBy, KQAchievementType type, bool fireEventOnComplete,
                          float updateValue, const MenuCounts& updateMenus, bool doValueAccumulate,
                          bool updateArchive);

    /// Counts one hire, announces and saves.
    void Util_TryToUpdateStaff(KQStaffType staffType, bool isPermanent, bool isPurchasedByAD);

private:
    struct _KQAchievementProgressInfo {
        int AchievementID = 0;
        int CurrentAchivementStepIndex = 0;
        float AccumulatedProgressValue = 0;
        bool IsCompleted = false;
        bool IsRewarded = false;
        std::array<int, 5> _reserved{};

        void Transfer(ArchiveStream& io);
    };

    void _OnClear() override;
    void _Transfer(ArchiveStream& io) override;
    _KQAchievementProgressInfo& _ProgressOf(int achievementID, int stepIndexIfNew);
    bool _TryToUpdateValue(int achievementID, KQAchievementType type, bool fireEventOnComplete,
                           float updateValue, const MenuCounts& updateMenus, bool accumulateValue);

    OrderedMap<int, _KQAchievementProgressInfo> _currentAchievementProgress;
};
