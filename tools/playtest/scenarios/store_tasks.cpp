#include "game/archive/archive_manager.h"
#include "game/catalog/menu_type_list.h"
#include "game/core/economy.h"
#include "game/dialogs/prices/menu_price_item.h"
#include "game/order_app/order_app.h"
#include "game/store/food_truck.h"
#include "game/tables/locale_handler.h"
#include "game/tables/static_data.h"
#include "game/ui/hud/menu_playing.h"
#include "game/ui/kit/buttons/continuous_button.h"
#include "game/ui/kit/buttons/simple_button.h"
#include "tools/playtest/scenario.h"
#include "tools/robot/garage.h"
#include "tools/robot/garage_stock.h"
#include "tools/robot/jobs.h"

namespace {

using enum KQTask;

/// Experience that the business still lacks when a level is asked for: one sale's worth.
constexpr float kShortOfALevel = 50;

ArchivePlayerTask& Progress() { return Archives().PlayerTask(); }
int CurrentIndex() { return Progress().Play_GetCurrentWorkingTaskIndex(); }
int Level() { return Archives().Status().BusinessLevel_GetCurrentLevel(); }

/// The garage before day 3, after the two days that teach the store: the tasks that those days ask
/// for are done.
void PrepareTheSave() {
    jobs::SkipIntroductions();
    const auto& tasks = Tables().TaskInfo;
    for (int done = 0; done < 2;) {
        if (tasks.TaskOf(CurrentIndex())->TaskType == Task_CompleteBusinessDay)
            ++done;
        Progress().Play_SetCurrentTaskComplete(true);
    }
    Archives().Items().SetMoney(2000);
    Archives().Items().SetEnergy(500);
    Archives().Status().BusinessLevel_SetCurrentLevel(5, true);
    Archives().DayAndNight().SetCurrentDay(3, true);
    garage_jobs::PrepareLaunchIntoGarage();
}

bool CanSell() {
    return Archives().Util_IsStoreOpeningTime() &&
           Archives()
                   .FoodTruckDataOf(jobs::Truck().FoodTruckType())
                   ->Util_GetMakableMenuCount(KQMenuType::HotDog_Classic, false) > 0;
}

class StoreTasks {
public:
    explicit StoreTasks(Robot& robot) : _robot(robot) {}

    std::string Play() {
        PrepareTheSave();
        _StartADay();
        const int first = CurrentIndex();
        while (!Progress().Play_IsAllTaskCleared()) {
            const int index = CurrentIndex();
            const KQStaticTaskInfoData& task = *Tables().TaskInfo.TaskOf(index);
            const int doneBefore = Progress().Play_GetTaskClearedCount(index);
            if (doneBefore == 0) {
                // A new task may bring a question with it, such as a rating.
                _robot.Wait(1);
                _robot.Shot(fmt::format("task_{:02}", index));
                while (_robot.TryToDismissPopup()) {
                }
            }
            const int days = _days;
            _DoTask(task);
            // A deed counts; a day that ran out of stock has been closed instead.
            _robot.WaitUntil(fmt::format("{} to count", EnumName(task.TaskType)), [&] {
                return CurrentIndex() != index || Progress().Play_IsAllTaskCleared() ||
                       Progress().Play_GetTaskClearedCount(index) > doneBefore || _days > days;
            });
        }
        _robot.Shot("all_done");
        return fmt::format("followed the store's tasks {} to {} over {} days, to level {}", first,
                           Tables().TaskInfo.GetTotalTaskCount() - 1, _days, Level());
    }

private:
    void _DoTask(const KQStaticTaskInfoData& task) {
        switch (task.TaskType) {
        case Task_CookMenu: _Cook(task.TargetRecipeType); return;
        case Task_ServeCustomer: _Sell(); return;
        case Task_UpgradeStoreLevel: _GrowTo(task.TargetInt); return;
        case Task_SetPriceOfMenuInApp: _ChangePrice(task.TargetRecipeType); return;
        case Task_CompleteBusinessDay: _CloseTheDay(); return;
        default: FailPlay("the store has a task {}", EnumName(task.TaskType));
        }
    }

    /// Sells; when nothing more can be sold today, the day is closed and the next one started.
    void _Sell() {
        if (!CanSell())
            return _CloseTheDay();
        _SellOneMore();
    }

    void _SellOneMore() {
        jobs::SellOne(_robot);
        _robot.Wait(1);
    }

    void _Cook(KQMenuType menu) {
        if (!CanSell())
            return _CloseTheDay();
        jobs::Cook(_robot, *jobs::Truck().Machine_GetAll(true).front(), menu);
    }

    /// The days of selling that a level takes are skipped: the business comes within a sale of it,
    /// and earns the rest at the counter.
    void _GrowTo(int level) {
        if (Level() < level - 1)
            Archives().Status().BusinessLevel_SetCurrentLevel(level - 1, true);
        Archives().Status().BusinessLevel_SetCurrentExp(
            AfxNumberBalancing::StoreLevel_GetExpToStoreUpgrade(level) - kShortOfALevel, true);
        while (Level() < level)
            _Sell();
    }

    /// On the phone's price page: a cent less, confirmed.
    void _ChangePrice(KQMenuType menu) {
        const float before = Archives().FoodTruckMenuPrice().GetPriceOf(menu);
        _robot.TapOn(_robot.WaitFor<KQPfUIMenuPlaying>("the HUD").ButtonPhoneForOrder());
        _robot.TapLabel(KQLocaleHandler::StringOf(KQTabMenuItemType::Play_Manage));
        _robot.TapLabel(KQLocaleHandler::StringOf(KQTabMenuItemType::Play_Manage_MenuPrice));
        const auto* card = sight::Find<KQPfUIOrderAppPageManageMenuPriceItem>(
            [&](const auto& one) { return one.RecipeType() == menu; });
        if (!card)
            FailPlay("the price page has no {}", EnumName(menu));
        _robot.TapOn(*card->_btnMinus);
        _robot.Wait(0.5f);
        _robot.Shot("price");
        _robot.TapOn(*card->_btnConfirm);
        _robot.WaitUntil("the new price", [&] {
            return Archives().FoodTruckMenuPrice().GetPriceOf(menu) != before;
        });
        _robot.TapOn(*_robot.WaitFor<KQPfUIOrderApp>("the phone")._btnExit);
    }

    /// Sells until the day may be closed, closes it, and starts the next.
    void _CloseTheDay() {
        const auto mayClose = [] {
            const KQStaticDataStoreOption& option = Tables().StoreOption;
            return !CanSell() ||
                   Archives().DayAndNight().GetElapsedSeconds() >
                       float(option.OpeningHour * 3600) + option.MinimumOpeningTimeToCloseBranch;
        };
        while (!mayClose())
            _SellOneMore();
        jobs::CloseBranch(_robot);
        _StartADay();
    }

    /// Restocks the truck in the garage, with all that its recipes need, and starts selling.
    void _StartADay() {
        ++_days;
        garage_jobs::EnterGarage(_robot);
        garage_jobs::Restock(_robot, KQFoodTruckType::FoodTruck_HotDog1);
        garage_jobs::StartSelling(_robot, Archives().GlobalItems().CurrentBranch());
        jobs::EnterStore(_robot);
    }

    Robot& _robot;
    int _days = 0;
};

const Scenario kStoreTasks(
    "store-tasks",
    "from the garage before day 3, follows the store's tasks to the end of the chain",
    [](Robot& robot) { return StoreTasks(robot).Play(); });

}  // namespace
