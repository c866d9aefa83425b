#pragma once

#include "game/kitchen/facility.h"
#include "game/kitchen/front/serve_tray.h"

/// Where finished orders wait to be picked up, each on one of its trays. Whoever serves keeps the
/// records.
class KQPfMenuServeTable : public KQPfStaffOccupyFacilityBase {
public:
    // Set by the template.
    std::vector<Ref<KQPfMenuServeTableTray>> _trays;  ///< In the order in which they are used.

    /// True without trays.
    bool Tray_IsFull() const { return !_FirstFreeTray(); }
    /// Null when it is full, or without menus or an order type. An order that lies here already is
    /// laid anew on its own tray. Achievements count it for `workedBy`, unless that is None.
    KQPfMenuServeTableTray* Tray_TryToPutMenuOnTray(KQWorkedBy workedBy, uint64_t orderID,
                                                    KQCustomerOrderType orderType,
                                                    const MenuCounts& menus);
    /// Hands out the bag, or a tray from the pool with the menus; the table's own tray stays.
    KQPfMenuServeCustomerTrayOrBag* Tray_PopupTray(uint64_t orderID, Node* parent, bool withEffect);
    /// Null while the order is not ready.
    KQPfMenuServeTableTray* Tray_PeekTrayFor(uint64_t orderID) const {
        return _trayFilledCache.ValueOr(orderID);
    }

    int GetOrderCount_ForHere() const { return _OrderCountOf(KQCustomerOrderType::ForHere); }
    int GetOrderCount_ToGo() const { return _OrderCountOf(KQCustomerOrderType::ToGo); }

    /// The table itself when it has no wait line.
    Node* WaitPoint_PeekRandomPoint();
    /// Null when all are taken.
    Node* WaitPoint_OccupyPoint(const Object* occupant);
    void WaitPoint_Unoccupy(const Object* occupant);

    /// Every tray is free afterwards.
    void Cleanup() override;

protected:
    void _MyAwake() override;
    void _OnOccupyingByPlayer(KQPfCharacterPlayer&) override { SetInteractable(false); }
    void _OnUnoccupyingByPlayer(KQPfCharacterPlayer&) override { SetInteractable(true); }

private:
    KQPfMenuServeTableTray* _FirstFreeTray() const;
    int _OrderCountOf(KQCustomerOrderType orderType) const;

    OrderedMap<uint64_t, Ref<KQPfMenuServeTableTray>> _trayFilledCache;  ///< By order id.
};
