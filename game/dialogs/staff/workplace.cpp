/*
 * Shows where a staff member could work and answers with the place the player confirms. The item
 * gathers the places, the list view asks it for each row, and a click on a row only moves the
 * tick. Confirming hands the ticked place to the dialog, which ends with it through its exit
 * callback. The archive is only read here, so a choice has no effect until the caller acts on it.
 */
#include "game/dialogs/staff/workplace.h"

#include "engine/ui/controls/list_view.h"
#include "engine/ui/image.h"
#include "game/archive/archive_manager.h"
#include "game/core/asset_managers.h"
#include "game/core/managers.h"
#include "game/dialogs/kitchen/working_station_for_staff.h"
#include "game/tables/locale_handler.h"
#include "game/tables/static_data.h"
#include "game/ui/kit/buttons/simple_button.h"

namespace {

// A truck whose crew is at its maximum, say 3 of 3, carries the full mark and cannot be chosen.
// That holds for the truck the staff member already works on too, which then shows its tick on a
// disabled row.
void ShowTruck(KQPfUIWorkingStationForStaff& row, KQFoodTruckType truck) {
    const bool isFull = Archives().Staff().FoodTruckCrew_GetAllStaffCountWorkingOn(truck, false) >=
                        Archives().MaxCrewCountOf(truck);
    row.SetIcon(Tables().FoodTruck.IconOf(truck));
    row.SetName(KQLocaleHandler::NameOfFoodTruck(truck));
    row.SetEnabled(!isFull && Archives().GlobalItems().HasFoodTruck(truck));
    row.ShowFullMark(isFull);
}

void ShowBranch(KQPfUIWorkingStationForStaff& row, KQCityType branch) {
    row.SetIcon(Hub().Sprites->IconOfBranch(branch));
    row.SetName(KQLocaleHandler::NameOfBranch(branch));
    row.SetEnabled(Archives().GlobalItems().HasBranch(branch));
    // Clears the mark that a row may still carry from showing a truck.
    row.ShowFullMark(false);
}

}  // namespace

void KQPfUIQueryFoodTruckToWorkItem::OnCreate() {
    if (_IsPortraitWired() && Wired(_btnConfirm) && Wired(_listView))
        _btnConfirm->OnClick(this, &KQPfUIQueryFoodTruckToWorkItem::_OnButtonConfirm);
}

void KQPfUIQueryFoodTruckToWorkItem::SetStaffType(uint64_t staffID, KQStaffType staffType) {
    _staffType = staffType;
    // Reads `_staffType`, and has to come before Initialize, which is given the number of places
    // found.
    _FindWorkplaces(staffID);
    _listView->Initialize(CountOf(_workplaces),
                          {this, &KQPfUIQueryFoodTruckToWorkItem::_OnGetItemByIndex});
    _ShowPortrait();
    SetActive(_iconHireStatusSymbol,
              _useHireStatusSymbol && Archives().Staff().IsStaffHiredTemporarily(staffID));
}

void KQPfUIQueryFoodTruckToWorkItem::RefreshUI() { _listView->RefreshShownRows(); }

void KQPfUIQueryFoodTruckToWorkItem::_FindWorkplaces(uint64_t staffID) {
    _workplaces.clear();
    _ticked = {};
    if (Staff_IsTypeFoodTruckCrew(_staffType)) {
        _ticked.truck = Archives().Staff().GetWorkingFoodTruckType(staffID);
        for (const KQFoodTruckType truck :
             Archives().GlobalItems().GetAllAssignedFoodTruckInCurrentBranch().Keys())
            _workplaces.push_back({.truck = truck});
    } else if (Staff_IsTypeBusser(_staffType)) {
        _ticked.branch = Archives().Staff().GetWorkingBranchType(staffID);
        for (const KQCityType branch : DescriptorElement::GetAllCityTypes())
            _workplaces.push_back({.branch = branch});
    }
    // Drops entries with neither a truck nor a branch, which a None among the types would give.
    // Such a row would pass for a branch, and would be ticked for anyone without a workplace,
    // since `_ticked` is then empty too.
    std::erase(_workplaces, Workplace{});
}

ListRow* KQPfUIQueryFoodTruckToWorkItem::_OnGetItemByIndex(ListView& list, int index) {
    if (!IsValidIndex(_workplaces, index))
        return nullptr;
    ListRow* row = list.TakeRow(_scrollViewPrefabItemName);
    auto* item = row ? row->Get<KQPfUIWorkingStationForStaff>() : nullptr;
    if (!Wired(item))
        return nullptr;
    const Workplace& place = _workplaces[index];
    item->OnButtonConfirm = {this, &KQPfUIQueryFoodTruckToWorkItem::_OnRowClicked};
    item->CurrentBranch = place.branch;
    item->CurrentFoodTruck = place.truck;
    item->SetCheck(place == _ticked);
    if (place.truck != KQFoodTruckType::None)
        ShowTruck(*item, place.truck);
    else
        ShowBranch(*item, place.branch);
    return row;
}

void KQPfUIQueryFoodTruckToWorkItem::_OnRowClicked(KQPfUIWorkingStationForStaff& row) {
    // SetCheck is called only in _OnGetItemByIndex, so the refresh is needed to move the tick.
    _ticked = {row.CurrentBranch, row.CurrentFoodTruck};
    RefreshUI();
}

// Confirming without touching the list answers with the current workplace. A type that is neither
// crew nor busser gets no answer, and the dialog stays open.
void KQPfUIQueryFoodTruckToWorkItem::_OnButtonConfirm() {
    if (Staff_IsTypeFoodTruckCrew(_staffType))
        OnButtonConfirmSetFoodTruck(_ticked.truck);
    else if (Staff_IsTypeBusser(_staffType))
        OnButtonConfirmSetBranch(_ticked.branch);
}

void KQPfUIQueryFoodTruckToWork::OnCreate() {
    if (!Wired(_pivot) || !Wired(_rootScale) || !Wired(_btnExit) || !Wired(_staffItem))
        return;
    // Closing answers None twice, which is also what confirming without a tick gives, so the
    // caller sees no difference.
    _BindExitButtons({this, [this] { _Exit(_OnExit, KQCityType::None, KQFoodTruckType::None); }});
    _staffItem->OnButtonConfirmSetFoodTruck = {
        this, [this](KQFoodTruckType truck) { _Exit(_OnExit, KQCityType::None, truck); }};
    _staffItem->OnButtonConfirmSetBranch = {
        this, [this](KQCityType branch) { _Exit(_OnExit, branch, KQFoodTruckType::None); }};
}

void KQPfUIQueryFoodTruckToWork::ShowDialogBox(uint64_t staffID, KQStaffType staffType,
                                               bool pauseTimer, bool withEffect,
                                               ExitCallback onExit) {
    if (!_staffItem)
        return DestroySelf();
    if (!_TakeListener(_OnExit, std::move(onExit)))
        return;
    _SetPause(pauseTimer);
    _ShowUI(true, withEffect);
    _staffItem->SetStaffType(staffID, staffType);
}

void KQPfUIQueryFoodTruckToWork::CleanupObjectPool() {
    DialogBase::CleanupObjectPool();
    _OnExit = nullptr;
}
