/*
 * Feeds saved stock orders to a listener, one box per step. AddNewOrder appends to the current
 * branch's archive queue; the update asks that queue for a due order and passes its id to
 * _HandleOrder, which calls the listener and then records one box as processed. The queue is
 * looked up anew on each call rather than kept, so it follows a change of branch.
 */
#include "game/store/managers/order_manager.h"

#include "game/archive/archive_manager.h"
#include "game/tables/static_data.h"

namespace {

/// Null without a current branch.
ArchiveBranchOrder* CurrentQueue() {
    ArchiveBranchWrapper* branch = Archives().CurrentBranchData();
    return branch ? &branch->Order() : nullptr;
}

}  // namespace

bool KQGameManagerOrder::AddNewOrder(std::vector<KQType> orderItems) {
    ArchiveBranchOrder* queue = CurrentQueue();
    if (orderItems.empty() || !queue)
        return false;
    return queue->AddNewOrder({.OrderID = Archives().ID().GetNextOrderID(),
                               .OrderItems = std::move(orderItems),
                               .DeliveryBaseTime = queue->GetNewOrderDeliveryBaseTime()},
                              true);
}

bool KQGameManagerOrder::AddNewOrder(KQType inventoryType, int count) {
    return count > 0 && Tables().InventoryItemInfo().InventoryInfoItemOf(inventoryType) &&
           AddNewOrder(std::vector<KQType>(count, inventoryType));
}

void KQGameManagerOrder::_MyUpadate() {
    if (!IsGameStarted() || _isPaused)
        return;
    _elapsedFromHandleLastOrder += Time::Delta();
    if (_elapsedFromHandleLastOrder < _minimumDeliveryInterval)
        return;
    const ArchiveBranchOrder* queue = CurrentQueue();
    // An id of 0 stands for no due order. The elapsed time then runs on, so after an idle spell
    // the next order goes out on the first update that sees it.
    if (const uint64_t due = queue ? queue->PeekFirstOrderToDelivery() : 0) {
        _HandleOrder(due);
        _elapsedFromHandleLastOrder = 0;
    }
}

void KQGameManagerOrder::_OnStopGame() {
    OnHandleOrder = nullptr;
    _elapsedFromHandleLastOrder = 0;
}

bool KQGameManagerOrder::_HandleOrder(uint64_t orderID) {
    ArchiveBranchOrder* queue = CurrentQueue();
    const KQDataTypeOrderInfo* order = queue ? queue->OrderOf(orderID) : nullptr;
    if (!order || !OnHandleOrder)
        return false;
    // The box and the order's count reach the disk together, or a kill between them would bring
    // the box again.
    const ArchiveTransaction delivery;
    // A copy, as the listener may add to the queue.
    OnHandleOrder(KQDataTypeOrderInfo(*order), 1);
    // Goes by id, not by the pointer from above, which may be stale once the listener has added to
    // the queue.
    queue->ProcessCurrentOrder(orderID, 1, true);
    return true;
}
