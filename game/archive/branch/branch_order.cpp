/*
 * Keeps deliveries in a queue whose first entry is the one under way, and logs how often each type
 * was ordered. New orders join at the end, boxes are counted off at the head, and the next order
 * is timed again when the head leaves. `AddNewOrder` stores the start time it is given, so a
 * caller that uses `GetNewOrderDeliveryBaseTime` must ask before adding, or the order's own
 * duration is counted too.
 */
#include "game/archive/branch/branch_order.h"

#include "game/archive/format/archive_stream.h"
#include "game/archive/lookup.h"
#include "game/archive/record_bounds.h"

void ArchiveBranchOrder::_OnClear() {
    _pendingOrder.clear();
    _logOrderedFurniture.Clear();
}

void ArchiveBranchOrder::_Transfer(ArchiveStream& io) {
    using namespace record_bounds;
    io(AtMost(kBoxesOnTheWay, _pendingOrder), AtMost(Types(), _logOrderedFurniture));
    io.BoundCounts(_logOrderedFurniture, kUnits);
    if (!io.IsReading())
        return;
    int boxes = kBoxesOnTheWay;
    for (KQDataTypeOrderInfo& order : _pendingOrder) {
        io.KeepWithin(order.OrderItems, boxes);
        // Bounded after the items are trimmed, because the upper limit is the length of the list
        // that remains.
        io.Bound(order.OrderProcessedCount, 0, CountOf(order.OrderItems));
    }
    // An order with nothing left to deliver would hold back every order behind it.
    std::erase_if(_pendingOrder, [](const KQDataTypeOrderInfo& order) {
        return order.OrderProcessedCount >= CountOf(order.OrderItems);
    });
}

bool ArchiveBranchOrder::AddNewOrder(const KQDataTypeOrderInfo& order, bool updateArchive) {
    // Checked before the log is touched, so a repeated order is not counted twice.
    if (OrderOf(order.OrderID))
        return false;
    // Every item counts as one, so three of a type add 3. Passing false leaves the saving to the
    // single commit below.
    for (const KQType item : order.OrderItems)
        LogOrderCount_Add(item, 1, false);
    _pendingOrder.push_back(order);
    return _Commit(true, updateArchive);
}

bool ArchiveBranchOrder::ProcessCurrentOrder(uint64_t, int processCount, bool updateArchive) {
    if (_pendingOrder.empty())
        return false;
    KQDataTypeOrderInfo& head = _pendingOrder.front();
    // Once one box has come, the rest of the order is due too.
    head.DeliveryBaseTime = Time::UtcNow().AddSeconds(-head.DeliveryDuration);
    head.OrderProcessedCount += processCount;
    if (head.OrderProcessedCount >= CountOf(head.OrderItems)) {
        // `head` refers into the vector and must not be used after this erase.
        _pendingOrder.erase(_pendingOrder.begin());
        _RefreshDeliveryBaseTimeFromNow();
    }
    return _Commit(true, updateArchive);
}

void ArchiveBranchOrder::_RefreshDeliveryBaseTimeFromNow() {
    if (_pendingOrder.empty())
        return;
    // An early finish pulls the next order forward, while a start already past is kept so that
    // elapsed time still counts. At 12:03, a start planned for 12:05 becomes 12:03, and one
    // planned for 12:01 stays.
    const DateTime start = std::min(Time::UtcNow(), _pendingOrder.front().DeliveryBaseTime);
    float queuedSeconds = 0;
    for (KQDataTypeOrderInfo& order : _pendingOrder) {
        // Each order starts when the ones before it end: durations of 30, 60 and 20 start at 0, 30
        // and 90 seconds.
        order.DeliveryBaseTime = start.AddSeconds(queuedSeconds);
        queuedSeconds += order.DeliveryDuration;
    }
}

bool ArchiveBranchOrder::RemoveOrder(uint64_t orderID, bool updateArchive) {
    const auto removed = std::erase_if(
        _pendingOrder, [orderID](const auto& order) { return order.OrderID == orderID; });
    return _Commit(removed > 0, updateArchive);
}

// The pointer leads into the queue's vector, so do not keep it across a call that adds or removes
// orders.
const KQDataTypeOrderInfo* ArchiveBranchOrder::OrderOf(uint64_t orderID) const {
    const auto found = std::ranges::find(_pendingOrder, orderID, &KQDataTypeOrderInfo::OrderID);
    return found == _pendingOrder.end() ? nullptr : &*found;
}

const KQDataTypeOrderInfo* ArchiveBranchOrder::GetFirstDeliveryOrder() const {
    return _pendingOrder.empty() ? nullptr : &_pendingOrder.front();
}

// A box that has already come still counts while its order is queued, since delivery raises a
// counter and leaves `OrderItems` whole.
bool ArchiveBranchOrder::HasPendingOrder(KQType typeOrdered) const {
    return typeOrdered != KQType::None &&
           std::ranges::any_of(_pendingOrder, [&](const auto& order) {
               return Contains(order.OrderItems, typeOrdered);
           });
}

uint64_t ArchiveBranchOrder::PeekFirstOrderToDelivery() const {
    const KQDataTypeOrderInfo* head = GetFirstDeliveryOrder();
    if (!head)
        return 0;
    // An order is timed from now at the latest when it comes to the head. A time still ahead of
    // the clock was taken from a clock that has since been put back, and would make it wait as
    // long: it is due.
    const DateTime now = Time::UtcNow();
    return now >= head->GetDeliveryTime() || now < head->DeliveryBaseTime ? head->OrderID : 0;
}

DateTime ArchiveBranchOrder::GetNewOrderDeliveryBaseTime() const {
    const float queuedSeconds =
        SumOver(_pendingOrder, [](const auto& order) { return order.DeliveryDuration; });
    // A negative sum is taken as 0, so the start is not put before now.
    return Time::UtcNow().AddSeconds(std::max(0.0f, queuedSeconds));
}

void ArchiveBranchOrder::LogOrderCount_Add(KQType type, int count, bool updateArchive) {
    _logOrderedFurniture[type] += count;
    _SaveIf(updateArchive);
}

int ArchiveBranchOrder::LogOrderCount_Get(KQType type) const {
    return _logOrderedFurniture.ValueOr(type);
}
