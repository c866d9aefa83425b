/*
 * Maps order ids to trays, and this map alone decides which trays are taken. Laying an order picks
 * a tray, fills it and then records it; handing the order out empties the tray and removes the
 * entry. The tray does the work with menus and bags, while the table keeps the map and reports
 * achievements. Waiting places are passed on to the wait line, if there is one.
 */
#include "game/kitchen/front/menu_serve_table.h"

#include "game/archive/archive_manager.h"
#include "game/store/points/wait_line.h"

namespace {

void CountServing(KQWorkedBy workedBy, const MenuCounts& menus) {
    ArchiveAchievements& achievements = Archives().Achievements();
    achievements.TryToUpdateValue(workedBy, KQAchievementType::SellMenuItems, true, 1, menus, true,
                                  false);
    achievements.TryToUpdateValue(workedBy, KQAchievementType::ServeCustomers, true, 1, {}, true,
                                  true);
}

}  // namespace

void KQPfMenuServeTable::_MyAwake() {
    KQPfStaffOccupyFacilityBase::_MyAwake();
    Wired(_trays);
}

void KQPfMenuServeTable::Cleanup() {
    KQPfStaffOccupyFacilityBase::Cleanup();
    for (KQPfMenuServeTableTray* tray : _trays)
        tray->Cleanup();
    _trayFilledCache.Clear();
}

KQPfMenuServeTableTray* KQPfMenuServeTable::_FirstFreeTray() const {
    const auto filled = _trayFilledCache.Values();
    // Free means missing from the map, whatever lies on the tray. The list order decides which
    // free tray comes first.
    for (KQPfMenuServeTableTray* tray : _trays)
        if (!Contains(filled, tray))
            return tray;
    return nullptr;
}

int KQPfMenuServeTable::_OrderCountOf(KQCustomerOrderType orderType) const {
    return int(std::ranges::count_if(_trayFilledCache.Values(), [orderType](const auto& tray) {
        return tray->OrderTypeOnTray() == orderType;
    }));
}

KQPfMenuServeTableTray* KQPfMenuServeTable::Tray_TryToPutMenuOnTray(KQWorkedBy workedBy,
                                                                    uint64_t orderID,
                                                                    KQCustomerOrderType orderType,
                                                                    const MenuCounts& menus) {
    // Past this check at least one tray is free, so the fallback from _FirstFreeTray below is not
    // null.
    if (menus.IsEmpty() || orderType == KQCustomerOrderType::None || Tray_IsFull())
        return nullptr;
    KQPfMenuServeTableTray* tray = _trayFilledCache.ValueOr(orderID, _FirstFreeTray());
    tray->SetOrderID(orderID);
    // The type has to be set before laying, since AddForHereMenus and PutToGoBag refuse a tray of
    // another type.
    tray->SetOrderTypeOnTray(orderType);
    const bool isLaid = orderType == KQCustomerOrderType::ForHere
                            ? tray->AddForHereMenus(menus, true)
                            : tray->PutToGoBag();
    if (!isLaid)
        return nullptr;
    // Recorded only once laying has worked, so a failed new order does not take up a tray.
    _trayFilledCache[orderID] = tray;
    if (workedBy != KQWorkedBy::None)
        CountServing(workedBy, menus);
    return tray;
}

KQPfMenuServeCustomerTrayOrBag* KQPfMenuServeTable::Tray_PopupTray(uint64_t orderID, Node* parent,
                                                                   bool withEffect) {
    KQPfMenuServeTableTray* tray = Tray_PeekTrayFor(orderID);
    if (!tray)
        return nullptr;
    if (!parent)
        parent = tray->GetNode().Parent();
    KQPfMenuServeCustomerTrayOrBag* handedOut = nullptr;
    if (tray->OrderTypeOnTray() == KQCustomerOrderType::ForHere)
        handedOut = tray->PopUpForHereTray(parent, true, withEffect);
    else
        handedOut = tray->PopUpToGoBag(parent);
    // If the pool had no tray to give, the order stays recorded and can be asked for again. A bag
    // has already left the tray here, so Cleanup does not return it to the pool.
    if (handedOut) {
        tray->Cleanup();
        _trayFilledCache.Remove(orderID);
    }
    return handedOut;
}

Node* KQPfMenuServeTable::WaitPoint_PeekRandomPoint() {
    return WaitLine() ? WaitLine()->PeekRandomPoint() : &GetNode();
}

Node* KQPfMenuServeTable::WaitPoint_OccupyPoint(const Object* occupant) {
    return WaitLine() ? WaitLine()->OccupyPoint(occupant) : nullptr;
}

void KQPfMenuServeTable::WaitPoint_Unoccupy(const Object* occupant) {
    if (WaitLine())
        WaitLine()->UnoccupyPoint(occupant);
}
