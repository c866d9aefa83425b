/*
 * Moves stock orders and home delivery orders through the archive stream, each with its lists
 * bounded in length.
 */
#include "game/archive/elements/order_info.h"

#include "game/archive/format/archive_stream.h"
#include "game/archive/record_bounds.h"

void KQDataTypeOrderInfo::Transfer(ArchiveStream& io) {
    // The base time and the duration are saved separately; `GetDeliveryTime` derives the arrival
    // from them, so it needs no field of its own.
    io(OrderID, AtMost(record_bounds::kBoxesOnTheWay, OrderItems), OrderProcessedCount, OrderTime,
       DeliveryBaseTime, DeliveryDuration, _reserved);
}

void KQDataTypeDeliveryOrderInfo::Transfer(ArchiveStream& io) {
    using record_bounds::kMenusInOrder;
    io(OrderID, OrderNumber, OrderTime_Day, OrderTime_Seconds,
       AtMost(kMenusInOrder, OrderedDessertRecipes), AtMost(kMenusInOrder, OrderedFrontRecipes),
       DeliveryFee, AllRecipePrice, _reserved);
}
