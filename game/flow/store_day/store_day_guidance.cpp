// The arrows, the line and the hand that lead to the current task.
#include "engine/navigation/navigation.h"
#include "game/archive/archive_manager.h"
#include "game/catalog/pool_id_list.h"
#include "game/core/object_pool.h"
#include "game/flow/store_day/store_day.h"
#include "game/flow/store_day/task_targets.h"
#include "game/flow/store_level.h"
#include "game/kitchen/interactable.h"
#include "game/player/character_player.h"
#include "game/store/city/install_areas.h"
#include "game/store/game_manager.h"
#include "game/store/guide_line.h"
#include "game/tables/static_data.h"
#include "game/ui/hud/menu_playing.h"
#include "game/ui/hud/next_task.h"
#include "game/ui/kit/buttons/simple_button.h"
#include "game/ui/tutorial/hand_click.h"
#include "game/ui/tutorial/target_indicators.h"
#include "game/ui/tutorial/tutorial_base.h"

namespace {

constexpr float kPathEndRadius = 0.3f;
/// Seconds between two looks at where the task's work has got to.
constexpr float kFollowPeriod = 0.5f;
/// Metres of the way from where a task's work is done, within which a player who has begun it
/// needs no leading back.
constexpr float kNearTheWork = 2.5f;

const KQStaticTaskInfoData* TaskOf(int taskIndex) { return Tables().TaskInfo.TaskOf(taskIndex); }

/// A task of several deeds whose first the player has done. Serving at any truck is not: it is led
/// through every order, since each goes its own way.
bool IsBegun(const KQStaticTaskInfoData& task, int taskIndex) {
    return task.TotalCount > 1 && !IsServingAtAnyTruck(task) &&
           Archives().PlayerTask().Play_GetTaskClearedCount(taskIndex) > 0;
}

float LengthOf(const std::vector<Vec3>& points) {
    float length = 0;
    for (size_t i = 1; i < points.size(); ++i)
        length += Distance(points[i - 1], points[i]);
    return length;
}

}  // namespace

void KQTaskMyGameMain::_ShowCurrentTaskGuide(int taskIndex) {
    _UpdateWhetherTheTaskWaits(taskIndex);
    _TryToShowCurrentTaskIndicator(taskIndex);
    _TryToShowCurrentTaskPathToDestination(taskIndex);
    const KQStaticTaskInfoData* task = TaskOf(taskIndex);
    const bool follow = task && (HasTargetThatMovesOn(*task) || task->TotalCount > 1);
    if (!follow)
        return;
    // The one that follows the task before may still be between two looks, and would end at its
    // next without following this one.
    _followingTheTask.Stop();
    _followingTheTask = StartRoutine(_CoroutineFollowTheTask(taskIndex));
}

Routine KQTaskMyGameMain::_CoroutineFollowTheTask(int taskIndex) {
    const KQStaticTaskInfoData* task = TaskOf(taskIndex);
    if (!task || !_mainCharacter)
        co_return;
    const Node* shown = ArrowTargetOf(*task, *_mainCharacter).point;
    while (_CurrentTaskIndex() == taskIndex && _mainCharacter) {
        if (HasTargetThatMovesOn(*task) && _furnitureBeingPlaced == KQType::None &&
            !_taskWaitsForTomorrow) {
            if (const Node* now = ArrowTargetOf(*task, *_mainCharacter).point; now != shown) {
                _TryToShowCurrentTaskIndicator(taskIndex);
                _TryToShowCurrentTaskPathToDestination(taskIndex);
                shown = now;
            }
        }
        if (IsBegun(*task, taskIndex))
            TryToShowTargetIndicator(!_mainCharacter->IsOccupyingSomething());
        co_await Seconds(kFollowPeriod);
    }
}

Routine KQTaskMyGameMain::_CoroutineWatchTheLastChances() {
    co_await Until([] { return GameManager().DayAndNight().IsStoreClosingTime(); });
    for (;;) {
        const int taskIndex = _CurrentTaskIndex();
        const bool waited = _taskWaitsForTomorrow;
        if (_UpdateWhetherTheTaskWaits(taskIndex) && !waited) {
            // The hand on the close button, which the closing hour brought, stays.
            ReturnToPool(_uiTargetIndicator);
            ReturnToPool(_targetIndicator);
            _ClearPreviousTaskPathToDestination();
        } else if (waited && !_taskWaitsForTomorrow) {
            _ShowCurrentTaskGuide(taskIndex);
        }
        co_await Seconds(kFollowPeriod);
    }
}

