#pragma once

#include "game/catalog/object_types.h"
#include "game/store/managers/sub_manager.h"

struct KQDataTypeOrderInfo;

/// Turns the current branch's saved queue of stock orders into deliveries, one box at a time. An
/// order is due as soon as it is placed. It starts paused.
class KQGameManagerOrder : public KQGameManagerBase {
public:
    // Set by the template.
    float _minimumDeliveryInterval = 1;  ///< Seconds of play between two boxes.

    /// Delivers at most that many items, from the order's `OrderProcessedCount` on. Without a
    /// listener the queue waits.
    Callback<void(const KQDataTypeOrderInfo& order, int maxDeliveryCount)> OnHandleOrder;

    /// One entry for each box. False for an empty list, and without a current branch.
    bool AddNewOrder(std::vector<KQType> orderItems);
    /// False also for a type that the tables do not list.
    bool AddNewOrder(KQType inventoryType, int count);
    /// Delivers one box of the order now, paused or not; false when nothing was delivered.
    bool HandleOrderRightNow(uint64_t orderID) { return _HandleOrder(orderID); }

    void PauseOrderProcessing() { _isPaused = true; }
    void ResumeOrderProcessing() { _isPaused = false; }
    bool IsOrderProcessingPaused() const { return _isPaused; }

private:
    void _MyUpadate() override;
    void _OnStopGame() override;
    bool _HandleOrder(uint64_t orderID);

    bool _isPaused = true;
    float _elapsedFromHandleLastOrder = 0;
};
