/*
 * Keeps the garage's branch tab and two of its sub pages, bussers and growth, on the branch that
 * the player has selected. The tab sends the branch out through RefreshPage, and a sub page takes
 * it from the first value of _OnRefreshUI and remembers it, so that it can redraw itself when it
 * is enabled or shown again. A bought upgrade runs the other way: the page redraws, then tells the
 * app's events and reports the task.
 */
#include "game/garage/pages/branch_pages.h"

#include "game/archive/archive_manager.h"
#include "game/core/managers.h"
#include "game/tables/task_info.h"
#include "game/ui/phone/branch_cards.h"
#include "game/ui/phone/staff_assignment.h"
#include "game/ui/phone/upgrades.h"

void KQPfUIGarageMenuAppPageBranch::OnCurrentBranchChanged(KQCityType branch) {
    KQPfUIGarageAppPageBase::OnCurrentBranchChanged(branch);
    _currentBranchType = branch;
    if (branch == KQCityType::None)
        return;
    // A branch that the player does not own has no sub pages to redraw, but the scene is still
    // told of the choice below; None stops before both.
    if (Archives().GlobalItems().HasBranch(branch))
        RefreshPage(true, branch);
    if (_evt_garageApp)
        _evt_garageApp->OnApp_Branch_CurrentBranchChanged(branch);
}

void KQPfUIGarageMenuAppPageBranch_AssignBusser::_MyAwake() {
    if (Wired(_assignedBusser))
        _WireStaffPanel(*_assignedBusser, _pointEffect);
}

void KQPfUIGarageMenuAppPageBranch_AssignBusser::_MyOnEnable() {
    if (_currentBranch != KQCityType::None)
        RefreshPage(true, _currentBranch);
}

void KQPfUIGarageMenuAppPageBranch_AssignBusser::_OnRefreshUI(const Value& param1, const Value&,
                                                              const Value&) {
    const std::optional<KQCityType> branch = param1.As<KQCityType>();
    if (!branch)
        return;
    _currentBranch = *branch;
    // The branch is remembered even when it has no records, and the panel then keeps its last
    // post.
    if (_assignedBusser && Archives().BranchDataOf(_currentBranch))
        _assignedBusser->SetPost(_currentBranch);
}

void KQPfUIGarageMenuAppPageBranch_Expansion::_MyAwake() {
    if (Wired(_expansionItem))
        _expansionItem->OnButtonUpgrade = {
            this, &KQPfUIGarageMenuAppPageBranch_Expansion::_OnButtonUpgrade};
}

void KQPfUIGarageMenuAppPageBranch_Expansion::_MyOnEnable() {
    if (_expansionItem)
        _expansionItem->SetBranchType(_currentBranch);
}

void KQPfUIGarageMenuAppPageBranch_Expansion::OnShowPage() {
    if (_currentBranch != KQCityType::None)
        RefreshPage(true, _currentBranch);
}

void KQPfUIGarageMenuAppPageBranch_Expansion::_OnRefreshUI(const Value& param1, const Value&,
                                                           const Value&) {
    const std::optional<KQCityType> branch = param1.As<KQCityType>();
    if (!branch)
        return;
    _currentBranch = *branch;
    // Draws the card directly. Calling OnShowPage here would refresh again and come back to this
    // method.
    if (_currentBranch != KQCityType::None)
        _MyOnEnable();
}

void KQPfUIGarageMenuAppPageBranch_Expansion::_OnButtonUpgrade(
    KQPfUIGarageMenuAppPageBranch_Expansion_Item& card) {
    const KQCityType branch = _currentBranch;
    const UpgradeResult result = TryToUpgradeBranch(branch);
    if (result == UpgradeResult::NotEnoughMoney)
        _TellNotEnoughMoney();
    // Any result but Bought ends here, so a refused upgrade brings no effect, event or task
    // progress.
    if (result != UpgradeResult::Bought)
        return;
    RefreshPage(true, branch);
    Hub().Util_Effect_ShowUpgradedInUGUI(card.GetEffectPoint().Position(), true, false);
    // Read after the purchase, so a branch that goes from level 2 to 3 reports 3.
    const int level = Archives().BranchDataOf(branch)->GlobalData().GetCurrentBranchSectionLevel();
    if (_evt_garageApp)
        _evt_garageApp->OnApp_Branch_BranchUpgraded(branch, level);
    _ReportTask(KQTask::GarageTask_UpgradeBranch, {.branch = branch, .number = level});
}

Routine KQPfUIGarageMenuAppPageBranch_Expansion::_CoroutineTryToShowCurrentTaskTutorial(
    KQStaticTaskInfoData task) {
    if (task.TaskType != KQTask::GarageTask_UpgradeBranch)
        co_return;
    co_await NextFrame();
    if (_expansionItem)
        _TryToShowTutorialTap(_expansionItem->GetCenterOfButtonPoint());
}
