#pragma once

#include "engine/ui/controls/control.h"

/// A value from 0 at the left to 1 at the right. It works by the anchors of its two parts.
class Slider : public Control {
public:
    // Set by the template; both are optional.
    Ref<RectTransform> _fill;    ///< Spans its parent from the left up to the value.
    Ref<RectTransform> _handle;  ///< Sits at the value; its parent is the range of a drag.

    /// On every change, also from code; never for an equal value.
    Signal<float> onValueChanged;

    float Value() const { return _value; }
    /// Keeps it within 0..1; NaN counts as 0.
    void SetValue(float value);

protected:
    void OnEnable() override { _ShowValue(); }
    void OnPointerHeld(const Touch& touch) override;
    bool TakesDrag(Vec2) const override { return true; }

private:
    void _ShowValue();

    float _value = 0;
};
