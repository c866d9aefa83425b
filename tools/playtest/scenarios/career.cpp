#include "game/archive/archive_manager.h"
#include "game/catalog/menu_type_list.h"
#include "game/core/define.h"
#include "game/core/events.h"
#include "game/dialogs/garage/loan.h"
#include "game/flow/scene_manager.h"
#include "game/garage/controller_garage.h"
#include "game/kitchen/front/menu_serve_table.h"
#include "game/kitchen/machines/machine.h"
#include "game/kitchen/machines/prep_tray.h"
#include "game/player/character_player.h"
#include "game/store/food_truck.h"
#include "game/store/game_manager.h"
#include "game/store/managers/staff_manager.h"
#include "game/tables/static_data.h"
#include "game/ui/hud/menu_playing.h"
#include "game/ui/kit/buttons/simple_button.h"
#include "tools/playtest/scenario.h"
#include "tools/playtest/scenarios/career_books.h"
#include "tools/robot/books_stock.h"
#include "tools/robot/career_lessons.h"
#include "tools/robot/garage.h"
#include "tools/robot/garage_branches.h"
#include "tools/robot/garage_shopping.h"
#include "tools/robot/garage_stock.h"
#include "tools/robot/garage_tasks.h"
#include "tools/robot/garage_trucks.h"
#include "tools/robot/jobs.h"
#include "tools/robot/screen_money.h"

namespace {

using enum KQTask;

/// Seconds of play that a store day may take, from the opening to the closing hour and beyond.
constexpr float kLongestDay = 1200;
/// Seconds that the player gives the crew after the closing hour to hand out the paid orders.
constexpr float kLastOrdersSeconds = 300;
/// Rounds of a garage task before the player leaves it for another day.
constexpr int kMostRounds = 4;
/// From this day on, the live objects and listeners grow only with what the player owns.
constexpr int kSettledDay = 5;
/// What the allocator may keep of a day's work without anything having leaked.
constexpr long kMemoryNoiseKiB = 4096;
constexpr float kCent = 0.005f;
/// What a new truck's first stock costs, for as much as a restock of the trucks already parked.
constexpr float kFirstStockShare = 0.5f;
/// Members of the crew that the player hires for each truck.
constexpr int kCrewPerTruck = 2;
/// Of what it saves for, what the player spends on smaller things meanwhile.
constexpr float kSideShare = 0.25f;
/// Days of play after everything is owned, to see that nothing grows.
constexpr int kDaysOnceOwned = 8;
/// Days that --until-owned plays at most, unless told otherwise.
constexpr int kMostDaysUntilOwned = 120;
/// Days without a purchase, while something is on sale, that make a career a dead end.
constexpr int kLongestWait = 10;
/// Every so many days the player closes in a hurry.
constexpr int kHurriedEvery = 3;
/// On the first of the park's floors for tables.
constexpr Vec3 kTablePlace{-3.5f, 0, -8};

using namespace career_books;

/// A player who works at the first branch and spends its takings in the garage as the garage's
/// tasks suggest: restocking first, then trucks, staff, upgrades and branches.
class Career {
public:
    Career(Robot& robot, const Scenario::Options& options)
        : _robot(robot),
          _screen(robot),
          _days(options.untilOwned && !options.daysGiven ? kMostDaysUntilOwned : options.days),
          _untilOwned(options.untilOwned) {}

