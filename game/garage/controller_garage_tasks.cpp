// The garage's chain of guided tasks.
#include "game/archive/archive_manager.h"
#include "game/flow/task_goals.h"
#include "game/garage/controller_garage.h"
#include "game/garage/controller_ui_garage.h"
#include "game/garage/garage_menu_app.h"
#include "game/services/analytics.h"
#include "game/tables/static_data.h"
#include "game/ui/tutorial/tutorial_base.h"

using enum KQTask;
using Tab = KQTabMenuItemType;

namespace {

// Looks the task up by the working index at each call, so a pointer fetched before the chain moves
// on still describes the earlier task. The callers here test the result for null before they use
// it.
const KQStaticTaskInfoData* CurrentTask() {
    return Tables().TaskInfoGarage.TaskOf(
        Archives().PlayerTask().Garage_GetCurrentWorkingTaskIndex());
}

// The kind of the type decides which of the truck's records is asked. A type that is neither
// machine, rack nor ingredient storage counts as not installed.
bool IsFacilityInstalled(ArchiveFoodTruckWrapper& truck, KQType type) {
    if (IsInteractableKindMachine(type))
        return truck.StockMachine().IsMachinePurchased(type);
    if (IsInteractableKindStorageRack(type))
        return truck.StorageRack().HasStorageRack(type);
    if (IsInteractableTypeIngredientStorage(type))
        return truck.IngredientsStorage().IsIngredientsStoragePurchased(type);
    return false;
}

}  // namespace

// Counts a deed towards the working task. If that finishes the task, the chain moves past tasks
// whose goals are already met, and the widget is hidden or sent to the next one. If it only
// changes the shown progress, the widget is redrawn in place.
void ControllerGameGarage::UserTask_ProcessComplete(KQTask type, bool updateTaskUI,
                                                    const TaskDetails& details) {
    ArchivePlayerTask& progress = Archives().PlayerTask();
    // Read before the deed is counted, because after a success the same call gives the next task,
    // and the completion must be logged under the finished one.
    const int taskIndex = progress.Garage_GetCurrentWorkingTaskIndex();
    bool needRefresh = false;
    if (progress.Garage_AddTaskClearCount(needRefresh, type, details, true)) {
        if (_ui)
            _ui->UINextTask_ShowTaskCompleteEffect();
        _LevelLog_LeaveComplete(taskIndex);
        if (!progress.Garage_IsAllTaskCleared())
            _TryToSkipCompletedTask();
        // Asked a second time because the skipping above can itself clear the last task. Say index
        // 4 was just finished and index 5 is already met: level 5 is logged complete, level 6
        // started and complete, and if the index then stands at 6, level 7 is started below.
        if (progress.Garage_IsAllTaskCleared()) {
            if (_ui)
                _ui->UINextTask_Show(false);
            return;
        }
        const int next = progress.Garage_GetCurrentWorkingTaskIndex();
        _LevelLog_LeaveStart(next);
        // With updateTaskUI false the widget stays on the finished task, though the chain has
        // moved on and the next start has been logged.
        if (updateTaskUI && _ui)
            _ui->UINextTask_SetCurrentTaskIndex(next);
    } else if (needRefresh && _ui) {
        _ui->UINextTask_ShowTaskCompleteEffect();
        _ui->UINextTask_RefreshUI();
    }
}

