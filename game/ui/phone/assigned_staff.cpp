/*
 * Shows a crew as a strip of slots and turns taps into requests. SetAssignedStaffInfo fills the
 * slots from the staff list and sets the plus and minus buttons. A tap on a portrait or on minus
 * passes through _Release to the owner with a staff ID, where 0 stands for nobody.
 */
#include "game/ui/phone/assigned_staff.h"

#include "engine/ui/image.h"
#include "game/tables/locale_handler.h"
#include "game/tables/static_data.h"
#include "game/ui/kit/buttons/simple_button.h"

void KQPfUIAssignFoodTruckCrewItem::OnCreate() {
    if (Wired(_btnStaff))
        _btnStaff->OnClick(this, [this] { OnButtonClicked(*this); });
}

void KQPfUIAssignFoodTruckCrewItem::ShowStaff(const ArchiveGlobalStaff::KQStaffInfoData& staff,
                                              bool withName) {
    SetAssignedMode(KQAssignedMode::Assigned);
    SetHiredStatus(staff.HiringStatus);
    SetStaffIcon(Tables().StaffInfo.IconOfStaff(staff.StaffType));
    SetStaffName(withName ? KQLocaleHandler::StaffNameOf(staff.StaffType) : "");
    SetStaffID(staff.StaffID);
}

void KQPfUIAssignFoodTruckCrewItem::SetAssignedMode(KQAssignedMode mode) {
    if (mode == KQAssignedMode::None)
        return;
    // Clearing the ID makes a tap on a free or locked slot harmless, since _Release ignores 0.
    if (mode != KQAssignedMode::Assigned)
        _staffID = 0;
    SetActive(_rootAssigned, mode == KQAssignedMode::Assigned);
    SetActive(_rootNotAssigned, mode == KQAssignedMode::NotAssigned);
    SetActive(_rootLocked, mode == KQAssignedMode::Locked);
}

void KQPfUIAssignFoodTruckCrewItem::SetHiredStatus(KQStaffHiringStatus status) {
    SetActive(_imgTemporaryHireIcon, status == KQStaffHiringStatus::HiredTemporarily);
}

void KQPfUIAssignFoodTruckCrewItem::SetStaffIcon(SpritePtr icon) {
    _btnStaff->SetIcon(std::move(icon));
}

void KQPfUIAssignFoodTruckCrew::OnCreate() {
    if (!Wired(_btnPlus) || !Wired(_btnMinus) || !Wired(_assignedStaffInfo))
        return;
    _btnPlus->OnClick(this, [this] { OnButtonPlusCrew(*this); });
    // The ID is read at the time of the tap, so minus follows the latest fill.
    _btnMinus->OnClick(this, [this] { _Release(_lastStaffID); });
    for (const _KQAssignedCrewInfo& slot : _assignedStaffInfo)
        slot.AssignedStaff->OnButtonClicked = {this,
                                               [this](auto& item) { _Release(item.StaffID()); }};
}

void KQPfUIAssignFoodTruckCrew::_Release(uint64_t staffID) {
    if (staffID != 0)
        OnButtonMinusCrew(*this, staffID);
}

// Staff take the slots in list order, and the rest depend on the two limits. With limits of 2 and
// 4, five slots and one member of staff, slot 0 is taken, slot 1 is free, slots 2 and 3 are locked
// and slot 4 is hidden. Plus is then enabled, as 1 is below 2, and so is minus.
void KQPfUIAssignFoodTruckCrew::SetAssignedStaffInfo(
    int maxStaffCountInCurrentLevel, int maxStaffCountInMaxLevel,
    const ArchiveGlobalStaff::Staffs& assignedStaffs) {
    const auto staff = assignedStaffs.Values();
    for (int index = 0; index < CountOf(_assignedStaffInfo); ++index) {
        const auto& [root, slot] = _assignedStaffInfo[index];
        const bool isOpen = index < maxStaffCountInCurrentLevel;
        SetActive(root, isOpen || index < maxStaffCountInMaxLevel);
        // A listed person comes before the limits: a slot past the current one still shows as
        // taken if the list reaches it.
        if (index < CountOf(staff))
            slot->ShowStaff(staff[index], _showStaffName);
        else
            slot->SetAssignedMode(isOpen ? KQAssignedMode::NotAssigned : KQAssignedMode::Locked);
    }
    // An empty list stores 0, so minus has nobody to release.
    _lastStaffID = staff.empty() ? 0 : staff.back().StaffID;
    // Staff that no slot can show are not offered for a change.
    const bool isShown = staff.empty() || !_assignedStaffInfo.empty();
    _btnPlus->SetEnabled(isShown && CountOf(staff) < maxStaffCountInCurrentLevel);
    _btnMinus->SetEnabled(isShown && !staff.empty());
}

// The button is dereferenced without a test, so it must be wired before this is called.
Node& KQPfUIAssignFoodTruckCrew::GetCenterPointForPlusButton() const {
    return _btnPlus->GetCenterPoint();
}

Node& KQPfUIAssignFoodTruckCrew::GetCenterPointForMinusButton() const {
    return _btnMinus->GetCenterPoint();
}