    std::string Play() {
        _ListenToTheDay();
        _WaitForLaunch();
        fmt::print(
            "{:>3} {:>9} {:>6} {:>5} {:>6} {:>8} {:>5} {:>5} {:>6} {:>8} {:>6} {:>7} {:>6} {:>5} "
            "{:>6} {} | {} | {}\n",
            "day", "money", "energy", "level", "trucks", "branches", "staff", "sold", "refund",
            "takings", "nodes", "listen", "MiB", "store", "garage", "bought",
            "each truck's takings @ branch, and all", "the garage's next purchase");
        int played = 0;
        for (; played < _days && !_HasSettledOwningAll(); ++played) {
            _bought.clear();
            _next.clear();
            if (!_IsInGarage())
                _PlayStoreDay();
            _ManageGarage();
            _PrintDay();
            _CheckGrowth();
            _NoteMilestones();
            garage_jobs::StartSelling(_robot, _BranchToPlay(played));
        }
        _PrintMilestones();
        if (_untilOwned && _ownedAllOn < 0)
            FailPlay("{} days left {} things to buy", played, garage_jobs::LeftToBuy().size());
        return fmt::format(
            "played {} days to day {}, at level {} with {} trucks, {} branches and ${:.2f}; the "
            "store's tasks at {} of {}, the garage's at {} of {}{}",
            played, Archives().DayAndNight().GetCurrentDay(),
            Archives().Status().BusinessLevel_GetCurrentLevel(),
            Archives().GlobalItems().GetAllRetainedFoodTruckCount(),
            Archives().GlobalItems().GetAllRetainedBranchTypes().Count(),
            Archives().Items().Money(), _StoreTasksDone(), Tables().TaskInfo.GetTotalTaskCount(),
            _GarageTasksDone(), Tables().TaskInfoGarage.GetTotalTaskCount(),
            _ownedAllOn < 0 ? std::string()
                            : fmt::format("; everything owned on day {}", _ownedAllOn));
    }

private:
    /// Tasks cleared of a chain of `total`: all of them, or those before the one under way.
    static int _TasksDone(bool allCleared, int current, int total) {
        return allCleared ? total : current;
    }
    static int _StoreTasksDone() {
        const ArchivePlayerTask& progress = Archives().PlayerTask();
        return _TasksDone(progress.Play_IsAllTaskCleared(),
                          progress.Play_GetCurrentWorkingTaskIndex(),
                          Tables().TaskInfo.GetTotalTaskCount());
    }
    static int _GarageTasksDone() {
        const ArchivePlayerTask& progress = Archives().PlayerTask();
        return _TasksDone(progress.Garage_IsAllTaskCleared(),
                          progress.Garage_GetCurrentWorkingTaskIndex(),
                          Tables().TaskInfoGarage.GetTotalTaskCount());
    }

    /// Once the garage's tasks are done, the player works at each branch in turn, and the others
    /// sell without them.
    static KQCityType _BranchToPlay(int day) {
        const ArchiveGlobalItems& items = Archives().GlobalItems();
        if (!Archives().PlayerTask().Garage_IsAllTaskCleared())
            return KQCityType::City1;
        // A branch opens once a truck stands in it.
        std::vector<KQCityType> open = items.GetAllRetainedBranchTypes().ToVector();
        std::erase_if(open, [&](KQCityType branch) {
            return items.GetAllAssignedFoodTruckIn(branch).IsEmpty();
        });
        return open[size_t(day) % open.size()];
    }

    bool _HasSettledOwningAll() const {
        return _untilOwned && _ownedAllOn >= 0 &&
               Archives().DayAndNight().GetCurrentDay() - 1 - _ownedAllOn >= kDaysOnceOwned;
    }

    static bool _IsInGarage() {
        const auto* garage = sight::Find<ControllerGameGarage>();
        return garage && garage->IsReadyToStart();
    }
    static bool _IsInStore() { return sight::Find<KQPfUIMenuPlaying>() != nullptr; }
    static int _WaitingOrders() {
        return Archives().FoodTruck_GetCountForCustomerWaitingMenu(KQCityType::None);
    }

    void _ListenToTheDay() {
        Events().Listen(events::kNewMenuOrderAdded, Owner::Forever(),
                        [this](KQType, uint64_t order) { _orders.Paid(order); });
        Events().Listen(events::kCustomerReceiveFood, Owner::Forever(),
                        [this] { _orders.PickedUp(); });
    }

    void _WaitForLaunch() {
        _robot.WaitUntil(
            "the store or the garage", [] { return _IsInGarage() || _IsInStore(); }, 60);
        if (_IsInGarage())
            garage_jobs::EnterGarage(_robot);
    }

    /// Closing is allowed once most of the stock is sold or the branch has been open long enough;
    /// the player waits for the orders that are paid to go out.
    static bool _MayClose() {
        const KQPfUIMenuPlaying* hud = sight::Find<KQPfUIMenuPlaying>();
        if (!hud || !hud->ButtonCloseBranch().IsVisible())
            return false;
        if (!Archives().Util_IsStoreOpeningTime())
            return true;
        if (_WaitingOrders() > 0)
            return false;
        const KQStaticDataStoreOption& option = Tables().StoreOption;
        const KQCityType branch = Archives().GlobalItems().CurrentBranch();
        const int left = Archives().Util_GetTotalCompletedMenuCount(branch, true) +
                         Archives().Util_GetMakableMenuCountInBranch(branch);
        return left <= option.MininumMenuCountToCloseBranch ||
               Archives().DayAndNight().GetElapsedSeconds() >
                   float(option.OpeningHour) * 3600 + option.MinimumOpeningTimeToCloseBranch;
    }

