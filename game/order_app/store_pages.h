#pragma once

#include "game/order_app/order_app_page.h"

class KQPfUIHandClick;
class KQPfUIOrderAppCart;
class KQPfUIOrderAppFilter;
class KQPfUIOrderAppStoreInventoryItemList;
class KQPfUISimpleButton;
class ListView;

/// The shop's tab: the cart, beside the pages of things to put into it.
class KQPfUIOrderAppPageStore : public KQPfUIOrderAppPageBase {
public:
    // Set by the template.
    Ref<KQPfUIOrderAppCart> _cart;

private:
    void _MyAwake() override;
    void _MyOnEnable() override;
    void _MyOnDisable() override;
    TabHint _TutorialArrow_GetTabToShow(const KQStaticTaskInfoData& task) const override;

    void _OnButtonClickAddToCart(KQType type);
    bool _IsOrderingItemExceedMaximumCount(KQType type) const;
    void _OnEventInventoryOrdered(float totalPrice);
    void _UpdateHandForCart();

    Lease<KQPfUIHandClick> _handClickForCart;
};

/// A list of things on sale. Only the furniture tab has any: the tables.
class KQPfUIOrderAppPageStoreInventoryItemBase : public KQPfUIOrderAppPageBase {
public:
    // Set by the template.
    Ref<ListView> _listViewInventory;
    Ref<KQPfUISimpleButton> _btnFilter;  ///< Optional. The choice is kept, but narrows nothing.

    Callback<void(KQType)> OnClickAddToCart;

    /// The unlocked ones first, and among those the ones that a recipe uses; else by type.
    static void _SortInventoryItems(std::vector<KQType>& items);
    /// Those that some menu of that kind is made of; all of them for None.
    static std::vector<KQType> _GetFilteredInventoryItems(std::vector<KQType> items,
                                                          KQMenuKind filterMenuKind);

    void NotifyOnOrderAppClosing() override;
    void Cleanup() override;

private:
    using Row = KQPfUIOrderAppStoreInventoryItemList;

    void _MyAwake() override;
    void _OnRefreshUI() override;
    void OnHidePage() override;
    void _TryToMovePaneForTutorialArrow() override;

    std::vector<KQType> _PrepareAllInventoryItems() const;
    void _FillRow(Row& row, int index);
    void _OnButtonFilter();
    void _OnFilterChosen(KQMenuKind kind);

    std::vector<KQType> _productTypes;
    Lease<KQPfUIOrderAppFilter> _orderAppFilter;
    KQMenuKind _currentFilterMenuKind = KQMenuKind::None;
};
