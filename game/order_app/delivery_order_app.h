#pragma once

#include "engine/scene/template.h"
#include "game/archive/elements/order_info.h"
#include "game/core/objects/pool_item.h"

class KQPfUISimpleButton;
class Label;
class ListRow;
class ListView;
class RectTransform;

// A phone screen for orders to be delivered. No branch takes such orders.

class KQPfUIDeliveryOrderAppOrderItemOneRecipe : public Component {
public:
    // Set by the template.
    Ref<Label> _textRecipeName;
    Ref<Label> _textRecipePrice;

    /// None empties the line.
    void SetRecipeType(KQMenuType menu);
};

class KQPfUIDeliveryOrderAppOrderItem : public Component {
public:
    // Set by the template.
    Template _prefabRecipeItem;
    Ref<Node> _rootRecipeItems;  ///< Holds the recipe lines, and nothing else.
    Ref<Label> _textOrderNumber;
    Ref<Label> _textOrderTime;
    Ref<Label> _textDeliveryFee;
    Ref<Label> _textTotalPrice;
    Ref<KQPfUISimpleButton> _btnAcceptOrder;
    Ref<KQPfUISimpleButton> _btnDeclineOrder;

    Callback<void(const KQDataTypeDeliveryOrderInfo&)> OnButtonAcceptOrder;
    Callback<void(const KQDataTypeDeliveryOrderInfo&)> OnButtonDeclineOrder;

    const KQDataTypeDeliveryOrderInfo& CurrentOrder() const { return _currentOrder; }
    void SetOrderList(const KQDataTypeDeliveryOrderInfo& order);

protected:
    void OnCreate() override;

private:
    void _ShowRecipes();

    KQDataTypeDeliveryOrderInfo _currentOrder;
};

class KQPfUIDeliveryOrderApp : public KQObjectPoolItemBase {
public:
    using Orders = std::vector<KQDataTypeDeliveryOrderInfo>;

    // Set by the template.
    Ref<Node> _pivotShow;
    Ref<RectTransform> _pivotMove;
    Ref<KQPfUISimpleButton> _btnExit;
    Ref<Node> _rootErrorMessage;
    Ref<Label> _textErrorMessage;
    Ref<ListView> _listView;
    Vec2 _mainUIHidePosition{0, -1080};

    Callback<void(const KQDataTypeDeliveryOrderInfo&)> OnButtonAcceptOrder;
    Callback<void(const KQDataTypeDeliveryOrderInfo&)> OnButtonDeclineOrder;

    /// Ignored while it shows.
    void ShowDialog(Orders orders, Action onExit);
    /// Answers at once, and goes back to the pool when it has slid out.
    void HideDialog();
    /// Ignored unless it shows.
    void RefreshOrderList(Orders orders);
    void ShowErrorMessage(bool show) { SetActive(_rootErrorMessage, show); }
    void SetErrorMessage(std::string_view text);

    void CleanupObjectPool() override;

protected:
    void OnCreate() override;

private:
    ListRow* _OnGetItemByIndex(ListView& list, int index);

    Orders _orderList;
    Action _onExit;
    Vec2 _restPosition{0};
    bool _isShowing = false;
};
