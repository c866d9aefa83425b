/*
 * Two switches that change their state on a tap, show it by activating images and then call the
 * owner. Setting a state from code shows it without a call, so a handler may set it again without
 * causing a loop. Click handlers live from OnEnable to OnDisable.
 */
#include "game/ui/kit/buttons/toggles.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

void KQUISimpleToggle::OnCreate() {
    if (!Wired(_imageBackground))
        return;
    _toggleButton = GetNode().Get<Button>();
    if (Wired(_toggleButton))
        _MyAwake();
}

void KQUISimpleToggle::OnStart() {
    // Shows the default, or what was set earlier, before the derived class starts.
    SetToggleOn(_toggleOn);
    _MyStart();
}

void KQUISimpleToggle::OnEnable() {
    if (_toggleButton)
        _toggleButton->onClick.Add(this, &KQUISimpleToggle::_OnClick);
}

void KQUISimpleToggle::OnDisable() {
    // Without this, enabling again would add a second handler, and one tap would flip the switch
    // twice. It clears other handlers of the button's click as well.
    if (_toggleButton)
        _toggleButton->onClick.Clear();
}

void KQUISimpleToggle::SetToggleOn(bool on) {
    _toggleOn = on;
    SetActive(_imageFrameOn, on);
    SetActive(_imageHandleOn, on);
    SetActive(_imageFrameOff, !on);
    SetActive(_imageHandleOff, !on);
}

void KQUISimpleToggle::_OnClick() {
    // Flipped first, so the handler reads the new state.
    SetToggleOn(!_toggleOn);
    OnToggleClick(*this);
}

void KQUISimpleTrippleToggle::OnCreate() {
    if (Wired(_imageBackground) && Wired(_imageFrame) && Wired(_imageHandle1) &&
        Wired(_imageHandle2) && Wired(_imageHandle3) && Wired(_textCustom))
        _toggleButton = GetNode().Get<Button>();
}

void KQUISimpleTrippleToggle::OnEnable() {
    if (Wired(_toggleButton))
        _toggleButton->onClick.Add(this, &KQUISimpleTrippleToggle::_OnClick);
}

void KQUISimpleTrippleToggle::OnDisable() {
    if (_toggleButton)
        _toggleButton->onClick.Clear();
}

void KQUISimpleTrippleToggle::SetToggleNumber(int number) {
    _toggleNumber = number;
    SetActive(_imageHandle1, number == 0);
    SetActive(_imageHandle2, number == 1);
    SetActive(_imageHandle3, number == 2);
}

void KQUISimpleTrippleToggle::_OnClick() {
    // Goes 0, 1, 2, 0. From the initial 2, the first tap gives 0; a number above 2 also returns to
    // 0.
    SetToggleNumber(_toggleNumber >= 2 ? 0 : _toggleNumber + 1);
    OnToggleClick();
}
