#pragma once

#include "game/ui/kit/popups/dialog_base.h"

class KQPfUIMoney;

/// The figures and the rating of the day that has just been closed.
class KQPfUIDailyReport : public DialogBase {
public:
    void ShowDialogBox(bool pauseTimer, bool withEffect, KQPfUIMoney* uiEnergy, Action onExit);
};
