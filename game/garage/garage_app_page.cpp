#include "game/garage/garage_app_page.h"

#include "game/archive/archive_manager.h"
#include "game/tables/static_data.h"
#include "game/ui/tutorial/tutorial_tap.h"

namespace {
/// Above the phone and its dialogs' dimming.
constexpr int kTapHintSortOrder = 299;
}  // namespace

void KQPfUIGarageAppPageBase::RegisterManagingAppEventObject(Node* owner) {
    _evt_garageApp = owner ? owner->Get<IUIGarageMenuAppEvents>() : nullptr;
    _evt_managingAppEffect = owner ? owner->Get<IUIManagingAppEffect>() : nullptr;
    _evt_userTaskHandler = owner ? owner->Get<IUIGarageMenuAppUserTaskHandler>() : nullptr;
    for (PhonePage* child : _tabPages)
        if (auto* page = As<KQPfUIGarageAppPageBase>(child))
            page->RegisterManagingAppEventObject(owner);
}

void KQPfUIGarageAppPageBase::RefreshPage(KQTabMenuItemType pageType, Value param1, Value param2,
                                          Value param3) {
    if (pageType == _tabpageType)
        _OnRefreshUI(param1, param2, param3);
    for (PhonePage* child : _tabPages)
        if (auto* page = As<KQPfUIGarageAppPageBase>(child);
            page && page->TabPageType() == pageType)
            page->_OnRefreshUI(param1, param2, param3);
}

void KQPfUIGarageAppPageBase::RefreshPage(bool includeChildren, Value param1, Value param2,
                                          Value param3) {
    _OnRefreshUI(param1, param2, param3);
    if (!includeChildren)
        return;
    for (PhonePage* child : _tabPages)
        if (auto* page = As<KQPfUIGarageAppPageBase>(child))
            page->_OnRefreshUI(param1, param2, param3);
}

void KQPfUIGarageAppPageBase::OnCurrentFoodTruckChanged(KQFoodTruckType truck) {
    if (auto* page = As<KQPfUIGarageAppPageBase>(GetActiveTabMenu()))
        page->OnCurrentFoodTruckChanged(truck);
}

void KQPfUIGarageAppPageBase::OnCurrentBranchChanged(KQCityType branch) {
    if (auto* page = As<KQPfUIGarageAppPageBase>(GetActiveTabMenu()))
        page->OnCurrentBranchChanged(branch);
}

void KQPfUIGarageAppPageBase::TryToShowCurrentTaskTutorial(const KQStaticTaskInfoData& task) {
    _TryToClearTutorialTap();
    if (auto* page = As<KQPfUIGarageAppPageBase>(GetActiveTabMenu()))
        page->TryToShowCurrentTaskTutorial(task);
    StartRoutine(_CoroutineTryToShowCurrentTaskTutorial(task));
}

Routine KQPfUIGarageAppPageBase::_CoroutineTryToShowCurrentTaskTutorial(KQStaticTaskInfoData) {
    co_return;
}

void KQPfUIGarageAppPageBase::OnHidePage() {
    _ClearArrowTutorial();
    _TryToClearTutorialTap();
}

void KQPfUIGarageAppPageBase::OnDisable() {
    _TryToClearTutorialTap();
    PhonePage::OnDisable();
}

void KQPfUIGarageAppPageBase::OnDestroy() {
    _TryToClearTutorialTap();
    PhonePage::OnDestroy();
}

const KQStaticTaskInfoData* KQPfUIGarageAppPageBase::_GetCurrentWorkingTask() const {
    const ArchivePlayerTask& progress = Archives().PlayerTask();
    if (progress.Garage_IsAllTaskCleared())
        return nullptr;
    return Tables().TaskInfoGarage.TaskOf(progress.Garage_GetCurrentWorkingTaskIndex());
}

void KQPfUIGarageAppPageBase::_TryToShowTutorialTap(Node& target, float invisibleTime) {
    _TryToClearTutorialTap();
    _tutorialTap = ShowTapHand(target, {.invisibleTime = invisibleTime,
                                        .onExit = {this, [this] { _tutorialTap = nullptr; }}});
    if (_tutorialTap)
        _tutorialTap->SetCanvasSortOrder(kTapHintSortOrder);
}

void KQPfUIGarageAppPageBase::_TryToClearTutorialTap() { ReturnToPool(_tutorialTap); }

void KQPfUIGarageAppPageBase::_ReportTask(KQTask task, const TaskDetails& details) {
    if (_evt_userTaskHandler)
        _evt_userTaskHandler->ProcessUserTaskComplete(task, true, details);
}
