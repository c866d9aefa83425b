/*
 * Keeps the cart's lines, shows them as rows and turns them into an order. The rows' buttons call
 * back into the cart with their item type, and each change of the lines goes through
 * _OnCartChanged, which redraws first and then tells the listener. Buying checks the money, places
 * the order, empties the cart and pays, in that order.
 */
#include "game/order_app/cart.h"

#include "game/archive/archive_manager.h"
#include "game/core/managers.h"
#include "game/core/wallet.h"
#include "game/store/game_manager.h"
#include "game/tables/locale_handler.h"
#include "game/tables/static_data.h"
#include "game/ui/kit/buttons/simple_button.h"
#include "game/ui/phone/price_text.h"

namespace {

float PriceOf(KQType type, int count) {
    return Tables().InventoryItemInfo().GetPriceOfInventory(type) * static_cast<float>(count);
}

}  // namespace

void KQPfUIOrderAppInventoryCartItem::OnCreate() {
    if (!Wired(_btnMinus) || !Wired(_btnPlus) || !Wired(_btnDelete))
        return;
    // The type is read at the click, so a row that has been filled anew acts on its present item.
    _btnMinus->OnClick(this, [this] { OnButtonMinus(_inventoryItemType); });
    _btnPlus->OnClick(this, [this] { OnButtonPlus(_inventoryItemType); });
    _btnDelete->OnClick(this, [this] { OnButtonDelete(_inventoryItemType); });
}

void KQPfUIOrderAppInventoryCartItem::SetCartItemData(KQType type, int count) {
    _inventoryItemType = type;
    SetText(_textInventoryItemName, KQLocaleHandler::NameOf(type));
    SetText(_textUnitCount, std::to_string(count));
    SetText(_textTotalPrice, PriceText(PriceOf(type, count)));
}

void KQPfUIOrderAppCart::OnCreate() {
    if (!Wired(_listCart) || !Wired(_btnBuy) || !Wired(_btnRemoveAll))
        return;
    _btnBuy->OnClick(this, &KQPfUIOrderAppCart::_OnButtonBuy);
    _btnRemoveAll->OnClick(this, &KQPfUIOrderAppCart::_RemoveAll);
    _UpdateUI();
}

int KQPfUIOrderAppCart::GetTotalCountInCart(KQType type) const {
    const auto line = std::ranges::find(_cartItems, type, &KQCartItemData::InventoryItemType);
    return line == _cartItems.end() ? 0 : line->ItemCount;
}

std::vector<KQType> KQPfUIOrderAppCart::GetAllUnits() const {
    std::vector<KQType> units;
    // Writes a type once per unit: 2 of one and 1 of another give three entries, the equal ones
    // side by side.
    for (const auto& [type, count] : _cartItems)
        units.insert(units.end(), count, type);
    return units;
}

// The pointer leads into the vector, so it must not be kept after a line is added or removed.
KQPfUIOrderAppCart::KQCartItemData* KQPfUIOrderAppCart::_LineOf(KQType type) {
    const auto line = std::ranges::find(_cartItems, type, &KQCartItemData::InventoryItemType);
    return line == _cartItems.end() ? nullptr : &*line;
}

float KQPfUIOrderAppCart::_TotalPrice() const {
    float total = 0;
    for (const auto& [type, count] : _cartItems)
        total += PriceOf(type, count);
    // Rounded once, after the sum, so that rounding differences do not add up over the lines.
    return AfxGlobal::RoundMoney(total);
}

void KQPfUIOrderAppCart::AddCartItem(KQType type) {
    if (KQCartItemData* line = _LineOf(type))
        ++line->ItemCount;
    else
        _cartItems.push_back({.InventoryItemType = type});
    _OnCartChanged();
}

void KQPfUIOrderAppCart::_RemoveUnit(KQType type) {
    KQCartItemData* line = _LineOf(type);
    // The last unit cannot be taken away here; at a count of 1 only deleting the line removes it.
    if (!line || line->ItemCount < 2)
        return;
    --line->ItemCount;
    _OnCartChanged();
}

void KQPfUIOrderAppCart::_RemoveLine(KQType type) {
    // The number of erased lines decides, so an unknown type causes no redraw and no event.
    if (std::erase_if(_cartItems, [type](auto& line) { return line.InventoryItemType == type; }))
        _OnCartChanged();
}

void KQPfUIOrderAppCart::_RemoveAll() {
    if (_cartItems.empty())
        return;
    _cartItems.clear();
    _OnCartChanged();
}

void KQPfUIOrderAppCart::_OnButtonBuy() {
    // Taken before the purchase, because the lines it is summed from are gone by the time of
    // payment.
    const float total = _TotalPrice();
    if (total <= 0)
        return;
    if (!CanPay(total)) {
        if (OnEventNotEnoughMoney)
            OnEventNotEnoughMoney();
        else
            Hub().UtilShowInformMessageWithLocalizedKey(terms::TextNotEnoughMoney, 1);
        return;
    }
    {
        // Its scope spans the order, the listener, the emptied cart and the payment, and closes
        // before the message and the closing of the app.
        const ArchiveTransaction purchase;
        // A refused order returns with the cart and the money as they were.
        if (!GameManager().Order().AddNewOrder(GetAllUnits()))
            return;
        OnEventInventoryPurchased(total);
        // This raises OnCartChanged while the money is still unpaid, so a listener that reads the
        // balance sees the old amount.
        _RemoveAll();
        ChangeMoney(-total);
    }
    Hub().UtilShowInformMessageWithLocalizedKey(terms::MessageProductOrdered, 1);
    OnEventForceAppClose();
}

void KQPfUIOrderAppCart::_OnCartChanged() {
    _UpdateUI();
    OnCartChanged();
}

void KQPfUIOrderAppCart::_UpdateUI() {
    ShowRows<KQPfUIOrderAppInventoryCartItem>(*_listCart, CountOf(_cartItems),
                                              {this, &KQPfUIOrderAppCart::_FillRow});
    SetActive(_rootEmpty, _cartItems.empty());
    // Counts units, not lines: 2 of one type and 1 of another read "x 3".
    SetText(_textTotalUnitCount, fmt::format("x {}", GetAllUnits().size()));
    SetText(_textTotalPrice, PriceText(_TotalPrice()));
    _btnBuy->SetEnabled(!_cartItems.empty());
    _btnRemoveAll->SetEnabled(!_cartItems.empty());
}

void KQPfUIOrderAppCart::_FillRow(KQPfUIOrderAppInventoryCartItem& row, int index) {
    // The handlers get a type rather than the row's index, so they stay right when lines above are
    // removed.
    row.OnButtonMinus = {this, &KQPfUIOrderAppCart::_RemoveUnit};
    row.OnButtonPlus = {this, &KQPfUIOrderAppCart::AddCartItem};
    row.OnButtonDelete = {this, &KQPfUIOrderAppCart::_RemoveLine};
    row.SetCartItemData(_cartItems[index].InventoryItemType, _cartItems[index].ItemCount);
}
