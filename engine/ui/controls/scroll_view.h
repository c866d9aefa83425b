#pragma once

#include "engine/ui/controls/control.h"
#include "engine/ui/linear_layout.h"

/// A window onto a longer content, moved by a drag, its momentum or the mouse wheel. It masks its
/// own rectangle, springs back from its ends, and works while the game is paused.
class ScrollView : public Control {
public:
    // Set by the template.
    Ref<RectTransform> _thumb;  ///< Optional; spans the part of its parent that is in view.

    explicit ScrollView(Axis axis = Axis::Vertical) : _axis(axis) {}

    Axis GetAxis() const { return _axis; }
    /// The child that moves: as broad as the view, and as long as it is made.
    RectTransform& Content() const { return *_content; }

    /// Units from the content's top or left end.
    float Offset() const { return _offset; }
    float MaxOffset() const;
    /// Stays within the ends. A duration of 0 or less jumps.
    void ScrollTo(float offset, float duration = 0);

    void Arrange() override;

protected:
    void OnAttach() override;
    void OnDisable() override;
    void OnPointerDown(const Touch& touch) override;
    void OnPointerHeld(const Touch& touch) override;
    void OnPointerUp(const Touch&) override { _grabbedAt.reset(); }
    bool TakesDrag(Vec2 travel) const override;
    bool OnWheel(float notches) override;

    float ViewLength() const { return GetRect().Size()[IndexOf(_axis)]; }

private:
    struct Glide {
        float target;
        float secondsLeft;
    };

    void OnUpdate() override;
    void _Coast(float step);
    float _FingerTravel(const Touch& touch) const;
    float _Overshoot(float offset) const { return offset - Clamp(offset, 0, MaxOffset()); }
    void _SetOffset(float offset);
    void _PlaceThumb();

    Axis _axis;
    Ref<RectTransform> _content;
    float _offset = 0;
    float _velocity = 0;
    std::optional<float> _grabbedAt;  ///< The offset less the finger's place, while one holds it.
    std::optional<Glide> _glide;
};
