/*
 * Turns the waiting orders into a list with one row per menu, and slides the panel between a
 * narrow and a wide size. The order and menu events, and a change of the truck or machine, lead to
 * `RefreshPendingOrders`, which rebuilds `_allPendingMenuList` and then has the list view draw
 * from it through `_UpdateUIOrderItem`. The width runs apart from that: `ExpandUI` and `ShrinkUI`
 * only set a mode, which `OnUpdate` carries out frame by frame.
 */
#include "game/ui/hud/pending_customer_order.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/controls/list_view.h"
#include "engine/ui/label.h"
#include "game/archive/archive_manager.h"
#include "game/core/events.h"
#include "game/tables/locale_handler.h"
#include "game/tables/static_data.h"
#include "game/ui/kit/buttons/simple_button.h"

namespace {

/// Those whose menus do not lie on a serve table yet; of the whole branch for no truck.
std::vector<KQMenuWaitingCustomerData> WaitingOrders(KQFoodTruckType truckType) {
    if (truckType == KQFoodTruckType::None)
        return Archives().FoodTruck_GetAllCustomerWaitingMenuForAll(
            Archives().GlobalItems().CurrentBranch(), true);
    ArchiveFoodTruckWrapper* truck = Archives().FoodTruckDataOf(truckType);
    if (!truck)
        return {};
    return truck->CustomerWaitingMenu().GetAllCustomerWaitingMenu(KQType::MenuServeTable_Front,
                                                                  true);
}

}  // namespace

void KQPfUIPendingCustomerOrderItem::SetTextColor(Color color) { _text->SetColor(color); }

void KQPfUIPendingCustomerOrder::OnCreate() {
    if (!Wired(_pivot) || !Wired(_listView) || !Wired(_btnExpandOrShrink))
        return;
    _btnExpandOrShrink->OnClick(this,
                                [this] { _IsExpandedOrExpanding() ? ShrinkUI() : ExpandUI(); });
    // The mode starts as shrunken, so the icon, the back gesture and the width are brought in line
    // with it before the first frame.
    _UpdateButtonIcon();
    _SetWidth(_sizeShrinken.x);
    _listView->Initialize(0, {this, &KQPfUIPendingCustomerOrder::_UpdateUIOrderItem});
}

void KQPfUIPendingCustomerOrder::OnEnable() {
    // Accepts and ignores whatever arguments an event carries, so that one lambda serves all four.
    const auto refresh = [this](auto...) { RefreshPendingOrders(); };
    Events().Listen(events::kNewCompletedMenuAdded, this, refresh);
    Events().Listen(events::kCompletedMenuConsumed, this, refresh);
    Events().Listen(events::kNewMenuOrderAdded, this, refresh);
    Events().Listen(events::kMenuServed, this, refresh);
    // What was served or finished while it was hidden, it has not heard of.
    RefreshPendingOrders();
}

void KQPfUIPendingCustomerOrder::OnDisable() {
    Events().Unlisten(events::kNewCompletedMenuAdded, this);
    Events().Unlisten(events::kCompletedMenuConsumed, this);
    Events().Unlisten(events::kNewMenuOrderAdded, this);
    Events().Unlisten(events::kMenuServed, this);
}

void KQPfUIPendingCustomerOrder::ShowObject(bool show, bool /*withEffect*/) {
    SetActive(_pivot, show);
}

void KQPfUIPendingCustomerOrder::SetCurrentCookingMachine(KQFoodTruckType foodTruckType,
                                                          KQType cookingMachine) {
    // Repeating the current choice costs no rebuild; the orders themselves are followed through
    // the events.
    if (foodTruckType == _currentFoodTruckType && cookingMachine == _currentCookingMachine)
        return;
    _currentFoodTruckType = foodTruckType;
    _currentCookingMachine = cookingMachine;
    RefreshPendingOrders();
}

// The data is rebuilt first, because the list view asks for rows by index into it.
// `OnRowCountChanged` is told even when the number stayed the same or is zero.
void KQPfUIPendingCustomerOrder::RefreshPendingOrders() {
    _RecalculateAllPendingOrders();
    const int rows = CountOf(_allPendingMenuList);
    OnRowCountChanged(rows);
    _listView->SetCount(rows, true);
    // The same number of rows can stand for other menus or other counts, so the rows on show are
    // drawn anew as well.
    _listView->RefreshShownRows();
    ShowObject(rows > 0, false);
}

void KQPfUIPendingCustomerOrder::_RecalculateAllPendingOrders() {
    _allPendingMenuList.clear();
    for (const KQMenuWaitingCustomerData& order : WaitingOrders(_currentFoodTruckType))
        for (KQMenuType menu : order.OrderedMenu)
            _TryToAddMenuInList(order.OrderedFoodTruckType, menu);
}

