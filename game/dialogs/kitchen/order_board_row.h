#pragma once

#include "engine/tween/curve.h"
#include "game/archive/elements/counts.h"
#include "game/catalog/business_types.h"
#include "game/core/objects/pool_item.h"
#include "game/ui/kit/optional_parts.h"

class KQPfUISimpleButton;

/// One menu of an order, with a tick when enough of it is finished and a cross when not.
class KQPfUIMenuServeTableAppItemOneMenu : public KQObjectPoolItemBase {
public:
    // Set by the template.
    Ref<Image> _iconMenu;
    Ref<Label> _textMenuName;
    Ref<Label> _textMenuCount;
    Ref<Image> _imageMarkCheck;
    Ref<Image> _imageMarkX;

    KQFoodTruckType OrderedFoodTruckType() const { return _orderedFoodTruckType; }
    KQMenuType MenuType() const { return _menuType; }
    int MenuCount() const { return _menuCount; }
    void SetMenuInfo(KQFoodTruckType truck, KQMenuType menu, int count);
    void SetCheck(bool check);

    /// Back in the pool it shows one Classic Dog, unticked.
    void CleanupObjectPool() override;

private:
    KQFoodTruckType _orderedFoodTruckType = KQFoodTruckType::None;
    KQMenuType _menuType = kNoMenu;
    int _menuCount = 0;
};

/// One order on the board.
class KQPfUIMenuServeTableAppItem : public KQObjectPoolItemBase {
public:
    // Set by the template.
    Ref<Node> _pivot;
    Ref<Node> _posCenter;  ///< Optional; where a hand points.
    Ref<Image> _imgFrame;
    Vec3 _scaleClickable{1};
    Vec3 _scaleNotClickable{0.8f};
    Ref<Label> _textOrderID;
    Ref<KQPfUISimpleButton> _btnServe;
    Ref<Node> _parentItems;  ///< Lines the menus up.

    Callback<void(KQPfUIMenuServeTableAppItem&)> OnButtonServeMenu;
    Callback<void(KQPfUIMenuServeTableAppItem&)> OnButtonServeMenuDisabled;

    void SetOrderedMenuType(uint64_t orderID, KQFoodTruckType orderedFoodTruckType,
                            const MenuCounts& menus);
    uint64_t OrderID() const { return _orderID; }
    const MenuCounts& GetOrderedMenu() const { return _orderedMenus; }

    /// As of the last refresh.
    bool HasAllMenu() const { return _hasAllMenu; }
    /// Ticks each menu of which enough is finished beyond what `claimed` holds back for the rows
    /// above, and enables the button exactly when every menu is ticked. A row that can be served
    /// then adds its menus to `claimed`, so one finished menu never ticks two orders.
    void RefreshMenuCompleteStatus(MenuCounts& claimed);
    void EnableButton(bool enable);

    /// Only its look: one that is not is smaller and darker.
    bool GetVisibleClickable() const { return _visibleClickable; }
    void SetVisibleClickable(bool clickable, bool withEffect);
    void ShowItem(bool show) { SetActive(_pivot, show); }

    Node& GetCenterPoint() const { return _posCenter ? *_posCenter : GetNode(); }
    Vec3 GetCenterPosition() const { return GetCenterPoint().Position(); }

    /// These replace a move that is under way, and return the seconds until they are over.
    float DOLocalMove(float delay, float duration, Vec3 localPos, bool withEffect, Ease ease);
    float DOLocalMoveAndDestroy(float delay, float duration, Vec3 localPos, bool withEffect,
                                Ease ease);

    void CleanupObjectPool() override;

protected:
    void OnCreate() override;

private:
    void _ClearMenus();
    float _Move(float delay, float duration, Vec3 localPos, bool withEffect, Ease ease,
                const Action& onArrival);

    uint64_t _orderID = 0;
    bool _hasAllMenu = false;
    bool _visibleClickable = true;
    MenuCounts _orderedMenus;
    std::vector<Lease<KQPfUIMenuServeTableAppItemOneMenu>> _allOrderedMenus;
};
