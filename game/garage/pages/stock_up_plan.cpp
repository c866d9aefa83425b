#include "game/garage/pages/stock_up_plan.h"

#include "game/archive/archive_manager.h"
#include "game/tables/static_data.h"

namespace {

using Item = KQFillIngredientInfo::KQFillIngredientInfoItem;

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

std::optional<KQFillIngredientInfo> KQFillIngredientInfo::Of(KQFoodTruckType truck,
                                                             KQType ingredient) {
    ArchiveFoodTruckWrapper* records = Archives().FoodTruckDataOf(truck);
    const auto* item = Tables().InventoryItemInfo().InventoryInfoItemOf(ingredient);
    if (!records || !item)
        return std::nullopt;

    KQFillIngredientInfo info{.IngredientType = ingredient,
                              .IngredientIcon = item->InventoryIconOf(KQCookingStatus::Raw),
                              .UnitPrice = item->UnitPrice};
    ArchiveFoodTruckStockMachine& machines = records->StockMachine();
    for (const auto& [type, machine] : machines.GetAllMachines())
        if (type != KQType::None && machine.IsMachinePurchased() && item->IsAcceptableMachine(type))
            info.FillMachines.push_back(
                {type,
                 machines.Util_GetIngredientCountInFoodTruck(type, ingredient, true, false, false),
                 item->MaxCountInPrepTray});

    const ArchiveFoodTruckStorageIngrerdients& storages = records->IngredientsStorage();
    for (const auto& [type, storage] : storages.GetAllIngredientStorages())
        if (type != KQType::None)
            info.FillIngredientStorages.push_back(
                {type, storages.Util_GetAllIngredientCount(ingredient),
                 records->Util_GetMaxIngredientCountToFill(ingredient, false, true)});

    info.CountToAdd = std::max(0, info.FreeRoom());
    return info;
}

std::vector<KQType> IngredientsToStockFor(KQFoodTruckType truck) {
    const std::vector<KQMenuType> recipes = Archives().Util_GetAllAcquiredMenus(truck);
    if (recipes.empty())
        return {};
    std::vector<KQType> ingredients;
    for (const auto& [ingredient, count] : Tables().MenuInfo.Util_GetIngredientCountFor(recipes))
        ingredients.push_back(ingredient);
    return ingredients;
}

void StockIngredients(
    const std::vector<std::pair<KQFoodTruckType, const KQFillIngredientInfo*>>& rows) {
    OrderedMap<KQFoodTruckType, float> expenses;
    for (const auto& [truck, info] : rows) {
        ArchiveFoodTruckWrapper* records = Archives().FoodTruckDataOf(truck);
        if (!records || !info || info->IngredientType == KQType::None || info->CountToAdd <= 0 ||
            info->UnitPrice <= 0)
            continue;
        const KQType ingredient = info->IngredientType;
        float expense = 0;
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
    for (const auto& [truck, expense] : expenses)
        report.AddExpenseForIngredients(truck, expense, false);
    if (!expenses.IsEmpty())
        report.Save();
}
