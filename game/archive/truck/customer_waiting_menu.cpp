/*
 * Keeps two maps by serve table: the customers who wait, and the orders whose menus lie on the
 * table. They are linked only by order id, and a change to one leaves the other as it is, so a
 * caller who finishes an order has to remove it from both. Queries compare the two when handled
 * orders are to be left out. Changes to a waiting customer look up the entry by table and order id
 * first, and save only when the caller asks for it.
 */
#include "game/archive/truck/customer_waiting_menu.h"

#include "game/archive/format/archive_stream.h"
#include "game/archive/lookup.h"
#include "game/archive/record_bounds.h"
#include "game/catalog/menu_type_list.h"
#include "game/core/events.h"

namespace {

// Counts one unit for each entry, so an order of A, A, B gives 2 of A and 1 of B. None stands for
// no menu and is not counted.
MenuCounts OrderedUnitsOf(const ArchiveFoodTruckCustomerWaitingMenu::Customers& customers) {
    MenuCounts units;
    for (const KQMenuWaitingCustomerData& customer : customers)
        for (const KQMenuType menu : customer.OrderedMenu)
            if (menu != KQMenuType::None)
                ++units[menu];
    return units;
}

}  // namespace

// The fields are passed without names, so their order here is the layout of the stored record and
// has to stay as it is.
void KQMenuWaitingCustomerData::Transfer(ArchiveStream& io) {
    io(OrderID, OrderType, CustomerType, CustomerID);
    // Goes by pointer so that the range is applied to the members themselves and not to copies.
    for (float* amount : {&PaidMoneyAmount, &TipOnCounter, &TipOnTable})
        io.InRange(*amount, 0.0f, record_bounds::kAmountOfMoney);
    io(WaitingPointIndex, UseLocalEulerAngle, LocalEulerAngle, WaitingTableID,
       WaitingTableChairIndex, CustomerCarMovedDistance, OrderedFoodTruckType,
       AtMost(record_bounds::kMenusInOrder, OrderedMenu),
       AtMost(record_bounds::Menus(), _drinkDispenserToFill), _reserved);
}

void ArchiveFoodTruckCustomerWaitingMenu::_OnClear() {
    _menuServeTableOrders.Clear();
    _customerWaitingMenu.Clear();
}

void ArchiveFoodTruckCustomerWaitingMenu::_Transfer(ArchiveStream& io) {
    using namespace record_bounds;
    // Bounds the number of tables and the entries at each one. That alone would still allow a full
    // truck's worth at every table, hence the shared allowances below.
    io(AtMost(Types(), kWaitingCustomersAtTruck, _menuServeTableOrders),
       AtMost(Types(), kWaitingCustomersAtTruck, _customerWaitingMenu));
    // One allowance over all of the truck's serve tables.
    int handled = kWaitingCustomersAtTruck;
    for (auto& [table, orders] : _menuServeTableOrders)
        io.KeepWithin(orders, handled);
    // Separate from the allowance for handled orders, so neither list uses up the other's room.
    // With 40 customers at each of two tables, the first keeps 40 and the second 24.
    int waiting = kWaitingCustomersAtTruck;
    for (auto& [table, customers] : _customerWaitingMenu)
        io.KeepWithin(customers, waiting);
}

int ArchiveFoodTruckCustomerWaitingMenu::GetCountForCustomerWaitingMenuForAll() const {
    return SumOver(_customerWaitingMenu, [](const auto& entry) { return CountOf(entry.second); });
}

// A table without an entry counts as 0, and asking does not create one.
int ArchiveFoodTruckCustomerWaitingMenu::GetCountForCustomerWaitingMenu(KQType serveTable) const {
    return CountOf(FindOrBlank(_customerWaitingMenu, serveTable));
}

std::vector<KQType>
ArchiveFoodTruckCustomerWaitingMenu::GetMenuServeTableForCustomerWaitingMenuForAll() const {
    std::vector<KQType> serveTables;
    // A table stays in the map after its last customer has left, so its presence alone does not
    // mean that someone waits.
    for (const auto& [serveTable, customers] : _customerWaitingMenu)
        if (!customers.empty())
            serveTables.push_back(serveTable);
    return serveTables;
}

