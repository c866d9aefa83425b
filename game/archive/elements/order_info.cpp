#include "game/archive/elements/order_info.h"

#include "game/archive/format/archive_stream.h"

void KQDataTypeOrderInfo::Transfer(ArchiveStream& io) {
    io(OrderID, OrderItems, OrderProcessedCount, OrderTime, DeliveryBaseTime, DeliveryDuration,
       _reserved);
}

void KQDataTypeDeliveryOrderInfo::Transfer(ArchiveStream& io) {
    io(OrderID, OrderNumber, OrderTime_Day, OrderTime_Seconds, OrderedDessertRecipes,
       OrderedFrontRecipes, DeliveryFee, AllRecipePrice, _reserved);
}
