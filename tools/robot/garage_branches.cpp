/*
 * Plays jobs on the garage phone by touch: parking a truck, adding crew or a busser, and raising a
 * work speed. Each job opens its tab, finds the control for the given truck, branch or type, taps
 * it and waits until the archive reports the change, so the screen alone is not taken as proof.
 * The two hiring jobs share PressPlus and differ in how they reach the plus button and in the
 * count that they watch. Counts and levels are read before the tap, because the waits compare
 * against them.
 */
#include "tools/robot/garage_branches.h"

#include "engine/ui/controls/list_view.h"
#include "engine/ui/label.h"
#include "game/archive/archive_manager.h"
#include "game/dialogs/staff/hire_staff.h"
#include "game/dialogs/staff/staff_item.h"
#include "game/garage/pages/branch_sites.h"
#include "game/garage/pages/staff_pages.h"
#include "game/tables/locale_handler.h"
#include "game/ui/kit/buttons/simple_button.h"
#include "game/ui/phone/assigned_staff.h"
#include "game/ui/phone/staff_assignment.h"
#include "game/ui/phone/work_speed_item.h"
#include "tools/robot/scrolling.h"

namespace garage_jobs {
namespace {

using enum KQTabMenuItemType;

/// Seconds that a page takes to slide in.
constexpr float kSlideSeconds = 0.4f;

/// Taps plus, and hires for good if that offers a hire.
void PressPlus(Robot& robot, const KQPfUIAssignFoodTruckCrew& strip,
               const std::function<bool()>& isDone) {
    robot.TapOn(*strip._btnPlus);
    robot.Wait(kSlideSeconds);
    // Looked for once, after the slide time. If no dialog is there, the plus is taken to have
    // placed someone already, and the wait below settles both cases.
    if (sight::Find<KQPfUIQueryHireStaff>())
        robot.TapOn(
            *robot.WaitFor<KQPfUIManagingAppStaffItem>("the hire card")._btnHirePermanantly);
    robot.WaitUntil("the new member of staff at work", isDone);
}

}  // namespace

void ParkTruck(Robot& robot, KQFoodTruckType truck) {
    OpenTab(robot, Garage_Main_BranchManagement, Garage_Main_BranchManagement_AssignFoodTruck);
    const auto isTruck = [truck](const KQPfUIUnassignedFoodTruckItem& cell) {
        return cell.FoodTruckType() == truck && cell.IsVisibleInHierarchy();
    };
    robot.WaitUntil(fmt::format("{} in the garage", EnumName(truck)),
                    [&] { return sight::Find<KQPfUIUnassignedFoodTruckItem>(isTruck) != nullptr; });
    // Searched again, because the wait reports only that a cell exists and does not hand it over.
    robot.TapOn(*sight::Find<KQPfUIUnassignedFoodTruckItem>(isTruck)->_btnAssignFoodTruck);
    robot.WaitUntil(fmt::format("{} on a site", EnumName(truck)),
                    [truck] { return Archives().GlobalItems().IsFoodTruckAssigned(truck); });
}

void AddCrew(Robot& robot, KQFoodTruckType truck) {
    OpenTab(robot, Garage_Main_CrewManagement, Garage_Main_CrewManagement_Crew);
    // Counts afresh on each call, so the same lambda serves for the number before the tap and for
    // the one that the wait polls.
    const auto crew = [truck] {
        return Archives().Staff().FoodTruckCrew_GetAllStaffWorkingOn(truck, false).Count();
    };
    const int before = crew();
    const std::string name = KQLocaleHandler::NameOfFoodTruck(truck);
    // Rows are told apart by their shown title, so the name has to come from the same locale that
    // the page displays.
    const auto isRow = [&](const KQPfUIAssignFoodTruckCrew& row) {
        return row._textTitle && row._textTitle->Text() == name &&
               row.GetNode().IsActiveInHierarchy();
    };
    const auto& row = scrolling::ScrollTo<KQPfUIAssignFoodTruckCrew>(
        robot,
        *robot.WaitFor<KQPfUIGarageMenuAppPageStaff_Crew>("the crew page")._listScrollViewCrew,
        fmt::format("the row of {}", name),
        [&] { return sight::Find<KQPfUIAssignFoodTruckCrew>(isRow); },
        [](const auto& strip) { return std::vector<const Node*>{&strip._btnPlus->GetNode()}; });
    PressPlus(robot, row, [&] { return crew() > before; });
}

void AddBusser(Robot& robot, KQCityType branch) {
    OpenTab(robot, Garage_Main_BranchManagement, Garage_Main_BranchManagement_AssignBusser);
    SelectBranch(robot, branch);
    const auto bussers = [branch] {
        return Archives().Staff().Busser_GetAllStaffCountWorkingOn(branch, false);
    };
    const int before = bussers();
    // The panel is found by its type alone and is not matched to a branch. SelectBranch therefore
    // has to come first: otherwise plus would act on the branch selected before, while the wait
    // watches this one.
    auto& panel = robot.WaitFor<BranchBusserPanel>("the bussers of the branch");
    PressPlus(robot, *panel._assignStaffItem, [&] { return bussers() > before; });
}

void RaiseWorkSpeed(Robot& robot, KQWorkSpeedType type) {
    OpenTab(robot, Garage_Main_CrewManagement, Garage_Main_CrewManagement_WorkingSpeed);
    // Read before the tap: from level 3, the wait ends once the records show 4 or more.
    const int before = Archives().WorkSpeed().GetWorkSpeedLevel(type);
    const auto isType = [type](const KQPfUIManagingAppWorkSpeedItem& row) {
        return row.WorkSpeedType() == type && row.GetNode().IsActiveInHierarchy();
    };
    auto& row = scrolling::ScrollTo<KQPfUIManagingAppWorkSpeedItem>(
        robot,
        *robot.WaitFor<KQPfUIGarageMenuAppPageStaff_WorkingSpeed>("the work speeds")
             ._listScrollView,
        fmt::format("the row of {}", EnumName(type)),
        [&] { return sight::Find<KQPfUIManagingAppWorkSpeedItem>(isType); },
        [](const auto& one) { return std::vector<const Node*>{&one._btnUpgrade->GetNode()}; });
    robot.TapOn(*row._btnUpgrade);
    robot.WaitUntil(fmt::format("{} at the next level", EnumName(type)),
                    [&] { return Archives().WorkSpeed().GetWorkSpeedLevel(type) > before; });
}

}  // namespace garage_jobs