// An order is left out only if it is handled at this same serve table; being handled at another
// one does not count.
ArchiveFoodTruckCustomerWaitingMenu::Customers
ArchiveFoodTruckCustomerWaitingMenu::GetAllCustomerWaitingMenu(
    KQType serveTable, bool excludeOrderInMenuServeTable) const {
    Customers customers;
    for (const KQMenuWaitingCustomerData& customer : FindOrBlank(_customerWaitingMenu, serveTable))
        if (!excludeOrderInMenuServeTable ||
            !MenuServeTable_HasOrderInTable(serveTable, customer.OrderID))
            customers.push_back(customer);
    return customers;
}

ArchiveFoodTruckCustomerWaitingMenu::Customers
ArchiveFoodTruckCustomerWaitingMenu::GetAllCustomerWaitingMenuForAll(
    bool excludeServedInMenuServeTable) const {
    // Collected table by table, so the order of paying holds within each table but not over the
    // whole list. What is moved here are the copies that the inner query made, and the record
    // keeps its own.
    Customers customers;
    for (const KQType serveTable : _customerWaitingMenu.Keys())
        std::ranges::move(GetAllCustomerWaitingMenu(serveTable, excludeServedInMenuServeTable),
                          std::back_inserter(customers));
    return customers;
}

// Points into the stored list, so the pointer is good only until a customer is added or removed.
// Null if the order does not wait at this table.
KQMenuWaitingCustomerData* ArchiveFoodTruckCustomerWaitingMenu::GetCustomerWaitingMenuOf(
    KQType serveTable, uint64_t orderID) {
    if (Customers* customers = _customerWaitingMenu.Find(serveTable))
        for (KQMenuWaitingCustomerData& customer : *customers)
            if (customer.OrderID == orderID)
                return &customer;
    return nullptr;
}

// The lookup behind removal and the setters. Id 0 means no order, so an entry that was stored with
// a blank id is never changed by mistake.
KQMenuWaitingCustomerData* ArchiveFoodTruckCustomerWaitingMenu::_ChangeableEntry(KQType serveTable,
                                                                                 uint64_t orderID) {
    return orderID == 0 ? nullptr : GetCustomerWaitingMenuOf(serveTable, orderID);
}

MenuCounts ArchiveFoodTruckCustomerWaitingMenu::GetAllCustomerWaitingMenus(
    bool excludeServedInMenuServeTable) const {
    return OrderedUnitsOf(GetAllCustomerWaitingMenuForAll(excludeServedInMenuServeTable));
}

// Builds the whole tally for each call; to ask about many menus, take GetAllCustomerWaitingMenus
// once.
int ArchiveFoodTruckCustomerWaitingMenu::GetCustomerWaitingMenuCount(
    KQMenuType menu, bool excludeOrderInMenuServeTable) const {
    return GetAllCustomerWaitingMenus(excludeOrderInMenuServeTable).ValueOr(menu);
}

std::vector<KQMenuType> ArchiveFoodTruckCustomerWaitingMenu::Util_CustomerWaitingMenuToMenuList(
    const Customers& customers) {
    return OrderedUnitsOf(customers).Keys();
}

void ArchiveFoodTruckCustomerWaitingMenu::AddCustomerWaitingMenu(
    KQType serveTable, uint64_t orderID, uint64_t customerID, KQCustomerType customerType,
    float paidMoney, float tipOnCounter, float tipOnTable, KQFoodTruckType orderedFoodTruck,
    std::vector<KQMenuType> orderedMenus, bool updateArchive) {
    // The check for a repeated order looks at this serve table only, so the same id at another
    // table is accepted.
    if (!IsInteractableTypeMenuServeTable(serveTable) || orderedMenus.empty() ||
        customerType == KQCustomerType::None || customerID == 0 || orderID == 0 ||
        GetCustomerWaitingMenuOf(serveTable, orderID))
        return;
    // Fields that are not named keep their defaults: the order is ToGo, with no waiting point or
    // chair (-1) and no table (0). The names must follow the order of declaration, as the language
    // demands.
    _customerWaitingMenu[serveTable].push_back({
        .OrderID = orderID,
        .CustomerType = customerType,
        .CustomerID = customerID,
        .PaidMoneyAmount = paidMoney,
        .TipOnCounter = tipOnCounter,
        .TipOnTable = tipOnTable,
        .OrderedFoodTruckType = orderedFoodTruck,
        .OrderedMenu = std::move(orderedMenus),
    });
    _SaveIf(updateArchive);
    // Comes after the entry is stored, so a listener can look the order up at once. It is sent
    // even when the caller puts off saving.
    Events().Broadcast(events::kNewMenuOrderAdded, serveTable, orderID);
}

