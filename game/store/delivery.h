#pragma once

#include "engine/core/color.h"
#include "game/archive/truck/customer_waiting_menu.h"
#include "game/core/objects/scene_object.h"

class Image;
class KQPfCustomerTray;
class KQPfDeliveryBag;
class Label;
struct KQDataTypeDeliveryOrderInfo;

// What stands at a delivery counter: a board of orders, and a shelf of bags.

/// A line of the board.
class KQPfDeliveryOrderScreenItemOrder : public SceneObjectProperty {
public:
    // Set by the template.
    Ref<Label> _textOrder;

    void SetOrderText(std::string_view text);
};

/// A line for one dish, which can be ticked off.
class KQPfDeliveryOrderScreenItemRecipe : public SceneObjectProperty {
public:
    // Set by the template; each is optional.
    Ref<Label> _textRecipeName;
    Ref<Image> _imageRectangle;
    Ref<Image> _imageCheckmark;

    void SetRecipeName(std::string_view name);
    void SetOverallColor(Color color);
    void SetCheck(bool check);
};

class KQPfDeliveryOrderScreen : public Component {
public:
    // Set by the template.
    Ref<Node> _rootTotalOrderList;
    Ref<Node> _rootNoOrders;
    std::vector<Ref<KQPfDeliveryOrderScreenItemOrder>> _itemOrder;  ///< From the top.

    /// As many as it has lines. An order without menus leaves its line blank.
    void TotalOrderList_SetList(const ArchiveFoodTruckCustomerWaitingMenu::Customers& orders);
    void Cleanup() { TotalOrderList_SetList({}); }

protected:
    void OnCreate() override;
};

/// The set that shows the board.
class KQPfDeliveryOrderTV : public Component {
public:
    // Set by the template.
    Ref<KQPfDeliveryOrderScreen> _orderScreen;

    KQPfDeliveryOrderScreen* OrderScreen() const { return _orderScreen; }
    void Cleanup();
};

/// Bags in the order of their coming. Whoever takes one off owns it.
class KQPfDeliveryWaitLine : public Component {
public:
    // Set by the template.
    std::vector<Ref<Node>> _waitPoints;
    Ref<Node> _overflowPoint;  ///< For those that find no point; its own node when null.

    int GetItemCount() const { return CountOf(_occupied); }
    /// True without points.
    bool IsFull() const { return GetItemCount() >= CountOf(_waitPoints); }

    void CreateAndPushNewItem(const KQDataTypeDeliveryOrderInfo& order) { _AddBag(order); }
    /// A bag pops up at the tray, which may be null, takes its dishes and moves to its point. It
    /// counts at once.
    void PushNewDeliveryItem(const KQDataTypeDeliveryOrderInfo& order, KQPfCustomerTray* tray,
                             bool removeTrayAfterPush);
    /// The first. The others get the next point forward, and move there on RefreshLayout.
    KQPfDeliveryBag* PopupDeliveryBag();
    void RefreshLayout(bool withEffect);

private:
    Node& _PointOf(int index) const;
    KQPfDeliveryBag* _AddBag(const KQDataTypeDeliveryOrderInfo& order);
    Routine _CoroutineShelve(Lease<KQPfDeliveryBag> bag, Lease<KQPfCustomerTray> trayToRemove);

    std::vector<Lease<KQPfDeliveryBag>> _occupied;
};
