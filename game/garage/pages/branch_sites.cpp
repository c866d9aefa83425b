/*
 * Shows which trucks are parked at the selected branch and which wait in the garage, and moves
 * them between the two. The page reads both from the archive on each refresh, gives the parked
 * ones to the site panel and lists the others. A tap comes back through a callback with its truck;
 * the page then changes the archive first and refreshes itself, so the view is drawn from the
 * records and not patched by hand. A tutorial target is kept until the list fills that truck's
 * row.
 */
#include "game/garage/pages/branch_sites.h"

#include "engine/ui/controls/list_view.h"
#include "game/archive/archive_manager.h"
#include "game/tables/locale_handler.h"
#include "game/tables/static_data.h"
#include "game/ui/kit/buttons/simple_button.h"
#include "game/ui/phone/branch_cards.h"
#include "game/ui/phone/card_row.h"

namespace {

constexpr float kTapHintDelay = 0.3f;
constexpr float kScrollDuration = 0.25f;

}  // namespace

void KQPfUIAssignFoodTruckBranch::_VerifyAwake() {
    // Both OnCreate and SetAssignedFoodTruckInfo lead here, so the slots are wired whichever of
    // them comes first; the flag lets the wiring run once.
    if (_awakeVerified)
        return;
    _awakeVerified = true;
    for (int index = 0; index < CountOf(_assignedFoodTrucks); ++index) {
        KQPfUIAssignFoodTruckBranchItem* slot = _assignedFoodTrucks[index];
        if (!slot)
            continue;
        slot->ItemIndex = index;
        slot->OnButtonUnassignTruck = {this, [this](auto& tapped, KQFoodTruckType truck) {
                                           if (IsValidIndex(_assignedFoodTrucks, tapped.ItemIndex))
                                               OnButtonUnassignFoodTruck(tapped, truck);
                                       }};
    }
}

void KQPfUIAssignFoodTruckBranch::SetAssignedFoodTruckInfo(
    int maxFoodTruckCountInCurrentLevel, int maxFoodTruckCountInMaxLevel,
    const ArchiveGlobalItems::Assignments& assignedFoodTrucks) {
    _VerifyAwake();
    // An empty branch keeps the numbers its template gave the sites.
    const bool writesNumbers = std::ranges::any_of(
        assignedFoodTrucks, [](const auto& entry) { return entry.first != KQFoodTruckType::None; });
    for (int site = 0; site < CountOf(_assignedFoodTrucks); ++site) {
        KQPfUIAssignFoodTruckBranchItem* slot = _assignedFoodTrucks[site];
        if (!slot)
            continue;
        // With 2 sites now, 4 at the highest level and 6 slots, slots 0 and 1 are open, 2 and 3
        // are locked, and 4 and 5 are hidden. The hidden ones are also set to Locked below, since
        // they too are past the current count.
        slot->ShowObject(
            site < maxFoodTruckCountInMaxLevel || site < maxFoodTruckCountInCurrentLevel, false);
        if (writesNumbers)
            slot->SetSiteIndex(site);
        // Emptied first, because the locked and free cases leave the loop early and would
        // otherwise keep the truck of an earlier call.
        slot->SetFoodTruckType(KQFoodTruckType::None);
        if (site >= maxFoodTruckCountInCurrentLevel) {
            slot->SetAssignedMode(KQAssignedMode::Locked);
            continue;
        }
        // A site that two records claim shows the first of them.
        const auto parked = std::ranges::find_if(assignedFoodTrucks, [site](const auto& entry) {
            return entry.first != KQFoodTruckType::None && entry.second.AssignedSiteIndex == site;
        });
        if (parked == assignedFoodTrucks.end()) {
            slot->SetAssignedMode(KQAssignedMode::NotAssigned);
            continue;
        }
        const KQFoodTruckType truck = parked->first;
        slot->SetFoodTruckType(truck);
        slot->SetFoodTruckIcon(Tables().FoodTruck.IconOf(truck));
        slot->SetFoodTruckName(KQLocaleHandler::NameOfFoodTruck(truck));
        slot->SetAssignedMode(KQAssignedMode::Assigned);
    }
}

