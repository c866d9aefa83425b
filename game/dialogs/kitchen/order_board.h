#pragma once

#include "game/dialogs/kitchen/order_board_row.h"
#include "game/dialogs/kitchen/slide_in_panel.h"

class ArchiveFoodTruckWrapper;
class KQPfMenuServeTable;
class KQPfUIQueryXPBoost;
class KQPfUITutorialTap;
class KQPfUIXPBoostByRV;

/// The orders that wait at a serve table and are not on it yet, the ready ones first. An order is
/// ticked only when it can be served now: what is finished goes to the rows from the top down, so
/// one finished menu never ticks two orders. The board does not serve: its owner does, and then
/// tells it to drop the row.
class KQPfUIMenuServeTableApp : public SlideInPanel {
public:
    using RowCallback = Callback<void(KQPfMenuServeTable&, KQPfUIMenuServeTableAppItem&)>;

    // Set by the template.
    Ref<KQPfUISimpleButton> _btnExit;
    Ref<Node> _rootHasOrders;
    Ref<Node> _rootNoOrders;
    Ref<Node> _rootItems;
    Ref<Label> _textNotHandledOrder;
    /// Children of `_rootItems`. Orders beyond the last are counted, but have no row.
    std::vector<Ref<Node>> _points;
    float _durationItemMove = 0.75f;
    Vec3 _posItemShowFrom{896, 0, 0};  ///< From a row's point.
    Vec3 _posItemHideTo{0, 896, 0};
    Ref<KQPfUIXPBoostByRV> _uiXPBoostByRV;
    /// With the number of rows, whenever it may have changed; for a frame that fits them.
    Callback<void(int)> OnRowCountChanged;

    /// A row's serve button is enabled only while its order can be served; a tap on a disabled one
    /// says so through the second.
    RowCallback OnButtonServeMenu;
    RowCallback OnButtonServeMenuDisabled;
    Action OnXPBoostApplied;

    /// Nothing for no table, or while it is showing.
    void ShowDialog(KQPfMenuServeTable* menuServeTable, Action onExit);
    /// Calls `onExit` now, slides out and then returns to the pool.
    void HideDialog();

    /// False for an order that is not listed.
    bool TryToRemoveOrderIDFromList(uint64_t orderID, bool withEffect);
    /// Redraws every row's marks and its button, and makes it look clickable.
    void RefreshMenuServeItemStatus(bool withEffect);
    /// Moves the tutorial on.
    void NotifyMenuServeSucceeded();

    /// From the top down.
    std::vector<KQPfUIMenuServeTableAppItem*> Rows() const;
    Vec3 GetCenterPosition() const;

    void CleanupObjectPool() override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct _KQMenuServeItemInfo {
        uint64_t OrderID = 0;
        Lease<KQPfUIMenuServeTableAppItem> MenuServeItem;
    };

    ArchiveFoodTruckWrapper* _TruckRecords() const;
    void _Rebuild();
    void _ClearRows();
    /// For the listed orders that have a point, at `offset` from it.
    void _AddMissingRows(Vec3 offset);
    KQPfUIMenuServeTableAppItem* _MakeRow(uint64_t orderID);
    /// Hands what is finished out from the top row down, and ticks each row by its share.
    void _RefreshTicks();
    void _Report(const RowCallback& callback, KQPfUIMenuServeTableAppItem& row);
    void _UpdateHeader();
    void _OnNewMenuOrderAdded(KQType serveTable, uint64_t orderID);
    void _UpdateServeTutorial();
    void _TryToOfferXPBoost();
    void _OnButtonClickecXPBoostByRV();
    void _EndHintsAndOffers();

    Ref<KQPfMenuServeTable> _connectedMenuServeTable;
    Action _onExit;
    std::vector<_KQMenuServeItemInfo> _menuServeItemInfos;
    Lease<KQPfUITutorialTap> _hand;
    Lease<KQPfUIQueryXPBoost> _uiQueryXPBoost;
};
