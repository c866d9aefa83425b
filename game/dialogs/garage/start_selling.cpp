/*
 * Runs two questions asked before a day starts: whether to go ahead despite a list of problems,
 * and which branch to open. The warning gathers reasons in _allReasons, and its list view asks for
 * rows by index once a coroutine has set it up. The choice of branch has fixed rows instead,
 * cached by branch, which are shown or hidden for each showing and fill their truck sites from the
 * archives. Both report through _Exit, and CleanupObjectPool drops their listener before they are
 * reused.
 */
#include "game/dialogs/garage/start_selling.h"

#include "engine/ui/controls/list_view.h"
#include "engine/ui/image.h"
#include "game/archive/archive_manager.h"
#include "game/core/managers.h"
#include "game/tables/locale_handler.h"
#include "game/tables/static_data.h"
#include "game/ui/kit/buttons/simple_button.h"

// The reason row.

void KQPfUIDialogQueryStartAnywayReasonItem::OnCreate() {
    if (_buttonToFixIt)
        _buttonToFixIt->OnClick(this, [this] { OnButtonFixIt(*this); });
}

void KQPfUIDialogQueryStartAnywayReasonItem::SetShortReasonIcon(SpritePtr icon) {
    SetSprite(_iconReason, std::move(icon));
}

void KQPfUIDialogQueryStartAnywayReasonItem::SetFixItButtonText(std::string_view text) {
    if (_buttonToFixIt)
        _buttonToFixIt->SetMainTitle(text);
}

void KQPfUIDialogQueryStartAnywayReasonItem::Cleanup() {
    // An index of -1 fails the range check in _OnButtonFixIt, so a cleared row no longer points at
    // a reason.
    ItemIndex = -1;
    _reasonType = KQCanStartSellingReasonType::None;
    OnButtonFixIt = nullptr;
}

// The warning.

void KQPfUIDialogQueryStartAnyway::OnCreate() {
    if (!Wired(_pivot) || !Wired(_rootScale) || !Wired(_listScrollView) ||
        !Wired(!_listScrollViewPrefabName.empty()) || !Wired(_btnYes) || !Wired(_btnNo))
        return;
    // Shared by the No button and the exit buttons, so closing the warning counts as not starting.
    const Action refuse{this, [this] { _Exit(_OnExit, false); }};
    _btnYes->OnClick(this, [this] { _Exit(_OnExit, true); });
    _btnNo->OnClick(this, refuse);
    _BindExitButtons(refuse);
}

void KQPfUIDialogQueryStartAnyway::OnStart() { StartRoutine(_CoroutinePrepareList()); }

// The list is set up one frame after the start. Reasons added before that are only stored, as
// _RefreshListView does nothing until the flag is set; the refresh at the end then brings them all
// in at once.
Routine KQPfUIDialogQueryStartAnyway::_CoroutinePrepareList() {
    co_await NextFrame();
    if (!_isListViewInitialized) {
        _isListViewInitialized = true;
        if (_listScrollView)
            _listScrollView->Initialize(0,
                                        {this, &KQPfUIDialogQueryStartAnyway::_OnGetItemByIndex});
    }
    _RefreshListView();
}

void KQPfUIDialogQueryStartAnyway::AddCanStartReason(KQCanStartSellingReasonType reasonType,
                                                     KQCityType problemBranch,
                                                     KQFoodTruckType problemTruck,
                                                     KQTabMenuItemType mainOnMove,
                                                     KQTabMenuItemType subOnMove) {
    // A branch of None is accepted, since a truck without a site has no branch to name.
    if (reasonType == KQCanStartSellingReasonType::None || problemTruck == KQFoodTruckType::None)
        return;
    _allReasons.push_back({reasonType, problemBranch, problemTruck, mainOnMove, subOnMove});
    _RefreshListView();
}

void KQPfUIDialogQueryStartAnyway::ShowDialogBox(bool withEffect, Callback<void(bool)> onExit) {
    // The reasons are not touched here, so they may be added before or after this call.
    _OnExit = std::move(onExit);
    _ShowUI(true, withEffect);
}

void KQPfUIDialogQueryStartAnyway::_RefreshListView() {
    if (!_isListViewInitialized || !_listScrollView)
        return;
    _listScrollView->SetCount(int(_allReasons.size()), false);
    _listScrollView->RefreshShownRows();
}

