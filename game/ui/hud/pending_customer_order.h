#pragma once

#include "engine/core/color.h"
#include "game/catalog/catalog.h"
#include "game/ui/kit/optional_parts.h"

class KQPfUISimpleButton;
class ListRow;
class ListView;
class RectTransform;

/// A row of the pending orders.
class KQPfUIPendingCustomerOrderItem : public Component {
public:
    // Set by the template.
    Ref<Image> _imgIcon;
    Ref<Label> _text;
    Ref<Label> _textMenuName;  ///< Optional; is uncovered when the list is expanded.

    void SetIcon(SpritePtr icon) { SetSprite(_imgIcon, std::move(icon)); }
    void SetText(std::string_view text) { ::SetText(_text, text); }
    void SetTextColor(Color color);
};

/// The menus that customers wait for, each with how many are finished and how many are ordered. It
/// follows orders and finished menus by itself, and hides while it has no row.
class KQPfUIPendingCustomerOrder : public SceneObjectProperty {
public:
    // Set by the template.
    Ref<RectTransform> _pivot;  ///< Its width changes.
    Ref<ListView> _listView;
    std::string _scrollViewPrefabItemName;
    Ref<KQPfUISimpleButton> _btnExpandOrShrink;
    Vec2 _sizeShrinken{64, 64};
    Vec2 _sizeExpanded{480, 64};
    Color _colorTextCanServe{0, 1, 0};
    Color _colorTextCantServe{1, 0, 0};
    SpritePtr _buttonIconExpand;
    SpritePtr _buttonIconShrink;
    float _speedExpandAndShrinken = 1024;  ///< Units a second.
    /// After every refresh, with the number of rows; for a frame that fits them.
    Callback<void(int)> OnRowCountChanged;

    void RefreshPendingOrders();
    /// Lists only what that truck's customers want and that machine makes; None is no filter.
    void SetCurrentCookingMachine(KQFoodTruckType foodTruckType, KQType cookingMachine);
    void ExpandUI();
    void ShrinkUI();

    using SceneObjectProperty::ShowObject;
    void ShowObject(bool show, bool withEffect) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override { RefreshPendingOrders(); }
    void OnDisable() override;

private:
    enum class _KQButtonExpandMode : int32_t { Expanding, Expanded, Shrinking, Shrinken };

    struct _KQMenuOrderInfo {
        KQFoodTruckType FoodTruckType;  ///< Of the first order that names the menu.
        KQMenuType MenuType;
    };

    void OnUpdate() override;
    bool _IsExpandedOrExpanding() const;
    void _SetWidth(float width);
    void _UpdateButtonIcon();
    void _RecalculateAllPendingOrders();
    void _TryToAddMenuInList(KQFoodTruckType truck, KQMenuType menu);
    ListRow* _UpdateUIOrderItem(ListView& list, int index);

    _KQButtonExpandMode _buttonExpandMode = _KQButtonExpandMode::Shrinken;
    KQFoodTruckType _currentFoodTruckType = KQFoodTruckType::None;
    KQType _currentCookingMachine = KQType::None;
    std::vector<_KQMenuOrderInfo> _allPendingMenuList;
};
