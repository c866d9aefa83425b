#pragma once

#include "game/ui/kit/popups/dialog_base.h"

class KQPfUIMoney;

class KQPfUIAchievements : public DialogBase {
public:
    void ShowDialogBox(bool withEffect, KQPfUIMoney* uiEnergy, Action onExit);
};
