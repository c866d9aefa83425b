/*
 * Slides a phone panel of delivery orders in and out, and fills its rows. The panel keeps its own
 * list of orders; the list view asks for rows by index, and each row takes a copy of one order,
 * lays out its recipe lines and sends a press on accept or decline back through the panel's
 * callbacks. Showing, refreshing and hiding all hang on one flag, so a refresh counts only between
 * ShowDialog and HideDialog.
 */
#include "game/order_app/delivery_order_app.h"

#include "engine/ui/controls/list_view.h"
#include "engine/ui/ui_tweens.h"
#include "game/core/money.h"
#include "game/store/game_manager.h"
#include "game/tables/locale_handler.h"
#include "game/tables/terms.h"
#include "game/ui/kit/buttons/simple_button.h"
#include "game/ui/kit/optional_parts.h"

namespace {

constexpr float kDurationShowUp = 0.4f;

std::string PriceText(float price) { return AfxGlobal::PriceToString(price, false, true, true); }

}  // namespace

void KQPfUIDeliveryOrderAppOrderItemOneRecipe::SetRecipeType(KQMenuType menu) {
    const bool isSet = menu != kNoMenu;
    SetText(_textRecipeName, isSet ? KQLocaleHandler::NameOf(menu) : "");
    SetText(_textRecipePrice,
            isSet ? PriceText(KQGameManager::UtilCalculateTotalPriceOfMenu(menu)) : "");
}

void KQPfUIDeliveryOrderAppOrderItem::OnCreate() {
    if (!Wired(_btnAcceptOrder) || !Wired(_btnDeclineOrder))
        return;
    // The order is read at the press, not here, so a row that has been filled again reports the
    // order it shows now.
    _btnAcceptOrder->OnClick(this, [this] { OnButtonAcceptOrder(_currentOrder); });
    _btnDeclineOrder->OnClick(this, [this] { OnButtonDeclineOrder(_currentOrder); });
}

void KQPfUIDeliveryOrderAppOrderItem::SetOrderList(const KQDataTypeDeliveryOrderInfo& order) {
    _currentOrder = order;
    SetText(_textOrderNumber,
            fmt::format("{}   #{:04}", Localized(terms::TextOrderNumber), order.OrderNumber));
    SetText(_textOrderTime, AfxGlobal::TimeToStringHourMin(order.OrderTime_Seconds));
    SetText(_textDeliveryFee, PriceText(order.DeliveryFee));
    // With a fee of 2.5 and recipes worth 10, the total reads 12.5.
    SetText(_textTotalPrice, PriceText(order.DeliveryFee + order.AllRecipePrice));
    if (Wired(_rootRecipeItems) && Wired(_prefabRecipeItem))
        _ShowRecipes();
}

void KQPfUIDeliveryOrderAppOrderItem::_ShowRecipes() {
    std::vector<KQMenuType> menus = _currentOrder.OrderedFrontRecipes;
    std::ranges::copy(_currentOrder.OrderedDessertRecipes, std::back_inserter(menus));
    // Lines are added but not removed. A row that goes from five recipes to two keeps five lines,
    // and the loop below switches three of them off, which is why it runs over the children and
    // not over the menus.
    while (_rootRecipeItems->ChildCount() < CountOf(menus))
        Instantiate(_prefabRecipeItem, _rootRecipeItems);
    for (int i = 0; i < _rootRecipeItems->ChildCount(); ++i) {
        Node& line = _rootRecipeItems->Child(i);
        line.SetActive(i < CountOf(menus));
        line.Get<KQPfUIDeliveryOrderAppOrderItemOneRecipe>()->SetRecipeType(
            ElementOrDefault(menus, i));
    }
}

void KQPfUIDeliveryOrderApp::OnCreate() {
    if (!Wired(_pivotShow) || !Wired(_pivotMove) || !Wired(_btnExit) || !Wired(_listView))
        return;
    _btnExit->OnClick(this, &KQPfUIDeliveryOrderApp::HideDialog);
    // Taken once, before any slide moves the pivot. Both slides are measured from it, so opening
    // and closing again does not make the panel drift.
    _restPosition = _pivotMove->AnchoredPosition();
    ShowErrorMessage(false);
}

void KQPfUIDeliveryOrderApp::ShowDialog(Orders orders, Action onExit) {
    // Tests and sets the flag in one step. A second call returns before it can replace the orders
    // or the exit action of the first.
    if (std::exchange(_isShowing, true))
        return;
    _onExit = std::move(onExit);
    _orderList = std::move(orders);
    _pivotShow->SetActive(true);
    // The orders must be stored by now, as both the count and the rows come from _orderList.
    _listView->Initialize(CountOf(_orderList), {this, &KQPfUIDeliveryOrderApp::_OnGetItemByIndex});
    tween::Kill(&_pivotMove->GetNode());
    // With a rest position of (0, 0) and the default offset of (0, -1080), it starts at (0, -1080)
    // and ends at (0, 0).
    tween::MoveAnchored(*_pivotMove, _restPosition, kDurationShowUp)
        .From(_restPosition + _mainUIHidePosition)
        .SetEase(Ease::OutBack);
}

void KQPfUIDeliveryOrderApp::HideDialog() {
    if (!std::exchange(_isShowing, false))
        return;
    tween::Kill(&_pivotMove->GetNode());
    tween::MoveAnchored(*_pivotMove, _restPosition + _mainUIHidePosition, kDurationShowUp)
        .SetEase(Ease::InBack)
        .OnComplete({Lease(this), [this] { DestroySelf(); }});
    // Comes last, so an action that calls HideDialog again finds the flag cleared and does
    // nothing.
    _onExit.Take()();
}

void KQPfUIDeliveryOrderApp::RefreshOrderList(Orders orders) {
    if (!_isShowing)
        return;
    _orderList = std::move(orders);
    _listView->SetCount(CountOf(_orderList), true);
    // The same index may now hold another order, so rows already on screen have to be filled
    // again.
    _listView->RefreshShownRows();
}

void KQPfUIDeliveryOrderApp::SetErrorMessage(std::string_view text) {
    SetText(_textErrorMessage, text);
}

ListRow* KQPfUIDeliveryOrderApp::_OnGetItemByIndex(ListView& list, int index) {
    ListRow* row = IsValidIndex(_orderList, index) ? list.TakeRow() : nullptr;
    if (!row)
        return nullptr;
    auto& item = *row->Get<KQPfUIDeliveryOrderAppOrderItem>();
    // Goes through the panel's own callback at the press, so a handler set on the panel after the
    // row was filled is still reached.
    item.OnButtonAcceptOrder = {
        this, [this](const KQDataTypeDeliveryOrderInfo& order) { OnButtonAcceptOrder(order); }};
    item.OnButtonDeclineOrder = {
        this, [this](const KQDataTypeDeliveryOrderInfo& order) { OnButtonDeclineOrder(order); }};
    item.SetOrderList(_orderList[index]);
    return row;
}

void KQPfUIDeliveryOrderApp::CleanupObjectPool() {
    _isShowing = false;
    // The action is dropped, not called: HideDialog is what answers the caller.
    _onExit = nullptr;
    ShowErrorMessage(false);
    SetActive(_pivotShow, false);
}