    /// As soon as the button lets the player, with orders waiting or not.
    static bool _MayCloseNow() {
        const KQPfUIMenuPlaying* hud = sight::Find<KQPfUIMenuPlaying>();
        if (!hud || !hud->ButtonCloseBranch().IsVisible())
            return false;
        const KQStaticDataStoreOption& option = Tables().StoreOption;
        const KQCityType branch = Archives().GlobalItems().CurrentBranch();
        const int left = Archives().Util_GetTotalCompletedMenuCount(branch, true) +
                         Archives().Util_GetMakableMenuCountInBranch(branch);
        return !Archives().Util_IsStoreOpeningTime() ||
               left <= option.MininumMenuCountToCloseBranch ||
               Archives().DayAndNight().GetElapsedSeconds() >
                   float(option.OpeningHour) * 3600 + option.MinimumOpeningTimeToCloseBranch;
    }

    static bool _HasCrew() {
        return Archives().Staff().FoodTruckCrew_GetAllStaffCountWorkingOn(
                   jobs::Truck().FoodTruckType(), false) > 0;
    }

    /// Works the first truck alone, for as long as it can make hot dogs.
    void _SellByHand() {
        ArchiveFoodTruckWrapper& records =
            *Archives().FoodTruckDataOf(jobs::Truck().FoodTruckType());
        while (Archives().Util_IsStoreOpeningTime() &&
               records.Util_GetMakableMenuCount(KQMenuType::HotDog_Classic, false) > 0)
            jobs::SellOne(_robot);
    }

    /// The store's next task, if the player can do it today. The table is ordered and set up as
    /// soon as the task asks, its first guests are served by hand while the crew cooks, and it is
    /// cleared after them.
    bool _DoStoreTask(std::vector<Bill>& bills) {
        switch (jobs::CurrentTask()) {
        case Task_OrderInventory:
            lessons::OrderATable(_robot);
            lessons::SetUpTheTable(_robot, kTablePlace);
            _bought.emplace_back("table");
            // The table's first guests are served by hand.
            return _ServeByHand();
        case Task_CleanTable: lessons::ClearTheTable(_robot); return true;
        case Task_SetPriceOfMenuInApp:
            lessons::LookAtThePrices(_robot);
            _robot.WaitUntil("the prices to count",
                             [] { return jobs::CurrentTask() != Task_SetPriceOfMenuInApp; });
            return true;
        case Task_CookMenu:
            // Among the crew, a menu is made from what the chef has left ready; else tomorrow.
            return (!_HasCrew() ||
                    _StationHasAllFor(
                        Tables()
                            .TaskInfo
                            .TaskOf(Archives().PlayerTask().Play_GetCurrentWorkingTaskIndex())
                            ->TargetRecipeType)) &&
                   jobs::DoStoreTask(_robot, bills);
        // Only what the player serves counts: with crew, the player keeps the serve table for
        // as long as the task runs, and the crew cooks and takes the payments.
        case Task_ServeCustomer:
            return _HasCrew() ? _ServeByHand() : jobs::DoStoreTask(_robot, bills);
        default: return jobs::DoStoreTask(_robot, bills);
        }
    }

    static bool _StationHasAllFor(KQMenuType menu) {
        const KQPfMachineBase& station = jobs::Station();
        std::map<std::pair<KQCookingStatus, KQType>, int> needs;
        for (const KQDataTypeIngredientType& unit : Tables().MenuInfo.Util_GetIngredientsFor(menu))
            ++needs[{unit.CookingStatus, unit.IngredientType}];
        return std::ranges::all_of(needs, [&](const auto& need) {
            const KQPfPrepTrayBase* tray =
                station.PrepTray_Find(need.first.first, need.first.second);
            return tray && tray->GetContainingIngredientCount() >= need.second;
        });
    }

    /// Until the task is done, or the store closes first. Only what is ready is served.
    bool _ServeByHand() {
        KQPfMenuServeTable& table = *jobs::Truck()._menuServeTableFront;
        const auto isReady = [&] { return !table.Tray_IsFull() && jobs::IsAnyOrderReady(table); };
        while (jobs::CurrentTask() == Task_ServeCustomer) {
            if (!Archives().Util_IsStoreOpeningTime())
                return false;
            if (isReady())
                jobs::Serve(_robot, table);
            else
                _robot.Wait(1);
        }
        return true;
    }

