#pragma once

#include "game/catalog/business_types.h"
#include "game/catalog/guide_types.h"
#include "game/catalog/menu_types.h"
#include "game/catalog/people_types.h"
#include "game/tables/table.h"

/// One guided task. A deed counts for it when every detail that is reported equals its target.
struct KQStaticTaskInfoData {
    KQTask TaskType = KQTask::None;
    int TotalCount = 0;  ///< How often it must be done.
    int TargetInt = 0;
    KQCityType TargetBranchType = KQCityType::None;
    KQFoodTruckType TargetFoodTruckType = KQFoodTruckType::None;
    KQType TargetInteractableType = KQType::None;
    KQMenuType TargetRecipeType = kNoMenu;
    bool TargetForBaking = true;
    KQStaffType TargetStaffType = KQStaffType::None;
    KQWorkSpeedType TargetWorkSpeedType = KQWorkSpeedType::None;
    bool FindTotalyEmptyStorageOnPlaceStock = false;
    std::string OverrideDescription;  ///< A term to show in place of the kind's own.
    bool ShowArrowIndicator = true;
    bool ShowPathToDestination = false;
    bool ShowTutorialHand = false;
    bool ShowCameraAtTarget = false;

    void Read(JsonReader& in);
};

/// A chain of guided tasks. Saves hold a place in it, so add new tasks at its end.
class KQStaticDataTaskInfo : public KQStaticDataBase {
public:
    std::vector<KQStaticTaskInfoData> _tasks;

    int GetTotalTaskCount() const { return CountOf(_tasks); }
    bool IsValidTaskIndex(int taskIndex) const { return IsValidIndex(_tasks, taskIndex); }
    /// Null outside the chain.
    const KQStaticTaskInfoData* TaskOf(int taskIndex) const;
    /// -1 when the chain has no task of that kind.
    int FindFirstTask(KQTask taskType) const;

    void Read(JsonReader& in);
};
