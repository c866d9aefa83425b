/*
 * Finds a waiting order whose menus are all ready and puts it on the serve table, one order per
 * pass. The crew member first occupies the front table, then goes round three timed statuses
 * (wait, serve, pause) until an attempt to serve fails, and then asks for a new role. The table
 * kept in _menuserver_currentMenuServeTable ties the steps together, so occupying it has to come
 * first.
 */
#include "game/archive/truck/truck_wrapper.h"
#include "game/core/events.h"
#include "game/core/my_helper.h"
#include "game/flow/store_day/store_day.h"
#include "game/kitchen/front/menu_serve_table.h"
#include "game/kitchen/front/serving.h"
#include "game/people/staff_food_truck_crew.h"
#include "game/people/staff_hand_prop.h"
#include "game/store/food_truck.h"

// The menu server lays finished orders on the serve table.

using Crew = KQPfNPCStaffFoodTruckCrew;

bool Crew::_StaffRole_CanWorkAsMenuServer() const {
    return std::ranges::any_of(KQInteractableType::GetAllMenuServeTableTypes(), [&](KQType type) {
        const KQPfMenuServeTable* table = _workingFoodTruck->MenuServeTable_Get(type);
        const KQPfNPCStaffBase* server = table ? table->GetOccupyingStaff() : nullptr;
        // While the player serves at the table, the crew finds other work rather than waiting
        // for it: otherwise a lone crew member chooses this role again and again, and nobody
        // takes payments.
        const bool playerServes = table && table->IsOccupiedByPlayer();
        // A table this crew member already holds counts as free, because
        // _UpdateForTryingToChangeRole chooses the next role before it gives up occupied places.
        return (!server || server == this) && !playerServes && _MenuServer_FindOrderToServe(type);
    });
}

// Takes the first order the truck can fill completely. The list is turned into amounts, so an
// order for two of one menu and one of another needs 2 and 1 completed. Empty orders are skipped,
// which lets the caller read the first menu unchecked.
std::optional<KQMenuWaitingCustomerData> Crew::_MenuServer_FindOrderToServe(
    KQType tableType) const {
    ArchiveFoodTruckWrapper& truck = *_TruckRecord();
    for (const auto& order : truck.CustomerWaitingMenu().GetAllCustomerWaitingMenu(tableType, true))
        if (!order.OrderedMenu.empty() &&
            truck.CompletedMenu_HasAll(MyHelper::ListToDictionaryCount(order.OrderedMenu)))
            return order;
    return std::nullopt;
}

bool Crew::_MenuServer_TryToPushCompletedMenuOnMenuServeTable(bool donotServeActually) {
    KQPfMenuServeTable* table = _menuserver_currentMenuServeTable;
    if (!table || table->Tray_IsFull())
        return false;
    const auto order = _MenuServer_FindOrderToServe(table->InteractableType());
    // A trial run ends here, answering whether an order could be served and leaving the table as
    // it was.
    if (!order || donotServeActually)
        return order.has_value();

    const MenuCounts menus = MyHelper::ListToDictionaryCount(order->OrderedMenu);
    if (!ServeOrder(*table, order->OrderID, menus, KQWorkedBy::ByStaff))
        return false;
    if (_handProp)
        _handProp->Hold(menus.begin()->first);
    if (ParentTask())
        ParentTask()->AddStoreExpByServing(KQWorkedBy::ByStaff, 1);
    for (const auto& [menu, count] : menus)
        Events().Broadcast(events::kCompletedMenuConsumed, menu, count);
    Events().Broadcast(events::kMenuServed);
    return true;
}

void Crew::_Handle_MenuServer_WaitAvailableMenuServeTable() {
    KQPfMenuServeTable* table = _workingFoodTruck->MenuServeTable_Get(KQType::MenuServeTable_Front);
    if (!table)
        return;
    if (!table->CanStaffOccupy())
        return _TryToChangeStaffRole();
    table->SetOccupyingReserve(true);
    table->Occupy(this);
    _menuserver_currentMenuServeTable = table;
    _SetOutFor(table->GetStaffWorkingPoint(), kOnTheSpot, Status::MenuServer_WaitToStartingServe);
}

void Crew::_Handle_MenuServer_WaitForStartingServe() {
    // A trial run, so that the work animation starts only if something can be served. The order is
    // looked up again when serving, as the stock may have changed by then.
    if (_MenuServer_TryToPushCompletedMenuOnMenuServeTable(true))
        InvokeAnim(KQNPCAnimType::Staff_Chef_Work);
    _TransitStaffStatusTo(Status::MenuServer_Serving);
}

void Crew::_Handle_MenuServer_Serve() {
    if (_MenuServer_TryToPushCompletedMenuOnMenuServeTable(false))
        return _TransitStaffStatusTo(Status::MenuServer_WaitAfterServing);
    InvokeAnim(KQNPCAnimType::Staff_IdleNormal);
    _TryToChangeStaffRole();
}

void Crew::_Handle_MenuServer_WaitAfterServing() {
    InvokeAnim(KQNPCAnimType::Staff_IdleNormal);
    _TransitStaffStatusTo(Status::MenuServer_WaitToStartingServe);
}
