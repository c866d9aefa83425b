#pragma once

#include "engine/ui/controls/control.h"

#include <map>

/// Follows each finger from the control that it went down on to its click or its drag.
class TouchRouter {
public:
    /// Takes this frame's touches, mouse wheel and back gesture.
    void Route();

private:
    struct Grip {
        Lease<Control> control;
        bool dragging = false;
    };

    void _Press(const Touch& touch);
    void _Follow(const Touch& touch, Grip& grip);
    void _HandOverToDrag(const Touch& touch, Grip& grip);
    void _Release(const Touch& touch, const Grip& grip);
    /// Whether `under`, not the pressed control, takes the click of a finger that lifts.
    bool _TakesAStillTap(const Touch& touch, const Grip& grip, const Control* under) const;
    bool _IsHeld(const Control& control) const;
    /// Presses the button that the back gesture means, if any.
    void _AnswerBackGesture();

    std::map<int, Grip> _grips;  ///< By finger.
};
