/*
 * Plays out a day's sales for the owned branches other than the current one, from the stock that
 * their trucks already hold. Each truck gets a budget of portions, worked out from opening hours,
 * customers and staffing, and a TruckDay spends it on finished menus first and then on menus
 * cooked from ingredients. Every sale ends in _Sell, which enters it in the daily report and
 * lowers the budget. The touched records are saved at the end of each truck's day, and the income
 * of all branches is credited to the money in one sum.
 */
#include "game/archive/sell_simulation.h"

#include "game/archive/archive_manager.h"
#include "game/archive/lookup.h"
#include "game/core/chance.h"
#include "game/core/events.h"
#include "game/tables/static_data.h"

namespace {

// The two weights add up to 1, so a full crew with all work speeds at their top counts as fully
// staffed.
constexpr float kCrewWeight = 0.6f;
constexpr float kWorkSpeedWeight = 0.4f;
/// Keeps a figure that should be an exact half from being rounded down.
constexpr float kRoundingNudge = 0.0001f;
constexpr int kDeckShuffleSwaps = 5;

/// Units of one ingredient that lie in one place of the truck.
struct Lot {
    enum class Place : int32_t { Tray, Grill, Storage };

    Place place;
    KQType container;
    KQType ingredient;
    // Grill lots leave this at 1, since each grill point gives one unit.
    int count = 1;
    KQCookingStatus status = KQCookingStatus::Raw;  ///< Says which tray.
    // Set only for grill lots, which are taken by grill and point and not by ingredient.
    int grill = -1;
    int point = -1;
};

/// All that the truck can cook with, in the order in which it is used up.
std::vector<Lot> LotsOf(ArchiveFoodTruckWrapper& truck) {
    // The order of pushing is the order of use: each machine's raw tray, cooked tray and grill,
    // and the ingredient storages after all machines.
    std::vector<Lot> lots;
    for (const auto& [type, machine] : truck.StockMachine().GetAllMachines()) {
        if (!machine.IsMachinePurchased())
            continue;
        for (const auto status : {KQCookingStatus::Raw, KQCookingStatus::Cooked})
            for (const auto& [ingredient, count] : machine.GetAllIngredients(status))
                lots.push_back({Lot::Place::Tray, type, ingredient, count, status});
        for (int grill = 0; grill < machine.GetAllGrillCount(); ++grill)
            for (const auto& [point, unit] : machine.GetAllIngredientsInGrill(grill))
                lots.push_back({.place = Lot::Place::Grill,
                                .container = type,
                                .ingredient = unit.IngredientType,
                                .grill = grill,
                                .point = point});
    }
    for (const auto& [type, storage] : truck.IngredientsStorage().GetAllIngredientStorages())
        if (storage.GetIsPurchased())
            for (const auto& [ingredient, count] : storage.GetAllStorageIngredients())
                lots.push_back({Lot::Place::Storage, type, ingredient, count});
    // A lot without units or without a container gives nothing to take, so it must not count as
    // stock.
    std::erase_if(lots,
                  [](const Lot& lot) { return lot.container == KQType::None || lot.count <= 0; });
    return lots;
}

// Counts the lots against its own copy of the needs, so the caller's recipe stays whole. A need of
// 3 is met by lots of 1 and 2, wherever they lie. An empty recipe is refused, or it would sell
// without using stock until the budget ran out.
bool HasAllIngredients(const std::vector<Lot>& lots, IngredientCounts needed) {
    if (needed.IsEmpty())
        return false;
    for (const Lot& lot : lots)
        CountDown(needed, lot.ingredient, lot.count);
    return needed.IsEmpty();
}

/// One truck's day: it sells until its budget of portions or its stock is spent.
class TruckDay {
public:
    TruckDay(ArchiveFoodTruckWrapper& truck, int budget) : _truck(truck), _budget(budget) {}

