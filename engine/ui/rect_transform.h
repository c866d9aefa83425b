#pragma once

#include "engine/scene/component.h"

#include <optional>

class UiElement;

/// Distances inwards from the four sides of a rectangle.
struct Insets {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }
    static constexpr Insets Sides(float x, float y) { return {x, y, x, y}; }

    Vec2 Total() const { return {left + right, bottom + top}; }
    /// What is left of `rect`; never less than nothing.
    Rect Shrink(const Rect& rect) const {
        return {rect.min + Vec2{left, bottom}, glm::max(rect.size - Total(), 0.0f)};
    }
    bool operator==(const Insets&) const = default;
};

/// Points of a rectangle, as shares of its size from the bottom left.
namespace anchor {
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
}  // namespace anchor

/// Where a rectangle sits in its parent's. The default fills the parent.
struct Placement {
    Vec2 anchorMin{0, 0};
    Vec2 anchorMax{1, 1};
    Vec2 pivot{0.5f,
               0.5f};      ///< The point that the node's position names, and that it scales about.
    Vec2 position{0, 0};   ///< Of the pivot, from the same point of the anchors' rectangle.
    Vec2 sizeDelta{0, 0};  ///< Added to the size of the anchors' rectangle.
};

/// Gives a node a rectangle that follows its parent's. On a screen canvas the node's world position
/// is in screen pixels; local positions and all sizes are in canvas units. Every change takes
/// effect at once, in the whole subtree. A parent without a RectTransform counts as a point.
class RectTransform final : public Component {
public:
    /// After the size has changed and the children have followed.
    Signal<> onResized;

    Placement GetPlacement() const;
    void Place(const Placement& placement);

    /// These three keep the anchored position and the size delta.
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 pivot);
    void SetAnchorsAndPivot(Vec2 point);
    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    Vec2 Pivot() const { return _pivot; }

    /// Another view of the node's local position: setting either changes the other.
    Vec2 AnchoredPosition() const { return Vec2(GetNode().LocalPosition()) - _AnchorPoint(); }
    void SetAnchoredPosition(Vec2 position);

    /// The same as the size on an axis whose two anchors meet.
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 sizeDelta);
    /// Never negative.
    Vec2 Size() const { return _rect.size; }
    void SetSize(Vec2 size) { SetSizeDelta(size - _AnchorSpan()); }

    /// In the node's own space, where the pivot is at zero.
    const Rect& LocalRect() const { return _rect; }
    /// Bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> WorldCorners() const;
    Vec3 WorldCenter() const { return GetNode().TransformPoint({_rect.Center(), 0}); }
    /// A screen point in the node's own space; empty while the node is scaled to nothing.
    std::optional<Vec2> ScreenToLocal(Vec2 screenPoint) const;
    bool ContainsScreenPoint(Vec2 screenPoint) const;

    /// The UI components of this node, in the order in which they were added.
    std::span<const Ref<UiElement>> Elements() const { return _elements; }

protected:
    void OnAttach() override { OnParentChanged(); }
    void OnParentChanged() override;

private:
    friend class UiElement;

    Vec2 _AnchorSpan() const { return _parentRect.size * (_anchorMax - _anchorMin); }
    Vec2 _AnchorPoint() const;
    void _FollowParent(const Rect& parentRect);
    void _UpdateRect();

    Vec2 _anchorMin = anchor::kCenter;
    Vec2 _anchorMax = anchor::kCenter;
    Vec2 _pivot = anchor::kCenter;
    Vec2 _sizeDelta{100, 100};
    Rect _parentRect;
    Rect _rect;
    std::vector<Ref<UiElement>> _elements;
};

/// A new child of `parent` with a rectangle.
RectTransform& AddRect(Node& parent, std::string name, const Placement& placement = {});
