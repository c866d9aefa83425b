#pragma once

#include "engine/ui/ui_element.h"

/// The layer of every node that is built under a screen canvas.
inline constexpr int kUiLayer = 5;

/// The root of a UI tree. One inside another is a tree of its own.
///
/// A screen canvas covers the screen, and is scaled so that it is at least 1920 by 1080 units. Its
/// pose is pinned: it ignores its parent's and any that is set, yet follows the parent's active
/// state and end. A world canvas is a rectangle in the scene, read by looking along its +z; it is
/// unlit, hidden by what stands before it unless it is drawn over the world, and takes no touches.
class Canvas final : public UiElement {
public:
    enum class Space : int32_t { Screen, World };

    static constexpr Vec2 kReferenceSize{1920, 1080};

    /// World canvases only: drawn after the whole world and over it, far to near, so that nothing
    /// of the world hides it, as a speech bubble that must be read past a window's frame.
    bool drawnOverWorld = false;
    /// Screen canvases only: set while the canvas covers the whole screen with something opaque,
    /// as a loading screen does. The world and the canvases under it are then neither painted nor
    /// drawn, and their pictures wait until they show.
    bool hidesWhatIsUnder = false;

    explicit Canvas(Space space = Space::Screen) : _space(space) {}

    /// Higher is in front. Among equals, the one enabled last is.
    int SortOrder() const { return _sortOrder; }
    void SetSortOrder(int order) { _sortOrder = order; }
    bool IsOnScreen() const { return _space == Space::Screen; }

    /// Pixels per unit of every screen canvas that keeps the shared scale.
    static float ScaleFactor();
    /// Pixels per unit of this one.
    float Scale() const;

    /// Leaves the shared scale for one that follows the width at 0 and the height at 1, and both in
    /// between, weighed on a logarithmic scale. It may then be less than 1920 by 1080 units.
    void MatchWidthOrHeight(float match);
    void KeepSharedScale();

protected:
    void OnAttach() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class UiSystem;

    void _FitScreen();

    Space _space;
    int _sortOrder = 0;
    std::optional<float> _match;
};

/// Fades its node's whole subtree, and can make it deaf to touches.
class CanvasGroup final : public UiElement {
public:
    bool admitsTouches = true;

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }

    void Draw(UiPainter& painter) override;
    bool Admits(Vec2) const override { return admitsTouches; }

private:
    float _alpha = 1;
};

/// Shows, and lets fingers reach, only the part of its subtree that lies within its rectangle.
class RectMask final : public UiElement {
public:
    Insets insets;

    void Draw(UiPainter& painter) override;
    bool Admits(Vec2 screenPoint) const override;
};