    /// Returns the income.
    float Run() {
        // The three steps share one budget, so ingredients are cooked only for the portions that
        // finished menus leave over.
        _SellFromMachines();
        _SellFromRacks();
        _SellFromIngredients();
        for (FileArchiveBase* record : _changed)
            record->Save();
        // A truck that sold nothing has touched no record, and then the report has nothing new to
        // save either.
        if (!_changed.IsEmpty())
            Archives().DailyReport().Save();
        return _earned;
    }

private:
    void _SellFromMachines() {
        auto& machines = _truck.StockMachine();
        for (const KQType machine : machines.GetAllMachines().Keys()) {
            if (!machines.IsMachinePurchased(machine))
                continue;
            // Walks a copy of the finished menus, because each sale removes one from the machine.
            // The budget is tested before the removal, so that no menu is taken once the budget is
            // spent, and a menu is paid for only if its removal succeeds.
            for (const auto finished = machines.CompletedMenu_Util_GetAll(machine);
                 const auto& [storage, menus] : finished)
                for (const KQMenuType menu : menus)
                    if (_budget > 0 &&
                        machines.CompletedMenu_RemoveMenu(machine, storage, menu, false) >= 0)
                        _SellFrom(machines, menu);
        }
    }

    void _SellFromRacks() {
        auto& racks = _truck.StorageRack();
        for (const KQType rack : racks.GetAllStorageRacks().Keys()) {
            if (!racks.HasStorageRack(rack))
                continue;
            // As with the machines, a copy is walked and the budget is tested before anything is
            // consumed.
            for (const auto finished = racks.GetAllCompletedMenuFor(rack);
                 const auto& [index, slot] : finished)
                for (const KQMenuType menu : slot.MenuTypes)
                    if (_budget > 0 && racks.ConsumeCompletedMenuAmount(rack, index, menu, false))
                        _SellFrom(racks, menu);
        }
    }

    /// Goes through the menus in shuffled rounds, one portion of each, so that the sales are mixed.
    void _SellFromIngredients() {
        // Gathered once for all rounds. _TakeOneFrom lowers these counts along with the truck's
        // records, which keeps the two in step.
        std::vector<Lot> lots = LotsOf(_truck);
        const auto menus = Archives().FoodTruckMenuPrice().GetAllAcquiredMenusFor(
            FoodTruckKindOf(_truck.MyFoodTruckType));
        // Ends when the budget is spent or a whole round sells nothing. With separate stock for 3
        // of one menu and 1 of another and a budget of 10, the rounds sell 2, 1, 1 and 0 portions.
        for (bool soldAny = true; soldAny && _budget > 0;) {
            soldAny = false;
            std::vector<KQMenuType> deck = menus;
            UtilShuffler::ShuffleList(deck, kDeckShuffleSwaps);
            // The result is gathered without leaving the loop, so the rest of the deck still gets
            // its turn after a sale.
            for (const KQMenuType menu : deck)
                soldAny |= _budget > 0 && _TryToCookAndSell(menu, lots);
        }
    }

    bool _TryToCookAndSell(KQMenuType menu, std::vector<Lot>& lots) {
        const IngredientCounts needed = Tables().MenuInfo.Util_GetIngredientCountFor(menu);
        // The whole recipe is checked before the first unit is taken, so a menu that cannot be
        // finished uses up nothing.
        if (!HasAllIngredients(lots, needed))
            return false;
        // What is left to take carries over from lot to lot. A need of 3 with lots of 2 and 5
        // empties the first and takes 1 from the second.
        for (auto [ingredient, left] : needed)
            for (Lot& lot : lots)
                for (; lot.ingredient == ingredient && lot.count > 0 && left > 0; --left)
                    _TakeOneFrom(lot);
        _Sell(menu);
        return true;
    }

    void _TakeOneFrom(Lot& lot) {
        --lot.count;
        if (lot.place == Lot::Place::Storage) {
            _truck.IngredientsStorage().RemoveIngredientInStorage(lot.container, lot.ingredient, 1,
                                                                  false);
            _changed.Add(&_truck.IngredientsStorage());
            return;
        }
        if (lot.place == Lot::Place::Grill)
            _truck.StockMachine().Grill_RemoveIngredient(lot.container, lot.grill, lot.point,
                                                         false);
        else
            _truck.StockMachine().PopupIngredient(lot.container, lot.status, lot.ingredient, false);
        _changed.Add(&_truck.StockMachine());
    }

    // For finished menus, which the caller has already removed from the stock. Cooked menus go
    // straight to _Sell, as _TakeOneFrom has marked their records.
    void _SellFrom(FileArchiveBase& stock, KQMenuType menu) {
        _changed.Add(&stock);
        _Sell(menu);
    }

