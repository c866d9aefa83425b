/*
 * Fills the phone's staff lists and reports what the player changes in them. An assignment page
 * asks its subclass for the posts, keeps them and fills a row for each by index. When someone is
 * moved, the subclass turns the post into its own city-change event, and then the shown rows are
 * drawn again. The speed page buys an upgrade itself and raises an event only if the purchase went
 * through.
 */
#include "game/order_app/staff_pages.h"

#include "game/archive/archive_manager.h"
#include "game/core/managers.h"
#include "game/tables/static_data.h"
#include "game/tables/terms.h"
#include "game/ui/phone/upgrades.h"
#include "game/ui/phone/work_speed_item.h"

using enum KQCityChangeEventType;

void OrderAppAssignmentPage::_OnRefreshUI() {
    // Stored before the rows are shown, because _FillRow looks its post up in this list by index.
    _posts = _Posts();
    ShowRows<StaffAssignmentPanel>(*_listView, CountOf(_posts),
                                   {this, &OrderAppAssignmentPage::_FillRow});
}

void OrderAppAssignmentPage::_FillRow(StaffAssignmentPanel& row, int index) {
    // The callbacks are set at every fill and before SetPost, so the row is connected by the time
    // it gets its post.
    row.OnStaffAssigned = {this, [this](auto post, auto id) { _OnStaffMoved(post, id, true); }};
    row.OnStaffUnassigned = {this, [this](auto post, auto id) { _OnStaffMoved(post, id, false); }};
    // A hire by itself only updates the achievements; no city-change event is raised for it here.
    row.OnStaffHired = {this, [](const StaffHire& hire) {
                            Archives().Achievements().Util_TryToUpdateStaff(
                                hire.staffType, hire.isPermanent, hire.isHiredByRV);
                        }};
    // True: the guide says that the energy is for a hire.
    row.OnNotEnoughEnergyOnPurchasingStaff = {this,
                                              [this] { _Raise(OrderApp_NotEnoughEnergy, true); }};
    row.SetPost(_posts[index]);
}

void OrderAppAssignmentPage::_OnStaffMoved(StaffPost post, uint64_t staffID, bool isAssigned) {
    // The event goes out before the rows are drawn again, so they show whatever its handlers have
    // changed. The posts themselves aren't collected anew.
    _Report(post, staffID, isAssigned);
    // Every row lists the same free people.
    _listView->RefreshShownRows();
}

std::vector<StaffPost> KQPfUIOrderAppPageStaffFoodTruckCrew::_Posts() const {
    const auto trucks = Archives().GlobalItems().GetAllAssignedFoodTruckInCurrentBranch().Keys();
    // Each truck assigned in the current branch becomes one post, so a branch without any gives an
    // empty list.
    return {trucks.begin(), trucks.end()};
}

void KQPfUIOrderAppPageStaffFoodTruckCrew::_Report(StaffPost post, uint64_t staffID,
                                                   bool isAssigned) {
    // Handlers get the truck first and the staff id second; the busser page sends the branch in
    // the truck's place.
    _Raise(isAssigned ? OrderApp_FoodTruckCrew_Assigned : OrderApp_FoodTruckCrew_Unassigned,
           post.Truck(), staffID);
}

std::vector<StaffPost> KQPfUIOrderAppPageStaffBusser::_Posts() const {
    // The branch as a whole is the only post, so this page has a single row.
    return {Archives().GlobalItems().CurrentBranch()};
}

void KQPfUIOrderAppPageStaffBusser::_Report(StaffPost post, uint64_t staffID, bool isAssigned) {
    _Raise(isAssigned ? OrderApp_Busser_Assigned : OrderApp_Busser_Unassigned, post.Branch(),
           staffID);
}

void KQPfUIOrderAppPageStaffWorkingSpeed::_OnRefreshUI() {
    // The count and _FillRow both use GetAllWorkSpeedTypes, so a row's index is also the index of
    // its type.
    ShowRows<KQPfUIManagingAppWorkSpeedItem>(
        *_listScrollView, CountOf(DescriptorElement::GetAllWorkSpeedTypes()),
        {this, &KQPfUIOrderAppPageStaffWorkingSpeed::_FillRow});
}

void KQPfUIOrderAppPageStaffWorkingSpeed::_FillRow(KQPfUIManagingAppWorkSpeedItem& row, int index) {
    row.OnButtonUpgade = {this, &KQPfUIOrderAppPageStaffWorkingSpeed::_OnButtonUpgrade};
    row.SetItemType(DescriptorElement::GetAllWorkSpeedTypes()[index]);
}

void KQPfUIOrderAppPageStaffWorkingSpeed::_OnButtonUpgrade(KQPfUIManagingAppWorkSpeedItem& row) {
    const KQWorkSpeedType type = row.WorkSpeedType();
    const UpgradeResult result = TryToUpgradeWorkSpeed(type);
    if (result == UpgradeResult::NotEnoughMoney)
        Hub().UtilShowInformMessageWithLocalizedKey(terms::TextNotEnoughMoney, 1);
    // Apart from a lack of money, a failed upgrade ends without a message, and the row stays as it
    // is.
    if (result != UpgradeResult::Bought)
        return;
    row.RefreshUI();
    Hub().Util_Effect_ShowUpgradedInUGUI(row.GetCenterPosition(), true, false);
    // The level is read after the purchase, so the event carries the level as it now stands.
    _Raise(OrderApp_WorkingSpeed_Upgraded, type, Archives().WorkSpeed().GetWorkSpeedLevel(type));
}
