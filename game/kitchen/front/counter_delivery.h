#pragma once

#include "game/archive/truck/customer_waiting_menu.h"
#include "game/kitchen/front/counter_base.h"
#include "game/kitchen/front/pos_device.h"

class KQPfDeliveryBag;
class KQPfDeliveryOrderScreen;
class KQPfDeliveryWaitLine;
class KQPfNPCCustomerDummy;
struct KQDataTypeDeliveryOrderInfo;

/// The delivery counter's display, which lists orders and shows no payments.
class KQPfPosDeviceDelivery : public KQPfPosDeviceBase {
public:
    // Set by the template.
    Ref<KQPfDeliveryOrderScreen> _orderScreen;  ///< Optional.

    void OrderScreen_SetTotalOrderList(
        const ArchiveFoodTruckCustomerWaitingMenu::Customers& orders);
};

/// A counter with a shelf of bags for a courier.
class KQPfCounterDelivery : public KQPfCounterBase {
public:
    // Set by the template; each is optional.
    Ref<KQPfNPCCustomerDummy> _dummyCustomer;  ///< Stands in for whoever ordered.
    Ref<KQPfDeliveryWaitLine> _deliveryWaitLine;
    Ref<Node> _deliveryManWorkingPoint;

    Node* GetDeliveryManPoint() const { return _deliveryManWorkingPoint; }
    bool HasDeliveryOrderInDesk() const { return false; }

    void DeliveryWaitLine_CreateNewItem(const KQDataTypeDeliveryOrderInfo& orderInfo);
    KQPfDeliveryBag* DeliveryWaitLine_PopupDeliveryBag();
    int DeliveryWaitLine_GetDeliveryBagCount() const;
    void DeliveryWaitLine_RefreshLayout();

    void Notify_OnStoreClosing();
};
