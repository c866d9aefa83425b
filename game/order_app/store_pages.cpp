/*
 * Runs the shop tab: lists of goods, and the cart that they fill. A click on a product climbs from
 * its row through the inventory page to the store page, which checks the limit before it puts the
 * product into the cart. What the cart reports comes back to the store page and leaves it as
 * city-change events. While the store page is enabled, its cart is also reachable through the game
 * state. Each inventory page keeps its product list, from which both filling and scrolling work,
 * as well as its filter box and the chosen menu kind.
 */
#include "game/order_app/store_pages.h"

#include "game/archive/archive_manager.h"
#include "game/catalog/pool_id_list.h"
#include "game/core/events.h"
#include "game/core/game_state.h"
#include "game/core/managers.h"
#include "game/core/object_pool.h"
#include "game/order_app/cart.h"
#include "game/order_app/filter.h"
#include "game/order_app/inventory_item.h"
#include "game/tables/static_data.h"
#include "game/tables/terms.h"
#include "game/ui/kit/buttons/simple_button.h"
#include "game/ui/tutorial/hand_click.h"

namespace {

using InventoryPage = KQPfUIOrderAppPageStoreInventoryItemBase;

bool IsFurniture(KQType type) {
    return IsInteractableKindInventoryStorageContainer(type) ||
           IsInteractableKindInventoryTable(type) || IsInteractableKindMachine(type) ||
           IsInteractableTypeKiosk(type);
}

}  // namespace

void KQPfUIOrderAppPageStore::_MyAwake() {
    if (!Wired(_cart))
        return;
    // The cart is no page, so the store page raises the closing in its own name.
    _cart->OnEventForceAppClose = {this, [this] { OnEventForceAppClose(this); }};
    _cart->OnEventInventoryPurchased = {this, &KQPfUIOrderAppPageStore::_OnEventInventoryOrdered};
    _cart->OnEventNotEnoughMoney = {
        this, [this] { _Raise(KQCityChangeEventType::OrderApp_NotEnoughMoney); }};
    _cart->OnCartChanged = {this, &KQPfUIOrderAppPageStore::_UpdateHandForCart};
    // Tabs that aren't inventory pages are skipped, as they have nothing to add to the cart.
    for (PhonePage* child : _tabPages)
        if (auto* page = As<InventoryPage>(child))
            page->OnClickAddToCart = {this, &KQPfUIOrderAppPageStore::_OnButtonClickAddToCart};
}

void KQPfUIOrderAppPageStore::_MyOnEnable() {
    // Published before the refresh below, which would otherwise choose the hand without the cart
    // once more.
    GameState::Current().TempOrderAppCartRef = _cart;
    // The open list was enabled first, and chose its hand without seeing the cart.
    RefreshPage(GetActiveTabMenuType());
}

void KQPfUIOrderAppPageStore::_MyOnDisable() {
    // Another phone may have been opened while this one was sliding away.
    if (GameState& state = GameState::Current(); state.TempOrderAppCartRef.Get() == _cart.Get())
        state.TempOrderAppCartRef = nullptr;
}

PhonePage::TabHint KQPfUIOrderAppPageStore::_TutorialArrow_GetTabToShow(
    const KQStaticTaskInfoData& task) const {
    // Furniture can be called for by the current task or by the tutorial's item to order; either
    // one leads to the furniture tab. Otherwise the empty hint names no tab.
    const bool isTask =
        task.TaskType == KQTask::Task_OrderInventory && IsFurniture(task.TargetInteractableType);
    if (isTask || IsFurniture(GameState::Current().TempTutorial_OrderApp_IngredientToOrder))
        return {KQTabMenuItemType::Play_Store_Furniture};
    return {};
}

void KQPfUIOrderAppPageStore::_OnButtonClickAddToCart(KQType type) {
    if (type == KQType::None)
        return;
    if (_IsOrderingItemExceedMaximumCount(type))
        Hub().UtilShowInformMessageWithLocalizedKey(terms::MessageReachMaxCount, 1);
    else
        _cart->AddCartItem(type);
}

// Counts what the branch has ordered so far together with what lies in the cart, before the new
// unit is added. With a maximum of 5, 3 ordered and 1 in the cart, 4 >= 5 is false and one more
// fits; at the next click 5 >= 5 stops it. A maximum of 0 means no limit, and none applies without
// a table entry or a branch.
bool KQPfUIOrderAppPageStore::_IsOrderingItemExceedMaximumCount(KQType type) const {
    const auto* item = Tables().InventoryItemInfo().InventoryInfoItemOf(type);
    ArchiveBranchWrapper* branch = Archives().CurrentBranchData();
    return item && branch && item->MaximumCount > 0 &&
           branch->Order().LogOrderCount_Get(type) + _cart->GetTotalCountInCart(type) >=
               item->MaximumCount;
}

void KQPfUIOrderAppPageStore::_OnEventInventoryOrdered(float totalPrice) {
    // One event goes out for each unit, not for each kind. The units are read from the cart, so it
    // must not be emptied before this runs.
    for (const KQType unit : _cart->GetAllUnits())
        _Raise(KQCityChangeEventType::Store_InventoryOrdered, unit);
    ReturnToPool(_handClickForCart);
    // Spending is shown as a negative earning: a total of 120 is broadcast as -120.
    Events().Broadcast(events::kMoneyEarningEffect, -totalPrice);
}

