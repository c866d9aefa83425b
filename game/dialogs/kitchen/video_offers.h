#pragma once

#include "game/catalog/people_types.h"
#include "game/dialogs/kitchen/slide_in_panel.h"

/// Base of the offers that live on another screen and can be put away for a while. They report
/// their button only while they are on offer and showing; the owner plays the video.
class VideoOfferBase : public SlideInPanel {
public:
    bool IsOnOffer() const { return _isEnabled; }
    /// Ends the offer, and hides it at once.
    void DisableRV();

    void ShowDialog(bool withEffect) { _SlideIn(withEffect); }
    void HideDialog(bool withEffect) { _SlideOut(withEffect); }
    /// Only while it is on offer.
    void TryToShow(bool withEffect);
    /// It stays on offer.
    void TryToHide(bool withEffect) { HideDialog(withEffect); }
    /// For a close button: slides it away, still on offer.
    void _OnButtonExit() { HideDialog(true); }

    void CleanupObjectPool() override;

protected:
    void _BindButton(KQPfUISimpleButton& button, const Action& report);

    bool _isEnabled = false;
};

/// Today's experience boost, on the order board.
class KQPfUIXPBoostByRV : public VideoOfferBase {
public:
    // Set by the template.
    Ref<KQPfUISimpleButton> _btnApplyXPBoost;

    Action OnButtonClicked;

    /// Does not show it.
    void EnableRV() { _isEnabled = true; }

protected:
    void OnCreate() override;
};

/// A crew member for a while, on the HUD.
class KQPfUIHireStaffByRV : public VideoOfferBase {
public:
    // Set by the template.
    Ref<Image> _iconStaff;
    Ref<Label> _textRemainedTime;
    Ref<KQPfUISimpleButton> _btnFillTrayByRV;  ///< Hires.

    Action OnButtonHireStaffByRV;

    /// Does not show it. The seconds run only while it is showing; then it slides out for good.
    void EnableRV(float duration);
    void SetStaffType(KQStaffType staffType);
    /// Only while it is on offer. Where a figure that floats from the money or energy counter
    /// passes over its place, it waits for it to go, so that it never comes out under one.
    void TryToShow(bool withEffect);
    /// It stays on offer.
    void TryToHide(bool withEffect);
    /// While a dialog holds the screen, as the phone, it is put away; after it, it comes back once
    /// its place is clear.
    void SetCoveredByDialog(bool covered);

protected:
    void OnCreate() override;

private:
    void OnUpdate() override;
    void _ShowRemainedTime();
    bool _IsItsPlaceClear() const;

    float _remainedTime = 0;
    std::optional<bool> _showWhenClear;  ///< Whether with its slide.
    bool _coveredByDialog = false;
};