// Judges a task by what the archive holds now, not by counted deeds, so something bought before
// its task came up still satisfies it.
bool ControllerGameGarage::_IsCurrentTaskComplete(const KQStaticTaskInfoData& task) const {
    // Without data for a current branch no task counts as met, so nothing is skipped.
    if (!Archives().CurrentBranchData())
        return false;
    // The optional has three outcomes: true and false are both final answers, and only an empty
    // one goes on to the garage's own goals below.
    if (const std::optional<bool> met = IsSharedTaskGoalMet(task))
        return *met;
    const ArchiveGlobalItems& items = Archives().GlobalItems();
    // Either lookup can give null, so each case that reads a truck's or branch's records tests the
    // pointer first, and null means the goal is not met.
    ArchiveFoodTruckWrapper* truck = Archives().FoodTruckDataOf(task.TargetFoodTruckType);
    ArchiveBranchWrapper* branch = Archives().BranchDataOf(task.TargetBranchType);
    switch (task.TaskType) {
    // Level goals are minimums: with a TargetInt of 3, a storage at level 4 passes as well as one
    // at level 3.
    case GarageTask_UpgradeIngredientStorage:
        return truck && truck->IngredientsStorage().GetIngredientStorageLevel(
                            task.TargetInteractableType) >= task.TargetInt;
    case GarageTask_BuyNewFoodTruck: return items.HasFoodTruck(task.TargetFoodTruckType);
    case GarageTask_InstallFacilityInTruck:
        return truck && IsFacilityInstalled(*truck, task.TargetInteractableType);
    case GarageTask_UpgradeFoodTruck:
        return truck && truck->GlobalData().GetFoodTruckUpgradeLevel() >= task.TargetInt;
    case GarageTask_BuyNewBranch: return items.HasBranch(task.TargetBranchType);
    case GarageTask_UpgradeBranch:
        return branch && branch->GlobalData().GetCurrentBranchSectionLevel() >= task.TargetInt;
    case GarageTask_AssignTruckToBranch:
        return items.IsFoodTruckAssigned(task.TargetBranchType, task.TargetFoodTruckType);
    case GarageTask_UpgradeWorkSpeed:
        return Archives().WorkSpeed().GetWorkSpeedLevel(task.TargetWorkSpeedType) >= task.TargetInt;
    // Kinds that reach this point cannot be told from stored state. The skip loop stops at them
    // and leaves them to UserTask_ProcessComplete.
    default: return false;
    }
}

// Clears tasks from the working one onward until it meets one whose goal is still open. Returns
// true if it cleared at least one. The loop relies on Garage_SetCurrentTaskComplete moving the
// index, since each pass fetches the task again.
bool ControllerGameGarage::_TryToSkipCompletedTask() {
    ArchivePlayerTask& progress = Archives().PlayerTask();
    bool skipped = false;
    while (const KQStaticTaskInfoData* task = CurrentTask()) {
        if (!_IsCurrentTaskComplete(*task))
            break;
        const int taskIndex = progress.Garage_GetCurrentWorkingTaskIndex();
        // A skipped task never becomes the widget's current one here, so its start is logged now,
        // ahead of its completion. A start that was logged earlier is not repeated.
        _LevelLog_LeaveStart(taskIndex);
        _LevelLog_LeaveComplete(taskIndex);
        progress.Garage_SetCurrentTaskComplete(true);
        skipped = true;
        // Leaves before CurrentTask is asked again for a chain that has ended.
        if (progress.Garage_IsAllTaskCleared()) {
            if (_ui)
                _ui->UINextTask_Show(false);
            return true;
        }
    }
    return skipped;
}

void ControllerGameGarage::_TryToShowNextTaskUI() {
    if (!_ui)
        return;
    const ArchivePlayerTask& progress = Archives().PlayerTask();
    // Until the introduction has been shown the widget stays hidden, and no level start is logged
    // either.
    if (!WasTutorialShown(TutorialID::InitialIntroductionOnTapTaskScreen) ||
        progress.Garage_IsAllTaskCleared()) {
        _ui->UINextTask_Show(false);
        return;
    }
    const int taskIndex = progress.Garage_GetCurrentWorkingTaskIndex();
    _ui->UINextTask_Show(true);
    _ui->UINextTask_SetCurrentTaskIndex(taskIndex);
    _LevelLog_LeaveStart(taskIndex);
}

void ControllerGameGarage::_TryToShowTutorialForCurrentTask() {
    const KQStaticTaskInfoData* task = CurrentTask();
    if (!task || !_menuApp)
        return;
    // Worked out before any selection changes, because a fill-ingredient task reads the truck that
    // is selected in the menu at this moment.
    const TaskPage page = _GetPageForTask(*task);
    // None means that the task does not care about the branch, and the player's selection is left
    // alone. The same goes for the truck below.
    if (page.branch != KQCityType::None)
        _menuApp->SelectRadioButtonBranch(page.branch);
    if (page.foodTruck != KQFoodTruckType::None)
        _menuApp->SelectRadioButtonFoodTruck(page.foodTruck);
    // The tab is switched before the tutorial is asked for, since pages pass a hint on to their
    // active tab.
    _menuApp->SetActiveTabMenu(page.mainTab, page.subTab);
    _TryToShowTutorialOnCurrentPage();
}

void ControllerGameGarage::_TryToShowTutorialOnCurrentPage() {
    const KQStaticTaskInfoData* task = CurrentTask();
    if (task && _menuApp)
        _menuApp->TryToShowCurrentTaskTutorial(*task);
}

