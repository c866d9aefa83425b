#pragma once

#include "game/tables/terms.h"
#include "game/ui/kit/popups/dialog_base.h"

// Guides say what the player lacks, and offer the way to it. They answer true when the player
// takes that way, and false for closing. Without a callback they go back to the pool unshown.

/// For energy or money, which the bank has.
class KQPfUIGuideNotEnoughEnergy : public DialogBase {
public:
    // Set by the template.
    Ref<Label> _textTitle;
    std::vector<Ref<Label>> _textReason;
    Ref<KQPfUISimpleButton> _btnMoveToBank;
    Ref<Node> _rootEnergy;
    Ref<Node> _rootMoney;

    /// Empty until it is set, at every showing.
    void SetReasonText(std::string_view reason);
    void ShowDialogBox(bool isEnergy, bool withEffect, Callback<void(bool)> onExit);

    void CleanupObjectPool() override;

protected:
    void OnCreate() override;

private:
    void _SetModeEnergy(bool modeEnergy);

    Callback<void(bool)> _OnExit;
};

/// Pops the guide for energy, with the term of the reason to get more, or for money. `onExit` hears
/// whether the player chose to go to the bank.
void ShowGuideNotEnough(bool isEnergy, Callback<void(bool toBank)> onExit,
                        std::string_view energyReason = terms::MessageNoEnergyReasonRetry);

/// For a truck. Its caller writes all of its texts.
class KQPfUIGuideNotEnoughFoodTruck : public DialogBase {
public:
    // Set by the template.
    Ref<Label> _textTitle;
    Ref<Label> _textReason;
    Ref<KQPfUISimpleButton> _btnMoveTo;

    void SetTitle(std::string_view title) { SetText(_textTitle, title); }
    void SetReasonText(std::string_view reason) { SetText(_textReason, reason); }
    void SetButtonText(std::string_view caption);
    void ShowDialogBox(bool withEffect, Callback<void(bool)> onExit);

    void CleanupObjectPool() override;

protected:
    void OnCreate() override;

private:
    Callback<void(bool)> _OnExit;
};
