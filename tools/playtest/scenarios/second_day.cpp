#include "engine/ui/rect_transform.h"
#include "game/archive/archive_manager.h"
#include "game/dialogs/staff/hire_staff.h"
#include "game/dialogs/staff/staff_item.h"
#include "game/kitchen/front/counter_base.h"
#include "game/kitchen/front/menu_serve_table.h"
#include "game/order_app/order_app.h"
#include "game/people/ad_base.h"
#include "game/store/food_truck.h"
#include "game/store/game_manager.h"
#include "game/tables/locale_handler.h"
#include "game/tables/static_data.h"
#include "game/ui/hud/menu_playing.h"
#include "game/ui/hud/pending_customer_order.h"
#include "game/ui/kit/buttons/simple_button.h"
#include "game/ui/phone/assigned_staff.h"
#include "tools/playtest/scenario.h"
#include "tools/playtest/scenarios/first_day.h"
#include "tools/robot/career_lessons.h"
#include "tools/robot/garage.h"
#include "tools/robot/garage_stock.h"
#include "tools/robot/jobs.h"

namespace {

using enum KQTask;

/// On the first of the park's floors for tables.
constexpr Vec3 kTablePlace{-3.5f, 0, -8};
using lessons::kLongWait;

/// From a fresh install: the first day, a restock in the garage, and the day on which the phone and
/// the tables are taught, with a hire and the investor on top.
class SecondDay {
public:
    explicit SecondDay(Robot& robot) : _robot(robot) {}

    std::string Play() {
        const std::string firstDay = PlayFirstDay(_robot);
        _RestockInTheGarage();
        jobs::EnterStore(_robot);
        _ExpectTask(Task_OrderInventory);
        lessons::OrderATable(_robot);
        lessons::SetUpTheTable(_robot, kTablePlace);
        jobs::SellOne(_robot, [this] { _OpenTheOrdersList(); });
        while (jobs::CurrentTask() == Task_ServeCustomer) {
            jobs::SellOne(_robot);
            _robot.Wait(1);
        }
        const float tip = lessons::ClearTheTable(_robot);
        _HireCrew();
        _MeetTheInvestor();
        _robot.WaitUntil("the day's end", _MayClose, 2 * kLongWait);
        _LetTheCrewFinish();
        jobs::CloseBranch(_robot);
        _ExpectTask(Task_CookMenu);
        return fmt::format(
            "{}; then restocked, set up a table, got a tip of ${:.2f}, hired crew, and has ${:.2f}",
            firstDay, tip, Archives().Items().Money());
    }

private:
    /// What the first day sold is bought back through the garage's phone before day 2 starts.
    void _RestockInTheGarage() {
        garage_jobs::EnterGarage(_robot);
        _robot.Shot("garage");
        garage_jobs::Restock(_robot, KQFoodTruckType::FoodTruck_HotDog1);
        _robot.Wait(1);
        _robot.Shot("restocked");
        garage_jobs::StartSelling(_robot, Archives().GlobalItems().CurrentBranch());
    }

    /// The HUD's list of what customers wait for opens wide, with the menus' names, and stays open
    /// for the rest of the day: at the counter, the station, the window and the tables.
    void _OpenTheOrdersList() {
        const KQPfUIPendingCustomerOrder& orders =
            _robot.WaitFor<KQPfUIMenuPlaying>("the HUD").UIPendingCustomerOrder();
        _robot.TapOn(*orders._btnExpandOrShrink);
        _robot.WaitUntil("the orders to open wide",
                         [&] { return orders._pivot->Size().x >= orders._sizeExpanded.x; });
        _robot.Shot("orders");
    }

    /// After the hours that a restocked truck has to stay open.
    static bool _MayClose() {
        const KQStaticDataStoreOption& option = Tables().StoreOption;
        return sight::Find<KQPfUIMenuPlaying>()->ButtonCloseBranch().IsVisible() &&
               Archives().DayAndNight().GetElapsedSeconds() >
                   float(option.OpeningHour * 3600) + option.MinimumOpeningTimeToCloseBranch;
    }

    /// Gives the crew a while to hand out what is still ordered; what is left then is refunded.
    void _LetTheCrewFinish() {
        const auto nobodyWaits = [] {
            return Archives().FoodTruck_GetCountForCustomerWaitingMenu(KQCityType::None) == 0;
        };
        for (float waited = 0; !nobodyWaits() && waited < kLongWait / 4; waited += 1)
            _robot.Wait(1);
    }

    void _ExpectTask(KQTask task, float seconds = Robot::kPatience) {
        _robot.WaitUntil(
            fmt::format("the task {}", EnumName(task)),
            [task] { return jobs::CurrentTask() == task; }, seconds);
    }

    const KQPfUISimpleButton& _PhoneButton() {
        return _robot.WaitFor<KQPfUIMenuPlaying>("the HUD").ButtonPhoneForOrder();
    }

    void _HireCrew() {
        _robot.TapOn(_PhoneButton());
        _robot.TapLabel(KQLocaleHandler::StringOf(KQTabMenuItemType::Play_Staff));
        _robot.TapOn(*_robot.WaitFor<KQPfUIAssignFoodTruckCrew>("the crew")._btnPlus);
        const auto& offer = _robot.WaitFor<KQPfUIManagingAppStaffItem>("a candidate");
        _robot.Wait(1);
        _robot.Shot("candidate");
        _robot.TapOn(*offer._btnHirePermanantly);
        _robot.Wait(1);
        _robot.Shot("hired");
        _robot.TapOn(*_robot.WaitFor<KQPfUIOrderApp>("the phone")._btnExit);
        _robot.WaitUntil(
            "the crew to take the counter",
            [] { return jobs::Truck()._counterFront->IsOccupiedByStaff(); }, kLongWait);
    }

    void _MeetTheInvestor() {
        const auto isInvestor = [](const KQPfNPCADBase& one) {
            return one.StaffType() == KQStaffType::ADStaff_Investor;
        };
        _robot.WaitUntil(
            "the investor", [&] { return sight::Find<KQPfNPCADBase>(isInvestor); }, kLongWait);
        const KQPfNPCADBase& investor = *sight::Find<KQPfNPCADBase>(isInvestor);
        for (Vec3 last{kInfinity}; std::exchange(last, investor.Position()) != investor.Position();)
            _robot.Wait(2);
        _robot.GoTo(investor.GetNode());
        _robot.LookAt(investor.Position() + axis::kUp);
        _robot.Tap(sight::ScreenCenter());
        const auto& offer = _robot.WaitFor<KQPfUIQueryHireADStaff>("the investor's offer");
        const float money = Archives().Items().Money();
        _robot.TapOn(*offer._btnAcceptInvestment);
        _robot.WaitUntil("the investment", [&] { return Archives().Items().Money() > money + 50; });
    }

    Robot& _robot;
};

const Scenario kSecondDay(
    "second-day",
    "from a fresh install through a restock to a table, its first guest, a hire and the investor",
    [](Robot& robot) { return SecondDay(robot).Play(); });

}  // namespace