    static int _Today() { return Archives().DayAndNight().GetCurrentDay(); }
    /// On these days the player closes as soon as the branch may close, and refunds the orders
    /// that are still waiting.
    static bool _IsHurried() { return _Today() % kHurriedEvery == 0; }

    void _PlayStoreDay() {
        jobs::EnterStore(_robot);
        _screen.ExpectAccountedFor(fmt::format("the morning of day {}", _Today()));
        const Vec3 outOfTheWay = lessons::QuietSpotNear(_robot.Player().Position());
        const Stock opening = TakeStock();
        jobs::TakeLessons(_robot);
        _moneyAtOpening = Archives().Items().Money();
        _orders = {};
        _orders.TakeOver();
        std::vector<Bill> bills;
        while (jobs::CurrentTask() != Task_CompleteBusinessDay && _DoStoreTask(bills)) {
        }
        if (!_HasCrew())
            _SellByHand();
        jobs::Leave(_robot);
        // A player who stands on a crew member's spot keeps them from their work.
        _robot.WalkTo(outOfTheWay);
        _robot.WaitUntil("a moment to close", _IsHurried() ? _MayCloseNow : _MayClose, kLongestDay);
        // The clock stops at the closing hour, but the crew works on and the customers who have
        // paid wait: the player closes once they have their orders, or once the crew has had its
        // time, and only what is still waiting then is refunded.
        if (!Archives().Util_IsStoreOpeningTime() && !_IsHurried())
            _robot.TryWaitUntil([] { return _WaitingOrders() == 0; }, kLastOrdersSeconds);
        _takings = Archives().Items().Money() - _moneyAtOpening;
        _orders.ExpectNoneLost();
        Stock closing;
        const int day = _Today();
        jobs::CloseBranch(_robot, [&] {
            _earnings = _TakingsByTruck();
            closing = TakeStock();
            _robot.Wait(1);
            _screen.ExpectAccountedFor(fmt::format("the report of day {}", day));
        });
        _orders.Close();
        ExpectStockUsedBy(opening, closing, _orders);
        garage_jobs::EnterGarage(_robot);
        _income = Archives().Items().Money() - _moneyAtOpening;
        if (_WaitingOrders() != 0)
            FailPlay("{} orders wait over night", _WaitingOrders());
    }

    /// What each truck took today, at the branch played and, by the day's simulation, elsewhere.
    static std::string _TakingsByTruck() {
        std::string takings;
        ArchiveGlobalItems& items = Archives().GlobalItems();
        for (const KQCityType branch : items.GetAllRetainedBranchTypes())
            for (const KQFoodTruckType truck : items.GetAllRetainedFoodTruckTypes())
                if (items.IsFoodTruckAssigned(branch, truck))
                    takings +=
                        fmt::format("{}{}@{}:{:.0f}", takings.empty() ? "" : " ",
                                    EnumName(truck).substr(std::string_view("FoodTruck_").size()),
                                    int(branch), Archives().DailyReport().GetTotalIncome(truck));
        return takings;
    }

    /// Money goes only on what was bought: the garage's purchases cost what their pages say, and a
    /// row that says otherwise shows both.
    void _Spend(std::string_view what, float expected, float before) {
        const float spent = before - Archives().Items().Money();
        if (std::abs(spent - expected) > kCent)
            _bought.push_back(
                fmt::format("{} (${:.2f}, but the money fell by ${:.2f})", what, expected, spent));
        else
            _bought.emplace_back(what);
    }

    /// The page may fill every truck at once, so a restock is named for all that it filled.
    void _RestockAll() {
        const auto& trucks = Archives().GlobalItems().GetAllRetainedFoodTruckTypes();
        for (const KQFoodTruckType truck : trucks) {
            if (!Archives().GlobalItems().IsFoodTruckAssigned(truck))
                continue;
            std::vector<KQFoodTruckType> wanting;
            std::ranges::copy_if(trucks, std::back_inserter(wanting),
                                 [](KQFoodTruckType one) { return !garage_jobs::IsFull(one); });
            const float before = Archives().Items().Money();
            const float price = garage_jobs::Restock(_robot, truck, std::nullopt);
            if (price <= 0)
                continue;
            const float interest =
                KQPfUIDialogLoanFromBank::kInterestRate * std::max(price - before, 0.0f);
            std::string filled;
            for (const KQFoodTruckType one : wanting)
                if (garage_jobs::IsFull(one))
                    filled +=
                        fmt::format("{}{}", filled.empty() ? "" : "+",
                                    EnumName(one).substr(std::string_view("FoodTruck_").size()));
            _Spend(fmt::format("stock:{}", filled), price + interest, before);
            _restockCost += price + interest;
        }
    }

