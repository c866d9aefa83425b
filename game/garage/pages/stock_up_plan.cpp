/*
 * Adds up the room for an ingredient and puts planned units into the archive. StockIngredients
 * takes each row through FillPlaces twice, machines first and storage second, with one shared
 * remainder. The price of what actually went in is gathered per truck and booked in the daily
 * report at the end. The player's money is not touched here; the caller charges it.
 */
#include "game/garage/pages/stock_up_plan.h"

#include "game/archive/archive_manager.h"
#include "game/core/money.h"
#include "game/tables/static_data.h"

namespace {

using Item = KQFillIngredientInfo::KQFillIngredientInfoItem;

// The member pointer selects which count is summed, so one loop serves both the maximum and the
// held totals.
int SumOf(const std::vector<Item>& items, int Item::* count) {
    int sum = 0;
    for (const Item& item : items)
        sum += item.*count;
    return sum;
}

/// Moves what fits of `remaining` into the places, in their order. `push` puts units into one
/// place without saving. Returns whether anything went in.
template <class Push>
bool FillPlaces(const std::vector<Item>& places, int& remaining, float unitPrice, float& expense,
                Push push) {
    bool pushed = false;
    for (const Item& place : places) {
        if (remaining <= 0)
            break;
        if (place.FillTargetType == KQType::None)
            continue;
        // A place takes its free room or the remainder, whichever is smaller. With 6 units for
        // places with room for 4 and 10, the first gets 4 and the second 2. A full or overfull
        // place gives 0 or less and is skipped.
        const int room = std::min(place.MaximumCount - place.RetainedCount, remaining);
        if (room <= 0)
            continue;
        expense += unitPrice * float(room);
        push(place.FillTargetType, room);
        remaining -= room;
        pushed = true;
    }
    return pushed;
}

}  // namespace

int KQFillIngredientInfo::MaxCountForAll() const {
    return SumOf(FillMachines, &Item::MaximumCount) +
           SumOf(FillIngredientStorages, &Item::MaximumCount);
}

int KQFillIngredientInfo::RetainedCountForAll() const {
    return SumOf(FillMachines, &Item::RetainedCount) +
           SumOf(FillIngredientStorages, &Item::RetainedCount);
}

void StockIngredients(
    const std::vector<std::pair<KQFoodTruckType, const KQFillIngredientInfo*>>& rows) {
    OrderedMap<KQFoodTruckType, float> expenses;
    for (const auto& [truck, info] : rows) {
        ArchiveFoodTruckWrapper* records = Archives().FoodTruckDataOf(truck);
        // A row without a price is passed over entirely, so its units are not stocked either.
        if (!records || !info || info->IngredientType == KQType::None || info->CountToAdd <= 0 ||
            info->UnitPrice <= 0)
            continue;
        const KQType ingredient = info->IngredientType;
        float expense = 0;
        // Both calls below lower this same count, so storage receives only what the machines could
        // not take. Units that fit nowhere are dropped and add no expense.
        int remaining = info->CountToAdd;
        if (FillPlaces(info->FillMachines, remaining, info->UnitPrice, expense,
                       [&](KQType machine, int count) {
                           records->StockMachine().PushIngredient(machine, KQCookingStatus::Raw,
                                                                  ingredient, count, false);
                       }))
            records->StockMachine().Save();
        if (FillPlaces(info->FillIngredientStorages, remaining, info->UnitPrice, expense,
                       [&](KQType storage, int count) {
                           records->IngredientsStorage().AddIngredientInStorage(storage, ingredient,
                                                                                count, false);
                       }))
            records->IngredientsStorage().Save();
        if (expense > 0)
            expenses[truck] += expense;
    }
    ArchiveGlobalDailyReport& report = Archives().DailyReport();
    // Rounding waits until a truck's rows are summed, so fractions of a cent don't build up row by
    // row. The report is then saved once for all trucks, and not at all if nothing was stocked.
    for (const auto& [truck, expense] : expenses)
        report.AddExpenseForIngredients(truck, AfxGlobal::RoundMoney(expense), false);
    if (!expenses.IsEmpty())
        report.Save();
}
