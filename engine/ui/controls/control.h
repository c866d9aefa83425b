#pragma once

#include "engine/platform/input.h"
#include "engine/ui/ui_element.h"

/// Base of what a finger works. It catches touches over its whole rectangle, and gets those that
/// land on its descendants and that no nearer control takes. One finger works it at a time.
class Control : public UiElement {
public:
    /// One that is not still catches touches, but ignores them.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }

    bool Catches(Vec2 screenPoint) const override {
        return GetRect().ContainsScreenPoint(screenPoint);
    }

protected:
    virtual void OnPointerDown(const Touch&) {}
    /// The finger has lifted, or another control has taken it for a drag. Not called on a control
    /// that was disabled meanwhile.
    virtual void OnPointerUp(const Touch&) {}
    /// After OnPointerUp, when the finger lifted over the control that it went down on.
    virtual void OnPointerClick() {}
    /// Asked, from the pressed control outwards, once a finger has travelled a little. The first
    /// that agrees takes the finger over, starting with its own OnPointerDown.
    virtual bool TakesDrag(Vec2 /*travel*/) const { return false; }
    /// Every frame in which the control has a finger.
    virtual void OnPointerHeld(const Touch&) {}
    /// False passes the mouse wheel on to the control around this one.
    virtual bool OnWheel(float /*notches*/) { return false; }

private:
    friend class TouchRouter;

    bool _interactable = true;
};
