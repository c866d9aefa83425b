#pragma once

#include "game/ui/kit/popups/dialog_base.h"

/// Offers two ways to pay for a stock-up that costs more than the player has: a loan with interest
/// on what is missing, or a video. It only answers; the stock-up page fills and charges.
///
/// It answers (true, true) for the loan, (true, false) for a video watched to its end, and
/// (false, false) for closing. A video that ends after this showing is over is ignored.
class KQPfUIDialogLoanFromBank : public DialogBase {
public:
    // Set by the template; the two fill buttons are required.
    Ref<Label> _textMessage;  ///< Keeps the template's text if the offer cannot be worded.
    Ref<KQPfUISimpleButton> _btnFillWithLoan;
    Ref<KQPfUISimpleButton> _btnFillWithRV;

    /// The interest on the missing money, as a fraction.
    static constexpr float kInterestRate = 0.2f;

    float TotalPrice() const { return _totalPrice; }
    float RetainedMoney() const { return _retainedMoney; }

    /// Without a callback it goes back to the pool unshown.
    void ShowDialogBox(float totalPrice, float retainedMoney, bool withEffect,
                       Callback<void(bool fill, bool fillWithLoan)> onExit);

    void CleanupObjectPool() override;

protected:
    void OnCreate() override;

private:
    void _UpdateUI();
    void _UpdateVideoCaption();
    void _OnButtonFillWithLoan() { _Exit(_OnExit, true, true); }
    void _OnButtonFillWithRV();
    void _OnButtonExit() { _Exit(_OnExit, false, false); }

    float _totalPrice = 0;
    float _retainedMoney = 0;
    Callback<void(bool, bool)> _OnExit;
};
