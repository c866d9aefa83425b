/*
 * Finish and Consume change the record first and broadcast afterwards, so a listener that reads
 * the records finds the new state. Order and PutOnTable make no broadcast of their own. The id
 * given to Order is the one to hand to PutOnTable.
 */
#pragma once

#include "game/archive/archive_manager.h"
#include "game/core/events.h"

/// Writes the first truck's orders and finished menus into its records, as a day's play would.
namespace waiting_orders {

inline constexpr KQFoodTruckType kTruck = KQFoodTruckType::FoodTruck_HotDog1;
inline constexpr KQType kStation = KQType::HotDogMachine_HotDogMachine_1;

inline ArchiveFoodTruckWrapper& Records() { return *Archives().FoodTruckDataOf(kTruck); }

inline void Order(uint64_t id, std::vector<KQMenuType> menus) {
    Records().CustomerWaitingMenu().AddCustomerWaitingMenu(KQType::MenuServeTable_Front, id, id,
                                                           KQCustomerType::Customer1, 5, 0, 0,
                                                           kTruck, std::move(menus), false);
}

inline void Finish(KQMenuType menu, int slot) {
    Records().StockMachine().CompletedMenu_Push(kStation, slot, menu, false);
    Events().Broadcast(events::kNewCompletedMenuAdded, menu, 1);
}

// Undoes a Finish when given the same menu and slot, as both work on the same station.
inline void Consume(KQMenuType menu, int slot) {
    Records().StockMachine().CompletedMenu_RemoveMenu(kStation, slot, menu, false);
    Events().Broadcast(events::kCompletedMenuConsumed, menu, 1);
}

// Filed as an order to go, for which ExpectStockToMatchRecords expects no menus on the tray.
inline void PutOnTable(uint64_t id) {
    Records().CustomerWaitingMenu().MenuServeTable_AddHandledOrderID(
        KQType::MenuServeTable_Front, id, KQCustomerOrderType::ToGo, false);
}

}  // namespace waiting_orders