// Runs at each change of the cart. The hand points at the buy button as long as the wanted item is
// in the cart, and goes back when the item is taken out. A hand that is already there is left
// alone, so further changes don't fetch another.
void KQPfUIOrderAppPageStore::_UpdateHandForCart() {
    if (!_cart->HasItemInCart(ItemToPointAt()))
        ReturnToPool(_handClickForCart);
    else if (!_handClickForCart)
        PointHandAt(_handClickForCart, _cart->GetButtonBuy().GetCenterPoint(), &_cart->GetNode());
}

void InventoryPage::_MyAwake() {
    Wired(_listViewInventory);
    if (_btnFilter)
        _btnFilter->OnClick(this, &InventoryPage::_OnButtonFilter);
}

void InventoryPage::_OnRefreshUI() {
    // Stored before the rows are shown, because _FillRow and the scrolling read the member. The
    // count passed on is that of products, not of rows.
    _productTypes = _PrepareAllInventoryItems();
    ShowCardRows<Row>(*_listViewInventory, CountOf(_productTypes),
                      {this, &InventoryPage::_FillRow});
}

void InventoryPage::_FillRow(Row& row, int index) {
    // Reads the page's callback at the click rather than copying it, so the store page may set it
    // later.
    row.OnButtonAddToCartClicked = {this, [this](KQType type) { OnClickAddToCart(type); }};
    row.ShowRowOf(_productTypes, index);
}

void InventoryPage::_TryToMovePaneForTutorialArrow() {
    ScrollToCard<Row>(*_listViewInventory, _productTypes, ItemToPointAt());
}

std::vector<KQType> InventoryPage::_PrepareAllInventoryItems() const {
    if (_tabpageType != KQTabMenuItemType::Play_Store_Furniture)
        return {};
    std::vector<KQType> items = KQInteractableType::GetAllInventoryTables();
    _SortInventoryItems(items);
    return items;
}

void InventoryPage::_SortInventoryItems(std::vector<KQType>& items) {
    const int level = Archives().Status().BusinessLevel_GetCurrentLevel();
    // Sorts by a tuple in which false comes before true, hence the negated isInUse. At level 3, a
    // table from level 2 that a recipe uses gives (false, false), an unused one (false, true) and
    // one from level 5 (true, true), in that order. The type comes last and settles ties.
    std::ranges::sort(items, {}, [level](KQType type) {
        const auto* item = Tables().InventoryItemInfo().InventoryInfoItemOf(type);
        // A product without a table entry counts as locked and so goes to the end.
        const bool isLocked = !item || level < item->UnlockStoreLevel;
        // Use isn't looked up for locked products, so they are ordered by type alone.
        const bool isInUse = !isLocked && Tables().MenuInfo.Util_HasRecipeUsingIngredient(type);
        return std::tuple{isLocked, !isInUse, type};
    });
}

std::vector<KQType> InventoryPage::_GetFilteredInventoryItems(std::vector<KQType> items,
                                                              KQMenuKind filterMenuKind) {
    if (filterMenuKind == KQMenuKind::None)
        return items;
    const auto used =
        Tables().MenuInfo.Util_GetIngredientCountFor(GetAllMenuTypesFor(filterMenuKind));
    // Erasing keeps the order of those that remain, so a sorted list stays sorted.
    std::erase_if(items, [&](KQType type) { return !used.Contains(type); });
    return items;
}

void InventoryPage::_OnButtonFilter() {
    const Action forget{this, [this] { _orderAppFilter = nullptr; }};
    // The button works as a toggle: a click while the box is held hides it instead of fetching a
    // second one.
    if (_orderAppFilter) {
        _orderAppFilter->HideDialogBox(forget);
        return;
    }
    _orderAppFilter = Pool().PopupObject<KQPfUIOrderAppFilter>(PoolId::KQPfUIOrderAppFilter);
    if (!_orderAppFilter)
        return;
    _orderAppFilter->OnButtonOrderAppFilterItemClicked = {this, &InventoryPage::_OnFilterChosen};
    // The box starts with the kind chosen last, which the page remembers after the box has gone.
    _orderAppFilter->SetCheckedMenuKind(_currentFilterMenuKind);
    _orderAppFilter->ShowDialogBox(_btnFilter->GetCenterPosition(), forget);
}

void InventoryPage::_OnFilterChosen(KQMenuKind kind) {
    _currentFilterMenuKind = kind;
    if (_orderAppFilter)
        _orderAppFilter->SetCheckedMenuKind(kind);
    _OnRefreshUI();
}

// The box is a separate popup from the pool, so it has to be given back when its page is hidden;
// closing the app and Cleanup do the same.
void InventoryPage::OnHidePage() { ReturnToPool(_orderAppFilter); }

void InventoryPage::NotifyOnOrderAppClosing() {
    KQPfUIOrderAppPageBase::NotifyOnOrderAppClosing();
    ReturnToPool(_orderAppFilter);
}

void InventoryPage::Cleanup() {
    ReturnToPool(_orderAppFilter);
    // Closing the app keeps the chosen kind; it is reset here, so that the page starts without a
    // filter when it is used again.
    _currentFilterMenuKind = KQMenuKind::None;
}