void KQPfUIUnassignedFoodTruckItem::OnCreate() {
    if (!Wired(_pivot) || !Wired(_imgFoodTruckIcon) || !Wired(_textFoodTruckName) ||
        !Wired(_btnAssignFoodTruck))
        return;
    // The type is read at the tap, not at the wiring, so a row that the list fills anew sends the
    // truck it was last given.
    _btnAssignFoodTruck->OnClick(this, [this] {
        if (_foodTruckType != KQFoodTruckType::None)
            OnButtonClickedAssignFoodTruck(*this, _foodTruckType);
    });
}

void KQPfUIGarageMenuAppPageBranch_AssignFoodTruck::_MyAwake() {
    if (Wired(_assignedFoodTruck))
        _assignedFoodTruck->OnButtonUnassignFoodTruck = {
            this, &KQPfUIGarageMenuAppPageBranch_AssignFoodTruck::_OnButtonUnassign};
    Wired(_listScrollView);
}

void KQPfUIGarageMenuAppPageBranch_AssignFoodTruck::_MyOnEnable() {
    if (_currentBranch != KQCityType::None)
        RefreshPage(true, _currentBranch);
}

void KQPfUIGarageMenuAppPageBranch_AssignFoodTruck::OnShowPage() {
    if (_currentBranch != KQCityType::None)
        RefreshPage(true, _currentBranch);
}

void KQPfUIGarageMenuAppPageBranch_AssignFoodTruck::OnHidePage() {
    KQPfUIGarageAppPageBase::OnHidePage();
    _targetToShowTutorial = KQFoodTruckType::None;
}

void KQPfUIGarageMenuAppPageBranch_AssignFoodTruck::_OnRefreshUI(const Value& param1, const Value&,
                                                                 const Value&) {
    const std::optional<KQCityType> branch = param1.As<KQCityType>();
    if (!branch)
        return;
    // Stored before the checks, so a later enable or show asks for this branch even if it can't be
    // drawn yet.
    _currentBranch = *branch;
    ArchiveBranchWrapper* records = Archives().BranchDataOf(_currentBranch);
    if (!records || !_assignedFoodTruck || !_listScrollView)
        return;
    const KQStaticDataBranch& table = Tables().Branch;
    const int level = records->GlobalData().GetCurrentBranchSectionLevel();
    const ArchiveGlobalItems& owned = Archives().GlobalItems();
    // The first count is for the level that was bought and the second for the highest level in the
    // table; the difference becomes the locked sites.
    _assignedFoodTruck->SetAssignedFoodTruckInfo(
        table.GetMaxSiteCountInBranch(level),
        table.GetMaxSiteCountInBranch(table.GetMaxBranchUpgradeLevel()),
        owned.GetAllAssignedFoodTruckIn(_currentBranch));
    // Must be replaced before the rows are shown: the list takes its count from this vector, and
    // _FillCell looks up its truck there by index.
    _allUnassignedFoodTruckList = owned.GetAllUnassignedFoodTrucks();
    _RefreshList();
}

void KQPfUIGarageMenuAppPageBranch_AssignFoodTruck::_RefreshList() {
    const bool isWaiting = !_allUnassignedFoodTruckList.empty();
    SetActive(_rootHasUnassignedFoodTruck, isWaiting);
    SetActive(_rootNoUnassignedFoodTruck, !isWaiting);
    ShowRows<KQPfUIUnassignedFoodTruckItem>(
        *_listScrollView, CountOf(_allUnassignedFoodTruckList),
        {this, &KQPfUIGarageMenuAppPageBranch_AssignFoodTruck::_FillCell});
}

