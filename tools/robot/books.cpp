/*
 * Takes a snapshot of what the player owns and is owed for, and checks such snapshots. ReadBooks
 * sums up the archive across the retained trucks and adds the boxes of the current branch.
 * ExpectSoundBooks tests one snapshot for impossible amounts, and ExpectSameBooks compares two
 * that should match. Both stop at the first problem, with a message that names it where possible.
 */
#include "tools/robot/books.h"

#include "game/archive/archive_manager.h"
#include "tools/robot/session.h"

namespace {

void AddTruck(Books& books, KQFoodTruckType truck) {
    // A save may name a truck that this game does not know.
    if (!Archives().FoodTruckDataOf(truck))
        return;
    ArchiveFoodTruckWrapper& records = *Archives().FoodTruckDataOf(truck);
    const auto& storages = records.IngredientsStorage();
    for (const KQType type : KQInteractableType::GetAllInventoryTypeIngredient()) {
        // Creates an entry even for an ingredient with no stock. The total joins the stock
        // machine, the storages and what is moving to them: 4, 3 and 2 units give 9.
        int& units = books.units[{truck, type}];
        units =
            records.StockMachine().Util_GetAllIngredientCountInFoodTruck(type, true, true, true);
        for (const KQType storage : storages.GetAllIngredientStorages().Keys())
            units += storages.GetIngredientCountInStorage(storage, type) +
                     storages.GetMovingIngredientCountInStorage(storage, type);
    }
    for (const auto& [menu, count] : records.CompletedMenu_GetCountAll())
        books.menus[{truck, menu}] += count;
    for (const auto& order : records.CustomerWaitingMenu().GetAllCustomerWaitingMenuForAll(false)) {
        ++books.orders;
        books.paidForOrders += order.PaidMoneyAmount;
    }
}

}  // namespace

Books ReadBooks() {
    Books books{.money = Archives().Items().Money(),
                .energy = Archives().Items().Energy(),
                .gems = Archives().Items().Gem()};
    for (const KQFoodTruckType truck : Archives().GlobalItems().GetAllRetainedFoodTruckTypes())
        AddTruck(books, truck);
    // Without a current branch, boxed stays empty. Boxes with the same stock type are added
    // together.
    if (ArchiveBranchWrapper* branch = Archives().CurrentBranchData())
        for (const auto& [id, box] : branch->StockContainerBox().GetAllBoxes())
            books.boxed[box.StockType] += box.GetStockCount();
    return books;
}

void ExpectSoundBooks(const Books& books) {
    // Money may be negative but must be finite. The negated comparison for paid orders also
    // catches NaN, which "< 0" would let through.
    if (!std::isfinite(books.money) || !(books.paidForOrders >= 0))
        FailPlay("there is ${} in the till and ${} paid for orders", books.money,
                 books.paidForOrders);
    if (books.energy < 0 || books.gems < 0)
        FailPlay("there are {} energy and {} gems", books.energy, books.gems);
    for (const auto& [what, units] : books.units)
        if (units < 0)
            FailPlay("{} has {} of {}", EnumName(what.first), units, EnumName(what.second));
    for (const auto& [what, count] : books.menus)
        if (count < 0)
            FailPlay("{} has {} of {}", EnumName(what.first), count, EnumName(what.second));
    for (const auto& [what, units] : books.boxed)
        if (units < 0)
            FailPlay("the boxes hold {} of {}", units, EnumName(what));
}

void ExpectSameBooks(const Books& before, const Books& after, std::string_view moment) {
    // Amounts are compared exactly, with no tolerance for rounding.
    if (before.money != after.money || before.energy != after.energy || before.gems != after.gems)
        FailPlay("{}, ${} {} energy {} gems became ${} {} energy {} gems", moment, before.money,
                 before.energy, before.gems, after.money, after.energy, after.gems);
    if (before.orders != after.orders || before.paidForOrders != after.paidForOrders)
        FailPlay("{}, {} orders paid ${} became {} paid ${}", moment, before.orders,
                 before.paidForOrders, after.orders, after.paidForOrders);
    // Looks for the entry to name in the message. One that is gone from the later books counts as
    // 0 here: 5 units before and no entry after fails, while 0 before and no entry passes this
    // loop.
    if (before.units != after.units)
        for (const auto& [what, units] : before.units)
            if (after.units.contains(what) ? after.units.at(what) != units : units != 0)
                FailPlay("{}, {} had {} of {}, and then not", moment, EnumName(what.first), units,
                         EnumName(what.second));
    // Catches what has no message of its own above, such as menus, boxed stock, or an ingredient
    // entry found only in the later books.
    if (before != after)
        FailPlay("{}, the books differ", moment);
}
