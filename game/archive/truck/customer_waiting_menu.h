#pragma once

#include "engine/core/math.h"
#include "game/archive/elements/counts.h"
#include "game/archive/format/file_archive.h"
#include "game/catalog/people_types.h"

/// The customers who have paid and wait at each serve table of a truck. An order is "handled" once
/// its menus lie on the serve table; the `exclude...` flags leave such orders out.
class ArchiveFoodTruckCustomerWaitingMenu : public FileArchiveBase {
public:
    struct KQMenuWaitingCustomerData {
        uint64_t OrderID = 0;
        KQCustomerOrderType OrderType = KQCustomerOrderType::ToGo;
        KQCustomerType CustomerType = KQCustomerType::Customer1;
        uint64_t CustomerID = 0;
        float PaidMoneyAmount = 0;
        float TipOnCounter = 0;
        float TipOnTable = 0;
        int WaitingPointIndex = -1;
        bool UseLocalEulerAngle = false;
        Vec3 LocalEulerAngle{0, 0, 0};
        uint64_t WaitingTableID = 0;
        int WaitingTableChairIndex = -1;
        float CustomerCarMovedDistance = 0;
        KQFoodTruckType OrderedFoodTruckType = KQFoodTruckType::None;
        std::vector<KQMenuType> OrderedMenu;  ///< One entry for each unit.
        OrderedMap<KQMenuType, uint64_t> _drinkDispenserToFill;
        std::array<int, 5> _reserved{};

        void Transfer(ArchiveStream& io);
    };

    /// In the order of paying. The queries return copies, so the record may change while one is
    /// walked.
    using Customers = std::vector<KQMenuWaitingCustomerData>;
    using HandledOrders = OrderedMap<uint64_t, KQCustomerOrderType>;

    ArchiveFoodTruckCustomerWaitingMenu() : FileArchiveBase(0x023200A1) {}

    int GetCountForCustomerWaitingMenuForAll() const;
    int GetCountForCustomerWaitingMenu(KQType serveTable) const;

    /// The serve tables at which someone waits.
    std::vector<KQType> GetMenuServeTableForCustomerWaitingMenuForAll() const;

    Customers GetAllCustomerWaitingMenu(KQType serveTable, bool excludeOrderInMenuServeTable) const;
    Customers GetAllCustomerWaitingMenuForAll(bool excludeServedInMenuServeTable) const;
    KQMenuWaitingCustomerData* GetCustomerWaitingMenuOf(KQType serveTable, uint64_t orderID);

    // The units that are ordered, at all serve tables.
    MenuCounts GetAllCustomerWaitingMenus(bool excludeServedInMenuServeTable) const;
    int GetCustomerWaitingMenuCount(KQMenuType menu, bool excludeOrderInMenuServeTable) const;

    /// Each menu once.
    static std::vector<KQMenuType> Util_CustomerWaitingMenuToMenuList(const Customers& customers);

    /// Announces the new order. Does nothing without a real serve table, both ids, a customer type
    /// and menus, nor for an order that waits there already.
    void AddCustomerWaitingMenu(KQType serveTable, uint64_t orderID, uint64_t customerID,
                                KQCustomerType customerType, float paidMoney, float tipOnCounter,
                                float tipOnTable, KQFoodTruckType orderedFoodTruck,
                                std::vector<KQMenuType> orderedMenus, bool updateArchive);
    bool RemoveCustomerWaitingMenu(KQType serveTable, uint64_t orderID, bool updateArchive);

    void SetCustomerWaitingMenuWaitingPoint(KQType serveTable, uint64_t orderID, int index,
                                            bool updateArchive);
    void SetCustomerWaitingMenuMovedDistance(KQType serveTable, uint64_t orderID, float distance,
                                             bool updateArchive);
    void SetCustomerWaitingMenuLocalTransform(KQType serveTable, uint64_t orderID,
                                              bool useLocalEulerAngle, Vec3 angle,
                                              bool updateArchive);

    bool MenuServeTable_HasOrderInTable(KQType serveTable, uint64_t orderID) const;
    bool MenuServeTable_HasOrderInTable(uint64_t orderID) const;
    const HandledOrders& MenuServeTable_GetHandledOrderIDs(KQType serveTable) const;
    const OrderedMap<KQType, HandledOrders>& MenuServeTable_GetAllHandledOrderIDs() const {
        return _menuServeTableOrders;
    }

    /// `ToGo` for an order that is not handled.
    KQCustomerOrderType MenuServeTable_GetOrderTypeOfOrderID(KQType serveTable,
                                                             uint64_t orderID) const;
    bool MenuServeTable_AddHandledOrderID(KQType serveTable, uint64_t orderID,
                                          KQCustomerOrderType orderType, bool updateArchive);
    bool MenuServeTable_RemoveHandledOrderID(KQType serveTable, uint64_t orderID,
                                             bool updateArchive);

private:
    void _OnClear() override;
    void _Transfer(ArchiveStream& io) override;
    KQMenuWaitingCustomerData* _ChangeableEntry(KQType serveTable, uint64_t orderID);

    OrderedMap<KQType, HandledOrders> _menuServeTableOrders;
    OrderedMap<KQType, Customers> _customerWaitingMenu;
};

using KQMenuWaitingCustomerData = ArchiveFoodTruckCustomerWaitingMenu::KQMenuWaitingCustomerData;
