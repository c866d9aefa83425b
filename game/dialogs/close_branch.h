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

/// Whether to close although customers who have paid are still waiting for their food.
class KQPfUIDialogConfirmCloseStoreWithRefund : public CloseBranchQuestion {
public:
    // Set by the template.
    Ref<Label> _textDescription1;  ///< How many they are.
    Ref<Label> _textDescription2;  ///< What they get back.

    /// Without a callback it goes back to the pool unshown.
    void ShowDialogBox(int customerCountToRefund, float totalMoneyToRefund, bool withEffect,
                       Callback<void(bool)> onExit);
};
