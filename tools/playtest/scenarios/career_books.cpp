/*
 * Checks a played career against the game's own records. The ledger copies waiting orders into
 * `open`, then finds the ones that have gone by reading the records again and comparing. Orders
 * that leave `open` have their ingredients booked by truck under `taken` or `refundable`, and
 * ExpectStockUsedBy holds those sums against stock counted before and after. Close therefore has
 * to run before that check, or the refunded orders are not allowed for.
 */
#include "tools/playtest/scenarios/career_books.h"

#include "engine/scene/scenes.h"
#include "game/archive/archive_manager.h"
#include "game/core/events.h"
#include "tools/robot/books_stock.h"
#include "tools/robot/session.h"

#include <fstream>
#include <set>

namespace career_books {
namespace {

int CountNodes(const Node& node) {
    int count = 1;
    for (const Node* child : node.Children())
        count += CountNodes(*child);
    return count;
}

// Reads the resident set size from procfs. The label is six characters long, and stol skips the
// blanks after it and stops at the unit. Gives 0 if the file can't be opened or has no such line.
long ResidentKiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:"))
            return std::stol(line.substr(6));
    return 0;
}

std::vector<KQMenuWaitingCustomerData> Waiting() {
    return Archives().FoodTruck_GetAllCustomerWaitingMenuForAll(KQCityType::None, false);
}

void Book(Stock& stock, const KQMenuWaitingCustomerData& order) {
    AddRecipes(stock[order.OrderedFoodTruckType],
               KQInteractableType::MenuListToDictionary(order.OrderedMenu));
}

}  // namespace

Census TakeCensus() {
    Census census{.listeners = Events().ListenerCount(), .residentKiB = ResidentKiB()};
    for (const Node* root : GetScenes().Roots())
        census.nodes += CountNodes(*root);
    return census;
}

void OrderLedger::TakeOver() {
    for (const auto& waiting : Waiting())
        open[waiting.OrderID] = waiting;
}

// The order must still be in the records, since its menu is copied from there; an id that isn't
// found adds nothing.
void OrderLedger::Paid(uint64_t order) {
    for (const auto& waiting : Waiting())
        if (waiting.OrderID == order)
            open[order] = waiting;
}

void OrderLedger::PickedUp() {
    const std::vector<uint64_t> gone = _Gone();
    // Exactly one open order may be missing: none means the call came before the records changed,
    // two or more that another order vanished earlier.
    if (gone.size() != 1)
        FailPlay("a pick-up took {} of the paid orders off the records: {}", gone.size(),
                 fmt::join(gone, ", "));
    // Booked before the erase, which destroys the entry being read.
    Book(taken, open.at(gone.front()));
    open.erase(gone.front());
    ++pickedUp;
}

void OrderLedger::ExpectNoneLost() const {
    if (const std::vector<uint64_t> gone = _Gone(); !gone.empty())
        FailPlay("the paid orders {} left the records unserved", fmt::join(gone, ", "));
}

void OrderLedger::Close() {
    refunded = int(open.size());
    for (const auto& [id, order] : open)
        Book(refundable, order);
    open.clear();
}

// Waiting orders that were never entered in `open` are ignored.
std::vector<uint64_t> OrderLedger::_Gone() const {
    std::set<uint64_t> waiting;
    for (const auto& order : Waiting())
        waiting.insert(order.OrderID);
    std::vector<uint64_t> gone;
    for (const auto& [id, order] : open)
        if (!waiting.contains(id))
            gone.push_back(id);
    return gone;
}

Stock TakeStock() {
    Stock stock;
    const ArchiveGlobalItems& items = Archives().GlobalItems();
    for (const KQFoodTruckType truck : items.GetAllRetainedFoodTruckTypes())
        if (items.IsFoodTruckAssigned(items.CurrentBranch(), truck))
            stock[truck] = UnitsByTheBooks(truck);
    return stock;
}

void ExpectStockUsedBy(const Stock& before, const Stock& after, const OrderLedger& orders) {
    for (const auto& [truck, units] : before) {
        // A missing truck or ingredient counts as 0, so stock that ran out entirely reads as fully
        // used.
        const auto count = [truck](const Stock& stock, KQType type) {
            const auto found = stock.find(truck);
            return found == stock.end()           ? 0
                   : found->second.contains(type) ? found->second.at(type)
                                                  : 0;
        };
        for (const auto& [type, held] : units) {
            const int used = held - count(after, type);
            const int taken = count(orders.taken, type);
            // With 10 held before and 4 after, 6 were used; if customers took 5 and refunds held
            // 2, anything from 5 to 7 passes.
            if (used < taken || used > taken + count(orders.refundable, type))
                FailPlay("{} used {} of {} but its customers took {} and {} were refunded",
                         EnumName(truck), used, EnumName(type), taken,
                         count(orders.refundable, type));
        }
    }
}

Holdings Holdings::Now() {
    const ArchiveGlobalItems& items = Archives().GlobalItems();
    return {.trucks = items.GetAllRetainedFoodTruckCount(),
            .branches = items.GetAllRetainedBranchTypes().Count(),
            .staff = int(Archives().Staff().GetAllHiredStaff(true, true).Count()),
            .sites = items.Util_GetTotalSiteCount()};
}

}  // namespace career_books
