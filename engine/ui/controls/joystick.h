#pragma once

#include "engine/ui/controls/control.h"

/// An on-screen stick, worked by a finger that goes down anywhere in its rectangle. While it is
/// shown and nothing covers it, the platform knows where it is, so that keys can push it.
class CanvasGroup;

class Joystick : public Control {
public:
    // Set by the template.
    Ref<RectTransform> _ring;    ///< Half its width is the travel for a full push.
    Ref<RectTransform> _handle;  ///< A child of the ring, anchored at its centre.
    /// Optional; at `_idleAlpha` while no finger is on the stick, so that what lies under it in the
    /// world shows through, and whole under a finger.
    Ref<CanvasGroup> _look;
    float _idleAlpha = 1;

    /// No longer than 1; zero without a finger and while the stick is hidden.
    Vec2 Direction() const { return _direction; }
    float Horizontal() const { return _direction.x; }
    float Vertical() const { return _direction.y; }

    void Arrange() override;

protected:
    void OnCreate() override;
    void OnDisable() override;
    void OnPointerHeld(const Touch& touch) override;
    void OnPointerDown(const Touch&) override { _Show(true); }
    void OnPointerUp(const Touch&) override {
        _Push({0, 0});
        _Show(false);
    }
    bool TakesDrag(Vec2) const override { return true; }

private:
    float _Radius() const { return _ring->Size().x / 2; }
    void _Push(Vec2 direction);
    void _Show(bool held);

    Vec2 _direction{0, 0};
};
