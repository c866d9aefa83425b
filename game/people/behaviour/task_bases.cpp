/*
 * Finds a serve table through the customer's target truck and the table type.
 */
#include "game/people/behaviour/task_bases.h"

#include "game/store/game_manager.h"

KQPfMenuServeTable* ServeTableOf(const KQPfNPCCustomer& customer, KQType type) {
    return GameManager().Stock().FoodTruck_GetMenuServeTable(customer.TargetFoodTruckType(), type);
}
