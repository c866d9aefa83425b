/*
 * Keeps the board's list of waiting orders in step with the truck's records, and gives the first
 * of them a row at a fixed point. A new order rebuilds the list, finished or consumed menus only
 * refresh the ticks, and the owner removes an order after serving it. The order of the list
 * matters throughout, since finished menus are shared out from the top. Taps on rows pass through
 * _Report to the owner. The tutorial hand and the experience boost offer live only as long as the
 * board shows.
 */
#include "game/dialogs/kitchen/order_board.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "game/archive/archive_manager.h"
#include "game/archive/lookup.h"
#include "game/catalog/pool_id_list.h"
#include "game/core/events.h"
#include "game/core/my_helper.h"
#include "game/core/object_pool.h"
#include "game/dialogs/kitchen/video_offers.h"
#include "game/dialogs/queries.h"
#include "game/kitchen/front/menu_serve_table.h"
#include "game/tables/locale_handler.h"
#include "game/tables/terms.h"
#include "game/ui/kit/buttons/simple_button.h"
#include "game/ui/tutorial/tutorial_tap.h"

namespace {

using Row = KQPfUIMenuServeTableAppItem;

// After this many serves the hand moves from the serve button to the exit button.
constexpr int kTaughtServes = 2;
constexpr int kFirstDayOfXPOffer = 2;

int TimesShown(TutorialID id) {
    return Archives().Tutorial().GetTutorialShowCountForTutorialID(id);
}
bool IsServingStillTaught() {
    return TimesShown(TutorialID::MenuServeTable_ServeButton) < kTaughtServes;
}

}  // namespace

void KQPfUIMenuServeTableApp::OnCreate() {
    SlideInPanel::OnCreate();
    if (!Wired(_btnExit) || !Wired(_rootHasOrders) || !Wired(_rootNoOrders) || !Wired(_rootItems) ||
        !Wired(_textNotHandledOrder) || !Wired(_points) || !Wired(_uiXPBoostByRV))
        return;
    _btnExit->OnClick(this, &KQPfUIMenuServeTableApp::HideDialog);
    _btnExit->SetBackGesture(BackGesture::Presses);
    _uiXPBoostByRV->OnButtonClicked = {this, &KQPfUIMenuServeTableApp::_OnButtonClickecXPBoostByRV};
}

// Paired with OnDisable, so that a board that is switched off hears no events.
void KQPfUIMenuServeTableApp::OnEnable() {
    Events().Listen(events::kNewMenuOrderAdded, this,
                    &KQPfUIMenuServeTableApp::_OnNewMenuOrderAdded);
    // Only the marks change here. A row whose order becomes ready keeps its place until the next
    // rebuild, so rows do not jump under the player's finger.
    const auto refreshTicks = [this](KQMenuType menu, int count) {
        if (menu != kNoMenu && count > 0)
            _RefreshTicks();
    };
    Events().Listen(events::kNewCompletedMenuAdded, this, refreshTicks);
    Events().Listen(events::kCompletedMenuConsumed, this, refreshTicks);
}

void KQPfUIMenuServeTableApp::OnDisable() {
    Events().Unlisten(events::kNewMenuOrderAdded, this);
    Events().Unlisten(events::kNewCompletedMenuAdded, this);
    Events().Unlisten(events::kCompletedMenuConsumed, this);
}

void KQPfUIMenuServeTableApp::ShowDialog(KQPfMenuServeTable* menuServeTable, Action onExit) {
    if (!menuServeTable || !_SlideIn(true))
        return;
    // The table has to be known before _Rebuild, which reads the orders through it, and the rows
    // have to exist before the tutorial can point at one.
    _connectedMenuServeTable = menuServeTable;
    _onExit = std::move(onExit);
    _Rebuild();
    _UpdateServeTutorial();
    _TryToOfferXPBoost();
}

void KQPfUIMenuServeTableApp::HideDialog() {
    // When the slide out is refused, nothing below may run, or `onExit` would be called for a
    // board that is not closing.
    if (!_SlideOut(true, {this, [this] { DestroySelf(); }}))
        return;
    _EndHintsAndOffers();
    _onExit.Take()();
}

void KQPfUIMenuServeTableApp::CleanupObjectPool() {
    SlideInPanel::CleanupObjectPool();
    _onExit = nullptr;
    OnButtonServeMenu = nullptr;
    OnButtonServeMenuDisabled = nullptr;
    OnXPBoostApplied = nullptr;
    _connectedMenuServeTable = nullptr;
    _ClearRows();
    _EndHintsAndOffers();
}

// Runs at the start of HideDialog and again when the board is cleaned up, so it must bear being
// called twice. The second call also covers a board that is returned without HideDialog.
void KQPfUIMenuServeTableApp::_EndHintsAndOffers() {
    ReturnToPool(_hand);
    ReturnToPool(_uiQueryXPBoost);
    _uiXPBoostByRV->DisableRV();
}

