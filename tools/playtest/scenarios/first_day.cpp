/*
 * Plays a whole first day and audits it. The class follows the store's tasks until the one for
 * closing the day, sells until time or ingredients run out, closes the branch and relaunches.
 * Every payment, whether taken for a task or in the free selling, passes through one booking
 * method, so the tally kept here can be compared with the money in the archive on day 2.
 */
#include "tools/playtest/scenarios/first_day.h"
#include "game/archive/archive_manager.h"
#include "game/catalog/menu_type_list.h"
#include "game/flow/scene_manager.h"
#include "game/kitchen/front/counter_base.h"
#include "game/kitchen/front/menu_serve_table.h"
#include "game/kitchen/machines/machine.h"
#include "game/store/food_truck.h"
#include "game/tables/static_data.h"
#include "tools/playtest/scenario.h"
#include "tools/robot/jobs.h"

namespace {

constexpr KQMenuType kHotDog = KQMenuType::HotDog_Classic;
constexpr float kPickUpSeconds = 60;

/// A new player, who does what the task on the screen says, and then sells what is left.
class FirstDay {
public:
    explicit FirstDay(Robot& robot) : _robot(robot) {}

    std::string Play() {
        _WatchTheStart();
        // This is the base of the later audit, so it has to be read before the first payment comes
        // in.
        const float startingMoney = Archives().Items().Money();
        jobs::TakeLessons(_robot);
        // The closing task ends the loop without being carried out here; CloseBranch does it once
        // the free selling is over.
        while (jobs::CurrentTask() != KQTask::Task_CompleteBusinessDay)
            _FollowTask();
        while (_CanSellAnother())
            _SellOne();
        // The audit counts each bill in full. An order still waiting at the close could bring a
        // refund and upset that sum.
        _robot.WaitUntil(
            "the last pick-up", [] { return _WaitingOrders().empty(); }, kPickUpSeconds);
        jobs::CloseBranch(_robot);

        _robot.Relaunch();
        jobs::WaitForGarage(_robot);
        _CheckTheBooks(startingMoney);
        return fmt::format(
            "sold {} hot dogs for ${:.2f}, reached level {} and has ${:.2f} on day 2",
            _payments.size(), _sales, _Level(), Archives().Items().Money());
    }

private:
    static ArchiveFoodTruckWrapper& _Records() {
        return *Archives().FoodTruckDataOf(KQFoodTruckType::FoodTruck_HotDog1);
    }
    static ArchiveFoodTruckCustomerWaitingMenu::Customers _WaitingOrders() {
        return _Records().CustomerWaitingMenu().GetAllCustomerWaitingMenuForAll(false);
    }
    static int _Level() { return Archives().Status().BusinessLevel_GetCurrentLevel(); }

    // Either limit ends the selling: the opening hours, or a truck that has no ingredients left
    // for one more hot dog.
    static bool _CanSellAnother() {
        return Archives().Util_IsStoreOpeningTime() &&
               _Records().Util_GetMakableMenuCount(kHotDog, false) > 0;
    }

    void _WatchTheStart() {
        _robot.Wait(1);
        _robot.Shot("splash");
        _robot.WaitUntil("the loading scene", [] {
            return GetScenes().CurrentName() == KQSceneManager::kSplashLoading;
        });
        _robot.Wait(1);
        _robot.Shot("loading");
        jobs::EnterStore(_robot);
    }

    void _FollowTask() {
        const int index = Archives().PlayerTask().Play_GetCurrentWorkingTaskIndex();
        const KQStaticTaskInfoData& task = *Tables().TaskInfo.TaskOf(index);
        // A task that comes round again with part of its count cleared is not photographed a
        // second time.
        if (Archives().PlayerTask().Play_GetTaskClearedCount(index) == 0) {
            _robot.Wait(1.5f);
            _robot.Shot(EnumName(task.TaskType));
        }
        // DoStoreTask reports the payments it took through this list. Without booking them, the
        // audit would miss the sales made during the lessons.
        std::vector<Bill> bills;
        if (!jobs::DoStoreTask(_robot, bills))
            FailPlay("the first day has a task {}", EnumName(task.TaskType));
        for (const Bill& bill : bills)
            _Book(bill);
    }

    // One entry per bill, so the number of payments doubles as the number of hot dogs sold.
    void _Book(const Bill& bill) {
        _payments.push_back(bill.type);
        _sales += bill.total;
    }

    void _TakePayment() { _Book(jobs::TakePayment(_robot, *jobs::Truck()._counterFront)); }

    void _SellOne() {
        _TakePayment();
        jobs::Cook(_robot, jobs::Station(), kHotDog);
        jobs::Serve(_robot, *jobs::Truck()._menuServeTableFront);
    }

    /// Tips stay in the jar until they are collected, and nobody was left to refund.
    void _CheckTheBooks(float startingMoney) const {
        const KQStaticDataStoreOption& option = Tables().StoreOption;
        float expected = startingMoney + _sales;
        // Level 1 pays nothing, and each level from 2 on pays the base plus a growing step. At
        // level 3 the loop adds the base for level 2, then the base plus one step for level 3.
        for (int level = 2; level <= _Level(); ++level)
            expected += option.RewardMoneyBase + option.RewardMoneyIncreaseStep * float(level - 2);
        // Half a cent absorbs the rounding of summed floats, while a difference of a whole cent
        // still fails.
        if (std::abs(Archives().Items().Money() - expected) > 0.005f)
            FailPlay("the day explains ${:.2f}, but there is ${:.2f}", expected,
                     Archives().Items().Money());
        if (Archives().DayAndNight().GetCurrentDay() != 2 || _Level() < 2)
            FailPlay("it is day {} at level {}", Archives().DayAndNight().GetCurrentDay(),
                     _Level());
        // Both ways of paying must have occurred during the day, so a change to the early
        // customers' payment types can fail this scenario.
        for (KQPaymentType type : {KQPaymentType::Cash, KQPaymentType::CreditCard})
            if (!Contains(_payments, type))
                FailPlay("nobody has paid by {}", EnumName(type));
    }

    Robot& _robot;
    std::vector<KQPaymentType> _payments;
    float _sales = 0;
};

const Scenario kFirstDay("first-day",
                         "from a fresh install through the whole first day to the garage",
                         PlayFirstDay);

}  // namespace

std::string PlayFirstDay(Robot& robot) { return FirstDay(robot).Play(); }
