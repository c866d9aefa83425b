/*
 * Offers two ways to cover a price the player cannot pay in full, and reports which was chosen.
 * ShowDialogBox stores both amounts before _UpdateUI, which words the offer from them. Each button
 * then ends in _Exit with its own pair of flags, the video's from the callback handed to
 * WatchVideo.
 */
#include "game/dialogs/garage/loan.h"

#include "game/core/money.h"
#include "game/dialogs/dialog_helpers.h"
#include "game/tables/locale_handler.h"
#include "game/ui/kit/buttons/simple_button.h"

void KQPfUIDialogLoanFromBank::OnCreate() {
    if (!Wired(_pivot) || !Wired(_rootScale) || !Wired(_btnFillWithLoan) || !Wired(_btnFillWithRV))
        return;
    _btnFillWithLoan->OnClick(this, &KQPfUIDialogLoanFromBank::_OnButtonFillWithLoan);
    _btnFillWithRV->OnClick(this, &KQPfUIDialogLoanFromBank::_OnButtonFillWithRV);
    _BindExitButtons({this, &KQPfUIDialogLoanFromBank::_OnButtonExit});
}

void KQPfUIDialogLoanFromBank::ShowDialogBox(float totalPrice, float retainedMoney, bool withEffect,
                                             Callback<void(bool, bool)> onExit) {
    if (!_TakeListener(_OnExit, std::move(onExit)))
        return;
    _totalPrice = totalPrice;
    _retainedMoney = retainedMoney;
    _UpdateUI();
    _ShowUI(true, withEffect);
}

void KQPfUIDialogLoanFromBank::CleanupObjectPool() {
    DialogBase::CleanupObjectPool();
    _OnExit = nullptr;
}

void KQPfUIDialogLoanFromBank::_UpdateUI() {
    _UpdateVideoCaption();
    const std::string offer = Localized(terms::TextLoanMessage);
    // A translation without all three placeholders would drop the shortfall, the rate or the sum
    // to repay, so the label is left alone then.
    if (!_textMessage || offer.find("{0}") == std::string::npos ||
        offer.find("{1}") == std::string::npos || offer.find("{2}") == std::string::npos)
        return;
    const float shortfall = AfxGlobal::RoundMoney(_totalPrice - _retainedMoney);
    // The cast cuts off decimals, so half is added to reach the nearest whole percent. For a price
    // of 500 with 300 held, the shortfall is 200, the rate 20% and the sum to repay 1.2 * 200 =
    // 240.
    const std::string rate = FormatText("{0}%", int(kInterestRate * 100 + 0.5f));
    SetText(_textMessage, FormatText(offer, dialogs::PriceText(shortfall), rate,
                                     dialogs::PriceText((1 + kInterestRate) * shortfall)));
}

/// A video fills the truck for the money held, all of it: the button says so, and says "free" only
/// when there is nothing to take.
void KQPfUIDialogLoanFromBank::_UpdateVideoCaption() {
    if (!_btnFillWithRV)
        return;
    _btnFillWithRV->SetMainTitle(
        AfxGlobal::RoundMoney(_retainedMoney) > 0
            ? Localized("LoanVideoForAll", dialogs::PriceText(_retainedMoney))
            : Localized("LoanVideo"));
}

void KQPfUIDialogLoanFromBank::_OnButtonFillWithRV() {
    dialogs::WatchVideo(*this, KQRewardADType::FillFoodTruckIngredient, {},
                        [this] { _Exit(_OnExit, true, false); });
}