bool ArchiveFoodTruckCustomerWaitingMenu::RemoveCustomerWaitingMenu(KQType serveTable,
                                                                    uint64_t orderID,
                                                                    bool updateArchive) {
    const KQMenuWaitingCustomerData* customer = _ChangeableEntry(serveTable, orderID);
    if (!customer)
        return false;
    Customers& customers = _customerWaitingMenu[serveTable];
    // The entry's distance from the start of the list is its index. This holds because nothing has
    // changed the list since the lookup. Those behind it move up and stay in the order of paying.
    customers.erase(customers.begin() + (customer - customers.data()));
    return _Commit(true, updateArchive);
}

void ArchiveFoodTruckCustomerWaitingMenu::SetCustomerWaitingMenuWaitingPoint(KQType serveTable,
                                                                             uint64_t orderID,
                                                                             int index,
                                                                             bool updateArchive) {
    // For an unknown order nothing is changed or saved, and the caller is not told. The other
    // setters behave alike.
    if (auto* customer = _ChangeableEntry(serveTable, orderID)) {
        customer->WaitingPointIndex = index;
        _SaveIf(updateArchive);
    }
}

void ArchiveFoodTruckCustomerWaitingMenu::SetCustomerWaitingMenuMovedDistance(KQType serveTable,
                                                                              uint64_t orderID,
                                                                              float distance,
                                                                              bool updateArchive) {
    if (auto* customer = _ChangeableEntry(serveTable, orderID)) {
        customer->CustomerCarMovedDistance = distance;
        _SaveIf(updateArchive);
    }
}

void ArchiveFoodTruckCustomerWaitingMenu::SetCustomerWaitingMenuLocalTransform(
    KQType serveTable, uint64_t orderID, bool useLocalEulerAngle, Vec3 angle, bool updateArchive) {
    if (auto* customer = _ChangeableEntry(serveTable, orderID)) {
        customer->UseLocalEulerAngle = useLocalEulerAngle;
        customer->LocalEulerAngle = angle;
        _SaveIf(updateArchive);
    }
}

bool ArchiveFoodTruckCustomerWaitingMenu::MenuServeTable_HasOrderInTable(KQType serveTable,
                                                                         uint64_t orderID) const {
    return MenuServeTable_GetHandledOrderIDs(serveTable).Contains(orderID);
}

// Looks at every serve table, for callers who do not know where the order lies.
bool ArchiveFoodTruckCustomerWaitingMenu::MenuServeTable_HasOrderInTable(uint64_t orderID) const {
    return std::ranges::any_of(_menuServeTableOrders, [orderID](const auto& entry) {
        return entry.second.Contains(orderID);
    });
}

const ArchiveFoodTruckCustomerWaitingMenu::HandledOrders&
ArchiveFoodTruckCustomerWaitingMenu::MenuServeTable_GetHandledOrderIDs(KQType serveTable) const {
    return FindOrBlank(_menuServeTableOrders, serveTable);
}

// The fallback looks the same as a handled ToGo order; MenuServeTable_HasOrderInTable tells the
// two apart.
KQCustomerOrderType ArchiveFoodTruckCustomerWaitingMenu::MenuServeTable_GetOrderTypeOfOrderID(
    KQType serveTable, uint64_t orderID) const {
    return MenuServeTable_GetHandledOrderIDs(serveTable)
        .ValueOr(orderID, KQCustomerOrderType::ToGo);
}

bool ArchiveFoodTruckCustomerWaitingMenu::MenuServeTable_AddHandledOrderID(
    KQType serveTable, uint64_t orderID, KQCustomerOrderType orderType, bool updateArchive) {
    // Creates the table's entry if needed, and a second call for the same order replaces its type.
    // Whether a customer waits for the order is not checked.
    _menuServeTableOrders[serveTable][orderID] = orderType;
    return _Commit(true, updateArchive);
}

bool ArchiveFoodTruckCustomerWaitingMenu::MenuServeTable_RemoveHandledOrderID(KQType serveTable,
                                                                              uint64_t orderID,
                                                                              bool updateArchive) {
    // Uses Find so that an unknown table is not added by the attempt. Removing an order that is
    // not there commits as no change.
    HandledOrders* orders = _menuServeTableOrders.Find(serveTable);
    return _Commit(orders && orders->Remove(orderID), updateArchive);
}
