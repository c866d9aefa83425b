/*
 * Draws one order as a row with a cell for each kind of menu, and decides whether it can be
 * served. SetOrderedMenuType fills the row. RefreshMenuCompleteStatus then compares it with the
 * truck's finished menus, less what the rows above have claimed, so the rows must be refreshed
 * from the top down with one shared `claimed`. Moves and scaling run as separate tweens on
 * separate nodes, and so do not cancel each other.
 */
#include "game/dialogs/kitchen/order_board_row.h"

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/archive/archive_manager.h"
#include "game/archive/lookup.h"
#include "game/catalog/menu_type_list.h"
#include "game/catalog/pool_id_list.h"
#include "game/core/object_pool.h"
#include "game/tables/locale_handler.h"
#include "game/tables/static_data.h"
#include "game/tables/terms.h"
#include "game/ui/kit/buttons/simple_button.h"

namespace {
constexpr float kScaleDuration = 0.25f;
constexpr Color kNotClickableTint{0.5f, 0.5f, 0.5f};
}  // namespace

void KQPfUIMenuServeTableAppItemOneMenu::SetMenuInfo(KQFoodTruckType truck, KQMenuType menu,
                                                     int count) {
    _orderedFoodTruckType = truck;
    _menuType = menu;
    _menuCount = count;
    const auto* info = Tables().MenuInfo.MenuInfoOf(menu);
    SetSprite(_iconMenu, info ? info->MenuIconSecond() : nullptr);
    SetText(_textMenuName, KQLocaleHandler::NameOf(menu));
    SetText(_textMenuCount, fmt::format("x{}", count));
}

void KQPfUIMenuServeTableAppItemOneMenu::CleanupObjectPool() {
    SetMenuInfo(KQFoodTruckType::None, KQMenuType::HotDog_Classic, 1);
    SetCheck(false);
}

void KQPfUIMenuServeTableAppItemOneMenu::SetCheck(bool check) {
    // One of the two marks is always on; there is no blank state, so a reset cell shows the X.
    SetActive(_imageMarkCheck, check);
    SetActive(_imageMarkX, !check);
}

void KQPfUIMenuServeTableAppItem::OnCreate() {
    if (!Wired(_pivot) || !Wired(_imgFrame) || !Wired(_textOrderID) || !Wired(_btnServe) ||
        !Wired(_parentItems))
        return;
    // The row hands itself over, so that one handler of the board can serve all rows.
    _btnServe->OnClick(this, [this] { OnButtonServeMenu(*this); });
    _btnServe->OnButtonClickedOnDisable = {this,
                                           [this](auto&) { OnButtonServeMenuDisabled(*this); }};
}

void KQPfUIMenuServeTableAppItem::CleanupObjectPool() {
    // Stopped first, or a move still under way would go on shifting a row that lies in the pool or
    // has a new order.
    tween::Kill(GetNode());
    OnButtonServeMenu = nullptr;
    OnButtonServeMenuDisabled = nullptr;
    _hasAllMenu = false;
    _ClearMenus();
    // Does nothing for a row that is clickable already; otherwise it restores the colour and the
    // scale without a tween.
    SetVisibleClickable(true, false);
    EnableButton(true);
}

void KQPfUIMenuServeTableAppItem::_ClearMenus() {
    for (auto& cell : _allOrderedMenus)
        ReturnToPool(cell);
    _allOrderedMenus.clear();
    _orderedMenus.Clear();
    _orderID = 0;
}

void KQPfUIMenuServeTableAppItem::SetOrderedMenuType(uint64_t orderID,
                                                     KQFoodTruckType orderedFoodTruckType,
                                                     const MenuCounts& menus) {
    // Cleared even for an order without menus, so that a reused row cannot keep the cells or the
    // number of its last order.
    _ClearMenus();
    if (menus.IsEmpty())
        return;
    for (const auto& [menu, count] : menus) {
        // Such entries have nothing to show or to wait for, so they get no cell.
        if (menu == KQMenuType::None || count < 1)
            continue;
        auto* cell = Pool().PopupObject<KQPfUIMenuServeTableAppItemOneMenu>(
            PoolId::KQPfUIMenuServeTableAppItemOneMenu, _parentItems);
        if (!cell)
            continue;
        cell->ResetLocalTransform(true);
        cell->SetMenuInfo(orderedFoodTruckType, menu, count);
        _allOrderedMenus.emplace_back(cell);
    }
    _orderID = orderID;
    // Kept whole, because this is what a ready row adds to `claimed`.
    _orderedMenus = menus;
    _textOrderID->SetText(fmt::format("{} #{}", Localized(terms::TextOrderNumber), orderID));
}

