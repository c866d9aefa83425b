#pragma once

#include "game/archive/elements/counts.h"
#include "game/catalog/people_types.h"
#include "game/core/objects/tween_object.h"

class KQPfCustomerCupBase;
class KQPfFoodWrapper;
class KQPfInteractableObjectBase;
class KQPfMenuObjectBase;
class Renderer;

/// What a customer carries away from the serve table.
class KQPfMenuServeCustomerTrayOrBag : public KQPfTweenObjectBase {
public:
    // Set by the template.
    Ref<Renderer> _rendererTray;  ///< Its body.

    uint64_t OrderID() const { return _orderID; }
    void SetOrderID(uint64_t orderID) { _orderID = orderID; }
    KQCustomerOrderType OrderTypeOnTray() const { return _orderTypeOnTray; }
    void SetOrderTypeOnTray(KQCustomerOrderType orderType) { _orderTypeOnTray = orderType; }

    /// A cup that is set down while a drink is filled. False for null, and for a second one.
    bool PushTemporaryCup(KQPfCustomerCupBase* cup, float duration);
    KQPfCustomerCupBase* PopUpTemporaryCup(Node* parent);
    void ShowTrayRenderer(bool show);
    virtual void ShowAllDrinkMenu(bool /*show*/) {}

    /// Without an order; what it holds goes back to the pool.
    void Cleanup() override;

private:
    uint64_t _orderID = 0;
    KQCustomerOrderType _orderTypeOnTray = KQCustomerOrderType::None;
    Lease<KQPfCustomerCupBase> _temporaryCup;
};

/// The bag of an order to go.
class KQPfDeliveryBag : public KQPfMenuServeCustomerTrayOrBag {
public:
    /// It is hidden inside.
    void AddFood(KQPfInteractableObjectBase* food);
    void Cleanup() override;

private:
    std::vector<Lease<KQPfInteractableObjectBase>> _foods;
};

/// A tray on the serve table, with an order's menus or its bag; or one that a customer eats from.
class KQPfMenuServeTableTray : public KQPfMenuServeCustomerTrayOrBag {
public:
    enum class _KQShowTrayMode : int32_t { AlwaysShow, NeverShow, ShowWithMenuObject };

    /// Where the menus of a kind, or one menu, lie. A later entry replaces an earlier one.
    struct _KQMenuObjectPointInfo {
        KQMenuKind MenuKind = KQMenuKind::None;
        KQMenuType MenuType = kNoMenu;
        Ref<Node> PointOnServing;  ///< On the serve table, and while it is carried.
        Ref<Node> PointOnCustomerTable;
    };

    // Set by the template.
    _KQShowTrayMode _trayMeshShowMode = _KQShowTrayMode::AlwaysShow;
    Ref<Node> _objTrayMesh;
    Ref<Node> _pointCenter;  ///< For the bag, and for a menu that has no place; optional.
    std::vector<_KQMenuObjectPointInfo> _pointsForMenu;
    float _durationMenuPopup = 0.5f;  ///< Seconds.

    uint64_t GetOrderIDOfTray() const { return OrderID(); }
    /// The objects on it, by menu.
    MenuCounts GetAllMenusOnTray() const;

    // These three replace what it holds, and refuse a tray of the other order type.
    /// One object pops in for each menu, whatever its count.
    bool AddForHereMenus(const MenuCounts& menus, bool forMenuServeTable);
    bool PutForHereMenus(const std::vector<KQPfMenuObjectBase*>& menus, bool forMenuServeTable,
                         bool withEffect);
    bool PutToGoBag();
    /// A dish goes back into its emptied wrapper, and is refused without one.
    bool PushForHereMenu(KQPfMenuObjectBase* menu, bool forMenuServeTable, bool withEffect);

    std::vector<KQPfMenuObjectBase*> PopupAllForHereMenus(Node* parent);
    /// It takes the order's id and type along.
    KQPfDeliveryBag* PopUpToGoBag(Node* parent);
    /// Moves the order onto a tray from the pool, which lies where this one does.
    KQPfMenuServeTableTray* PopUpForHereTray(Node* parent, bool forMenuServeTable,
                                             bool withEffect = false);

    /// Lays the menus out for eating, and opens their wrappers.
    void PrepareForCustomerToEatOnTable();
    /// A bite: the food out of any wrapper that holds some. Null when there is none.
    KQPfMenuObjectBase* PopupRandomMenu();

    void ShowAllDrinkMenu(bool show) override;
    void Cleanup() override;

protected:
    void _MyAwake() override;

private:
    std::vector<KQPfMenuObjectBase*> _Menus() const;
    std::vector<KQPfFoodWrapper*> _Wrappers() const;
    Node& _CenterPoint() const { return _pointCenter ? *_pointCenter : GetNode(); }
    Node& _GetParentToAddMenu(KQMenuType menuType, bool forMenuServeTable) const;
    void _Place(KQPfMenuObjectBase& menu, bool forMenuServeTable, bool withEffect);
    void _Clear();
    void _UpdateUITrayMesh();

    std::vector<Lease<KQPfMenuObjectBase>> _forHereAllMenus;
    Lease<KQPfDeliveryBag> _toGoDeliveryBag;
};