void KQPfUIPendingCustomerOrder::_TryToAddMenuInList(KQFoodTruckType truck, KQMenuType menu) {
    if (truck == KQFoodTruckType::None || menu == kNoMenu)
        return;
    // With `KQType::None` as the machine, menus of every machine pass.
    if (_currentCookingMachine != KQType::None &&
        !IsMenuTypeCanBeCookedInMachine(_currentCookingMachine, menu))
        return;
    // A menu gets one row however many orders name it: orders of {A, B} and {A} give the rows A
    // and B. The first order also decides which truck the row takes its counts from.
    if (std::ranges::count(_allPendingMenuList, menu, &_KQMenuOrderInfo::MenuType) == 0)
        _allPendingMenuList.push_back({truck, menu});
}

// Fills a row for the list view, or returns null when the index is out of range, the truck has no
// archive data or the row lacks its item component. The counts are read from the archive at this
// moment, not kept in the list.
ListRow* KQPfUIPendingCustomerOrder::_UpdateUIOrderItem(ListView& list, int index) {
    if (!IsValidIndex(_allPendingMenuList, index))
        return nullptr;
    const auto [truckType, menu] = _allPendingMenuList[index];
    ArchiveFoodTruckWrapper* truck = Archives().FoodTruckDataOf(truckType);
    ListRow* row = truck ? list.TakeRow(_scrollViewPrefabItemName) : nullptr;
    auto* item = row ? row->Get<KQPfUIPendingCustomerOrderItem>() : nullptr;
    if (!item)
        return nullptr;

    const auto* info = Tables().MenuInfo.MenuInfoOf(menu);
    const int ready = truck->CompletedMenu_GetCount(menu);
    const int ordered = truck->CustomerWaitingMenu().GetCustomerWaitingMenuCount(menu, true);
    item->SetIcon(info ? info->MenuIconSecond() : nullptr);
    item->SetText(fmt::format("{}/{}", ready, ordered));
    // Enough must be finished for all that are ordered: 1/2 takes the colour for "can't serve",
    // 2/2 and 3/2 the one for "can serve".
    item->SetTextColor(ready < ordered ? _colorTextCantServe : _colorTextCanServe);
    SetText(item->_textMenuName, KQLocaleHandler::NameOf(menu));
    return row;
}

bool KQPfUIPendingCustomerOrder::_IsExpandedOrExpanding() const {
    return _buttonExpandMode == _KQButtonExpandMode::Expanded ||
           _buttonExpandMode == _KQButtonExpandMode::Expanding;
}

// Called during a shrink, this turns the slide round from the width it has reached; when already
// expanded or on the way there, it does nothing.
void KQPfUIPendingCustomerOrder::ExpandUI() {
    if (!_IsExpandedOrExpanding())
        _buttonExpandMode = _KQButtonExpandMode::Expanding;
}

void KQPfUIPendingCustomerOrder::ShrinkUI() {
    if (_IsExpandedOrExpanding())
        _buttonExpandMode = _KQButtonExpandMode::Shrinking;
}

void KQPfUIPendingCustomerOrder::OnUpdate() {
    const bool expanding = _buttonExpandMode == _KQButtonExpandMode::Expanding;
    if (!expanding && _buttonExpandMode != _KQButtonExpandMode::Shrinking)
        return;
    const float step = (expanding ? 1.0f : -1.0f) * _speedExpandAndShrinken * Time::Delta();
    // The clamp makes the last step land exactly on the limit, which is why the comparison below
    // can test floats for equality. With the default sizes and speed the way is 416 units at 1024
    // a second, about 0.4 seconds.
    const float width = Clamp(_pivot->Size().x + step, _sizeShrinken.x, _sizeExpanded.x);
    _SetWidth(width);
    if (width == (expanding ? _sizeExpanded : _sizeShrinken).x) {
        _buttonExpandMode =
            expanding ? _KQButtonExpandMode::Expanded : _KQButtonExpandMode::Shrinken;
        // The icon and the back gesture change on arrival only, so during a slide they remain
        // those of the last resting state.
        _UpdateButtonIcon();
    }
}

void KQPfUIPendingCustomerOrder::_SetWidth(float width) {
    _pivot->SetSize({width, _pivot->Size().y});
}

void KQPfUIPendingCustomerOrder::_UpdateButtonIcon() {
    _btnExpandOrShrink->SetIcon(_IsExpandedOrExpanding() ? _buttonIconShrink : _buttonIconExpand);
    // Opened wide, the list is a panel that the back gesture closes.
    _btnExpandOrShrink->SetBackGesture(_IsExpandedOrExpanding() ? BackGesture::Presses
                                                                : BackGesture::Ignores);
}
