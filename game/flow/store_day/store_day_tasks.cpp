// The chain of guided tasks, and the introductions that come before it.
#include "game/archive/archive_manager.h"
#include "game/catalog/pool_id_list.h"
#include "game/core/game_state.h"
#include "game/core/object_pool.h"
#include "game/dialogs/introductions.h"
#include "game/flow/store_day/store_day.h"
#include "game/flow/store_level.h"
#include "game/flow/task_goals.h"
#include "game/kitchen/machines/machine.h"
#include "game/kitchen/machines/prep_tray.h"
#include "game/player/character_player.h"
#include "game/services/rate_my_app.h"
#include "game/store/food_truck.h"
#include "game/store/game_manager.h"
#include "game/tables/locale_handler.h"
#include "game/tables/static_data.h"
#include "game/tables/terms.h"
#include "game/ui/hud/current_order.h"
#include "game/ui/hud/menu_playing.h"
#include "game/ui/hud/next_task.h"
#include "game/ui/kit/popups/scene_fade.h"
#include "game/ui/tutorial/overlays.h"
#include "game/ui/tutorial/tutorial_base.h"

using enum KQTask;

namespace {

/// Seconds before an overlay that nobody asked for appears.
constexpr float kOverlayDelay = 0.5f;

/// Whether the truck's stations have trays for that raw ingredient and every one of them is full:
/// refilled as far as they go, until some is used. Units promised to a dish on the desk leave the
/// trays as full as they look.
bool AreStationsFullOf(KQFoodTruckType truckType, KQType ingredient) {
    // An unknown truck gives null, which the loop below turns into an empty list, so the answer is
    // false.
    const KQPfFoodTruckBase* truck = GameManager().Stock().FoodTruck_Get(truckType);
    bool hasTrays = false;
    for (const KQPfMachineBase* machine :
         truck ? truck->Machine_GetAll(true) : std::vector<KQPfMachineBase*>{})
        for (const KQPfPrepTrayBase* tray :
             machine->PrepTray_FindAllForCookingStatus(KQCookingStatus::Raw)) {
            // Locked trays and trays of other ingredients have no say, whether full or empty.
            if (tray->StockType() != ingredient || !tray->IsUnlocked())
                continue;
            // One tray with room settles it: two full trays and a third with space still make the
            // answer false.
            if (!tray->IsContainerSpaceFull())
                return false;
            hasTrays = true;
        }
    // Still false when no tray matched, so a truck without trays for the ingredient does not pass
    // for a refilled one.
    return hasTrays;
}

/// With no room left at the station a refill is done: the task would hold the player at a station
/// that refuses what they carry until customers had used some of it.
bool IsRefillAsFullAsItGoes(const KQStaticTaskInfoData& task) {
    return task.TaskType == Task_Ingredient_PlaceOnMachine &&
           AreStationsFullOf(task.TargetFoodTruckType, task.TargetInteractableType);
}

/// Whether the task's goal is met without the player doing anything more.
bool IsCurrentTaskComplete(const KQStaticTaskInfoData& task, const KQPfCharacterPlayer* player) {
    ArchiveBranchWrapper* branch = Archives().CurrentBranchData();
    if (!branch)
        return false;
    // An answer from the shared goals is final, even when it is false. The switch below sees only
    // the tasks for which they give none.
    if (const std::optional<bool> met = IsSharedTaskGoalMet(task))
        return *met;
    const ArchiveTutorial& tutorial = Archives().Tutorial();
    const KQType type = task.TargetInteractableType;
    switch (task.TaskType) {
    case Task_Ingredient_PickUp:
        // A single recorded pick-up is enough here, however many the task asks for.
        return tutorial.GetTutorialCountForPickUpFromIngredientStorage(type) > 0;
    case Task_Ingredient_PlaceOnMachine:
        return tutorial.GetTutorialCountForPlaceIngredient(type) > 0 ||
               IsRefillAsFullAsItGoes(task);
    case Task_PickUpContainerBox: return WasTutorialShown(TutorialID::PickUpContainerBox);
    case Task_OpenContainerBox: return WasTutorialShown(TutorialID::OpenContainerBox);
    case Task_CleanTable: return WasTutorialShown(TutorialID::TrashCleanUpTable);
    case Task_WaitOrderOrUseEnergy: return branch->Order().GetPendingOrderCount() <= 0;
    case Task_EnterMachineToCook:
        // This looks at where the player stands now, not at a record, so it holds only while they
        // occupy such a machine.
        return player && player->OccupyingMachine() &&
               player->OccupyingMachine()->InteractableType() == type;
    // Other types are not met by themselves; they move on through UserTask_ProcessComplete.
    default: return false;
    }
}

Routine CoroutineTryToShowRateMyAppIfNeeded(Ref<KQTaskMyGameMain> day) {
    co_await Seconds(kOverlayDelay);
    // The prompt is only queued here and waits until the screen has been left alone. BetweenTasks
    // lets it come up while the player occupies a post, which Roaming would not.
    day->ShowWhenHandsFree({Owner::Forever(), TryToShowRateMyApp},
                           KQTaskMyGameMain::KQPopupPlace::BetweenTasks);
}

}  // namespace

