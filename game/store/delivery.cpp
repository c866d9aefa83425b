/*
 * Fills the order board of a delivery counter and runs the line of bags beside it. The board is
 * rewritten whole from the list of orders it is given. Each bag comes from the pool, enters
 * _occupied at once and is attached to the point that matches its position there; a routine then
 * moves it from the tray to that point. PopupDeliveryBag takes the first bag and reassigns the
 * points of the others, so the order of _occupied decides who stands where.
 */
#include "game/store/delivery.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/archive/elements/order_info.h"
#include "game/catalog/pool_id_list.h"
#include "game/core/object_pool.h"
#include "game/kitchen/food/menu_object.h"
#include "game/kitchen/front/customer_tray.h"
#include "game/kitchen/front/serve_tray.h"
#include "game/kitchen/placing.h"
#include "game/tables/locale_handler.h"
#include "game/ui/kit/optional_parts.h"

namespace {

/// Characters of the menus' names that fit on a line.
constexpr int kMaxNamesLength = 32;
constexpr float kPopupDuration = 0.5f;
constexpr float kShelvingDuration = 1;

// In UTF-8 each byte after the first of a character has the form 10xxxxxx, so counting the other
// bytes counts characters: an accented letter of two bytes counts as one.
int CharacterCountOf(std::string_view utf8) {
    return int(std::ranges::count_if(utf8, [](char byte) { return (byte & 0xC0) != 0x80; }));
}

std::string ListOf(const std::vector<KQMenuType>& menus) {
    std::string list;
    int length = 0;
    for (const KQMenuType menu : menus) {
        const std::string name = KQLocaleHandler::NameOf(menu);
        // Only the names count towards the limit, not the separators. Names of 10, 12 and 9
        // characters make 31 and fit; a fourth of 5 would make 36, so the list ends in "..."
        // instead. A first name that is too long leaves just the dots.
        length += CharacterCountOf(name);
        if (length > kMaxNamesLength)
            return list + "...";
        list += list.empty() || name.empty() ? name : ", " + name;
    }
    return list;
}

}  // namespace

void KQPfDeliveryOrderScreenItemOrder::SetOrderText(std::string_view text) {
    SetText(_textOrder, text);
}

void KQPfDeliveryOrderScreenItemRecipe::SetRecipeName(std::string_view name) {
    SetText(_textRecipeName, name);
}

void KQPfDeliveryOrderScreenItemRecipe::SetOverallColor(Color color) {
    if (_textRecipeName)
        _textRecipeName->SetColor(color);
    if (_imageRectangle)
        _imageRectangle->SetColor(color);
}

void KQPfDeliveryOrderScreenItemRecipe::SetCheck(bool check) { SetActive(_imageCheckmark, check); }

void KQPfDeliveryOrderScreen::OnCreate() {
    if (Wired(_rootTotalOrderList) && Wired(_rootNoOrders) && Wired(_itemOrder))
        Cleanup();
}

void KQPfDeliveryOrderScreen::TotalOrderList_SetList(
    const ArchiveFoodTruckCustomerWaitingMenu::Customers& orders) {
    _rootTotalOrderList->SetActive(!orders.empty());
    _rootNoOrders->SetActive(orders.empty());
    // The loop goes over the lines and not the orders, so that lines left over from a longer list
    // are hidden. A blank line keeps its number: if the second order has no menus, the third still
    // reads "3.". An OrderID of 7 is shown as #0007.
    for (int i = 0; i < CountOf(_itemOrder); ++i) {
        const bool hasOrder = IsValidIndex(orders, i) && !orders[i].OrderedMenu.empty();
        _itemOrder[i]->ShowObject(hasOrder, false);
        if (hasOrder) {
            _itemOrder[i]->SetOrderText(fmt::format("{}. {} #{:04}. {}", i + 1,
                                                    Localized("TextOrder"), orders[i].OrderID,
                                                    ListOf(orders[i].OrderedMenu)));
        }
    }
}

void KQPfDeliveryOrderTV::Cleanup() {
    if (_orderScreen)
        _orderScreen->Cleanup();
}

Node& KQPfDeliveryWaitLine::_PointOf(int index) const {
    if (IsValidIndex(_waitPoints, index))
        return *_waitPoints[index];
    // With three points, index 3 is the first to go to the overflow point. If there are no points
    // at all, the overflow point is not used either and the bag goes to this node.
    return _overflowPoint && !_waitPoints.empty() ? *_overflowPoint : GetNode();
}

KQPfDeliveryBag* KQPfDeliveryWaitLine::_AddBag(const KQDataTypeDeliveryOrderInfo& order) {
    // The count is taken before the bag is added, so it is the index the bag will have: with two
    // bags waiting, the new one gets point 2.
    auto* bag =
        Pool().PopupObject<KQPfDeliveryBag>(PoolId::KQPfDeliveryBag, &_PointOf(GetItemCount()));
    if (!bag)
        return nullptr;
    bag->SetOrderID(order.OrderID);
    bag->ResetLocalTransform(true);
    _occupied.emplace_back(bag);
    return bag;
}

void KQPfDeliveryWaitLine::PushNewDeliveryItem(const KQDataTypeDeliveryOrderInfo& order,
                                               KQPfCustomerTray* tray, bool removeTrayAfterPush) {
    // Taken before the bag is made, so that the tray is returned even when the pool gives no bag.
    Lease<KQPfCustomerTray> trayToRemove = removeTrayAfterPush ? tray : nullptr;
    KQPfDeliveryBag* bag = _AddBag(order);
    if (!bag)
        return ReturnToPool(trayToRemove);
    // The bag is already attached to its point. This only places it at the tray for the popup, and
    // _CoroutineShelve brings it back.
    bag->SetPosition(tray ? tray->Position() : GetNode().Position());
    bag->DO_LocalPopup(0, kPopupDuration, Vec3{1});
    if (tray)
        for (KQPfFoodBase* food : tray->PopupAllFoods())
            bag->AddFood(food);
    StartRoutine(_CoroutineShelve(bag, trayToRemove));
}

Routine KQPfDeliveryWaitLine::_CoroutineShelve(Lease<KQPfDeliveryBag> bag,
                                               Lease<KQPfCustomerTray> trayToRemove) {
    co_await Seconds(kPopupDuration);
    // The bag may have been taken off the line during the wait. It then belongs to someone else
    // and must not be moved from here, but the tray is still returned, 1.5 seconds after the push.
    if (Contains(_occupied, bag.Get()) && bag)
        bag->DO_LocalReset(0, kShelvingDuration, true, true);
    co_await Seconds(kShelvingDuration);
    ReturnToPool(trayToRemove);
}

KQPfDeliveryBag* KQPfDeliveryWaitLine::PopupDeliveryBag() {
    // Entries that have lost their bag go first, so that the front one is real and the indexes
    // below count only bags that are there.
    std::erase_if(_occupied, [](const KQPfDeliveryBag* bag) { return !bag; });
    if (_occupied.empty())
        return nullptr;
    KQPfDeliveryBag* first = _occupied.front();
    _occupied.erase(_occupied.begin());
    for (int i = 0; i < GetItemCount(); ++i)
        _occupied[i]->SetObjectParent(&_PointOf(i));
    return first;
}

void KQPfDeliveryWaitLine::RefreshLayout(bool withEffect) {
    for (KQPfDeliveryBag* bag : _occupied)
        if (bag)
            bag->DO_LocalReset(0, PlacingDuration(withEffect), true, true);
}
