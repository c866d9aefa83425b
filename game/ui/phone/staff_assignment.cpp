/*
 * Lets the player move staff between one post and the list of free people. An assignment or a
 * release changes the post, redraws the panel from its fresh data and then calls back, so
 * listeners find the panel up to date; a hire is redrawn and reported once its dialog closes.
 * Until SetPost has given it an existing post, a redraw does nothing.
 */
#include "game/ui/phone/staff_assignment.h"

#include "game/core/audio_manager.h"
#include "game/core/managers.h"
#include "game/tables/terms.h"
#include "game/ui/phone/card_row.h"

void StaffAssignmentPanel::OnCreate() {
    if (!Wired(_assignStaffItem) || !Wired(_listScrollView))
        return;
    _assignStaffItem->OnButtonPlusCrew = {this, [this](auto&) { _OnButtonPlus(); }};
    _assignStaffItem->OnButtonMinusCrew = {this, [this](auto&, uint64_t id) { _Release(id); }};
}

void StaffAssignmentPanel::SetPost(StaffPost post) {
    _post = post;
    _assignStaffItem->SetTitleText(post.Name());
    _assignStaffItem->SetTitleIcon(post.Icon());
    RefreshUI();
}

void StaffAssignmentPanel::RefreshUI() {
    if (!_post.Exists())
        return;
    _assignStaffItem->SetAssignedStaffInfo(_SlotCount(), _post.MaxSlotCount(), _post.Workers());
    // Replaced before the rows are drawn, because cells look people up here by index; a list of
    // unchanged length keeps its old fill, which still reads this member.
    _freeStaff = _post.FreeStaff().Values();
    SetActive(_rootHasUnassignedCrew, !_freeStaff.empty());
    SetActive(_rootNoUnassignedCrew, _freeStaff.empty());
    ShowRows<KQPfUIAssignFoodTruckCrewItem>(*_listScrollView, CountOf(_freeStaff),
                                            {this, &StaffAssignmentPanel::_FillCell});
}

void StaffAssignmentPanel::_FillCell(KQPfUIAssignFoodTruckCrewItem& cell, int index) {
    cell.OnButtonClicked = {this, [this](auto& tapped) { _TryToAssign(tapped.StaffID()); }};
    cell.ShowStaff(_freeStaff[index], false);
}

void StaffAssignmentPanel::_OnButtonPlus() {
    if (!_post.Exists())
        return;
    if (const std::vector<uint64_t> waiting = _post.FreeStaff().Keys(); !waiting.empty()) {
        _TryToAssign(waiting.front());
        return;
    }
    // A dialog left from an earlier tap goes back before another is offered, as the panel holds a
    // single lease.
    ReturnToPool(_dlgQueryHireStaff);
    _dlgQueryHireStaff = _post.OfferHire({this, &StaffAssignmentPanel::_OnHireDialogExit},
                                         {this, [this] { OnNotEnoughEnergyOnPurchasingStaff(); }});
}

void StaffAssignmentPanel::_TryToAssign(uint64_t staffID) {
    // A temporary hire may have run out since the list was drawn.
    if (!_post.FreeStaff().Contains(staffID)) {
        RefreshUI();
        return;
    }
    // With 2 slots and 2 workers, a third person is refused with a message and nothing changes.
    if (_post.Workers().Count() >= _SlotCount()) {
        Hub().UtilShowInformMessageWithLocalizedKey(terms::TextStaffAssignLimit, 1);
        return;
    }
    _post.Assign(staffID);
    Hub().Audio->PlaySfxUpgraded();
    RefreshUI();
    OnStaffAssigned(_post, staffID);
}

void StaffAssignmentPanel::_Release(uint64_t staffID) {
    _post.Release(staffID);
    RefreshUI();
    OnStaffUnassigned(_post, staffID);
}

void StaffAssignmentPanel::_OnHireDialogExit(const StaffHire& hire) {
    _dlgQueryHireStaff = nullptr;
    // Closing the dialog without a purchase leaves nothing to redraw or report.
    if (!hire.purchased)
        return;
    RefreshUI();
    OnStaffHired(hire);
    OnStaffAssigned(_post, hire.staffID);
}