ListRow* KQPfUIDialogQueryStartAnyway::_OnGetItemByIndex(ListView& list, int index) {
    if (index < 0 || index >= int(_allReasons.size()))
        return nullptr;
    ListRow* row = list.TakeRow(_listScrollViewPrefabName);
    auto* item = row ? row->Get<KQPfUIDialogQueryStartAnywayReasonItem>() : nullptr;
    if (!item)
        return nullptr;
    // The handler is bound once for each row, while everything below is written every time,
    // because a row taken again may stand for another entry.
    if (!row->isSetUp) {
        row->isSetUp = true;
        item->OnButtonFixIt = {this, &KQPfUIDialogQueryStartAnyway::_OnButtonFixIt};
    }
    const _KQCanStartReasonData& reason = _allReasons[size_t(index)];
    item->ItemIndex = index;
    item->SetReasonType(reason.ReasonType);
    item->SetShortReasonIcon(Tables().FoodTruck.IconOf(reason.ProblemTruck));
    item->SetShortReasonText(KQLocaleHandler::CanStartReason_GetShortReason(reason.ReasonType));
    item->SetReasonText(KQLocaleHandler::CanStartReason_GetReason(reason.ReasonType));
    item->SetFixItButtonText(
        Localized("TextGoToFormat", KQLocaleHandler::StringOf(reason.MainTabOnMoveToFix)));
    return row;
}

void KQPfUIDialogQueryStartAnyway::_OnButtonFixIt(KQPfUIDialogQueryStartAnywayReasonItem& row) {
    const int index = row.ItemIndex;
    if (index < 0 || index >= int(_allReasons.size()))
        return;
    // Copied, not referenced: OnMovePageTo runs outside code, and if that led to CleanupObjectPool
    // or another AddCanStartReason, a reference into the vector would dangle.
    const _KQCanStartReasonData reason = _allReasons[size_t(index)];
    if (reason.ReasonType == KQCanStartSellingReasonType::None)
        return;
    OnMovePageTo(reason.MainTabOnMoveToFix, reason.SubTabOnMoveToFix, reason.ProblemBranch,
                 reason.ProblemTruck);
    _Exit(_OnExit, false);
}

void KQPfUIDialogQueryStartAnyway::CleanupObjectPool() {
    DialogBase::CleanupObjectPool();
    _OnExit = nullptr;
    // Cleared before the refresh, so that the list drops to zero rows and the next showing does
    // not begin with old reasons.
    _allReasons.clear();
    _RefreshListView();
}

// A truck site of a branch.

void KQPfUIChooseBranchToWorkItemAssignedTruckInfo::SetFoodTruckType(KQFoodTruckType truck) {
    _foodTruckType = truck;
    RefreshUI();
}

// The lock is independent of the truck: RefreshUI never changes it, so whoever fills a site must
// set both.
void KQPfUIChooseBranchToWorkItemAssignedTruckInfo::SetLocked(bool locked) {
    if (_imgLocked)
        _imgLocked->SetEnabled(locked);
}

void KQPfUIChooseBranchToWorkItemAssignedTruckInfo::RefreshUI() {
    const bool hasTruck = _foodTruckType != KQFoodTruckType::None;
    if (_imgFoodTruckIcon) {
        _imgFoodTruckIcon->SetEnabled(hasTruck);
        if (hasTruck)
            _imgFoodTruckIcon->SetSprite(Tables().FoodTruck.IconOf(_foodTruckType));
    }
    SetText(_textFoodTruckName, hasTruck ? KQLocaleHandler::NameOfFoodTruck(_foodTruckType) : "");
    SetActive(_rootStaff.Get(), hasTruck);
    if (hasTruck)
        SetText(_textStaffCount,
                fmt::format("x{}", Archives().Staff().FoodTruckCrew_GetAllStaffCountWorkingOn(
                                       _foodTruckType, false)));
}

// A branch's row.

void KQPfUIChooseBranchToWorkItem::OnCreate() {
    if (_button)
        _button->OnClick(this, [this] { OnButtonClicked(*this); });
}

