/*
 * Runs the staff pages: who waits for work, who works where, and how fast each kind of work goes.
 * The crew and busser pages share one roster that asks them, through virtual methods, for their
 * posts and their waiting staff. A change goes to the archive first, then both lists are read
 * again and the rows are filled by index, and the move or hire is reported last. The work speed
 * page stands apart: it sells levels and redraws the row that was tapped.
 */
#include "game/garage/pages/staff_pages.h"

#include "engine/ui/controls/list_view.h"
#include "game/archive/archive_manager.h"
#include "game/core/audio_manager.h"
#include "game/core/managers.h"
#include "game/tables/locale_handler.h"
#include "game/tables/task_info.h"
#include "game/tables/terms.h"
#include "game/ui/phone/assigned_staff.h"
#include "game/ui/phone/card_row.h"
#include "game/ui/phone/upgrades.h"
#include "game/ui/phone/work_speed_item.h"

namespace {

constexpr float kTapHintDelay = 0.3f;
constexpr float kScrollDuration = 0.25f;

bool HasRecords(KQFoodTruckType truck) { return Archives().FoodTruckDataOf(truck) != nullptr; }
bool HasRecords(KQCityType branch) { return Archives().BranchDataOf(branch) != nullptr; }

/// A post for each of `owned` whose records exist, in that order.
template <class Places>
std::vector<StaffPost> PostsOf(const Places& owned) {
    std::vector<StaffPost> posts;
    // A place that is owned but has no records gets no row, so a row's index counts within the
    // result, not within `owned`.
    for (const auto place : owned)
        if (StaffPost(place).Exists() && HasRecords(place))
            posts.emplace_back(place);
    return posts;
}

void Celebrate(Vec3 position) { Hub().Util_Effect_ShowUpgradedInUGUI(position, true, false); }

/// Where a new hire goes who has no place yet: the place with the fewest staff of those with room.
void PlaceNewcomer(uint64_t staffID, KQStaffType type) {
    // Someone who already has a place keeps it, and when no place has room the newcomer is left
    // waiting. A type that is neither crew nor busser is not touched.
    ArchiveGlobalStaff& staff = Archives().Staff();
    if (Staff_IsTypeFoodTruckCrew(type)) {
        KQFoodTruckType truck = KQFoodTruckType::None;
        if (staff.GetWorkingFoodTruckType(staffID) == KQFoodTruckType::None &&
            staff.FoodTruckCrew_GetAvailableFoodTruckToWork(staffID, type, truck))
            staff.SetWorkingFoodTruckType(staffID, truck, true);
    } else if (Staff_IsTypeBusser(type)) {
        KQCityType branch = KQCityType::None;
        if (staff.GetWorkingBranchType(staffID) == KQCityType::None &&
            staff.Busser_GetAvailableBranchToWork(staffID, type, branch))
            staff.SetWorkingBranchType(staffID, branch, true);
    }
}

}  // namespace

void GarageStaffRosterPage::_MyAwake() {
    Wired(_listScrollViewUnassigned);
    Wired(_listScrollViewCrew);
}

void GarageStaffRosterPage::OnHidePage() {
    KQPfUIGarageAppPageBase::OnHidePage();
    _ReturnHireDialog();
}

void GarageStaffRosterPage::_RefreshLists() {
    if (!_listScrollViewUnassigned || !_listScrollViewCrew)
        return;
    _allUnassignedStaff = _WaitingStaff().Values();
    // An ID of 0 stands for nobody; such entries go before the count is taken, so the title and
    // the rows agree.
    std::erase_if(_allUnassignedStaff, [](const auto& staff) { return staff.StaffID == 0; });
    // Both vectors must be complete before ShowRows, since the fill methods look their rows up in
    // them by index.
    _allPosts = _Posts();
    SetText(_textUnassignedCrewTitle, fmt::format("{}\n({})", Localized(terms::TextAvailableStaff),
                                                  _allUnassignedStaff.size()));
    SetActive(_rootNoUnassignedCrew, _allUnassignedStaff.empty());
    SetActive(_rootHasUnassignedCrew, !_allUnassignedStaff.empty());
    ShowRows<KQPfUIAssignFoodTruckCrewItem>(*_listScrollViewUnassigned,
                                            CountOf(_allUnassignedStaff),
                                            {this, &GarageStaffRosterPage::_FillWaitingCell});
    ShowRows<KQPfUIAssignFoodTruckCrew>(*_listScrollViewCrew, CountOf(_allPosts),
                                        {this, &GarageStaffRosterPage::_FillRow});
}

void GarageStaffRosterPage::_FillWaitingCell(KQPfUIAssignFoodTruckCrewItem& cell, int index) {
    // Here the waiting are placed through a row's plus only.
    cell.OnButtonClicked = nullptr;
    cell.ShowStaff(_allUnassignedStaff[index], false);
}

