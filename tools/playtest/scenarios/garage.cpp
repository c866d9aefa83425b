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
    const std::pair<KQTabMenuItemType, KQTabMenuItemType> tabs[] = {
        {Garage_Main_TruckManagement, Garage_Main_TruckManagement_Upgrade},
        {Garage_Main_TruckManagement, Garage_Main_TruckManagement_AssignCrew},
        {Garage_Main_BranchManagement, None},
        {Garage_Main_CrewManagement, None},
        {Garage_Main_Bank, None}};
    for (const auto& [tab, sub] : tabs) {
        garage_jobs::OpenTab(robot, tab, sub);
        robot.Wait(1);
        robot.Shot(EnumName(sub == None ? tab : sub));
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