// Each result lists main tab, sub tab, branch and truck in that order. Trailing values left out
// keep the defaults of TaskPage.
ControllerGameGarage::TaskPage ControllerGameGarage::_GetPageForTask(
    const KQStaticTaskInfoData& task) const {
    const ArchiveGlobalItems& items = Archives().GlobalItems();
    switch (task.TaskType) {
    case Task_SetPriceOfMenuInApp:
        return {Tab::Garage_Main_TruckManagement, Tab::Garage_Main_TruckManagement_MenuPrice,
                KQCityType::None, items.Util_GetFirstFoodTruckOfMenu(task.TargetRecipeType)};
    case Task_AcquireLicence:
        return {Tab::Garage_Main_TruckManagement, Tab::Garage_Main_TruckManagement_License,
                KQCityType::None, items.Util_GetFirstFoodTruckOfMenu(task.TargetRecipeType)};
    case Task_HireStaff:
        // Crew work in a truck and bussers at a branch, so the first result selects a truck and
        // the second a branch. Other staff get an empty page.
        if (Staff_IsTypeFoodTruckCrew(task.TargetStaffType))
            return {Tab::Garage_Main_CrewManagement, Tab::Garage_Main_CrewManagement_Crew,
                    KQCityType::None, items.Util_GetFirstFoodTruckToAssignCrew(KQCityType::None)};
        if (Staff_IsTypeBusser(task.TargetStaffType))
            return {Tab::Garage_Main_CrewManagement, Tab::Garage_Main_CrewManagement_Busser,
                    items.Util_GetFirstBranchToAssignBusser()};
        return {};
    case GarageTask_FillIngredient:
        return {Tab::Garage_Main_StockUp, Tab::None, KQCityType::None,
                _menuApp ? _menuApp->CurrentSelectedFoodTruck() : KQFoodTruckType::None};
    // Names the stock page only when the bank is open; from other tabs the result is empty.
    case GarageTask_StartSelling:
        if (_menuApp && _menuApp->GetActiveTabMenuType() == Tab::Garage_Main_Bank)
            return {Tab::Garage_Main_StockUp};
        return {};
    case GarageTask_UpgradeIngredientStorage:
    case GarageTask_InstallFacilityInTruck:
    case GarageTask_UpgradeFoodTruck:
        return {Tab::Garage_Main_TruckManagement, Tab::Garage_Main_TruckManagement_Upgrade,
                KQCityType::None, task.TargetFoodTruckType};
    case GarageTask_BuyNewFoodTruck: return {Tab::Garage_Main_TruckManagement};
    case GarageTask_BuyNewBranch:
        return {Tab::Garage_Main_BranchManagement, Tab::None, task.TargetBranchType};
    case GarageTask_UpgradeBranch:
        return {Tab::Garage_Main_BranchManagement, Tab::Garage_Main_BranchManagement_Expansion,
                task.TargetBranchType};
    case GarageTask_AssignTruckToBranch:
        return {Tab::Garage_Main_BranchManagement,
                Tab::Garage_Main_BranchManagement_AssignFoodTruck, task.TargetBranchType};
    case GarageTask_UpgradeWorkSpeed:
        return {Tab::Garage_Main_CrewManagement, Tab::Garage_Main_CrewManagement_WorkingSpeed};
    default: return {};
    }
}

// Logs the start of a level once. Levels count from one, so task index 0 is level 1.
void ControllerGameGarage::_LevelLog_LeaveStart(int taskIndex) {
    AnalyticsWrapper* analytics = AnalyticsWrapper::Instance();
    ArchiveLevelLog& log = Archives().LevelLog();
    const int level = taskIndex + 1;
    // Without analytics nothing is marked either, so a later call can still log this level.
    if (!analytics || log.GetLevelStartLogCount(level) > 0)
        return;
    // This stored count is what makes the next call for the level return early, and saving it
    // carries that over to later sessions.
    log.AddLevelStartLog(level, 1);
    log.Save();
    analytics->AddLogEventLevelStart(level);
}

// Works like the start log but with its own count, so a logged start does not hold back the
// completion.
void ControllerGameGarage::_LevelLog_LeaveComplete(int taskIndex) {
    AnalyticsWrapper* analytics = AnalyticsWrapper::Instance();
    ArchiveLevelLog& log = Archives().LevelLog();
    const int level = taskIndex + 1;
    if (!analytics || log.GetLevelCompleteSuccessLogCount(level) > 0)
        return;
    log.AddLevelCompleteSuccessLog(level, 1);
    log.Save();
    analytics->AddLogEventLevelComplete(level);
}
