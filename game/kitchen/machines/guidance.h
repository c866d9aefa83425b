#pragma once

#include "game/archive/archive_manager.h"
#include "game/tables/static_data.h"
#include "game/ui/tutorial/tutorial_base.h"

/// What the hand teaches at the stations.
namespace guidance {

struct Lesson {
    TutorialID id;
    int repeats;  ///< How often the deed is done before the hand stays away.
};

inline constexpr Lesson kAssembling{TutorialID::Machine_HotDog_ChooseMenuToCook, 2};
inline constexpr Lesson kGrilling{TutorialID::Machine_HotDog_Grill, 4};
inline constexpr Lesson kClearingGrill{TutorialID::Machine_HotDog_Grill_Tap, 2};
inline constexpr Lesson kFrying{TutorialID::Machine_Fryer_Grill, 1};
inline constexpr Lesson kMakingSide{TutorialID::Machine_Fryer_CookMenu, 1};

inline int TimesDone(const Lesson& lesson) {
    return Archives().Tutorial().GetTutorialShowCountForTutorialID(lesson.id);
}
inline bool IsLearnt(const Lesson& lesson) { return TimesDone(lesson) >= lesson.repeats; }
inline void Count(const Lesson& lesson) { TryToCountTutorial(lesson.id, lesson.repeats); }
inline void Skip(const Lesson& lesson) {
    Archives().Tutorial().AddTutorialShowCountForTutorialID(lesson.id, lesson.repeats, true);
}

/// The store's guided task, if it is of that kind; else null.
inline const KQStaticTaskInfoData* CurrentTask(KQTask kind) {
    const KQStaticTaskInfoData* task =
        Tables().TaskInfo.TaskOf(Archives().PlayerTask().Play_GetCurrentWorkingTaskIndex());
    return task && task->TaskType == kind ? task : nullptr;
}

/// True once the store's chain has moved past its first task of that kind.
inline bool IsTaskBehind(KQTask kind) {
    const int first = Tables().TaskInfo.FindFirstTask(kind);
    return first >= 0 && Archives().PlayerTask().Play_GetCurrentWorkingTaskIndex() > first;
}

}  // namespace guidance
