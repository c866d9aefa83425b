#pragma once

#include "game/ui/kit/popups/dialog_base.h"

class KQUtilObjectOnOff;

/// Asks for one to five stars. Make it with CreateObject; it destroys itself after its answer.
class KQPfUIRateMyApp : public DialogBase {
public:
    struct _KQStarButtonInfo {
        Ref<KQPfUISimpleButton> StarButton;
        Ref<KQUtilObjectOnOff> StarOnOff;
    };

    // Set by the template.
    std::vector<_KQStarButtonInfo> _stars;
    Ref<KQPfUISimpleButton> _btnSubmit;
    Ref<KQPfUISimpleButton> _btnNotSubmit;

    /// The rating starts at five, and is reported also when it was not submitted.
    void ShowDialogBox(bool withEffect, Callback<void(bool submitted, int starCount)> onExit);

    void DestroySelf(float = 0, float = 0) override { GetNode().Destroy(); }

protected:
    void OnCreate() override;

private:
    void _OnStarClicked(KQPfUISimpleButton& button);
    void _ShowStars();
    void _ProcessExit(bool submitted) { _Exit(_OnExit, submitted, _currentStarRating); }

    int _currentStarRating = 5;
    Callback<void(bool, int)> _OnExit;
};

/// Runs the platform's own review prompt. It exists only while a request runs.
class KQRateMyApp : public Component {
public:
    /// Never null: it is made on first need.
    static KQRateMyApp* Instance();

    /// Ignored while a request runs.
    void AskForNativeReviewNow();

private:
    Routine _CoroutineAsk();
    Routine _CoroutineReview();

    bool _isPending = false;
};

/// Shows the rating dialog if this installation has never shown it, and follows four or five stars
/// with the platform's prompt.
void TryToShowRateMyApp();

/// For platforms that ask for consent to tracking; on this one nothing raises the event.
class KQPfiOSAppTrackingTransparency : public Component {
public:
    Signal<> OnSentTrackingAuthorizationRequest;
};
