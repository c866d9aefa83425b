/*
 * Starts the game from a late save and checks, through the robot's touches in the garage, that
 * crew and bussers can be taken off and put back. For each truck, then for each branch, it reads a
 * count from the staff archive, releases one, adds one and reads the count again. Inside the loops
 * the archive is only read directly, so a changed count comes from the robot's jobs. The first
 * mismatch ends the play.
 */
#include "game/archive/archive_manager.h"
#include "tools/playtest/scenario.h"
#include "tools/robot/garage.h"
#include "tools/robot/garage_branches.h"
#include "tools/robot/garage_shopping.h"
#include "tools/robot/prepared_saves.h"

namespace {

/// With every truck of a long career on the staff tab, the player reaches each truck's row, from
/// the last to the first, takes one of its crew off and puts them back; then the same for every
/// branch's bussers.
std::string PlayStaffRoster(Robot& robot, const Scenario::Options&) {
    // Both preparations come before Relaunch, because the relaunched game is the one that has to
    // start from them.
    prepared::SaveLateGame();
    garage_jobs::PrepareLaunchIntoGarage();
    robot.Relaunch();
    garage_jobs::EnterGarage(robot);
    ArchiveGlobalItems& items = Archives().GlobalItems();
    const ArchiveGlobalStaff& staff = Archives().Staff();
    std::vector<KQFoodTruckType> trucks = items.GetAllRetainedFoodTruckTypes().ToVector();
    std::ranges::reverse(trucks);
    for (const KQFoodTruckType truck : trucks) {
        // Only the number is compared: a crew of 3 goes to 2 and back to 3, whoever it is that
        // returns.
        const int crew = staff.FoodTruckCrew_GetAllStaffCountWorkingOn(truck, false);
        garage_jobs::ReleaseCrew(robot, truck);
        garage_jobs::AddCrew(robot, truck);
        if (staff.FoodTruckCrew_GetAllStaffCountWorkingOn(truck, false) != crew)
            FailPlay("{} has {} crew after one off and back, not {}", EnumName(truck),
                     staff.FoodTruckCrew_GetAllStaffCountWorkingOn(truck, false), crew);
        // The list was reversed, so front() is the last retained truck, and the shot is taken
        // once, after the first round.
        if (truck == trucks.front())
            robot.Shot("staff_roster_last_truck");
    }
    const std::vector<KQCityType> branches = items.GetAllRetainedBranchTypes().ToVector();
    for (const KQCityType branch : branches) {
        const int bussers = staff.Busser_GetAllStaffCountWorkingOn(branch, false);
        garage_jobs::ReleaseBusser(robot, branch);
        garage_jobs::AddBusser(robot, branch);
        if (staff.Busser_GetAllStaffCountWorkingOn(branch, false) != bussers)
            FailPlay("branch {} has {} bussers after one off and back, not {}", int(branch),
                     staff.Busser_GetAllStaffCountWorkingOn(branch, false), bussers);
    }
    return fmt::format("took one off and back at each of {} trucks and {} branches", trucks.size(),
                       branches.size());
}

const Scenario kStaffRoster("staff-roster",
                            "every truck's and branch's row on the staff tab of a long career, "
                            "reached and used by touches",
                            PlayStaffRoster);

}  // namespace
