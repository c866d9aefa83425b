#pragma once

#include "engine/ui/controls/control.h"

class Graphic;

/// What the back gesture (a phone's, or Escape on a desktop) does with a button. It presses the
/// frontmost button that answers it, of those that a finger could tap at their middle.
enum class BackGesture : int32_t {
    Ignores,
    Presses,  ///< The button closes what it stands on, as a dialog's cross or a panel's.
    /// The button leaves a view, as a station's leave button: pressed only when nothing on the
    /// screen closes, so that a panel opened over the view closes first.
    Leaves,
    /// Pressed only when no button on the screen closes anything, as the one that opens the
    /// settings.
    PressesWhenNothingCloses,
};

class Button : public Control {
public:
    // Set by the template.
    Ref<Node> _pressedPart;  ///< Optional; shrinks a little while a finger is on the button.
    BackGesture backGesture = BackGesture::Ignores;

    Signal<> onClick;

protected:
    void OnDisable() override { _ShowPressed(false); }
    void OnPointerDown(const Touch&) override { _ShowPressed(true); }
    void OnPointerUp(const Touch&) override { _ShowPressed(false); }
    void OnPointerClick() override { onClick.Emit(); }

private:
    void _ShowPressed(bool pressed);

    bool _pressed = false;
};

/// A button that a click switches on and off.
class Toggle : public Button {
public:
    // Set by the template.
    Ref<Graphic> _graphic;  ///< Optional; its alpha is 1 while on and 0 while off.

    /// On every change, also from code, and after the graphic has followed.
    Signal<bool> onValueChanged;

    bool IsOn() const { return _on; }
    void SetOn(bool on);

protected:
    void OnStart() override { _ShowValue(); }
    void OnPointerClick() override;

private:
    void _ShowValue();

    bool _on = false;
};
