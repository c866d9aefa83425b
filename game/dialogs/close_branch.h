#pragma once

#include "game/ui/kit/popups/dialog_base.h"

/// Base of the two questions before a day ends. They answer true for yes, and false for no and for
/// closing. The clock runs on meanwhile.
class CloseBranchQuestion : public DialogBase {
public:
    // Set by the template.
    Ref<KQPfUISimpleButton> _btnYes;
    Ref<KQPfUISimpleButton> _btnNo;

    void CleanupObjectPool() override;

protected:
    void OnCreate() override;

    Callback<void(bool)> _OnExit;
};

/// Whether to close now. Its wording is the template's.
class KQPfUIDialogQueryCloseBranch : public CloseBranchQuestion {
public:
    /// Shows it also without a callback.
    void ShowDialogBox(bool withEffect, Callback<void(bool)> onExit);
};

/// The customers whom closing now would pay back, and what they paid.
struct PendingRefund {
    int customers = 0;
    float money = 0;  ///< To the cent.

    bool operator==(const PendingRefund&) const = default;
};

/// Whether to close although customers who have paid are still waiting for their food.
class KQPfUIDialogConfirmCloseStoreWithRefund : public CloseBranchQuestion {
public:
    // Set by the template.
    Ref<Label> _textDescription1;  ///< How many they are.
    Ref<Label> _textDescription2;  ///< What they get back.

    /// Without a callback it goes back to the pool unshown.
    void ShowDialogBox(int customerCountToRefund, float totalMoneyToRefund, bool withEffect,
                       Callback<void(bool)> onExit);
    /// The day runs on behind the question: it keeps its figures to what closing would refund at
    /// that moment, and a yes that comes as they change only shows the new ones.
    void Follow(Callback<PendingRefund()> pending) { _pending = std::move(pending); }
    PendingRefund Shown() const { return _shown; }

    void CleanupObjectPool() override;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    /// False when they were shown already.
    bool _ShowFigures(PendingRefund figures);

    Callback<PendingRefund()> _pending;
    PendingRefund _shown;
};