void KQPfUIMenuServeTableAppItem::RefreshMenuCompleteStatus(MenuCounts& claimed) {
    // An unfilled row has no cells to fail the test below, and would otherwise count as ready.
    if (_allOrderedMenus.empty())
        return;
    _hasAllMenu = true;
    for (KQPfUIMenuServeTableAppItemOneMenu* cell : _allOrderedMenus) {
        const auto* truck = Archives().FoodTruckDataOf(cell->OrderedFoodTruckType());
        if (!truck)
            continue;
        const KQMenuType menu = cell->MenuType();
        // What the rows above took comes on top of this cell's need: if they claimed 1 and the
        // cell wants 2, there must be 3 finished.
        const bool isReady =
            truck->CompletedMenu_Has(menu, claimed.ValueOr(menu) + cell->MenuCount());
        cell->SetCheck(isReady);
        // The loop does not stop at the first miss, since each cell needs its own mark.
        _hasAllMenu = _hasAllMenu && isReady;
    }
    EnableButton(_hasAllMenu);
    // Only a fully covered order claims. One that lacks a single menu leaves the rest for the rows
    // below, which may be complete with it.
    if (_hasAllMenu)
        AddCounts(claimed, _orderedMenus);
}

void KQPfUIMenuServeTableAppItem::EnableButton(bool enable) { _btnServe->SetEnabled(enable); }

void KQPfUIMenuServeTableAppItem::SetVisibleClickable(bool clickable, bool withEffect) {
    // A repeated call with the same state returns here, so it neither restarts a running scale
    // tween nor cuts it short.
    if (std::exchange(_visibleClickable, clickable) == clickable)
        return;
    const Vec3 scale = clickable ? _scaleClickable : _scaleNotClickable;
    _imgFrame->SetColor(clickable ? Color::White() : kNotClickableTint);
    // Needed for both branches: an older tween would overwrite a scale that is set directly, and
    // would fight a new one.
    tween::Kill(_pivot);
    if (withEffect)
        tween::Scale(*_pivot, scale, kScaleDuration);
    else
        _pivot->SetLocalScale(scale);
}

float KQPfUIMenuServeTableAppItem::DOLocalMove(float delay, float duration, Vec3 localPos,
                                               bool withEffect, Ease ease) {
    return _Move(delay, duration, localPos, withEffect, ease, {});
}

float KQPfUIMenuServeTableAppItem::DOLocalMoveAndDestroy(float delay, float duration, Vec3 localPos,
                                                         bool withEffect, Ease ease) {
    return _Move(delay, duration, localPos, withEffect, ease, {this, [this] { DestroySelf(); }});
}

// Returns the seconds until arrival, so that a caller can time what follows: a delay of 0 and a
// duration of 0.75 give 0.75.
float KQPfUIMenuServeTableAppItem::_Move(float delay, float duration, Vec3 localPos,
                                         bool withEffect, Ease ease, const Action& onArrival) {
    // A removal can come while the row is still on its way to its last point. Two tweens would
    // then pull it in different directions.
    tween::Kill(GetNode());
    // Without the effect the delay is dropped too, and `onArrival` runs before this returns. After
    // DOLocalMoveAndDestroy without effect the row is therefore already given up, and the caller
    // must not use it.
    if (!withEffect) {
        SetLocalPosition(localPos);
        onArrival();
        return 0;
    }
    tween::MoveLocal(GetNode(), localPos, duration)
        .SetDelay(delay)
        .SetEase(ease)
        .OnComplete(onArrival);
    return delay + duration;
}