void KQPfUIChooseBranchToWorkItem::RefreshUI() {
    // Every site is emptied first, because the loop at the end writes only those that have a
    // truck. A truck that has moved away would otherwise stay on show, also when the branch has no
    // data and the method stops early.
    for (const auto& slot : _foodTruckInfo)
        if (slot)
            slot->SetFoodTruckType(KQFoodTruckType::None);
    ArchiveBranchWrapper* branch = Archives().BranchDataOf(_branchType);
    if (_foodTruckInfo.empty() || !branch)
        return;
    const int level = branch->GlobalData().GetCurrentBranchSectionLevel();
    const int openSites = Tables().Branch.GetMaxSiteCountInBranch(level);
    // Sites count from zero, so with 2 open sites and 4 slots, slots 0 and 1 are unlocked and 2
    // and 3 are locked.
    for (size_t i = 0; i < _foodTruckInfo.size(); ++i)
        if (_foodTruckInfo[i])
            _foodTruckInfo[i]->SetLocked(int(i) >= openSites);
    SetText(_txtBranchName, KQLocaleHandler::NameOfBranch(_branchType));
    SetSprite(_imageBranchIcon, Tables().Branch.IconOf(_branchType));
    for (const auto& [truck, site] :
         Archives().GlobalItems().GetAllAssignedFoodTruckIn(_branchType)) {
        // The site index comes from saved data and is used directly as a position in
        // _foodTruckInfo, so a truck with a negative index, one past the last slot or an unset
        // slot is passed over.
        if (truck == KQFoodTruckType::None || site.AssignedSiteIndex < 0 ||
            site.AssignedSiteIndex >= int(_foodTruckInfo.size()) ||
            !_foodTruckInfo[size_t(site.AssignedSiteIndex)])
            continue;
        _foodTruckInfo[size_t(site.AssignedSiteIndex)]->SetFoodTruckType(truck);
    }
}

// The choice of branch.

void KQPfUIChooseBranchToWork::OnCreate() {
    if (!Wired(_pivot) || !Wired(_rootScale) || !Wired(_btnExit))
        return;
    _BindExitButtons({this, [this] { _Exit(_OnExit, KQCityType::None); }});
    _VerifyAwake();
}

// Called from both OnCreate and ShowDialogBox, so the rows are ready whichever runs first; the
// flag keeps the work to one pass. If two rows name the same branch, the first is cached. The
// second still gets its click handler, but _UpdateUI never shows or hides it.
void KQPfUIChooseBranchToWork::_VerifyAwake() {
    if (_awakeVerified)
        return;
    _awakeVerified = true;
    for (const Ref<KQPfUIChooseBranchToWorkItem>& row : _branchItems) {
        if (!row)
            continue;
        row->OnButtonClicked = {this, &KQPfUIChooseBranchToWork::_OnBranchClicked};
        if (!_branchItemsCache.Contains(row->BranchType()))
            _branchItemsCache.Add(row->BranchType(), row);
    }
}

void KQPfUIChooseBranchToWork::ShowDialogBox(const std::vector<KQCityType>& branches,
                                             bool withEffect, Callback<void(KQCityType)> onExit) {
    if (!_TakeListener(_OnExit, std::move(onExit)))
        return;
    _VerifyAwake();
    _UpdateUI(branches);
    _ShowUI(true, withEffect);
}

void KQPfUIChooseBranchToWork::_UpdateUI(const std::vector<KQCityType>& branches) {
    OrderedSet<KQCityType> listed;
    for (const KQCityType branch : branches)
        if (branch != KQCityType::None)
            listed.Add(branch);
    for (const auto& [branch, row] : _branchItemsCache) {
        if (branch == KQCityType::None || !row)
            continue;
        // Removing the branch also tells whether it was asked for. If branches 1 and 2 are
        // requested and the rows are for 1 and 3, row 1 is shown and refreshed, row 3 is hidden,
        // and 2 is not offered for want of a row.
        const bool shown = listed.Remove(branch);
        row->ShowObject(shown, false);
        if (shown)
            row->RefreshUI();
    }
}

void KQPfUIChooseBranchToWork::_OnBranchClicked(KQPfUIChooseBranchToWorkItem& row) {
    _Exit(_OnExit, row.BranchType());
}

void KQPfUIChooseBranchToWork::CleanupObjectPool() {
    DialogBase::CleanupObjectPool();
    _OnExit = nullptr;
}
