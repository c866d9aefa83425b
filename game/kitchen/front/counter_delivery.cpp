/*
 * Passes orders and bags on to the delivery counter's screen and shelf, and quietly does without
 * either when the template leaves it out.
 */
#include "game/kitchen/front/counter_delivery.h"

#include "game/people/customer.h"
#include "game/store/delivery.h"

void KQPfPosDeviceDelivery::OrderScreen_SetTotalOrderList(
    const ArchiveFoodTruckCustomerWaitingMenu::Customers& orders) {
    if (_orderScreen)
        _orderScreen->TotalOrderList_SetList(orders);
}

void KQPfCounterDelivery::DeliveryWaitLine_CreateNewItem(
    const KQDataTypeDeliveryOrderInfo& orderInfo) {
    if (_deliveryWaitLine)
        _deliveryWaitLine->CreateAndPushNewItem(orderInfo);
}

KQPfDeliveryBag* KQPfCounterDelivery::DeliveryWaitLine_PopupDeliveryBag() {
    // Null without a shelf, so a caller has to test the result.
    return _deliveryWaitLine ? _deliveryWaitLine->PopupDeliveryBag() : nullptr;
}

int KQPfCounterDelivery::DeliveryWaitLine_GetDeliveryBagCount() const {
    return _deliveryWaitLine ? _deliveryWaitLine->GetItemCount() : 0;
}

void KQPfCounterDelivery::DeliveryWaitLine_RefreshLayout() {
    if (_deliveryWaitLine)
        _deliveryWaitLine->RefreshLayout(true);
}

void KQPfCounterDelivery::Notify_OnStoreClosing() {
    // Drops whoever is being served along with their payment. Bags on the shelf are not touched
    // here.
    ClearCustomer();
    if (_dummyCustomer)
        _dummyCustomer->Cleanup();
}
