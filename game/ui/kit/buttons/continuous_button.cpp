/*
 * Repeats a button's click while it is held down. A press arms the timer, OnUpdate emits clicks
 * once it runs out, and a release or disabling ends them. The simple button passes its template
 * settings on to this repeater.
 */
#include "game/ui/kit/buttons/continuous_button.h"

void KQContinuousButton::OnDisable() {
    Button::OnDisable();
    _isPointerDown = false;
}

void KQContinuousButton::OnPointerDown(const Touch& touch) {
    Button::OnPointerDown(touch);
    if (!EnableContinuousMode)
        return;
    _isPointerDown = true;
    _isWorkingAllowed = true;
    _isContinuousCallStarted = false;
    _nextClickTime = Time::Now() + Delay;
}

void KQContinuousButton::OnPointerUp(const Touch& touch) {
    Button::OnPointerUp(touch);
    _isPointerDown = false;
}

void KQContinuousButton::OnPointerClick() {
    // Drops the click of a release that ends a run of repeats. With a Delay of 0.5, a press held
    // for 0.3 gives one ordinary click, while a longer one gives only the repeats.
    if (!EnableContinuousMode || !_isContinuousCallStarted)
        Button::OnPointerClick();
}

void KQContinuousButton::OnUpdate() {
    const bool repeating = EnableContinuousMode && _isPointerDown && _isWorkingAllowed;
    if (!repeating || !IsInteractable() || Time::Now() < _nextClickTime)
        return;
    onClick.Emit();
    _isContinuousCallStarted = true;
    // Counts from now, so a slow frame emits one click and not a burst to catch up.
    _nextClickTime = Time::Now() + Interval;
}

void KQPfUISimpleContinuousButton::OnCreate() {
    KQContinuousButton* repeater = _Repeater();
    if (!Wired(repeater))
        return;
    repeater->EnableContinuousMode = _enableContinuousClick;
    repeater->Delay = _delayForStartingContinuousClick;
    repeater->Interval = _continuousClickInterval;
    SimpleButtonBase::OnCreate();
}

void KQPfUISimpleContinuousButton::SetEnableContinuousClick(bool enable) {
    _enableContinuousClick = enable;
    if (KQContinuousButton* repeater = _Repeater())
        repeater->EnableContinuousMode = enable;
}

void KQPfUISimpleContinuousButton::ResetContinuousButtonWorking() {
    if (KQContinuousButton* repeater = _Repeater())
        repeater->ForbidRepeats();
}

void KQPfUISimpleContinuousButton::_ReportClick(bool whileEnabled) {
    (whileEnabled ? OnButtonClicked : OnButtonClickedOnDisable)(*this);
}
