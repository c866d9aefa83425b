#include "tools/robot/garage.h"
#include "game/archive/archive_manager.h"
#include "game/garage/garage_menu_app.h"
#include "tools/playtest/scenario.h"
#include "tools/robot/jobs.h"

namespace {

using enum KQTabMenuItemType;

std::string PlayGarage(Robot& robot) {
    garage_jobs::PrepareLaunchIntoGarage();
    garage_jobs::EnterGarage(robot);
    robot.Shot("stock_up");
    for (const KQTabMenuItemType tab : {Garage_Main_TruckManagement, Garage_Main_BranchManagement,
                                        Garage_Main_CrewManagement, Garage_Main_Bank}) {
        garage_jobs::OpenTab(robot, tab);
        robot.Wait(1);
        robot.Shot(EnumName(tab));
    }
    garage_jobs::OpenTab(robot, Garage_Main_StockUp);
    garage_jobs::StartSelling(robot, Archives().GlobalItems().CurrentBranch());
    jobs::EnterStore(robot);
    robot.Shot("next_day");
    return fmt::format("looked at every tab and started day {}",
                       Archives().DayAndNight().GetCurrentDay());
}

const Scenario kGarage("garage", "manages the business in the garage and starts the next day",
                       PlayGarage);

}  // namespace