std::vector<Row*> KQPfUIMenuServeTableApp::Rows() const {
    std::vector<Row*> rows;
    // An order has no row when it lies beyond the last point or when _MakeRow failed.
    for (const _KQMenuServeItemInfo& info : _menuServeItemInfos)
        if (info.MenuServeItem)
            rows.push_back(info.MenuServeItem);
    return rows;
}

Vec3 KQPfUIMenuServeTableApp::GetCenterPosition() const { return _pivotMove->GetNode().Position(); }

ArchiveFoodTruckWrapper* KQPfUIMenuServeTableApp::_TruckRecords() const {
    return _connectedMenuServeTable ? _connectedMenuServeTable->FoodTruck_GetFoodTruckArchiveData()
                                    : nullptr;
}

void KQPfUIMenuServeTableApp::_OnNewMenuOrderAdded(KQType serveTable, uint64_t /*orderID*/) {
    // The event is sent for orders at other tables too.
    if (!IsShowing() || !_connectedMenuServeTable ||
        _connectedMenuServeTable->InteractableType() != serveTable)
        return;
    _Rebuild();
    // The row that the hand pointed at has gone back to the pool.
    if (IsServingStillTaught())
        _UpdateServeTutorial();
}

void KQPfUIMenuServeTableApp::_ClearRows() {
    for (_KQMenuServeItemInfo& info : _menuServeItemInfos)
        ReturnToPool(info.MenuServeItem);
    _menuServeItemInfos.clear();
}

void KQPfUIMenuServeTableApp::_Rebuild() {
    _ClearRows();
    // Without records the list stays empty, and the header then shows that there are no orders.
    if (ArchiveFoodTruckWrapper* truck = _TruckRecords()) {
        auto orders = truck->CustomerWaitingMenu().GetAllCustomerWaitingMenu(
            _connectedMenuServeTable->InteractableType(), true);
        // The first come are served first: an order is ready only if what is finished covers it
        // once the ready orders before it have had theirs.
        MenuCounts claimed;
        std::ranges::stable_partition(orders, [&](const KQMenuWaitingCustomerData& order) {
            const MenuCounts wanted = MyHelper::ListToDictionaryCount(order.OrderedMenu);
            // The sum is tried on a copy, so an order that is not covered claims nothing. With two
            // finished hot dogs and orders for 3, 1 and 1 of them, the first fails, the other two
            // claim 1 and then 2, and the list becomes second, third, first.
            MenuCounts withClaimed = claimed;
            AddCounts(withClaimed, wanted);
            if (!truck->CompletedMenu_HasAll(withClaimed))
                return false;
            claimed = std::move(withClaimed);
            return true;
        });
        for (const KQMenuWaitingCustomerData& order : orders)
            _menuServeItemInfos.push_back({.OrderID = order.OrderID});
    }
    _AddMissingRows(Vec3{0});
    _UpdateHeader();
}

void KQPfUIMenuServeTableApp::_AddMissingRows(Vec3 offset) {
    // With five orders and three points, three get rows. The other two wait in the list until a
    // removal moves them up.
    for (size_t i = 0; i < std::min(_menuServeItemInfos.size(), _points.size()); ++i) {
        _KQMenuServeItemInfo& info = _menuServeItemInfos[i];
        // Rows that are already there are kept, so after a removal only the orders that have moved
        // up to a point get new ones.
        if (info.MenuServeItem)
            continue;
        info.MenuServeItem = _MakeRow(info.OrderID);
        if (info.MenuServeItem)
            info.MenuServeItem->SetLocalPosition(_points[i]->LocalPosition() + offset);
    }
    // A row's tick depends on the rows above it, so all are redone, not just the new ones.
    _RefreshTicks();
}

void KQPfUIMenuServeTableApp::_RefreshTicks() {
    // Starts from nothing on each pass, and each ready row adds its own menus. With one finished
    // hot dog and two rows that want one each, the first needs 1 and is ticked, the second needs 2
    // and is not.
    MenuCounts claimed;
    for (Row* row : Rows())
        row->RefreshMenuCompleteStatus(claimed);
}

Row* KQPfUIMenuServeTableApp::_MakeRow(uint64_t orderID) {
    ArchiveFoodTruckWrapper* truck = _TruckRecords();
    if (!truck)
        return nullptr;
    const KQMenuWaitingCustomerData* order = truck->CustomerWaitingMenu().GetCustomerWaitingMenuOf(
        _connectedMenuServeTable->InteractableType(), orderID);
    // The order may have left the records since it was listed. It then stays counted, but without
    // a row.
    if (!order || order->OrderedMenu.empty())
        return nullptr;
    Row* row = Pool().PopupObject<Row>(PoolId::KQPfUIMenuServeTableAppItem, _rootItems);
    if (!row)
        return nullptr;

    row->ResetLocalTransform(true);
    row->SetOrderedMenuType(orderID, order->OrderedFoodTruckType,
                            MyHelper::ListToDictionaryCount(order->OrderedMenu));
    // The board's callback is read at the tap, so the owner may set it after the rows are made.
    row->OnButtonServeMenu = {this, [this](Row& row) { _Report(OnButtonServeMenu, row); }};
    row->OnButtonServeMenuDisabled = {
        this, [this](Row& row) { _Report(OnButtonServeMenuDisabled, row); }};
    return row;
}