int KQTaskMyGameMain::_CurrentTaskIndex() {
    return Archives().PlayerTask().Play_GetCurrentWorkingTaskIndex();
}

// Null when the table has no task for the current index, so callers check before using it.
const KQStaticTaskInfoData* KQTaskMyGameMain::_CurrentTask() {
    return Tables().TaskInfo.TaskOf(_CurrentTaskIndex());
}

void KQTaskMyGameMain::UserTask_ProcessComplete(KQTask type, const TaskDetails& details) {
    // Taken before the count is added, since clearing the task moves the current index on and the
    // completion notice must name the finished one.
    const int taskIndex = _CurrentTaskIndex();
    bool counted = false;
    if (Archives().PlayerTask().Play_AddTaskClearCount(counted, type, details, true)) {
        _parentLevel->UINextTask_ShowTaskCompleteEffect();
        _OnUserTaskComplete(taskIndex);
        _TryToSkipCompletedTask();
        _StartCurrentTask();
    } else if (counted && _CurrentTask() && IsRefillAsFullAsItGoes(*_CurrentTask())) {
        // Counted but short of its goal, with the trays already full: a task asking for 3 refills
        // can end here after 2. _OnUserTaskComplete is not called, because _TryToSkipCompletedTask
        // sends that notice itself for each task it passes.
        _parentLevel->UINextTask_ShowTaskCompleteEffect();
        _TryToSkipCompletedTask();
        _StartCurrentTask();
    } else if (counted) {
        // The task goes on, so only its progress and its guide are renewed; it is not started
        // again.
        _parentLevel->UINextTask_ShowTaskCompleteEffect();
        _parentLevel->UINextTask_RefreshUI();
        _ShowCurrentTaskGuide(taskIndex);
    }
}

bool KQTaskMyGameMain::CanUseInCheckoutTask(const std::vector<KQMenuType>& menus) const {
    // Only a checkout task that names a recipe can refuse. If it names A, an order of B and C is
    // refused and one of A and B is let through; an empty order always passes.
    const KQStaticTaskInfoData* task = _CurrentTask();
    return menus.empty() || !task || task->TaskType != Task_CheckoutCustomer ||
           task->TargetRecipeType == kNoMenu || Contains(menus, task->TargetRecipeType);
}

// Passes over tasks whose goals are already met, several in a row if need be, and stops at the
// first that still needs the player. Callers follow it with _StartCurrentTask, which starts the
// one it stopped at.
void KQTaskMyGameMain::_TryToSkipCompletedTask() {
    while (_CurrentTask() && IsCurrentTaskComplete(*_CurrentTask(), _mainCharacter)) {
        const int taskIndex = _CurrentTaskIndex();
        // A skipped task still gets its start and its completion, in that order, so the player
        // character is notified of both as for a task that was played.
        _OnUserTaskStart(taskIndex);
        _OnUserTaskComplete(taskIndex);
        // If the archive does not move on, the same task would be found complete again and the
        // loop would not end.
        if (!Archives().PlayerTask().Play_SetCurrentTaskComplete(true))
            return;
    }
}

void KQTaskMyGameMain::_TryToShowNextTaskUI() {
    _parentLevel->UINextTask_Show(true);
    _StartCurrentTask();
    // Started here rather than in _StartCurrentTask, which runs again for every new task and would
    // start another watch each time.
    StartRoutine(_CoroutineWatchTheLastChances());
}

void KQTaskMyGameMain::_StartCurrentTask() {
    const int taskIndex = _CurrentTaskIndex();
    // After the last task nothing new replaces the old guide, so the arrow and the path are
    // cleared here along with the panel.
    if (Archives().PlayerTask().Play_IsAllTaskCleared()) {
        _parentLevel->UINextTask_Show(false);
        _ClearPreviousTaskIndicator();
        _ClearPreviousTaskPathToDestination();
        return;
    }
    if (KQPfUIMenuPlaying* hud = _Hud())
        hud->UINextTask().SetCurrentTaskIndex(taskIndex);
    _OnUserTaskStart(taskIndex);
    _ShowCurrentTaskGuide(taskIndex);
}