void GarageStaffRosterPage::_FillRow(KQPfUIAssignFoodTruckCrew& row, int index) {
    const StaffPost post = _allPosts[index];
    // The row carries its index back on a tap, and _PostOf turns it into a post again.
    row.ItemIndex = index;
    row.OnButtonPlusCrew = {this, &GarageStaffRosterPage::_OnButtonPlus};
    row.OnButtonMinusCrew = {this, &GarageStaffRosterPage::_OnButtonMinus};
    row.SetAssignedStaffInfo(post.SlotCount(), post.MaxSlotCount(), post.Workers());
    row.SetTitleIcon(post.Icon());
    row.SetTitleText(post.Name());
    if (index == _targetTutorialScrollviewItemIndex) {
        // Cleared first so that the hint shows once; -1 matches no row.
        _targetTutorialScrollviewItemIndex = -1;
        _TryToShowTutorialTap(row.GetCenterPointForPlusButton(), kTapHintDelay);
    }
}

StaffPost GarageStaffRosterPage::_PostOf(const KQPfUIAssignFoodTruckCrew& row) const {
    // A row whose index no longer fits, after the list got shorter, gives an empty post, which the
    // callers turn away through Exists().
    return IsValidIndex(_allPosts, row.ItemIndex) ? _allPosts[row.ItemIndex] : StaffPost{};
}

void GarageStaffRosterPage::_OnButtonPlus(KQPfUIAssignFoodTruckCrew& row) {
    const StaffPost post = _PostOf(row);
    // True from _TryToPlaceWaiting covers both a placement and a refusal at the limit. Only when
    // nobody waits does the code go on to offer a hire.
    if (!post.Exists() || _TryToPlaceWaiting(post))
        return;
    // An earlier dialog goes back first, because the page keeps hold of one at a time.
    _ReturnHireDialog();
    _dlgQueryHireStaff = post.OfferHire({this, &GarageStaffRosterPage::_OnHireDialogExit},
                                        {this, &GarageStaffRosterPage::_TellNotEnoughEnergy});
}

void GarageStaffRosterPage::_OfferHireForNoPlace(bool isCrew) {
    _ReturnHireDialog();
    _dlgQueryHireStaff =
        StaffPost::OfferHireForNoPost(isCrew, {this, &GarageStaffRosterPage::_OnHireDialogExit},
                                      {this, &GarageStaffRosterPage::_TellNotEnoughEnergy});
}

bool GarageStaffRosterPage::_TryToPlaceWaiting(StaffPost post) {
    const std::vector<uint64_t> waiting = _WaitingStaff().Keys();
    if (waiting.empty())
        return false;
    // The limit is virtual. For bussers, with 2 slots bought, room for 4 in the store and 3 at
    // work, 3 is below 4 and one more is taken; at 4 the player is told. For crew the limit is the
    // slot count, so with 2 slots a third is refused.
    if (post.Workers().Count() >= _AddLimitOf(post)) {
        Hub().UtilShowInformMessageWithLocalizedKey(terms::TextStaffAssignLimit, 1);
        return true;
    }
    post.Assign(waiting.front());
    Hub().Audio->PlaySfxUpgraded();
    _RefreshLists();
    _ReportStaffMoved(post, true);
    return true;
}

void GarageStaffRosterPage::_OnButtonMinus(KQPfUIAssignFoodTruckCrew& row, uint64_t staffID) {
    const StaffPost post = _PostOf(row);
    // An ID of 0 is nobody to send back. `post` is a copy, so it stays usable when _RefreshLists
    // replaces _allPosts.
    if (!post.Exists() || staffID == 0)
        return;
    post.Release(staffID);
    _RefreshLists();
    _ReportStaffMoved(post, false);
}

void GarageStaffRosterPage::_OnHireDialogExit(const StaffHire& hire) {
    // Let go before the checks, so the page holds no dialog that has already ended, even when
    // nothing was bought.
    _dlgQueryHireStaff = nullptr;
    if (!hire.purchased || hire.staffID == 0 || hire.staffType == KQStaffType::None)
        return;
    // Placed before the refresh, so that a newcomer for whom there was room appears at work and
    // not among those who wait.
    PlaceNewcomer(hire.staffID, hire.staffType);
    Celebrate((_pointEffect ? *_pointEffect : GetNode()).Position());
    RefreshPage(true);
    _ReportStaffHired(hire);
}

void GarageStaffRosterPage::_ReturnHireDialog() { ReturnToPool(_dlgQueryHireStaff); }

