/*
 * Wires the parts of one ingredient row and passes the page's values on to them. OnCreate connects
 * the buttons, whose handlers hand the row itself to the page's callbacks; the row never changes a
 * count. The setters skip a part that is absent, so an incomplete template still shows what it
 * can.
 */
#include "game/garage/pages/stock_up_rows.h"

#include "game/ui/kit/bars/gliding_bars.h"
#include "game/ui/kit/buttons/check_button.h"
#include "game/ui/kit/buttons/continuous_button.h"

void KQPfUIGarageStockUpInventoryItem::OnCreate() {
    if (!Wired(_checkBoxButton))
        return;
    _checkBoxButton->OnCheckButtonClicked = {
        this, [this](KQPfUICheckButton& box) { OnCheckButtonClicked(*this, box.GetChecked()); }};
    // It only shows whether the row will be full; the player changes the count with the buttons.
    _checkBoxButton->SetEnabled(false);
    if (!Wired(_textRetainedCount) || !Wired(_textCountToAdd) || !Wired(_textPriceToPurchase) ||
        !Wired(_progressBar) || !Wired(_btnPlus) || !Wired(_btnMinus))
        return;
    // The callback is looked up at the time of the press, so the page can attach it after OnCreate
    // has run. Passing the row lets the page read the current ItemIndex.
    _btnPlus->OnButtonClicked = {this, [this](auto&) { OnButtonPlusClicked(*this); }};
    _btnMinus->OnButtonClicked = {this, [this](auto&) { OnButtonMinusClicked(*this); }};
}

void KQPfUIGarageStockUpInventoryItem::SetMainIcon(SpritePtr icon) {
    if (_checkBoxButton)
        _checkBoxButton->SetButtonIcon(std::move(icon));
}

void KQPfUIGarageStockUpInventoryItem::SetText_Main(std::string_view text) {
    if (_checkBoxButton)
        _checkBoxButton->SetButtonText(text);
}

void KQPfUIGarageStockUpInventoryItem::SetChecked(bool checked) {
    if (_checkBoxButton)
        _checkBoxButton->SetChecked(checked);
}

// Without a check box the row counts as unchecked.
bool KQPfUIGarageStockUpInventoryItem::GetChecked() const {
    return _checkBoxButton && _checkBoxButton->GetChecked();
}

void KQPfUIGarageStockUpInventoryItem::SetProgress_Value(float value, bool progressively) {
    if (_progressBar)
        _progressBar->SetValue(value, progressively);
}

// Expects the held and the added units together, not the added ones alone, as a fraction of the
// maximum.
void KQPfUIGarageStockUpInventoryItem::SetProgres_SecondValue(float value, bool progressively) {
    if (_progressBar)
        _progressBar->SetSecondValue(value, progressively);
}

void KQPfUIGarageStockUpInventoryItem::SetPlusButtonEnabled(bool enabled) {
    if (_btnPlus)
        _btnPlus->SetEnabled(enabled);
}

void KQPfUIGarageStockUpInventoryItem::SetMinusButtonEnabled(bool enabled) {
    if (_btnMinus)
        _btnMinus->SetEnabled(enabled);
}