    /// The garage's next tasks, for as long as the money and the energy reach, keeping what
    /// tomorrow's restock will cost, with one purchase a day; or only the task of a restock.
    void _FollowTasks(bool onlyRestock) {
        ArchivePlayerTask& progress = Archives().PlayerTask();
        bool hasSpent = false;
        while (!progress.Garage_IsAllTaskCleared()) {
            const int index = progress.Garage_GetCurrentWorkingTaskIndex();
            const KQStaticTaskInfoData& task = *Tables().TaskInfoGarage.TaskOf(index);
            // The store's serving raises it; nothing in the garage does.
            if (task.TaskType == Task_UpgradeStoreLevel)
                return;
            const float cost = garage_jobs::CostOf(task).money;
            // A new truck needs its first stock as well, which its small storage keeps below
            // what the restock of a busy truck costs.
            float reserve = task.TaskType == GarageTask_BuyNewFoodTruck
                                ? kFirstStockShare * _restockCost + _restockCost
                                : _restockCost;
            if (task.TaskType == GarageTask_StartSelling ||
                (onlyRestock && task.TaskType != GarageTask_FillIngredient))
                return;
            // One purchase a day: what is left saves for the bigger ones ahead.
            if (hasSpent && cost > 0) {
                _next = fmt::format("{} ${:.0f} tomorrow", EnumName(task.TaskType), cost);
                return;
            }
            if (!garage_jobs::CanAfford(task, reserve)) {
                _next = fmt::format("{} ${:.0f}, keeping ${:.0f}", EnumName(task.TaskType), cost,
                                    reserve);
                return;
            }
            hasSpent = hasSpent || cost > 0;
            const float before = Archives().Items().Money();
            for (int round = 0;
                 round < kMostRounds && progress.Garage_GetCurrentWorkingTaskIndex() == index;
                 ++round) {
                garage_jobs::OpenTaskPage(_robot);
                garage_jobs::DoTask(_robot, task);
            }
            if (progress.Garage_GetCurrentWorkingTaskIndex() == index)
                return;
            if (task.TaskType != GarageTask_FillIngredient)
                _Spend(EnumName(task.TaskType), cost, before);
            else
                _bought.emplace_back(EnumName(task.TaskType));
            // The new truck is stocked before anything else is bought.
            if (task.TaskType == GarageTask_BuyNewFoodTruck)
                _RestockAll();
        }
    }

    /// A truck without crew sells nothing while the player works another, and one member alone
    /// cannot cook while they take payments: each parked truck gets one member, and then a
    /// second, for as long as the energy reaches.
    void _StaffTheTrucks() {
        for (int members = 1; members <= kCrewPerTruck; ++members)
            for (const KQFoodTruckType truck :
                 Archives().GlobalItems().GetAllRetainedFoodTruckTypes())
                if (_CanTakeCrew(truck, members)) {
                    garage_jobs::OpenTab(_robot, KQTabMenuItemType::Garage_Main_TruckManagement,
                                         KQTabMenuItemType::Garage_Main_TruckManagement_AssignCrew);
                    garage_jobs::SelectTruck(_robot, truck);
                    garage_jobs::AssignCrew(_robot);
                    _bought.push_back(fmt::format("crew:{}", EnumName(truck)));
                }
    }

    /// Whether the truck has fewer than `members` and room for one more, who is to be had.
    static bool _CanTakeCrew(KQFoodTruckType truck, int members) {
        const ArchiveGlobalStaff& staff = Archives().Staff();
        ArchiveFoodTruckWrapper* records = Archives().FoodTruckDataOf(truck);
        if (!records || !Archives().GlobalItems().IsFoodTruckAssigned(truck))
            return false;
        const int working = staff.FoodTruckCrew_GetAllStaffCountWorkingOn(truck, false);
        const int room = Tables().FoodTruck.GetMaxCrewCountFor(
            truck, records->GlobalData().GetFoodTruckUpgradeLevel());
        const int hired = staff.Util_GetAllStaffKindCount(KQStaffKind::FoodTruckCrew, true);
        const auto price = [](int count) {
            return Tables().StaffInfo.PermanantHirePriceOf(KQStaffType::FoodTruckCrew_1, count);
        };
        // While the garage still leads to trucks to buy, a second member waits until the energy
        // also keeps the first of the next truck.
        const bool keepsForNextTruck =
            members > 1 && !Archives().PlayerTask().Garage_IsAllTaskCleared();
        const int energy = keepsForNextTruck ? price(hired) + price(hired + 1) : price(hired);
        return working < members && working < room &&
               (staff.FoodTruckCrew_GetAllUnassignedStaffs().Count() > 0 ||
                energy <= Archives().Items().Energy());
    }

