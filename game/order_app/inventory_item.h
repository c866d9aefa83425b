#pragma once

#include "game/catalog/object_types.h"
#include "game/ui/phone/card_row.h"

class KQPfUIHandClick;
class KQPfUISimpleButton;
struct KQStaticInventoryItemData;

/// The item that the guided task, or else the lesson on the phone, wants ordered; or None.
KQType ItemToPointAt();

/// One thing on sale in the shop.
class KQPfUIOrderAppStoreInventoryItem : public PhoneCard {
public:
    // Set by the template. One of the three roots shows at a time.
    Ref<Node> _rootRecipeUnlocked;
    Ref<Node> _rootNoRecipeUnlocked;  ///< For an ingredient that none of the player's recipes uses.
    Ref<Node> _rootRecipeLocked;
    Ref<Label> _textNoRecipe;
    Ref<Label> _textUnlocked;
    Ref<Image> _iconItem;
    Ref<Label> _textTotalCount;
    Ref<Node> _rootUnitCount;
    Ref<Node> _rootTextStorage;
    Ref<Label> _textStorageTitle;
    Ref<Label> _textStorage;
    Ref<Label> _textUnitCount;
    Ref<Label> _textInventoryItemName;
    Ref<Label> _textUnitPrice;
    Ref<Label> _textTotalPrice;
    Ref<KQPfUISimpleButton> _btnAddToCart;
    std::vector<Ref<KQPfUISimpleButton>> _btnForLocked;
    Ref<Node> _parentArrowTutorial;  ///< Optional.

    Callback<void(KQType)> OnButtonAddToCartClicked;

    KQType InventoryItemType() const { return _inventoryItemType; }
    void SetItemType(KQType type);

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    void _UpdateUI();
    void _ShowOrderCount(const KQStaticInventoryItemData& item);
    void _ShowLock(const KQStaticInventoryItemData& item);
    void _ShowDetail(const KQStaticInventoryItemData& item);
    void _TryToShowHand();
    void _OnButtonAddToCart();
    void _OnButtonForLocked();

    KQType _inventoryItemType = KQType::None;
    Lease<KQPfUIHandClick> _handClick;
};

class KQPfUIOrderAppStoreInventoryItemList : public CardRow<KQPfUIOrderAppStoreInventoryItem> {
public:
    Callback<void(KQType)> OnButtonAddToCartClicked;

protected:
    void OnCreate() override;
};
