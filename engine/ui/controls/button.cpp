/*
 * Shrinks a button's part while it is pressed and keeps a toggle's graphic in step with its value.
 */
#include "engine/ui/controls/button.h"

#include "engine/ui/graphic.h"

namespace {
constexpr float kPressedScale = 0.95f;
}

void Button::_ShowPressed(bool pressed) {
    if (std::exchange(_pressed, pressed) != pressed && _pressedPart)
        _pressedPart->SetLocalScale(pressed ? kPressedScale : 1);
}

void Toggle::SetOn(bool on) {
    if (std::exchange(_on, on) == on)
        return;
    _ShowValue();
    onValueChanged.Emit(on);
}

void Toggle::OnPointerClick() {
    // The value flips before onClick is emitted, so its listeners read the new state.
    SetOn(!_on);
    Button::OnPointerClick();
}

void Toggle::_ShowValue() {
    if (_graphic)
        _graphic->SetAlpha(_on ? 1 : 0);
}
