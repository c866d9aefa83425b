#pragma once

#include "engine/core/color.h"
#include "engine/ui/ui_element.h"

/// A copy of a graphic's shape drawn behind it: an outline, a lip or a shadow.
struct Backing {
    Color color;  ///< Its alpha is multiplied by the graphic's.
    Vec2 offset{0, 0};
    float grow = 0;  ///< A colour picture neither grows nor softens.
    float softness = 0;
};

/// Base of what shows. Disable it to hide it without its node's children.
class Graphic : public UiElement {
public:
    /// Off by default, because a finger that lands on the UI is lost to the game behind it.
    bool catchesTouches = false;
    /// From back to front. Lengths are canvas units, but font sizes on a Label.
    std::vector<Backing> backings;

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    bool Catches(Vec2 screenPoint) const override {
        return catchesTouches && GetRect().ContainsScreenPoint(screenPoint);
    }

private:
    Color _color;
};
