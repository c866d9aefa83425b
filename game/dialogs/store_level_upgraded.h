#pragma once

#include "game/ui/kit/popups/dialog_base.h"

/// Celebrates a new store level. Its rewards have been credited already.
class KQPfUIStoreLevelUpgraded : public DialogBase {
public:
    void ShowDialogBox(int storeLevel, int rewardEnergy, float rewardMoney, bool pauseTimer,
                       bool withEffect, Action onExit);
};
