#pragma once

#include "game/archive/truck/customer_waiting_menu.h"
#include "game/catalog/business_types.h"
#include "game/catalog/menu_types.h"

#include <cstdint>
#include <map>
#include <vector>

// What a career counts from one day to the next, to find what is lost, made or left over.
namespace career_books {

/// What the game holds.
struct Census {
    int nodes = 0;
    int listeners = 0;
    long residentKiB = 0;
};

Census TakeCensus();

/// Units of each ingredient of each truck.
using Stock = std::map<KQFoodTruckType, std::map<KQType, int>>;

/// Every order that is paid for, until its customer picks it up or the closing refunds it. An order
/// that leaves the records any other way is lost.
struct OrderLedger {
    std::map<uint64_t, KQMenuWaitingCustomerData> open;
    int pickedUp = 0;
    int refunded = 0;
    Stock taken;       ///< What went out with the customers.
    Stock refundable;  ///< What the refunded orders held, which may have lain served.

    /// The orders that wait already, in a day that the game was relaunched into.
    void TakeOver();
    void Paid(uint64_t order);
    /// The order that was taken has just left the records, before the news of it.
    void PickedUp();
    /// Before the closing, which refunds what is still waiting.
    void ExpectNoneLost() const;
    /// Once the day is closed, what was still open is what was refunded.
    void Close();

private:
    std::vector<uint64_t> _Gone() const;
};

/// The stock of the trucks that stand in the branch being played.
Stock TakeStock();

/// A store day uses up what its customers took, and at most what the refunded orders held too:
/// stock is neither made nor lost.
void ExpectStockUsedBy(const Stock& before, const Stock& after, const OrderLedger& orders);

/// What the player owns, which is all that the live objects may grow with.
struct Holdings {
    int trucks = 0;
    int branches = 0;
    int staff = 0;
    int sites = 0;

    static Holdings Now();
    bool operator==(const Holdings&) const = default;
};

}  // namespace career_books
