/*
 * Keeps a node's rectangle in step with its parent's. Each transform holds a copy of the parent's
 * rectangle, and derives its own from that, the anchors, the pivot and the size delta. The
 * anchored position is not stored but read back from the node's local position. A changed
 * rectangle is handed down to the children through _UpdateRect and _FollowParent, which call each
 * other down the subtree.
 */
#include "engine/ui/rect_transform.h"

Placement RectTransform::GetPlacement() const {
    return {_anchorMin, _anchorMax, _pivot, AnchoredPosition(), _sizeDelta};
}

void RectTransform::Place(const Placement& placement) {
    _anchorMin = placement.anchorMin;
    _anchorMax = placement.anchorMax;
    _pivot = placement.pivot;
    _sizeDelta = placement.sizeDelta;
    // Comes after the anchors and the pivot, because _AnchorPoint reads them. The setters below
    // pass AnchoredPosition() as an argument, so it is measured with the old values and survives
    // the change.
    SetAnchoredPosition(placement.position);
    _UpdateRect();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    Place({min, max, _pivot, AnchoredPosition(), _sizeDelta});
}

void RectTransform::SetPivot(Vec2 pivot) {
    Place({_anchorMin, _anchorMax, pivot, AnchoredPosition(), _sizeDelta});
}

void RectTransform::SetAnchorsAndPivot(Vec2 point) {
    Place({point, point, point, AnchoredPosition(), _sizeDelta});
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    Node& node = GetNode();
    const Vec3 local{_AnchorPoint() + position, node.LocalPosition().z};
    if (local != node.LocalPosition())
        node.SetLocalPosition(local);
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
    _sizeDelta = sizeDelta;
    _UpdateRect();
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
    const auto corner = [this](Vec2 share) {
        return GetNode().TransformPoint({_rect.min + _rect.size * share, 0});
    };
    return {corner(anchor::kBottomLeft), corner(anchor::kTopLeft), corner(anchor::kTopRight),
            corner(anchor::kBottomRight)};
}

std::optional<Vec2> RectTransform::ScreenToLocal(Vec2 screenPoint) const {
    constexpr float kSmallestArea = 1e-10f;
    const Mat4& world = GetNode().WorldMatrix();
    const glm::mat2 axes{Vec2(world[0]), Vec2(world[1])};
    // The determinant is the area that a unit square of the node covers on the screen; near zero,
    // the matrix has no usable inverse.
    if (std::abs(glm::determinant(axes)) < kSmallestArea)
        return std::nullopt;
    return glm::inverse(axes) * (screenPoint - Vec2(world[3]));
}

bool RectTransform::ContainsScreenPoint(Vec2 screenPoint) const {
    const auto local = ScreenToLocal(screenPoint);
    return local && _rect.Contains(*local);
}

void RectTransform::OnParentChanged() {
    const Node* parent = GetNode().Parent();
    const auto* parentRect = parent ? parent->Get<RectTransform>() : nullptr;
    // An empty rectangle makes the anchors' span zero, so the size is then the size delta alone.
    _parentRect = parentRect ? parentRect->_rect : Rect{};
    _UpdateRect();
}

Vec2 RectTransform::_AnchorPoint() const {
    return _parentRect.min + _parentRect.size * _anchorMin + _AnchorSpan() * _pivot;
}

void RectTransform::_FollowParent(const Rect& parentRect) {
    // Must be read before _parentRect is replaced, or it would be measured from the new anchor
    // point and the node would stay where it was.
    const Vec2 position = AnchoredPosition();
    _parentRect = parentRect;
    SetAnchoredPosition(position);
    _UpdateRect();
}

void RectTransform::_UpdateRect() {
    // In a parent 200 wide, anchors 0 and 1 with a delta of -20 give 180, which runs from -90 to
    // 90 about a centred pivot. A delta of -300 gives 0.
    const Vec2 size = glm::max(_AnchorSpan() + _sizeDelta, 0.0f);
    const Rect before = std::exchange(_rect, {-size * _pivot, size});
    // Ends the walk down the subtree where nothing has changed.
    if (_rect == before)
        return;
    // By index, as a listener below may add children.
    for (int i = 0; i < GetNode().ChildCount(); ++i)
        if (auto* child = GetNode().Child(i).Get<RectTransform>())
            child->_FollowParent(_rect);
    // A new pivot alone shifts the rectangle, which the children must follow, but it is no resize.
    if (size != before.size)
        onResized.Emit();
}

RectTransform& AddRect(Node& parent, std::string name, const Placement& placement) {
    auto& rect = parent.AddChild(std::move(name)).Add<RectTransform>();
    rect.Place(placement);
    return rect;
}
