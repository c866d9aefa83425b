/*
 * Walks the staff, every branch and every truck, and reports each stored id to the ArchiveID
 * record under its kind. Objects, orders, customers, customer orders and staff are counted apart,
 * so an id must be passed with the right kind to raise the right counter.
 */
#include "game/archive/stored_ids.h"

#include "game/archive/archive_manager.h"

namespace {

using Kind = ArchiveID::_KQIDType;

void SkipObjects(ArchiveID& ids, const std::vector<uint64_t>& objectIDs) {
    for (const uint64_t id : objectIDs)
        ids.SkipPast(Kind::InteractableObject, id);
}

// Calls itself for each storage, because a storage is described like furniture, with an id,
// children and storages of its own.
void SkipFurniture(ArchiveID& ids, const KQDataTypeInteractableInfo& object) {
    ids.SkipPast(Kind::InteractableObject, object.ItemID);
    SkipObjects(ids, object.ChildIDs);
    for (const auto& [index, storage] : object.Storages)
        SkipFurniture(ids, storage);
}

void SkipStocks(ArchiveID& ids, const ArchiveStocksEtc& stocks) {
    for (const auto& [id, object] : stocks.GetAllStocks())
        SkipFurniture(ids, object);
}

void SkipBranch(ArchiveID& ids, ArchiveBranchWrapper& branch) {
    ids.SkipPast(Kind::InteractableObject, branch.GlobalData().GetHoldingContainerBox());
    for (const auto& [id, box] : branch.StockContainerBox().GetAllBoxes()) {
        ids.SkipPast(Kind::InteractableObject, id);
        SkipObjects(ids, box.StockIDs);
    }
    SkipStocks(ids, branch.StockEtcInBranch());
    SkipObjects(ids, branch.TrashInTable().GetAllTrashes().Keys());
    for (const KQDataTypeOrderInfo& order : branch.Order().GetAllPendingOrders())
        ids.SkipPast(Kind::Order, order.OrderID);
}

void SkipTruck(ArchiveID& ids, ArchiveFoodTruckWrapper& truck) {
    SkipStocks(ids, truck.StockEtc());
    for (const auto& [type, machine] : truck.StockMachine().GetAllMachines())
        ids.SkipPast(Kind::InteractableObject, machine.ID);
    for (const auto& [shelfID, slots] : truck.BoxShelf().GetAllShelves())
        for (const auto& [index, slot] : slots)
            SkipObjects(ids, {shelfID, slot.BoxID});

    const auto& waiting = truck.CustomerWaitingMenu();
    // False keeps the customers whose orders are already handled; their ids are taken too.
    for (const KQMenuWaitingCustomerData& customer :
         waiting.GetAllCustomerWaitingMenuForAll(false)) {
        ids.SkipPast(Kind::Customer, customer.CustomerID);
        ids.SkipPast(Kind::CustomerOrder, customer.OrderID);
    }
    // Handled orders are kept apart from the waiting customers, so an id may be found only here.
    for (const auto& [serveTable, orders] : waiting.MenuServeTable_GetAllHandledOrderIDs())
        for (const uint64_t orderID : orders.Keys())
            ids.SkipPast(Kind::CustomerOrder, orderID);
}

}  // namespace

void SkipStoredIDs(ArchiveManager& archive) {
    for (const uint64_t staffID : archive.Staff().GetAllStaff().Keys())
        archive.ID().SkipPast(Kind::Staff, staffID);
    // Goes through all cities, owned or not, and needs a branch record for each, as the result is
    // dereferenced directly. The same holds for the trucks below.
    for (const KQCityType city : DescriptorElement::GetAllCityTypes())
        SkipBranch(archive.ID(), *archive.BranchDataOf(city));
    for (const KQFoodTruckType truck : KQInteractableType::GetAllFoodTruckTypes())
        SkipTruck(archive.ID(), *archive.FoodTruckDataOf(truck));
}