bool KQTaskMyGameMain::_UpdateWhetherTheTaskWaits(int taskIndex) {
    const KQStaticTaskInfoData* task = TaskOf(taskIndex);
    _taskWaitsForTomorrow = task && !HasAChanceLeftToday(*task);
    if (KQPfUIMenuPlaying* hud = _Hud())
        hud->UINextTask().SetWaitsForTomorrow(_taskWaitsForTomorrow);
    return _taskWaitsForTomorrow;
}

bool KQTaskMyGameMain::_IsNearBegunWork() {
    if (_furnitureBeingPlaced != KQType::None)
        return false;
    const int taskIndex = _CurrentTaskIndex();
    const KQStaticTaskInfoData* task = TaskOf(taskIndex);
    if (!task || !_mainCharacter || !IsBegun(*task, taskIndex))
        return false;
    const Node* work = PathTargetOf(*task, *_mainCharacter);
    if (!work)
        work = ArrowTargetOf(*task, *_mainCharacter).point;
    if (!work)
        return false;
    // Along the way on foot where there is one: the pick-up window is near through its wall, but
    // not from the square.
    const Vec3 from = _mainCharacter->GetPosition();
    if (const auto end = Navigation::SamplePosition(work->Position(), kPathEndRadius))
        if (const std::vector<Vec3> way = Navigation::FindPath(from, *end); !way.empty())
            return LengthOf(way) < kNearTheWork;
    const Vec3 apart = work->Position() - from;
    return Length(Vec2{apart.x, apart.z}) < kNearTheWork;
}

void KQTaskMyGameMain::_TryToShowCurrentTaskIndicator(int taskIndex) {
    _ClearPreviousTaskIndicator();
    if (_furnitureBeingPlaced != KQType::None && _mainCharacter) {
        if (const GuidanceTarget floor = FloorTargetOf(_furnitureBeingPlaced, *_mainCharacter);
            floor.point)
            _ShowArrows(floor);
        return;
    }
    const KQStaticTaskInfoData* task = TaskOf(taskIndex);
    if (!task || !_mainCharacter || _taskWaitsForTomorrow)
        return;
    const GuidanceTarget target = ArrowTargetOf(*task, *_mainCharacter);
    if (target.point && task->ShowArrowIndicator)
        _ShowArrows(target);
    // A begun task only leads back: it neither turns the view nor points at a button again.
    if (IsBegun(*task, taskIndex))
        return;
    if (target.point && task->ShowCameraAtTarget)
        _mainCharacter->TryToShowCameraAtTarget(target.point);
    if (task->ShowArrowIndicator && IsOrderAppTask(*task, *_mainCharacter) &&
        WasTutorialShown(TutorialID::MenuButton_OrderApp))
        _PointHandAtButton(_parentLevel->UIOrderButton_Get());
}

void KQTaskMyGameMain::_ShowArrows(const GuidanceTarget& target) {
    _uiTargetIndicator =
        Pool().PopupObject<KQPfUITargetIndicator>(PoolId::KQPfUITargetIndicator, &GetNode());
    _targetIndicator =
        Pool().PopupObject<KQPfTargetIndicator>(PoolId::KQPfTargetIndicator, &GetNode());
    if (_uiTargetIndicator) {
        _uiTargetIndicator->SetWorldArrow(_targetIndicator);
        _uiTargetIndicator->SetWay(_guidePathToDestination);
        _uiTargetIndicator->SetAimedAtTarget([this, point = Ref<Node>(target.point)] {
            if (!_mainCharacter)
                return false;
            const KQPfFurnitureInstallableArea* floor = _mainCharacter->AimedInstallableArea();
            const KQPfInteractableObjectBase* interactable = _mainCharacter->AimedInteractable();
            const Node* aimed = floor          ? &floor->GetNode()
                                : interactable ? &interactable->GetNode()
                                               : nullptr;
            for (const Node* node = point.Get(); aimed && node; node = node->Parent())
                if (node == aimed)
                    return true;
            return false;
        });
    }
    _AimArrows(target);
    TryToShowTargetIndicator(!_mainCharacter->IsOccupyingSomething());
}