void KQTaskMyGameMain::_OnUserTaskStart(int taskIndex) {
    const KQStaticTaskInfoData* task = Tables().TaskInfo.TaskOf(taskIndex);
    // Without a table entry or a player nothing is started and no notice goes out.
    if (!task || !_mainCharacter)
        return;
    switch (task->TaskType) {
    case Task_TutorialRotate:
    case Task_TutorialMove:
        StartRoutine(_mainCharacter->CoroutineTryToStartTutorialForTask(task->TaskType));
        break;
    case Task_OpenContainerBox:
        _mainCharacter->TryToShowTutorialForActionMenu(KQInteractionType::BoxOpen);
        break;
    case Task_WaitOrderOrUseEnergy:
        if (KQPfUIMenuPlaying* hud = _Hud())
            hud->UICurrentOrder().TryToShowTutorialHandClick();
        break;
    case Task_UpgradeStoreLevel: StartRoutine(CoroutineTryToShowRateMyAppIfNeeded(this)); break;
    default: break;
    }
    // Sent for every type, also those without a case above. The routines started there are not
    // awaited, so the notice does not wait for a tutorial to end.
    _mainCharacter->NotifyUserTaskStart(taskIndex, *task);
}

void KQTaskMyGameMain::_OnUserTaskComplete(int taskIndex) {
    const KQStaticTaskInfoData* task = Tables().TaskInfo.TaskOf(taskIndex);
    if (task && _mainCharacter)
        _mainCharacter->NotifyUserTaskComplete(taskIndex, *task);
}

Routine KQTaskMyGameMain::_UntilTheLoadingScreenHasFaded() {
    co_await Until([] { return !KQPfUISceneFadeInOut::IsAnyFading(); });
}

// Ends only when the player has left the screen, so a routine that awaits it can put the next step
// after it. It returns at once when the screen was shown before or cannot be created.
Routine KQTaskMyGameMain::_CoroutineTryToShowInitialIntroduction() {
    if (WasTutorialShown(TutorialID::InitialIntroductionGameScreen))
        co_return;
    co_await _UntilTheLoadingScreenHasFaded();
    const Ref screen = Pool().CreateObject<KQPfUIInitialIntroductionScreen>(
        PoolId::KQPfUIInitialIntroductionScreen);
    if (!screen)
        co_return;
    // The flag is shared because the callback belongs to the screen: if this routine is stopped
    // while the screen is open, the callback still has a valid flag to set.
    const auto isExit = std::make_shared<bool>(false);
    screen->ShowScreen(0, {this, [isExit] { *isExit = true; }});
    // Counted only once the screen exists, so a failed creation leaves the introduction for
    // another time.
    TryToCountTutorial(TutorialID::InitialIntroductionGameScreen);
    co_await Until([isExit] { return *isExit; });
}

Routine KQTaskMyGameMain::_CoroutineTryToShowInitialTaskScreen() {
    if (WasTutorialShown(TutorialID::InitialIntroductionTaskScreen))
        co_return;
    co_await _UntilTheLoadingScreenHasFaded();
    co_await NextFrame();
    const Ref screen = Pool().CreateObject<KQPfUIInitialIntroductionTaskScreen>(
        PoolId::KQPfUIInitialIntroductionTaskScreen);
    if (!screen)
        co_return;
    const auto isExit = std::make_shared<bool>(false);
    // The panel's position is read after the fade and the extra frame, at the moment the screen
    // needs it.
    screen->ShowScreen(_parentLevel->UINextTask_GetPosition(),
                       {this, [isExit] { *isExit = true; }});
    TryToCountTutorial(TutorialID::InitialIntroductionTaskScreen);
    co_await Until([isExit] { return *isExit; });
}

Routine KQTaskMyGameMain::_CoroutineTryToShowTutorialForOrderAppButton() {
    // The day is checked first because TryToCountTutorial also records the showing: on day 1 the
    // call is not reached, and the tutorial is still unused on day 2. Recording before the waits
    // below also keeps a second call from starting it twice.
    if (Archives().DayAndNight().GetCurrentDay() <= 1 ||
        !TryToCountTutorial(TutorialID::MenuButton_OrderApp))
        co_return;
    co_await Seconds(kOverlayDelay);
    co_await _UntilTheLoadingScreenHasFaded();
    auto* tutorial =
        Pool().CreateObject<KQPfUITutorialMenuButton>(PoolId::KQPfUITutorialMenuButton);
    if (!tutorial)
        co_return;
    GameState::Current().TempTutorial_OrderApp_IngredientToOrder = KQType::Table_TableAnd2Chair_1;
    tutorial->SetDescription(Localized(terms::TextTutorialMenuButtonOrderApp));
    // The button's centre is taken now, but the button itself is fetched only when the callback
    // runs and the hand is to point at it.
    tutorial->StartTutorial(
        _parentLevel->UIOrderButton_GetCenterPosition(),
        {this, [this] { _PointHandAtButton(_parentLevel->UIOrderButton_Get()); }});
}