    // Each portion counts as one customer in the report.
    void _Sell(KQMenuType menu) {
        const float price = Archives().FoodTruckMenuPrice().GetPriceOf(menu);
        Archives().DailyReport().AddCustomerCount(_truck.MyFoodTruckType, false);
        Archives().DailyReport().AddIncomeForSales(_truck.MyFoodTruckType, price, false);
        _earned += price;
        --_budget;
    }

    ArchiveFoodTruckWrapper& _truck;
    int _budget;
    float _earned = 0;
    // A set, so that a record is saved once however many portions came out of it.
    OrderedSet<FileArchiveBase*> _changed;
};

/// How well the truck is manned, from 0 to 1.
float StaffingOf(KQFoodTruckType truck) {
    const int crew = Archives().Staff().FoodTruckCrew_GetAllStaffCountWorkingOn(truck, false);
    const float crewShare =
        float(crew) / float(Tables().SellSimulation.MaxStaffCrewCountForWholeSale);
    // Without crew, work speed alone sells nothing. This also catches 0 crew over a maximum of 0,
    // which is not a number.
    if (crew < 1 || crewShare <= 0)
        return 0;
    // Level 1 is the start and adds no step, so levels 3, 1 and 2 make 3 steps.
    const float steps =
        SumOver(DescriptorElement::GetAllWorkSpeedTypes(), [&](KQWorkSpeedType type) {
            return float(Archives().WorkSpeed().GetWorkSpeedLevel(type)) - 1;
        });
    const int maxSteps = Tables().WorkingSpeed.Util_GetMaxUpgradeLevelCountForAll();
    const float speedShare = maxSteps > 0 ? steps / float(maxSteps) : 0;
    // Half a crew and half the steps give 0.5 * 0.6 + 0.5 * 0.4 = 0.5. The limit applies to the
    // sum and not to each share, so crew beyond the maximum can make up for low speeds.
    return std::clamp(crewShare * kCrewWeight + speedShare * kWorkSpeedWeight, 0.0f, 1.0f);
}

float RunBranch(KQCityType branch) {
    return SumOver(Archives().FoodTruckDataIn(branch), [&](ArchiveFoodTruckWrapper* truck) {
        const int budget = ArchiveGlobalDailyReportUtility::_CalculateMaxSellableMenuCount(
            branch, truck->MyFoodTruckType);
        return TruckDay(*truck, budget).Run();
    });
}

}  // namespace

int ArchiveGlobalDailyReportUtility::_CalculateMaxSellableMenuCount(KQCityType branchType,
                                                                    KQFoodTruckType foodTruckType) {
    ArchiveBranchWrapper* branch = Archives().BranchDataOf(branchType);
    if (!branch || !Archives().FoodTruckDataOf(foodTruckType))
        return 0;

    const auto& store = Tables().StoreOption;
    const float hours = float(std::max(store.ClosingHour - store.OpeningHour, 0));
    // Each truck is measured against the branch's full number of customers; they are not divided
    // among the trucks.
    const float customers = hours * store.Util_GetCustomerToVisitPerHour(
                                        branch->GlobalData().GetCurrentBranchSectionLevel());
    const float served = StaffingOf(foodTruckType) * customers;
    // With 12 hours, 10 customers an hour, staffing of 0.5 and a coefficient of 1.5, this comes to
    // 90 portions. The nudge matters because nearbyint by default takes a half to the even
    // neighbour: 2.5 would become 2, while 2.5001 becomes 3.
    const double portions = Tables().SellSimulation.CorrectionCoefficient * served + kRoundingNudge;
    // The cap comes before the cast, since converting a double beyond the int range is undefined.
    return portions > 0
               ? int(std::nearbyint(std::min<double>(portions, std::numeric_limits<int>::max())))
               : 0;
}

void ArchiveGlobalDailyReportUtility::Util_ProcessArchiveForNonWorkingBranch() {
    float total = 0;
    for (const KQCityType branch : Archives().GlobalItems().GetAllRetainedBranchTypes())
        if (branch != Archives().GlobalItems().CurrentBranch())
            total += RunBranch(branch);
    // Written as a negation so that a total that is not a number stops here too and never reaches
    // the money.
    if (!(total > 0))
        return;

    ArchiveItems& items = Archives().Items();
    items.SetMoney(items.Money() + total);
    items.Save();
    // Sent after the money is set and saved, so listeners find the new balance. The first event
    // carries the balance, the second the gain.
    Events().Broadcast(events::kMoneyChanged, items.Money());
    Events().Broadcast(events::kMoneyEarningEffect, total);
}
