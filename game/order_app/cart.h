#pragma once

#include "game/catalog/object_types.h"
#include "game/ui/phone/card_row.h"

class KQPfUISimpleButton;

/// One line of the cart.
class KQPfUIOrderAppInventoryCartItem : public PhoneCard {
public:
    // Set by the template.
    Ref<Label> _textInventoryItemName;
    Ref<Label> _textUnitCount;
    Ref<Label> _textTotalPrice;
    Ref<KQPfUISimpleButton> _btnMinus;
    Ref<KQPfUISimpleButton> _btnPlus;
    Ref<KQPfUISimpleButton> _btnDelete;

    Callback<void(KQType)> OnButtonMinus;
    Callback<void(KQType)> OnButtonPlus;
    Callback<void(KQType)> OnButtonDelete;

    void SetCartItemData(KQType type, int count);

protected:
    void OnCreate() override;

private:
    KQType _inventoryItemType = KQType::None;
};

/// Collects what the player picks in the shop, and buys it as one delivery. What was not bought
/// stays in it while the app is closed.
class KQPfUIOrderAppCart : public Component {
public:
    struct KQCartItemData {
        KQType InventoryItemType = KQType::None;
        int ItemCount = 1;
    };

    // Set by the template.
    Ref<ListView> _listCart;
    Ref<Node> _rootEmpty;  ///< Optional; shows while there is no line.
    Ref<Label> _textTotalUnitCount;
    Ref<Label> _textTotalPrice;
    Ref<KQPfUISimpleButton> _btnBuy;
    Ref<KQPfUISimpleButton> _btnRemoveAll;

    Action OnCartChanged;
    /// The order is placed; its lines are still in the cart, and it is not paid yet.
    Callback<void(float totalPrice)> OnEventInventoryPurchased;
    /// After it is paid.
    Action OnEventForceAppClose;
    /// Without a listener the cart shows a message.
    Action OnEventNotEnoughMoney;

    /// One unit more, whatever the item's limit.
    void AddCartItem(KQType type);
    bool HasItemInCart(KQType type) const { return GetTotalCountInCart(type) > 0; }
    int GetTotalCountInCart(KQType type) const;
    /// One line for each type, in the order in which they were first added.
    const std::vector<KQCartItemData>& GetAllCartItems() const { return _cartItems; }
    /// The type of every unit, line by line.
    std::vector<KQType> GetAllUnits() const;
    KQPfUISimpleButton& GetButtonBuy() const { return *_btnBuy; }

protected:
    void OnCreate() override;

private:
    KQCartItemData* _LineOf(KQType type);
    float _TotalPrice() const;
    void _RemoveUnit(KQType type);
    void _RemoveLine(KQType type);
    void _RemoveAll();
    void _OnButtonBuy();
    void _OnCartChanged();
    void _UpdateUI();
    void _FillRow(KQPfUIOrderAppInventoryCartItem& row, int index);

    std::vector<KQCartItemData> _cartItems;
};
