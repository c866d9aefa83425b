/*
 * Plays the shortest possible sale: it enters the store, gets the lessons out of the way, takes
 * one payment, assembles the hot dog and hands it over. Each step works on what the one before
 * left at the same truck. Success is read from the archive's waiting orders, and the bill supplies
 * the amount in the closing message.
 */
#include "game/archive/archive_manager.h"
#include "game/catalog/menu_type_list.h"
#include "game/kitchen/front/counter_base.h"
#include "game/kitchen/front/menu_serve_table.h"
#include "game/kitchen/machines/machine.h"
#include "game/store/food_truck.h"
#include "tools/playtest/scenario.h"
#include "tools/robot/jobs.h"

namespace {

std::string PlayFirstCustomer(Robot& robot) {
    jobs::EnterStore(robot);
    jobs::TakeLessons(robot);
    KQPfFoodTruckBase& truck = jobs::Truck();
    const ArchiveFoodTruckCustomerWaitingMenu& orders =
        Archives().FoodTruckDataOf(truck.FoodTruckType())->CustomerWaitingMenu();

    const Bill bill = jobs::TakePayment(robot, *truck._counterFront);
    jobs::Assemble(robot, *truck.Machine_GetAll(true).front(), KQMenuType::HotDog_Classic);
    jobs::Serve(robot, *truck._menuServeTableFront);
    // Serving only puts the order on the table; the sale is done when the count of waiting orders
    // is back to zero.
    robot.WaitUntil(
        "the customer to take the order",
        [&] { return orders.GetCountForCustomerWaitingMenuForAll() == 0; }, 60);
    robot.Shot("picked_up");
    return fmt::format("sold a hot dog for ${:.2f}", bill.total);
}

const Scenario kFirstCustomer("first-customer",
                              "from a fresh install until the first customer has their hot dog",
                              PlayFirstCustomer);

}  // namespace
