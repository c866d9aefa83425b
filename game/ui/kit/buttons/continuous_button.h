#pragma once

#include "engine/ui/controls/button.h"
#include "game/ui/kit/buttons/simple_button.h"

/// Repeats its click while it is held, on game time. A press that has repeated gives no click on
/// release.
class KQContinuousButton : public Button {
public:
    bool EnableContinuousMode = false;
    float Delay = 0.3f;     ///< Seconds from the press to the first repeat.
    float Interval = 0.1f;  ///< Seconds between repeats.

    /// Until the next press.
    void ForbidRepeats() { _isWorkingAllowed = false; }

protected:
    void OnEnable() override { _nextClickTime = 0; }
    void OnDisable() override;
    void OnPointerDown(const Touch& touch) override;
    void OnPointerUp(const Touch& touch) override;
    void OnPointerClick() override;

private:
    void OnUpdate() override;

    bool _isPointerDown = false;
    bool _isContinuousCallStarted = false;
    bool _isWorkingAllowed = false;
    double _nextClickTime = 0;
};

/// The game's button, with a KQContinuousButton as its `_btnNormal`.
class KQPfUISimpleContinuousButton : public SimpleButtonBase {
public:
    // Set by the template.
    bool _enableContinuousClick = true;
    float _delayForStartingContinuousClick = 0.3f;
    float _continuousClickInterval = 0.1f;

    Callback<void(KQPfUISimpleContinuousButton&)> OnButtonClicked;
    Callback<void(KQPfUISimpleContinuousButton&)> OnButtonClickedOnDisable;

    bool EnableContinuousClick() const { return _enableContinuousClick; }
    void SetEnableContinuousClick(bool enable);
    bool PlayDefaultClickSfx() const { return _playDefaultClickSfx; }
    void SetPlayDefaultClickSfx(bool play) { _playDefaultClickSfx = play; }

    /// Ends the repeats of the present press.
    void ResetContinuousButtonWorking();

protected:
    void OnCreate() override;

private:
    KQContinuousButton* _Repeater() const { return As<KQContinuousButton>(_btnNormal); }
    void _ReportClick(bool whileEnabled) override;
};
