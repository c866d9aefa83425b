/*
 * Changes the selected truck through the phone's truck tab by taps, as a player would, and takes
 * the proof of each change from the archive instead of the screen. The functions share one path:
 * open the tab's page, wait for it, tap, pause briefly, then read the records again and call
 * FailPlay if they have not moved. All but the price check look up the truck through App() at the
 * moment they read, so the phone's selection has to stay the same from the first reading to the
 * last.
 */
#include "tools/robot/garage_trucks.h"

#include "engine/ui/controls/list_view.h"
#include "engine/ui/rect_transform.h"
#include "game/archive/archive_manager.h"
#include "game/dialogs/prices/menu_price_item.h"
#include "game/dialogs/staff/hire_staff.h"
#include "game/dialogs/staff/staff_item.h"
#include "game/garage/garage_menu_app.h"
#include "game/garage/pages/truck_upgrade.h"
#include "game/ui/kit/buttons/continuous_button.h"
#include "game/ui/kit/buttons/simple_button.h"
#include "game/ui/phone/staff_assignment.h"
#include "tools/robot/garage.h"
#include "tools/robot/scrolling.h"

namespace garage_jobs {
namespace {

using enum KQTabMenuItemType;

/// A few cents: dearer than the market's, which costs a little energy.
constexpr int kPriceSteps = 5;

KQFoodTruckType SelectedTruck() { return App().CurrentSelectedFoodTruck(); }

// Looks the records up anew on each call, so a caller gets those of the truck selected at that
// moment. The dereference at the end relies on FailPlay not coming back.
ArchiveFoodTruckWrapper& Records() {
    ArchiveFoodTruckWrapper* records = Archives().FoodTruckDataOf(SelectedTruck());
    if (!records)
        FailPlay("the phone has no truck selected");
    return *records;
}

}  // namespace

void ChangePrice(Robot& robot, KQMenuType menu) {
    OpenTab(robot, Garage_Main_TruckManagement, Garage_Main_TruckManagement_MenuPrice);
    robot.WaitFor<KQPfUIOrderAppPageManageMenuPriceItem>("the prices");
    // The list is recognised by what it holds, a price row somewhere among its children. That is
    // why the wait for a first row comes before: with no row on the page there would be no list to
    // find.
    const ListView& list = *sight::Find<ListView>([](const ListView& one) {
        return one.GetNode().GetInChildren<KQPfUIOrderAppPageManageMenuPriceItem>() != nullptr;
    });
    auto& target = scrolling::ScrollTo<KQPfUIOrderAppPageManageMenuPriceItem>(
        robot, list, EnumName(menu),
        [menu] {
            return sight::Find<KQPfUIOrderAppPageManageMenuPriceItem>(
                [menu](const auto& one) { return one.RecipeType() == menu; });
        },
        [](const auto& row) {
            return std::vector<const Node*>{&row._btnPlus->GetNode(), &row._btnConfirm->GetNode()};
        });
    // Read before the first tap, because the check at the end only compares old and new. Any rise
    // passes; the size of the rise is not checked.
    const float before = Archives().FoodTruckMenuPrice().GetPriceOf(menu);
    for (int step = 0; step < kPriceSteps; ++step)
        robot.TapOn(*target._btnPlus);
    robot.TapOn(*target._btnConfirm);
    robot.Wait(0.5f);
    if (Archives().FoodTruckMenuPrice().GetPriceOf(menu) <= before)
        FailPlay("the price of {} stayed at {}", EnumName(menu), before);
}

void UpgradeTruck(Robot& robot) {
    OpenTab(robot, Garage_Main_TruckManagement, Garage_Main_TruckManagement_Upgrade);
    auto& page = robot.WaitFor<KQPfUIGarageMenuAppPageTruck_Upgrade>("the upgrades");
    const int level = Records().GlobalData().GetFoodTruckUpgradeLevel();
    robot.TapOn(*page._btnUpgradeTruck);
    robot.Wait(0.5f);
    // Exactly one level more is expected: a truck that was at level 2 has to be at 3.
    if (Records().GlobalData().GetFoodTruckUpgradeLevel() != level + 1)
        FailPlay("the truck stayed at level {}", level);
}

void BuyFacility(Robot& robot, KQType facility) {
    OpenTab(robot, Garage_Main_TruckManagement, Garage_Main_TruckManagement_Upgrade);
    auto& page = robot.WaitFor<KQPfUIGarageMenuAppPageTruck_Upgrade>("the upgrades");
    auto& row = scrolling::ScrollTo<KQPfUIGarageTruckCookingMachineItem>(
        robot, *page._listScrollViewUpgradeMachine, EnumName(facility),
        [facility] {
            return sight::Find<KQPfUIGarageTruckCookingMachineItem>(
                [facility](const auto& one) { return one.IngredientType() == facility; });
        },
        [](const auto& row) { return std::vector<const Node*>{&row._btnPurchase->GetNode()}; });
    robot.TapOn(*row._btnPurchase);
    robot.Wait(0.5f);
    // A machine and a rack are recorded in different places, and the caller does not say which of
    // the two it buys. So the purchase fails only if neither record knows the facility.
    ArchiveFoodTruckWrapper& records = Records();
    if (!records.StockMachine().IsMachinePurchased(facility) &&
        !records.StorageRack().HasStorageRack(facility))
        FailPlay("the truck has no {} after buying it", EnumName(facility));
}

void AssignCrew(Robot& robot) {
    OpenTab(robot, Garage_Main_TruckManagement, Garage_Main_TruckManagement_AssignCrew);
    auto& panel = robot.WaitFor<StaffAssignmentPanel>("the crew");
    const auto count = [] {
        return Archives().Staff().FoodTruckCrew_GetAllStaffCountWorkingOn(SelectedTruck(), false);
    };
    const int before = count();
    robot.TapOn(*panel._assignStaffItem->_btnPlus);
    robot.Wait(0.5f);
    // The tap on the plus either puts a waiting crew member on the truck at once or opens the
    // hiring dialog. Only in the second case is there a card to tap; both ways must end with one
    // more in the count, such as 3 after 2.
    if (sight::Find<KQPfUIQueryHireStaff>())
        robot.TapOn(
            *robot.WaitFor<KQPfUIManagingAppStaffItem>("the hire card")._btnHirePermanantly);
    robot.Wait(0.5f);
    if (count() != before + 1)
        FailPlay("the truck still has {} crew", before);
}

}  // namespace garage_jobs