    void _ManageGarage() {
        _FollowTasks(/*onlyRestock=*/true);
        _restockCost = 0;
        _RestockAll();
        _FollowTasks(false);
        _StaffTheTrucks();
        if (Archives().PlayerTask().Garage_IsAllTaskCleared())
            _Shop();
        else if (Archives().Items().Money() < 0)
            garage_jobs::TakeBankVideos(_robot);
        garage_jobs::OpenTab(_robot, KQTabMenuItemType::Garage_Main_StockUp);
    }

    /// The purchase that the player saves for: a truck for a free site first, then a place for
    /// more trucks, then what makes a truck sell more and faster; the cheapest of the first kind
    /// that is on sale.
    static std::optional<garage_jobs::Purchase> _Goal(
        const std::vector<garage_jobs::Purchase>& onSale) {
        std::optional<garage_jobs::Purchase> goal;
        const auto rank = [](const garage_jobs::Purchase& one) {
            return std::pair(one.need == garage_jobs::Need::Truck ? -1 : int(one.need),
                             one.cost.money);
        };
        for (const garage_jobs::Purchase& one : onSale)
            if (one.cost.money > 0 && (!goal || rank(one) < rank(*goal)))
                goal = one;
        return goal;
    }

    /// What the money that is not kept for tomorrow's restock can pay for.
    float _Spare(const garage_jobs::Purchase& purchase) const {
        const float reserve = purchase.need == garage_jobs::Need::Truck
                                  ? (1 + kFirstStockShare) * _restockCost
                                  : _restockCost;
        return Archives().Items().Money() - reserve;
    }

    void _Buy(const garage_jobs::Purchase& purchase) {
        const float before = Archives().Items().Money();
        purchase.buy(_robot);
        _Spend(purchase.name, purchase.cost.money, before);
        _lastPurchaseDay = Archives().DayAndNight().GetCurrentDay() - 1;
        if (purchase.need == garage_jobs::Need::Truck)
            _RestockAll();
    }

    /// After the garage's tasks: saves for the goal and buys it once the money reaches, buying
    /// smaller things meanwhile with a share of what the goal costs; hires for every empty place
    /// the energy reaches, and moves staff to a post that has nobody; and asks the bank for a
    /// video's money and energy on a day that falls short.
    void _Shop() {
        _PlaceStaff();
        bool isShort = false;
        float sideBudget = 0;
        for (bool bought = true; bought;) {
            bought = false;
            const std::vector<garage_jobs::Purchase> onSale = garage_jobs::OnSaleNow();
            const std::optional<garage_jobs::Purchase> goal = _Goal(onSale);
            if (!goal)
                break;
            if (goal->cost.money <= _Spare(*goal)) {
                _Buy(*goal);
                bought = true;
                continue;
            }
            isShort = true;
            _next = fmt::format("{} ${:.0f}", goal->name, goal->cost.money);
            if (sideBudget == 0)
                sideBudget = kSideShare * goal->cost.money;
            const garage_jobs::Purchase* side = nullptr;
            for (const garage_jobs::Purchase& one : onSale)
                if (one.cost.money > 0 && one.cost.money <= sideBudget &&
                    one.cost.money <= _Spare(one) && (!side || one.cost.money < side->cost.money))
                    side = &one;
            if (side) {
                sideBudget -= side->cost.money;
                _Buy(*side);
                bought = true;
            }
        }
        _PlaceStaff();
        if (isShort || _NextHireCosts() > Archives().Items().Energy() ||
            Archives().Items().Money() < 0) {
            garage_jobs::TakeBankVideos(_robot);
            _bought.emplace_back("videos");
            _PlaceStaff();
        }
    }

    static int _NextHireCosts() {
        for (const garage_jobs::Purchase& one : garage_jobs::OnSaleNow())
            if (one.need == garage_jobs::Need::Staff)
                return one.cost.energy;
        return 0;
    }

