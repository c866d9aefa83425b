#pragma once

#include "engine/ui/ui_element.h"

enum class Axis : int32_t { Horizontal, Vertical };

/// Lines up the active children that have a rectangle, from left to right or from top to bottom.
/// It does so again whenever one comes, goes or changes its size, and leaves them alone otherwise.
class LinearLayout final : public UiElement {
public:
    struct Settings {
        Axis axis = Axis::Horizontal;
        float spacing = 0;
        Insets padding;
        Vec2 align = anchor::kCenter;  ///< Where the children go when there is room to spare.
        bool shareLength = false;      ///< Gives every child an equal part of the length.
        bool fillBreadth = false;      ///< Stretches the children across the line.
        bool fitLength = false;        ///< Makes its own rectangle as long as the line.
    };

    explicit LinearLayout(const Settings& settings) : _settings(settings) {}

    /// Lays the children out now.
    void Rebuild();

    void Arrange() override;

protected:
    void OnChildrenChanged() override { _arrangedSizes.clear(); }

private:
    std::vector<RectTransform*> _Items() const;
    std::vector<Vec2> _Sizes() const;

    Settings _settings;
    std::vector<Vec2> _arrangedSizes;  ///< Its own and its children's, after the last layout.
};

/// The index of the axis in a Vec2.
constexpr int IndexOf(Axis axis) { return static_cast<int>(axis); }