void KQPfUIGarageMenuAppPageBranch_AssignFoodTruck::_FillCell(KQPfUIUnassignedFoodTruckItem& cell,
                                                              int index) {
    const KQFoodTruckType truck = _allUnassignedFoodTruckList[index];
    cell.OnButtonClickedAssignFoodTruck = {
        this, &KQPfUIGarageMenuAppPageBranch_AssignFoodTruck::_OnButtonAssign};
    cell.SetFoodTruckType(truck);
    cell.SetFoodTruckIcon(Tables().FoodTruck.IconOf(truck));
    cell.SetFoodTruckName({});
    if (truck == _targetToShowTutorial) {
        // Cleared before the hint starts, so that filling the row again, as a refresh does,
        // doesn't show the hint twice.
        _targetToShowTutorial = KQFoodTruckType::None;
        _TryToShowTutorialTap(cell.GetCenterPoint(), kTapHintDelay);
    }
}

void KQPfUIGarageMenuAppPageBranch_AssignFoodTruck::_OnButtonAssign(KQPfUIUnassignedFoodTruckItem&,
                                                                    KQFoodTruckType truck) {
    ArchiveBranchWrapper* records = Archives().BranchDataOf(_currentBranch);
    if (truck == KQFoodTruckType::None || !records)
        return;
    ArchiveGlobalItems& owned = Archives().GlobalItems();
    const int sites = Tables().Branch.GetMaxSiteCountInBranch(
        records->GlobalData().GetCurrentBranchSectionLevel());
    int site = 0;
    // Finds the lowest free site. With 3 sites and trucks on 0 and 2 it stops at 1; with all 3
    // taken it reaches 3 and the tap does nothing.
    while (site < sites &&
           owned.GetAssignedFoodTruckAt(_currentBranch, site) != KQFoodTruckType::None)
        ++site;
    if (site >= sites)
        return;
    owned.AssignFoodTruck(_currentBranch, site, truck, true);
    RefreshPage(true, _currentBranch);
    if (_evt_garageApp)
        _evt_garageApp->OnApp_Crew_FoodTruck_Aassigned(_currentBranch, truck);
    _ReportTask(KQTask::GarageTask_AssignTruckToBranch,
                {.branch = _currentBranch, .foodTruck = truck});
}

void KQPfUIGarageMenuAppPageBranch_AssignFoodTruck::_OnButtonUnassign(
    KQPfUIAssignFoodTruckBranchItem&, KQFoodTruckType truck) {
    ArchiveGlobalItems& owned = Archives().GlobalItems();
    if (truck == KQFoodTruckType::None || !owned.IsFoodTruckAssigned(truck))
        return;
    owned.UnassignFoodTruck(truck, true);
    RefreshPage(true, _currentBranch);
    if (_evt_garageApp)
        _evt_garageApp->OnApp_Crew_FoodTruck_Unassigned(_currentBranch, truck);
}

Routine KQPfUIGarageMenuAppPageBranch_AssignFoodTruck::_CoroutineTryToShowCurrentTaskTutorial(
    KQStaticTaskInfoData task) {
    if (task.TaskType != KQTask::GarageTask_AssignTruckToBranch)
        co_return;
    co_await NextFrame();
    // The target has to be set before the scroll, since it is the filling of the row that shows
    // the hint.
    _targetToShowTutorial = task.TargetFoodTruckType;
    _ScrollToTutorialTarget();
}

void KQPfUIGarageMenuAppPageBranch_AssignFoodTruck::_ScrollToTutorialTarget() {
    if (!_listScrollView || _listScrollView->Count() == 0)
        return;
    // A truck that isn't waiting is not found, and the list stays where it is; the target then
    // remains until its row is filled or the page is hidden or disabled.
    const auto found = std::ranges::find(_allUnassignedFoodTruckList, _targetToShowTutorial);
    if (found != _allUnassignedFoodTruckList.end())
        _listScrollView->MovePanelToItemIndex(int(found - _allUnassignedFoodTruckList.begin()), 0,
                                              kScrollDuration);
    // A row already on screen may not be filled by the scroll, so the shown rows are filled again
    // to let _FillCell meet the target.
    _listScrollView->RefreshShownRows();
}