    /// The emptiest post first. A new truck or branch, where nobody works yet, takes one who
    /// knows the work from the post that has the most, so that it opens with them; the places
    /// left are hired for, as far as the energy reaches.
    void _PlaceStaff() {
        for (bool placed = true; placed;) {
            placed = false;
            for (const garage_jobs::Purchase& one : garage_jobs::OnSaleNow()) {
                if (one.need != garage_jobs::Need::Staff)
                    continue;
                if (_MoveStaffFor(one)) {
                    placed = true;
                } else if (one.cost.energy <= Archives().Items().Energy()) {
                    _Buy(one);
                    placed = true;
                }
                break;
            }
        }
    }

    /// A post that nobody works at takes one from the post with the most, if that has three.
    bool _MoveStaffFor(const garage_jobs::Purchase& hire) {
        constexpr int kFewestToGiveOne = 3;
        ArchiveGlobalItems& items = Archives().GlobalItems();
        const ArchiveGlobalStaff& staff = Archives().Staff();
        const bool isCrew = hire.name.starts_with("crew:");
        const auto count = [&](auto post) {
            if constexpr (std::is_same_v<decltype(post), KQFoodTruckType>)
                return staff.FoodTruckCrew_GetAllStaffCountWorkingOn(post, false);
            else
                return staff.Busser_GetAllStaffCountWorkingOn(post, false);
        };
        if (isCrew) {
            const std::vector<KQFoodTruckType> trucks = items.GetAllAssignedFoodTruck().Keys();
            const auto empty =
                std::ranges::find_if(trucks, [&](auto one) { return count(one) == 0; });
            const auto most = std::ranges::max_element(trucks, {}, count);
            if (empty == trucks.end() || most == trucks.end() || count(*most) < kFewestToGiveOne)
                return false;
            garage_jobs::ReleaseCrew(_robot, *most);
            garage_jobs::AddCrew(_robot, *empty);
            _bought.push_back(fmt::format("moved crew:{}>{}", EnumName(*most), EnumName(*empty)));
            return true;
        }
        const std::vector<KQCityType> branches = items.GetAllRetainedBranchTypes().ToVector();
        const auto empty =
            std::ranges::find_if(branches, [&](auto one) { return count(one) == 0; });
        const auto most = std::ranges::max_element(branches, {}, count);
        if (empty == branches.end() || most == branches.end() || count(*most) < kFewestToGiveOne)
            return false;
        garage_jobs::ReleaseBusser(_robot, *most);
        garage_jobs::AddBusser(_robot, *empty);
        _bought.push_back(fmt::format("moved busser:{}>{}", int(*most), int(*empty)));
        return true;
    }

    /// The day of each branch and truck, of the last purchase, and the money after each day.
    void _NoteMilestones() {
        const int day = Archives().DayAndNight().GetCurrentDay() - 1;
        for (const KQCityType branch : Archives().GlobalItems().GetAllRetainedBranchTypes())
            _firstDayOf.try_emplace(fmt::format("branch{}", int(branch)), day);
        for (const KQFoodTruckType truck : Archives().GlobalItems().GetAllRetainedFoodTruckTypes())
            _firstDayOf.try_emplace(
                std::string(EnumName(truck).substr(std::string_view("FoodTruck_").size())), day);
        _moneyByDay.push_back(Archives().Items().Money());
        if (_untilOwned && _ownedAllOn < 0 && garage_jobs::LeftToBuy().empty())
            _ownedAllOn = day;
        const bool hasSomethingOnSale = std::ranges::any_of(
            garage_jobs::OnSaleNow(), [](const auto& one) { return one.cost.money > 0; });
        if (_ownedAllOn < 0 && hasSomethingOnSale && _lastPurchaseDay >= 0 &&
            day - _lastPurchaseDay > kLongestWait)
            FailPlay("a dead end: nothing bought since day {}, with {} on sale", _lastPurchaseDay,
                     _next);
        // With nothing sold, only what the money and the energy of one more round of videos
        // reach could get the business going again.
        const bool isStuck =
            _income <= 0 && std::ranges::none_of(garage_jobs::OnSaleNow(), [](const auto& one) {
                return one.cost.money <= Archives().Items().Money() + Define::RV_FreeCashInBank &&
                       one.cost.energy <= Archives().Items().Energy() + Define::RV_FreeEnergyInBank;
            });
        if (_ownedAllOn < 0 && isStuck && !garage_jobs::LeftToBuy().empty())
            FailPlay("a dead end: nothing sells, and neither the money nor a video buys anything");
    }

    void _PrintMilestones() const {
        std::string firsts;
        for (const auto& [what, day] : _firstDayOf)
            firsts += fmt::format(" {}@{}", what, day);
        std::string curve;
        for (const float money : _moneyByDay)
            curve += fmt::format(" {:.0f}", money);
        fmt::print("first owned on:{}\nlast purchase on day {}\nmoney after each day:{}\n", firsts,
                   _lastPurchaseDay, curve);
    }

