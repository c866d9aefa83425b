/*
 * Compares a truck's live objects with the saved records in three passes: storage bins together
 * with the carry tray, then the boxes of the current branch, then the trays on the front serve
 * table. The records drive each pass, and their keys are used to look up the objects. Plain
 * differences are collected, while a missing box or tray ends the check.
 */
#include "tests/support/stock_books.h"

#include "game/archive/archive_manager.h"
#include "game/kitchen/boxes/container_box.h"
#include "game/kitchen/front/menu_serve_table.h"
#include "game/kitchen/front/serve_tray.h"
#include "game/kitchen/storage/ingredient_storage.h"
#include "game/player/character_player.h"
#include "game/store/food_truck.h"
#include "game/store/game_manager.h"
#include "game/tables/static_data.h"

#include <gtest/gtest.h>

#include <set>

void ExpectStockToMatchRecords(const KQPfFoodTruckBase& truck, const KQPfCharacterPlayer* player) {
    ArchiveFoodTruckWrapper& records = *Archives().FoodTruckDataOf(truck.FoodTruckType());
    const auto& storages = records.IngredientsStorage();
    int lent = 0;
    for (const KQType storage : storages.GetAllIngredientStorages().Keys()) {
        for (const KQType type : KQInteractableType::GetAllInventoryTypeIngredient()) {
            // A bin that does not exist counts as 0, so it matches a record of 0 and no other.
            const auto* bin = truck.IngredientStorage_GetStorage(storage, type);
            const int available = storages.GetIngredientCountInStorage(storage, type);
            EXPECT_EQ(bin ? bin->CurrentCount() : 0, available) << EnumName(type) << " in storage";
            // Summed over every storage and ingredient, because the tray is compared by one total:
            // 2 of one type and 3 of another on the move need 5 occupied spaces.
            lent += storages.GetMovingIngredientCountInStorage(storage, type);
        }
    }
    EXPECT_EQ(player ? player->TrayToMove_GetOccupiedSpaceCount() : 0, lent) << "carried";

    if (ArchiveBranchWrapper* branch = Archives().CurrentBranchData()) {
        for (const auto& [id, saved] : branch->StockContainerBox().GetAllBoxes()) {
            const KQPfContainerBox* box = GameManager().Stock().FindContainerBoxFor(id);
            // ASSERT leaves the function here, since the next line dereferences the box.
            ASSERT_TRUE(box) << "box " << id;
            EXPECT_EQ(box->ContainerBoxSpace()->GetCurrentOccupyCount(), saved.GetStockCount())
                << "box " << id;
        }
    }

    // A tray shows one object of each menu of an order to eat here, and a bag of one to go.
    const KQPfMenuServeTable& table = *truck._menuServeTableFront;
    const auto& orders = records.CustomerWaitingMenu();
    for (const auto& [id, type] :
         orders.MenuServeTable_GetHandledOrderIDs(table.InteractableType())) {
        const KQPfMenuServeTableTray* tray = table.Tray_PeekTrayFor(id);
        ASSERT_TRUE(tray) << "order " << id;
        std::set<KQMenuType> shown;
        for (const auto& [menu, count] : tray->GetAllMenusOnTray())
            shown.insert(menu);
        // Being sets, both sides drop repeats. For an order to go this one stays empty, so its
        // tray must list no menus.
        std::set<KQMenuType> ordered;
        for (const auto& order : orders.GetAllCustomerWaitingMenuForAll(false))
            if (order.OrderID == id && type == KQCustomerOrderType::ForHere)
                ordered.insert(order.OrderedMenu.begin(), order.OrderedMenu.end());
        EXPECT_EQ(shown, ordered) << "order " << id;
    }
}
