#include "game/archive/archive_manager.h"
#include "game/kitchen/front/menu_serve_table.h"
#include "game/player/character_player.h"
#include "game/store/food_truck.h"
#include "game/store/game_manager.h"
#include "game/store/managers/customer_manager.h"
#include "game/store/managers/staff_manager.h"
#include "game/tables/static_data.h"
#include "game/ui/hud/menu_playing.h"
#include "game/ui/kit/buttons/simple_button.h"
#include "tools/playtest/scenario.h"
#include "tools/robot/career_lessons.h"
#include "tools/robot/jobs.h"
#include "tools/robot/prepared_saves.h"
#include "tools/robot/screen_money.h"

namespace {

/// Orders that the player hands out at the first truck's pick-up window in a short day.
constexpr int kShortDayServings = 4;
/// Seconds of play after the opening hour that a day must run before it may close.
constexpr float kSecondsAfterOpening = 1200;
/// Seconds that the crews have after the closing hour to hand out what is paid for.
constexpr float kLastOrdersSeconds = 300;

int WaitingOrders() {
    return Archives().FoodTruck_GetCountForCustomerWaitingMenu(KQCityType::None);
}

bool MayClose() {
    const KQPfUIMenuPlaying* hud = sight::Find<KQPfUIMenuPlaying>();
    if (!hud || !hud->ButtonCloseBranch().IsVisible())
        return false;
    const KQStaticDataStoreOption& option = Tables().StoreOption;
    return !Archives().Util_IsStoreOpeningTime() ||
           (WaitingOrders() == 0 &&
            Archives().DayAndNight().GetElapsedSeconds() >
                float(option.OpeningHour) * 3600 + option.MinimumOpeningTimeToCloseBranch);
}

/// What every truck took today, here by the report and elsewhere by the day's simulation.
struct Takings {
    std::map<KQFoodTruckType, float> byTruck;
    float total = 0;
};

Takings ReadTheReport() {
    Takings takings;
    for (const KQFoodTruckType truck : Archives().GlobalItems().GetAllRetainedFoodTruckTypes()) {
        takings.byTruck[truck] = Archives().DailyReport().GetTotalIncome(truck);
        takings.total += takings.byTruck[truck];
    }
    return takings;
}

/// The busiest branch of a long career: every site of every branch holds a top-level truck with
/// its crew, and each branch has its bussers and tables. The player hands out orders at the first
/// truck while the crews run everything else, and closes once the crews have had their day.
std::string PlayLateDay(Robot& robot, const Scenario::Options& options) {
    prepared::SaveLateGame();
    jobs::SkipIntroductions();
    robot.Relaunch();
    ScreenMoney screen(robot);
    jobs::EnterStore(robot);
    screen.ExpectAccountedFor("the morning");
    // A third of the staff work here: the crews of three trucks, and the bussers.
    const int staff = int(Archives().Staff().GetAllHiredStaff(true, true).Count()) / 3;
    robot.WaitUntil(
        fmt::format("the {} crew and bussers of the branch at work", staff),
        [&] { return int(GameManager().Staff().GetAllStaffs().size()) >= staff; }, 60);
    robot.Shot("late_day");

    const int servings = options.minutes > 0 ? std::numeric_limits<int>::max() : kShortDayServings;
    const double until = robot.SecondsPlayed() + options.minutes * 60;
    KQPfMenuServeTable& window = *jobs::Truck()._menuServeTableFront;
    int served = 0;
    while (served < servings && Archives().Util_IsStoreOpeningTime() &&
           (options.minutes <= 0 || robot.SecondsPlayed() < until)) {
        if (!window.Tray_IsFull() && jobs::IsAnyOrderReady(window)) {
            jobs::Serve(robot, window);
            ++served;
        } else {
            robot.Wait(1);
        }
    }
    jobs::Leave(robot);
    robot.WalkTo(lessons::QuietSpotNear(robot.Player().Position()));
    robot.Shot("late_day_crews");
    const int customers = int(GameManager().Customer().GetAllCustomers().size());
    robot.WaitUntil("a moment to close", MayClose, kSecondsAfterOpening + 3600);
    if (!Archives().Util_IsStoreOpeningTime())
        robot.TryWaitUntil([] { return WaitingOrders() == 0; }, kLastOrdersSeconds);

    const float moneyBefore = Archives().Items().Money();
    Takings takings;
    // The other branches' takings float up as the report opens.
    jobs::CloseBranch(robot, [&] {
        takings = ReadTheReport();
        robot.Wait(1);
        screen.ExpectAccountedFor("the report");
    });
    screen.ExpectAccountedFor("the garage");
    std::vector<std::string> idle;
    for (const auto& [truck, income] : takings.byTruck)
        if (income <= 0)
            idle.emplace_back(EnumName(truck));
    if (!idle.empty())
        FailPlay("{} sold nothing all day", fmt::join(idle, ", "));
    if (Archives().Items().Money() < moneyBefore)
        FailPlay("the money fell from ${:.2f} to ${:.2f} at the closing", moneyBefore,
                 Archives().Items().Money());
    return fmt::format(
        "served {} orders by hand among {} staff and {} customers; the {} trucks of three branches "
        "took ${:.2f}",
        served, staff, customers, takings.byTruck.size(), takings.total);
}

const Scenario kLateDay("late-day",
                        "a day at the busiest branch of a long career: the player hands out "
                        "orders while the crews run every truck, here and at the other branches",
                        PlayLateDay);

}  // namespace