    void _PrintDay() {
        const Census census = TakeCensus();
        const Holdings owned = Holdings::Now();
        std::string bought;
        for (const std::string& what : _bought)
            bought += (bought.empty() ? "" : ", ") + what;
        fmt::print(
            "{:>3} {:>9.2f} {:>6} {:>5} {:>6} {:>8} {:>5} {:>5} {:>6} {:>8.2f} {:>6} {:>7} {:>6} "
            "{:>5} {:>6} {} | {} ${:.0f} at {} | {}\n",
            Archives().DayAndNight().GetCurrentDay() - 1, Archives().Items().Money(),
            Archives().Items().Energy(), Archives().Status().BusinessLevel_GetCurrentLevel(),
            owned.trucks, owned.branches, owned.staff, _orders.pickedUp, _orders.refunded, _takings,
            census.nodes, census.listeners, census.residentKiB / 1024, _StoreTasksDone(),
            _GarageTasksDone(), bought.empty() ? "-" : bought, _earnings, _income,
            int(Archives().GlobalItems().CurrentBranch()), _next);
        std::fflush(stdout);
    }

    /// Once the game has settled, and the pools have grown to what yesterday's purchases need, a
    /// day that buys nothing but stock leaves no more objects or listeners behind than the day
    /// before did.
    void _CheckGrowth() {
        const Census census = TakeCensus();
        const Holdings owned = Holdings::Now();
        const int day = Archives().DayAndNight().GetCurrentDay() - 1;
        const bool boughtOnlyStock = std::ranges::all_of(
            _bought, [](const std::string& what) { return what.starts_with("stock:"); });
        _steadyDays = owned == _lastHoldings && boughtOnlyStock ? _steadyDays + 1 : 0;
        _lastHoldings = owned;
        // The city that was played stays loaded until the next day, so a day compares with the
        // last one at the same branch, if that one too came after a steady day. A city's models
        // are made when it is first played, and kept.
        const KQCityType branch = Archives().GlobalItems().CurrentBranch();
        const std::optional<BranchCensus> last =
            _lastCensusAt.contains(branch) ? std::optional(_lastCensusAt.at(branch)) : std::nullopt;
        BranchCensus& now = _lastCensusAt[branch];
        now = {.day = day, .citiesPlayed = int(_lastCensusAt.size()), .census = census};
        if (!last || day < kSettledDay || _steadyDays <= day - last->day ||
            last->citiesPlayed != int(_lastCensusAt.size()))
            return;
        const Census& before = last->census;
        if (census.nodes > before.nodes || census.listeners > before.listeners ||
            census.residentKiB > before.residentKiB + kMemoryNoiseKiB)
            FailPlay(
                "day {} left {} nodes, {} listeners and {} KiB, after {}, {} and {}, owning the "
                "same",
                day, census.nodes, census.listeners, census.residentKiB, before.nodes,
                before.listeners, before.residentKiB);
    }

    Robot& _robot;
    /// Each morning and at each report, every change of the money and the energy since the last
    /// has its figures on the screen.
    ScreenMoney _screen;
    int _days;
    bool _untilOwned = false;
    int _ownedAllOn = -1;       ///< The day on which nothing was left to buy.
    int _lastPurchaseDay = -1;  ///< After the garage's tasks.
    std::map<std::string, int> _firstDayOf;
    std::vector<float> _moneyByDay;
    float _moneyAtOpening = 0;
    float _takings = 0;
    float _income = 0;  ///< Of the day's selling everywhere, by the money when the garage opens.
    float _restockCost = 0;  ///< Today's, which tomorrow's will be near.
    OrderLedger _orders;
    std::string _earnings;
    std::vector<std::string> _bought;
    std::string _next;
    struct BranchCensus {
        int day = 0;
        int citiesPlayed = 0;  ///< Including this one.
        Census census;
    };
    /// What the game held after the last day at each branch.
    std::map<KQCityType, BranchCensus> _lastCensusAt;
    Holdings _lastHoldings;
    int _steadyDays = 0;  ///< Days running that changed nothing that the player owns.
};

const Scenario kCareer("career",
                       "plays --days store days and the garage between them, as a sensible player",
                       [](Robot& robot, const Scenario::Options& options) {
                           return Career(robot, options).Play();
                       });

}  // namespace
