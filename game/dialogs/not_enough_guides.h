#pragma once

#include "game/ui/kit/popups/dialog_base.h"

/// Answers true when the player wants to go to the bank.
class KQPfUIGuideNotEnoughEnergy : public DialogBase {
public:
    void SetReasonText(std::string_view reason);
    void ShowDialogBox(bool isEnergy, bool withEffect, Callback<void(bool)> onExit);
};
