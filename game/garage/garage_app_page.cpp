/*
 * Gives the garage phone's pages their shared plumbing: registration, redraws, selection changes
 * and tutorials travel down the page tree, while reports go out through the receivers.
 * Registration covers the tree, a redraw stops at direct children, and selection changes and
 * tutorials follow the active tab. RegisterManagingAppEventObject has to run before reports can
 * arrive; without receivers, task and staff reports are dropped and shortages are shown through
 * the Hub.
 */
#include "game/garage/garage_app_page.h"

#include "game/archive/archive_manager.h"
#include "game/core/managers.h"
#include "game/tables/static_data.h"
#include "game/tables/terms.h"
#include "game/ui/phone/staff_assignment.h"
#include "game/ui/tutorial/tutorial_tap.h"

namespace {
/// Above the phone and its dialogs' dimming.
constexpr int kTapHintSortOrder = 299;
}  // namespace

void KQPfUIGarageAppPageBase::RegisterManagingAppEventObject(Node* owner) {
    _evt_garageApp = owner ? owner->Get<IUIGarageMenuAppEvents>() : nullptr;
    _evt_managingAppEffect = owner ? owner->Get<IUIManagingAppEffect>() : nullptr;
    _evt_userTaskHandler = owner ? owner->Get<IUIGarageMenuAppUserTaskHandler>() : nullptr;
    // A child that is not a garage page is passed over together with whatever lies below it.
    for (PhonePage* child : _tabPages)
        if (auto* page = As<KQPfUIGarageAppPageBase>(child))
            page->RegisterManagingAppEventObject(owner);
}

void KQPfUIGarageAppPageBase::RefreshPage(KQTabMenuItemType pageType, Value param1, Value param2,
                                          Value param3) {
    // There is no stop at the first match: this page and each direct child of the type are
    // redrawn.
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

// Tabs that are not active hear nothing of the change. An override on a page with tabs of its own
// has to call this version as well, or the change ends there.
void KQPfUIGarageAppPageBase::OnCurrentFoodTruckChanged(KQFoodTruckType truck) {
    if (auto* page = As<KQPfUIGarageAppPageBase>(GetActiveTabMenu()))
        page->OnCurrentFoodTruckChanged(truck);
}

void KQPfUIGarageAppPageBase::OnCurrentBranchChanged(KQCityType branch) {
    if (auto* page = As<KQPfUIGarageAppPageBase>(GetActiveTabMenu()))
        page->OnCurrentBranchChanged(branch);
}

// Old hints are cleared on the way down, and each page's routine starts after its active child has
// been handled, so the deepest page starts first.
void KQPfUIGarageAppPageBase::TryToShowCurrentTaskTutorial(const KQStaticTaskInfoData& task) {
    _TryToClearTutorialTap();
    if (auto* page = As<KQPfUIGarageAppPageBase>(GetActiveTabMenu()))
        page->TryToShowCurrentTaskTutorial(task);
    StartRoutine(_CoroutineTryToShowCurrentTaskTutorial(task));
}

// Takes the task by value, so an override that waits between steps works on its own copy and does
// not depend on the caller's reference.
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
    // Once the chain is finished the index is not looked up at all, and callers get null.
    if (progress.Garage_IsAllTaskCleared())
        return nullptr;
    return Tables().TaskInfoGarage.TaskOf(progress.Garage_GetCurrentWorkingTaskIndex());
}

void KQPfUIGarageAppPageBase::_TryToShowTutorialTap(Node& target, float invisibleTime) {
    _TryToClearTutorialTap();
    // A hint can leave by itself at a touch. The exit handler then empties the lease, so that a
    // later clear does not hand back a hint that has already gone.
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

void KQPfUIGarageAppPageBase::_TellNotEnoughMoney() {
    if (_evt_managingAppEffect)
        _evt_managingAppEffect->OnEvent_NotEnoughMoney();
    else
        Hub().UtilShowNotEnoughMoney();
}

void KQPfUIGarageAppPageBase::_TellNotEnoughEnergy() {
    if (_evt_managingAppEffect)
        _evt_managingAppEffect->OnEvent_NotEnoughEnergy();
    else
        Hub().UtilShowInformMessageWithLocalizedKey(terms::TextNotEnoughEnergy, 1);
}

// A post is tested as a truck first and as a branch second, so at most one event is raised. A post
// with neither raises none.
void KQPfUIGarageAppPageBase::_ReportStaffMoved(StaffPost post, bool isAssigned) {
    if (!_evt_garageApp)
        return;
    if (post.Truck() != KQFoodTruckType::None) {
        if (isAssigned)
            _evt_garageApp->OnApp_Truck_Crew_Assigned(post.Truck());
        else
            _evt_garageApp->OnApp_Truck_Crew_Unassigned(post.Truck());
    } else if (post.Branch() != KQCityType::None) {
        if (isAssigned)
            _evt_garageApp->OnApp_Crew_Busser_Assigned(post.Branch());
        else
            _evt_garageApp->OnApp_Crew_Busser_Unassigned(post.Branch());
    }
}

void KQPfUIGarageAppPageBase::_ReportStaffHired(const StaffHire& hire) {
    if (_evt_garageApp)
        _evt_garageApp->OnApp_Staff_Hired(hire.staffType, hire.isPermanent, hire.isHiredByRV);
    // Stands outside the test above because the task handler is a separate receiver and may be
    // present without the other.
    _ReportTask(KQTask::Task_HireStaff, {.staff = hire.staffType});
}

// The hire handler keeps a reference to effectPoint, not a copy. The caller must therefore pass a
// Ref that lives as long as the wiring, such as a member of the page, never a temporary. In
// return, a point assigned after the wiring is still picked up at the next hire.
void KQPfUIGarageAppPageBase::_WireStaffPanel(StaffAssignmentPanel& panel,
                                              const Ref<Node>& effectPoint) {
    panel.OnStaffAssigned = {this,
                             [this](StaffPost post, uint64_t) { _ReportStaffMoved(post, true); }};
    panel.OnStaffUnassigned = {
        this, [this](StaffPost post, uint64_t) { _ReportStaffMoved(post, false); }};
    panel.OnStaffHired = {this, [this, &effectPoint](const StaffHire& hire) {
                              Hub().Util_Effect_ShowUpgradedInUGUI(
                                  (effectPoint ? *effectPoint : GetNode()).Position(), true, false);
                              _ReportStaffHired(hire);
                          }};
    panel.OnNotEnoughEnergyOnPurchasingStaff = {this,
                                                &KQPfUIGarageAppPageBase::_TellNotEnoughEnergy};
}
