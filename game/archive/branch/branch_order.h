#pragma once

#include "game/archive/elements/counts.h"
#include "game/archive/elements/order_info.h"
#include "game/archive/format/file_archive.h"

/// A branch's queue of deliveries, which run back to back on wall-clock time, one box at a time.
class ArchiveBranchOrder : public FileArchiveBase {
public:
    ArchiveBranchOrder() : FileArchiveBase(0x011AA1B4) {}

    /// False when its id is queued already.
    bool AddNewOrder(const KQDataTypeOrderInfo& order, bool updateArchive);

    /// Counts boxes of the first order as delivered, whatever `orderID` is; with its last box the
    /// order leaves the queue. False when the queue is empty.
    bool ProcessCurrentOrder(uint64_t orderID, int processCount, bool updateArchive);
    bool RemoveOrder(uint64_t orderID, bool updateArchive);

    const std::vector<KQDataTypeOrderInfo>& GetAllPendingOrders() const { return _pendingOrder; }
    const KQDataTypeOrderInfo* OrderOf(uint64_t orderID) const;
    const KQDataTypeOrderInfo* GetFirstDeliveryOrder() const;
    int GetPendingOrderCount() const { return static_cast<int>(_pendingOrder.size()); }
    bool HasPendingOrder(KQType typeOrdered) const;

    /// The id of the first order once it is due, else 0.
    uint64_t PeekFirstOrderToDelivery() const;

    /// Now, plus the durations of all that is queued.
    DateTime GetNewOrderDeliveryBaseTime() const;

    // How many of a type were ever ordered here.
    void LogOrderCount_Add(KQType type, int count, bool updateArchive);
    int LogOrderCount_Get(KQType type) const;

private:
    void _OnClear() override;
    void _Transfer(ArchiveStream& io) override;
    void _RefreshDeliveryBaseTimeFromNow();

    std::vector<KQDataTypeOrderInfo> _pendingOrder;
    OrderedMap<KQType, int> _logOrderedFurniture;
};