Routine GarageStaffRosterPage::_CoroutineTryToShowCurrentTaskTutorial(KQStaticTaskInfoData task) {
    if (task.TaskType != KQTask::Task_HireStaff || !_IsOfThisPage(task.TargetStaffType))
        co_return;
    co_await NextFrame();
    // The first row is the target whichever staff type the task names; _FillRow shows the hint
    // there. If the list is still empty, the target stays set for the next fill.
    _targetTutorialScrollviewItemIndex = 0;
    if (!_listScrollViewCrew || _listScrollViewCrew->Count() == 0)
        co_return;
    _listScrollViewCrew->MovePanelToItemIndex(0, 0, kScrollDuration);
    _listScrollViewCrew->RefreshShownRows();
}

std::vector<StaffPost> KQPfUIGarageMenuAppPageStaff_Crew::_Posts() const {
    return PostsOf(Archives().GlobalItems().GetAllRetainedFoodTruckTypes());
}

ArchiveGlobalStaff::Staffs KQPfUIGarageMenuAppPageStaff_Crew::_WaitingStaff() const {
    return Archives().Staff().FoodTruckCrew_GetAllUnassignedStaffs();
}

std::vector<StaffPost> KQPfUIGarageMenuAppPageStaff_Busser::_Posts() const {
    return PostsOf(Archives().GlobalItems().GetAllRetainedBranchTypes());
}

ArchiveGlobalStaff::Staffs KQPfUIGarageMenuAppPageStaff_Busser::_WaitingStaff() const {
    return Archives().Staff().Busser_GetAllUnassignedStaffs();
}

void KQPfUIGarageMenuAppPageStaff_WorkingSpeed::OnHidePage() {
    KQPfUIGarageAppPageBase::OnHidePage();
    _targetToShowTutorial = KQWorkSpeedType::None;
}

void KQPfUIGarageMenuAppPageStaff_WorkingSpeed::_RefreshList() {
    // Both the count here and the type in _FillRow come from GetAllWorkSpeedTypes, so its order
    // must be the same at each call.
    if (_listScrollView)
        ShowRows<KQPfUIManagingAppWorkSpeedItem>(
            *_listScrollView, CountOf(DescriptorElement::GetAllWorkSpeedTypes()),
            {this, &KQPfUIGarageMenuAppPageStaff_WorkingSpeed::_FillRow});
}

void KQPfUIGarageMenuAppPageStaff_WorkingSpeed::_FillRow(KQPfUIManagingAppWorkSpeedItem& row,
                                                         int index) {
    const KQWorkSpeedType type = DescriptorElement::GetAllWorkSpeedTypes()[index];
    row.OnButtonUpgade = {this, &KQPfUIGarageMenuAppPageStaff_WorkingSpeed::_OnButtonUpgrade};
    row.SetItemType(type);
    if (type == _targetToShowTutorial) {
        _targetToShowTutorial = KQWorkSpeedType::None;
        _TryToShowTutorialTap(row.GetCenterPointOfButton(), kTapHintDelay);
    }
}

void KQPfUIGarageMenuAppPageStaff_WorkingSpeed::_OnButtonUpgrade(
    KQPfUIManagingAppWorkSpeedItem& row) {
    const KQWorkSpeedType type = row.WorkSpeedType();
    const UpgradeResult result = TryToUpgradeWorkSpeed(type);
    if (result == UpgradeResult::NotEnoughMoney)
        _TellNotEnoughMoney();
    if (result != UpgradeResult::Bought)
        return;
    row.RefreshUI();
    // Read after the purchase: going from level 4 to 5 reports 5.
    const int level = Archives().WorkSpeed().GetWorkSpeedLevel(type);
    if (_evt_garageApp)
        _evt_garageApp->OnApp_Crew_WorkSpeed_Upgraded(type, level);
    _ReportTask(KQTask::GarageTask_UpgradeWorkSpeed, {.workSpeed = type, .number = level});
    Celebrate(row.GetCenterPosition());
}

Routine KQPfUIGarageMenuAppPageStaff_WorkingSpeed::_CoroutineTryToShowCurrentTaskTutorial(
    KQStaticTaskInfoData task) {
    if (task.TaskType != KQTask::GarageTask_UpgradeWorkSpeed)
        co_return;
    co_await NextFrame();
    _targetToShowTutorial = task.TargetWorkSpeedType;
    if (!_listScrollView || _listScrollView->Count() == 0)
        co_return;
    const std::vector<KQWorkSpeedType> types = DescriptorElement::GetAllWorkSpeedTypes();
    if (const auto found = std::ranges::find(types, _targetToShowTutorial); found != types.end())
        _listScrollView->MovePanelToItemIndex(int(found - types.begin()), 0, kScrollDuration);
    // Fills the rows on screen again, so that _FillRow meets the target even if its row was
    // already visible and the scroll had nothing to do.
    _listScrollView->RefreshShownRows();
}