void KQPfUIMenuServeTableApp::_Report(const RowCallback& callback, Row& row) {
    // A row, or the whole board, can still be tapped while it slides away.
    if (IsShowing() && _connectedMenuServeTable && Contains(Rows(), &row))
        callback(*_connectedMenuServeTable, row);
}

bool KQPfUIMenuServeTableApp::TryToRemoveOrderIDFromList(uint64_t orderID, bool withEffect) {
    const auto found =
        std::ranges::find(_menuServeItemInfos, orderID, &_KQMenuServeItemInfo::OrderID);
    if (found == _menuServeItemInfos.end())
        return false;
    // `withEffect` governs only this leaving row. Those that remain slide to their new points in
    // any case.
    if (Row* row = found->MenuServeItem)
        row->DOLocalMoveAndDestroy(0, _durationItemMove, row->LocalPosition() + _posItemHideTo,
                                   withEffect, Ease::Linear);
    // From here on Rows() no longer holds the leaving row, so _Report ignores taps on it, and the
    // entries below move up by one.
    _menuServeItemInfos.erase(found);

    // An order that now has a point gets a row off to the side, and the loop below slides it in.
    // With four orders and three points, removing the first brings in the fourth at the third
    // point.
    _AddMissingRows(_posItemShowFrom);
    // The index into `_points` holds because rows are made only below its size, and an erase can
    // only lower an entry's index.
    for (size_t i = 0; i < _menuServeItemInfos.size(); ++i)
        if (Row* row = _menuServeItemInfos[i].MenuServeItem)
            row->DOLocalMove(0, _durationItemMove, _points[i]->LocalPosition(), true, Ease::Linear);
    _UpdateHeader();
    return true;
}

void KQPfUIMenuServeTableApp::RefreshMenuServeItemStatus(bool withEffect) {
    _RefreshTicks();
    for (Row* row : Rows())
        row->SetVisibleClickable(true, withEffect);
}

void KQPfUIMenuServeTableApp::_UpdateHeader() {
    // The text counts all listed orders, while OnRowCountChanged gets only those that have a row.
    const int count = CountOf(_menuServeItemInfos);
    _rootHasOrders->SetActive(count > 0);
    _rootNoOrders->SetActive(count == 0);
    OnRowCountChanged(CountOf(Rows()));
    if (const std::string format = Localized(terms::TextNotHandledOrderFormat);
        HasPlaceholders(format))
        _textNotHandledOrder->SetText(FormatText(format, count));
}

void KQPfUIMenuServeTableApp::NotifyMenuServeSucceeded() {
    // Counted before the update, which reads the count to choose what the hand points at.
    TryToCountTutorial(TutorialID::MenuServeTable_ServeButton, kTaughtServes);
    _UpdateServeTutorial();
}

void KQPfUIMenuServeTableApp::_UpdateServeTutorial() {
    // The old hand goes first in every case, so there is never more than one, and none is left
    // when no row is ready.
    ReturnToPool(_hand);
    if (TimesShown(TutorialID::MenuServeTable_ExitButton) > 0)
        return;
    if (!IsServingStillTaught()) {
        // Counted as soon as the hand is shown, not when the button is pressed, so the next update
        // ends the tutorial.
        TryToCountTutorial(TutorialID::MenuServeTable_ExitButton);
        _hand = ShowTapHand(_btnExit->GetCenterPoint(), {.endsOnPress = false, .flip = true});
        return;
    }
    const std::vector<Row*> rows = Rows();
    // The first ready row from the top. Only a ready one has its serve button enabled.
    if (const auto ready = std::ranges::find_if(rows, &Row::HasAllMenu); ready != rows.end())
        _hand = ShowTapHand((*ready)->GetCenterPoint(), {.endsOnPress = false});
}

void KQPfUIMenuServeTableApp::_TryToOfferXPBoost() {
    // No offer on the first day, nor while a boost is running.
    if (Archives().DayAndNight().GetCurrentDay() < kFirstDayOfXPOffer ||
        Archives().Util_IsXPBoostActive())
        return;
    _uiXPBoostByRV->EnableRV();
    _uiXPBoostByRV->ShowDialog(true);
}

void KQPfUIMenuServeTableApp::_OnButtonClickecXPBoostByRV() {
    const auto onAnswer = [this](bool activated) {
        // Forgotten on either answer, so that the board does not later return a query that is done
        // with.
        _uiQueryXPBoost = nullptr;
        if (!activated)
            return;
        _uiXPBoostByRV->DisableRV();
        OnXPBoostApplied();
    };
    // A second tap on the offer replaces the open query instead of stacking another over it.
    ReturnToPool(_uiQueryXPBoost);
    _uiQueryXPBoost = Pool().PopupObject<KQPfUIQueryXPBoost>(PoolId::KQPfUIQueryXPBoost);
    if (_uiQueryXPBoost)
        _uiQueryXPBoost->ShowDialogBox(true, {Lease(this), onAnswer});
}
