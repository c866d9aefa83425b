/*
 * Moves an order from the truck's stock to the serve table. The stock is kept twice, as objects in
 * the scene and as counts in the truck's records, so each unit has to leave both. ServeOrder does
 * its checks first, since nothing taken afterwards is put back. It then takes the units one by
 * one, lays out the order, marks it as handled and saves.
 */
#include "game/kitchen/front/serving.h"

#include "game/archive/archive_manager.h"
#include "game/kitchen/food/menu_object.h"
#include "game/kitchen/front/menu_serve_table.h"
#include "game/kitchen/machines/machine.h"
#include "game/kitchen/machines/prep_tray.h"
#include "game/kitchen/storage/storage_rack.h"
#include "game/store/game_manager.h"
#include "game/tables/static_data.h"

namespace {

// The call answers with a number; zero or more counts as removed, a negative one as not found.
bool UnbookFromMachine(ArchiveFoodTruckWrapper& truck, KQType machine, int index, KQMenuType menu) {
    return truck.StockMachine().CompletedMenu_RemoveMenu(machine, index, menu, false) >= 0;
}

bool UnbookFromRack(ArchiveFoodTruckWrapper& truck, KQType rack, int index, KQMenuType menu) {
    return truck.StorageRack().ConsumeCompletedMenuAmount(rack, index, menu, false);
}

/// Removes an object of the menu, and the unit of the shelf that it lay on.
bool TakeMenuFromShelf(ArchiveFoodTruckWrapper& truck, KQMenuType menu) {
    const KQGameManagerStock& stock = GameManager().Stock();
    const MachineStorage own =
        stock.FindMachineStorageToPopUpCompletedMenu(truck.MyFoodTruckType, menu);
    // Storage outside the machines is searched only when no machine holds the menu.
    KQPfStorageBase* shelf =
        own ? own.storage : stock.FindExternalStorageToPopUp(truck.MyFoodTruckType, menu);
    KQPfMenuObjectBase* object = shelf ? shelf->TryToPopupMenuItem(menu, nullptr) : nullptr;
    // No record has been touched yet, so the caller can still take the unit out of the records
    // alone.
    if (!object)
        return false;
    object->DestroySelf();
    // The record to change is the one that belongs to the place the object came from: the
    // machine's, or else the rack's. If that record has no such unit, the result is false and the
    // caller searches them all.
    if (own)
        return UnbookFromMachine(truck, own.machine->InteractableType(), shelf->StorageIndex, menu);
    return UnbookFromRack(truck, shelf->StorageRackRef->InteractableType(), shelf->StorageIndex,
                          menu);
}

// Stops at the first record that gives up a unit, machines before racks. Returning at once keeps
// it to one unit and ends the loops before they step through a list that has just changed.
void UnbookMenuAnywhere(ArchiveFoodTruckWrapper& truck, KQMenuType menu) {
    for (const auto& [type, machine] : truck.StockMachine().GetAllMachines())
        for (const auto& [index, menus] : machine.GetAllCompletedMenus())
            if (Contains(menus, menu) && UnbookFromMachine(truck, type, index, menu))
                return;
    for (const auto& [type, rack] : truck.StorageRack().GetAllStorageRacks())
        for (const auto& [index, shelf] : rack.CompletedMenuData)
            if (Contains(shelf.MenuTypes, menu) && UnbookFromRack(truck, type, index, menu))
                return;
}

void TakeDrinkIngredient(ArchiveFoodTruckWrapper& truck, KQType ingredient) {
    const auto unbookFrom = [&](KQType machine) {
        return truck.StockMachine().PopupIngredient(machine, KQCookingStatus::Raw, ingredient,
                                                    false);
    };
    if (const MachinePrepTray found =
            GameManager().Stock().FindMachinePreparationTryToPopupIngredient(
                truck.MyFoodTruckType, KQCookingStatus::Raw, ingredient)) {
        // The object may be missing; the record is still charged below.
        if (auto* unit = found.prepTray->PopupInventoryItemInContainerSpace(nullptr, false, true))
            unit->DestroySelf();
        // The machine that lost the object is charged first, so that scene and record agree. The
        // others are tried only when it has nothing to give.
        if (unbookFrom(found.machine->InteractableType()))
            return;
    }
    for (const auto& [type, machine] : truck.StockMachine().GetAllMachines())
        if (unbookFrom(type))
            return;
}

// A drink is not kept as a finished menu here: serving one uses up a raw unit for each entry of
// its recipe.
void TakeOneUnit(ArchiveFoodTruckWrapper& truck, KQMenuType menu) {
    if (!IsMenuTypeDrink(menu)) {
        if (!TakeMenuFromShelf(truck, menu))
            UnbookMenuAnywhere(truck, menu);
    } else if (const auto* recipe = Tables().MenuInfo.MenuInfoOf(menu)) {
        for (const KQDataTypeIngredientType& entry : recipe->Ingredients)
            TakeDrinkIngredient(truck, entry.IngredientType);
    }
}

}  // namespace

bool ServeOrder(KQPfMenuServeTable& table, uint64_t orderID, const MenuCounts& menus,
                KQWorkedBy workedBy) {
    ArchiveFoodTruckWrapper* truck = table.FoodTruck_GetFoodTruckArchiveData();
    if (!truck || table.Tray_IsFull() || menus.IsEmpty() || !truck->CompletedMenu_HasAll(menus))
        return false;
    const KQType tableType = table.InteractableType();
    ArchiveFoodTruckCustomerWaitingMenu& orders = truck->CustomerWaitingMenu();
    if (!orders.GetCustomerWaitingMenuOf(tableType, orderID) ||
        orders.MenuServeTable_HasOrderInTable(tableType, orderID))
        return false;

    const KQCustomerOrderType orderType =
        GameManager().Stock().Util_DecideCustomerOrderType(tableType);
    // Two of one menu and one of another make three calls, each finding its own shelf.
    for (const auto& [menu, count] : menus)
        for (int i = 0; i < count; ++i)
            TakeOneUnit(*truck, menu);
    table.Tray_TryToPutMenuOnTray(workedBy, orderID, orderType, menus);

    // From here on the order counts as being on the table, so another call with the same id is
    // refused by the check above.
    orders.MenuServeTable_AddHandledOrderID(tableType, orderID, orderType, true);
    truck->StockMachine().Save();
    truck->StorageRack().Save();
    return true;
}