void KQTaskMyGameMain::_AimArrows(const GuidanceTarget& target) {
    if (_uiTargetIndicator) {
        _uiTargetIndicator->SetTarget(target.point);
        _uiTargetIndicator->SetTargetOffset(target.offset);
    }
    if (!_targetIndicator)
        return;
    _targetIndicator->SetPosition(target.point->Position() + target.offset);
    _targetIndicator->SetTarget(target.point);
    _targetIndicator->SetTargetOffset(target.offset);
    _targetIndicator->SetTargetDirection(target.direction);
}

void KQTaskMyGameMain::_TryToShowCurrentTaskPathToDestination(int taskIndex) {
    _ClearPreviousTaskPathToDestination();
    if (!_mainCharacter)
        return;
    Node* target = _furnitureBeingPlaced != KQType::None
                       ? FloorTargetOf(_furnitureBeingPlaced, *_mainCharacter).point
                       : _TaskPathTarget(taskIndex);
    if (!target)
        return;
    _guidePathToDestination =
        Pool().PopupObject<KQPfGuideLineToTarget>(PoolId::KQPfGuideLineToTarget, &GetNode());
    if (_guidePathToDestination) {
        _guidePathToDestination->SetLine(&_mainCharacter->GetNode(), target, kPathEndRadius);
        if (_uiTargetIndicator)
            _uiTargetIndicator->SetWay(_guidePathToDestination);
        TryToShowTargetIndicator(!_mainCharacter->IsOccupyingSomething());
    }
}

Node* KQTaskMyGameMain::_TaskPathTarget(int taskIndex) {
    const KQStaticTaskInfoData* task = TaskOf(taskIndex);
    if (!task || !task->ShowPathToDestination || _taskWaitsForTomorrow)
        return nullptr;
    // The player may have walked nearer to another can since the arrow was put up, or picked up
    // the box whose table the arrow now waits for on its floor.
    if (HasArrowThatFollowsTheBox(*task))
        if (const GuidanceTarget moved = ArrowTargetOf(*task, *_mainCharacter); moved.point)
            _AimArrows(moved);
    return PathTargetOf(*task, *_mainCharacter);
}

void KQTaskMyGameMain::NotifyFurniturePlacing(KQType piece) {
    if (std::exchange(_furnitureBeingPlaced, piece) == piece)
        return;
    _TryToShowCurrentTaskIndicator(_CurrentTaskIndex());
    _TryToShowCurrentTaskPathToDestination(_CurrentTaskIndex());
}

void KQTaskMyGameMain::TryToShowTargetIndicator(bool show) {
    if (!_uiTargetIndicator && !_targetIndicator && !_guidePathToDestination)
        return;
    // Once a task of several deeds has begun, its guide leads back to the work, but stays out of
    // the way of it.
    show = show && !_IsNearBegunWork();
    if (_uiTargetIndicator)
        _uiTargetIndicator->ShowObject(show, false);
    if (_targetIndicator)
        _targetIndicator->ShowObject(show, false);
    if (_guidePathToDestination)
        _guidePathToDestination->ShowObject(show, false);
}

void KQTaskMyGameMain::_PointHandAtButton(KQPfUISimpleButton* button) {
    if (!button)
        return;
    button->ShowObject(true, false);
    // Unmirrored: at the screen's edge the hand turns by itself to stay in view.
    PointHandAt(_handClick, button->GetNode(), &button->GetNode());
}

void KQTaskMyGameMain::_ClearPreviousTaskIndicator() {
    ReturnToPool(_uiTargetIndicator);
    ReturnToPool(_targetIndicator);
    _TryToClearHandClick();
}

void KQTaskMyGameMain::_ClearPreviousTaskPathToDestination() {
    ReturnToPool(_guidePathToDestination);
}

void KQTaskMyGameMain::_TryToClearHandClick() { ReturnToPool(_handClick); }

void KQTaskMyGameMain::TryToRemoveIndicatorForTask(KQTask targetTask, KQType type) {
    const KQStaticTaskInfoData* task = _CurrentTask();
    if (_uiTargetIndicator && task && task->TaskType == targetTask &&
        task->TargetInteractableType == type) {
        _ClearPreviousTaskIndicator();
        _ClearPreviousTaskPathToDestination();
    }
}

void KQTaskMyGameMain::NotifyInteractableObjectPickedUp(KQPfInteractableObjectBase& object) {
    if (KQInteractableType::IsInteractableKindContainerBox(object.InteractableType()))
        _TryToShowCurrentTaskPathToDestination(_CurrentTaskIndex());
}

void KQTaskMyGameMain::NotifyInteractableObjectDropped(KQPfInteractableObjectBase& object) {
    NotifyInteractableObjectPickedUp(object);
}
