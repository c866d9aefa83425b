/*
 * Counts a truck's ingredients from the current archives. The sum starts with the stations and the
 * storage, takes in the boxes, and ends by turning finished and served menus back into ingredients
 * through their recipes.
 */
#include "tools/robot/books_stock.h"

#include "game/archive/archive_manager.h"
#include "game/tables/static_data.h"

namespace {

// What remains of the counts for false after those for true are taken off: 3 against 2 leaves 1,
// and equal counts leave an entry of zero.
MenuCounts ServedMenus(ArchiveFoodTruckWrapper& records) {
    const ArchiveFoodTruckCustomerWaitingMenu& orders = records.CustomerWaitingMenu();
    MenuCounts served = orders.GetAllCustomerWaitingMenus(false);
    for (const auto& [menu, count] : orders.GetAllCustomerWaitingMenus(true))
        served[menu] -= count;
    return served;
}

}  // namespace

// Adds to what the map already holds: 2 menus that need 3 of a type raise it by 6.
void AddRecipes(std::map<KQType, int>& units, const MenuCounts& menus) {
    for (const auto& [menu, count] : menus)
        for (const auto& [type, need] : Tables().MenuInfo.Util_GetIngredientCountFor(menu))
            units[type] += count * need;
}

std::map<KQType, int> UnitsByTheBooks(KQFoodTruckType truck) {
    ArchiveFoodTruckWrapper& records = *Archives().FoodTruckDataOf(truck);
    const auto& storages = records.IngredientsStorage();
    std::map<KQType, int> units;
    // Each inventory ingredient gets an entry, even at zero, which the filter on the boxes relies
    // on.
    for (const KQType type : KQInteractableType::GetAllInventoryTypeIngredient()) {
        units[type] =
            records.StockMachine().Util_GetAllIngredientCountInFoodTruck(type, true, true, true);
        for (const KQType storage : storages.GetAllIngredientStorages().Keys())
            units[type] += storages.GetIngredientCountInStorage(storage, type) +
                           storages.GetMovingIngredientCountInStorage(storage, type);
    }
    // The boxes are the branch's, so they count whichever truck is asked for. They come before the
    // recipes, which can add new types that the filter would then let in.
    if (ArchiveBranchWrapper* branch = Archives().CurrentBranchData())
        for (const auto& [id, box] : branch->StockContainerBox().GetAllBoxes())
            if (units.contains(box.StockType))
                units[box.StockType] += box.GetStockCount();
    AddRecipes(units, records.CompletedMenu_GetCountAll());
    AddRecipes(units, ServedMenus(records));
    return units;
}
