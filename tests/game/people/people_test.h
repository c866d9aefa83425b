#pragma once

#include "game/core/events.h"
#include "game/kitchen/front/counter_base.h"
#include "game/kitchen/front/menu_serve_table.h"
#include "game/kitchen/front/table_base.h"
#include "game/kitchen/machines/machine.h"
#include "game/people/customer.h"
#include "game/people/staff_food_truck_crew.h"
#include "game/tables/static_data.h"
#include "tests/support/store_test.h"

/// A store day with one truck, which is set up through the records.
class PeopleTest : public StoreTest {
protected:
    using Crew = KQPfNPCStaffFoodTruckCrew;
    using Status = Crew::Status;

    /// Long frames, so that a whole day takes few.
    PeopleTest() {
        platform.step = 0.05f;
        SkipGuidance();
    }

    /// Alone in the branch, with every station and rack that the level allows.
    void OwnTruck(KQFoodTruckType type, int level);
    /// Into the storage, of every ingredient that the truck uses.
    void Stock(int units) const;
    static void PlaceTables(int count);
    /// A busser works in the branch, anybody else on the truck. Returns the id.
    uint64_t Hire(KQStaffType type = KQStaffType::FoodTruckCrew_1) const;
    /// An order that was paid before the day starts; its customer is restored with the day.
    void AddPaidOrder(std::vector<KQMenuType> menus) const;
    /// Books the order of one whose payment was marked done by hand, skipping the till, and puts
    /// their food out at the pick-up window.
    void HandOutFoodOf(const KQPfNPCCustomer& customer) const;

    /// Starts the day, and runs it until all who are hired have come.
    void Open(bool withCustomers = true);

    static Crew& Member(uint64_t id) { return *As<Crew>(GameManager().Staff().FindStaff(id)); }
    ArchiveFoodTruckWrapper& Records() const { return TruckRecords(truck); }
    KQPfCounterBase& Counter() const { return *Truck(truck)._counterFront; }
    KQPfMenuServeTable& ServeTable() const { return *Truck(truck)._menuServeTableFront; }
    int WaitingCount() const {
        return Records().CustomerWaitingMenu().GetCountForCustomerWaitingMenuForAll();
    }
    /// The one whom the counter is serving, once there is one.
    KQPfNPCCustomer& AwaitCustomerAtCounter();
    /// Everybody's status and the open orders, for a failure's message.
    std::string Situation() const;

    KQFoodTruckType truck = kFirstTruck;
};
