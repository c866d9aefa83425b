#pragma once

#include "game/ui/kit/popups/dialog_base.h"

class KQPfUIDialogQueryCloseBranch : public DialogBase {
public:
    void ShowDialogBox(bool withEffect, Callback<void(bool)> onExit);
};

class KQPfUIDialogConfirmCloseStoreWithRefund : public DialogBase {
public:
    void ShowDialogBox(int customerCountToRefund, float totalMoneyToRefund, bool withEffect,
                       Callback<void(bool)> onExit);
};
