#pragma once

#include "engine/core/ordered.h"
#include "game/archive/format/file_archive.h"
#include "game/catalog/business_types.h"
#include "game/catalog/guide_types.h"
#include "game/catalog/menu_types.h"
#include "game/catalog/object_types.h"
#include "game/catalog/people_types.h"

/// What an action of the player was about. Whatever is left unset matches any task.
struct TaskDetails {
    KQCityType branch = KQCityType::None;
    KQFoodTruckType foodTruck = KQFoodTruckType::None;
    KQType interactable = KQType::None;
    KQMenuType recipe = kNoMenu;
    KQStaffType staff = KQStaffType::None;
    KQWorkSpeedType workSpeed = KQWorkSpeedType::None;
    std::optional<int> number;  ///< Compared with the task's `TargetInt`.
};

/// The player's place in the two chains of guided tasks: `Play_` is the store's, `Garage_` the
/// garage's.
///
/// `AddTaskClearCount` counts one action when its details match: for the task at an index, or for
/// the current task when that is of the given type. `needRefresh` says whether it counted; the
/// result, whether that cleared the task and moved the chain on. `SetCurrentTaskComplete` skips a
/// task whose goal is met already.
class ArchivePlayerTask : public FileArchiveBase {
public:
    ArchivePlayerTask() : FileArchiveBase(0x01008933) {}

    int Play_GetCurrentWorkingTaskIndex() const { return _play.currentIndex; }
    int Play_GetTaskClearedCount(int taskIndex) const { return _play.ClearedCount(taskIndex); }
    bool Play_IsTaskCleared(int taskIndex) const { return _play.IsCleared(taskIndex); }
    bool Play_IsAllTaskCleared() const { return _play.IsAllCleared(); }
    bool Play_AddTaskClearCount(bool& needRefresh, int taskIndex, const TaskDetails& details,
                                bool updateArchive) {
        return _AddTaskClearCount(_play, needRefresh, taskIndex, details, updateArchive);
    }
    bool Play_AddTaskClearCount(bool& needRefresh, KQTask type, const TaskDetails& details,
                                bool updateArchive) {
        return _AddTaskClearCount(_play, needRefresh, type, details, updateArchive);
    }
    /// Takes the store's chain back to an earlier task, or to the start of the current one: that
    /// task and those after it count from 0 again. A later index changes nothing.
    void Play_RewindTo(int taskIndex, bool updateArchive);
    bool Play_SetCurrentTaskComplete(bool updateArchive) {
        return _SetCurrentTaskComplete(_play, updateArchive);
    }

    int Garage_GetCurrentWorkingTaskIndex() const { return _garage.currentIndex; }
    int Garage_GetTaskClearedCount(int taskIndex) const { return _garage.ClearedCount(taskIndex); }
    bool Garage_IsTaskCleared(int taskIndex) const { return _garage.IsCleared(taskIndex); }
    bool Garage_IsAllTaskCleared() const { return _garage.IsAllCleared(); }
    bool Garage_AddTaskClearCount(bool& needRefresh, int taskIndex, const TaskDetails& details,
                                  bool updateArchive) {
        return _AddTaskClearCount(_garage, needRefresh, taskIndex, details, updateArchive);
    }
    bool Garage_AddTaskClearCount(bool& needRefresh, KQTask type, const TaskDetails& details,
                                  bool updateArchive) {
        return _AddTaskClearCount(_garage, needRefresh, type, details, updateArchive);
    }
    bool Garage_SetCurrentTaskComplete(bool updateArchive) {
        return _SetCurrentTaskComplete(_garage, updateArchive);
    }

private:
    struct _KQClearedTaskInfo {
        int TaskIndex = 0;
        int ClearedCount = 0;
        std::array<int, 3> _reserved{};

        void Transfer(ArchiveStream& io);
    };

    struct Chain {
        bool inGarage = false;
        int currentIndex = 0;
        OrderedMap<int, _KQClearedTaskInfo> cleared;

        int ClearedCount(int taskIndex) const;
        void SetClearedCount(int taskIndex, int count);
        bool IsCleared(int taskIndex) const;
        bool IsAllCleared() const;
    };

    void _OnClear() override;
    void _Transfer(ArchiveStream& io) override;
    bool _AddTaskClearCount(Chain& chain, bool& needRefresh, int taskIndex,
                            const TaskDetails& details, bool updateArchive);
    bool _AddTaskClearCount(Chain& chain, bool& needRefresh, KQTask type,
                            const TaskDetails& details, bool updateArchive);
    bool _SetCurrentTaskComplete(Chain& chain, bool updateArchive);

    Chain _play{.inGarage = false};
    Chain _garage{.inGarage = true};
};
