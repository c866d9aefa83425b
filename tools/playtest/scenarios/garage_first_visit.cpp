#include "game/archive/archive_manager.h"
#include "game/garage/garage_menu_app.h"
#include "game/ui/tutorial/hand_click.h"
#include "tools/playtest/scenario.h"
#include "tools/robot/garage.h"

namespace {

/// A new player's first look at the garage, launched straight into it: the task widget is
/// introduced, and a hand then points at it.
std::string PlayFirstVisit(Robot& robot) {
    Archives().GlobalItems().SetStartSellingBegun(false, true);
    robot.WaitFor<KQPfUIGarageMenuApp>("the garage", 30);
    robot.Wait(1.5f);
    robot.Shot("introduction");
    KQPfUIGarageMenuApp& app = garage_jobs::EnterGarage(robot);
    robot.Shot("first_look");
    if (app.GetActiveTabMenuType() != KQTabMenuItemType::Garage_Main_StockUp)
        FailPlay("the phone opens on {}", EnumName(app.GetActiveTabMenuType()));
    if (!sight::Find<KQPfUIHandClick>())
        FailPlay("no hand points at the task");
    return "was shown the task widget, and the phone opened on the stock-up tab";
}

const Scenario kFirstVisit("garage-first-visit", "launches a new player straight into the garage",
                           PlayFirstVisit);

}  // namespace
