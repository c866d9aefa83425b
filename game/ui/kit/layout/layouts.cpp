/*
 * Computes places for rectangles in a plane where y grows upwards, so columns and successive rows
 * run down by subtraction. KQUILayoutFit resizes its listed children to divide its own rectangle,
 * KQUILayoutGrid gives its active children one fixed size, and KQUILayoutVertical moves its
 * children without resizing them. The first two place through PlaceByTopLeft.
 */
#include "game/ui/kit/layout/layouts.h"

namespace {

std::vector<RectTransform*> ActiveChildRects(const Node& node) {
    std::vector<RectTransform*> rects;
    for (const Node* child : node.Children())
        if (auto* rect = child->IsActiveSelf() ? child->Get<RectTransform>() : nullptr)
            rects.push_back(rect);
    return rects;
}

// Treats the node's position as the middle of the rectangle, which holds for a centred pivot. A
// corner at (0, 100) with a size of 40 by 20 puts the node at (20, 90).
void PlaceByTopLeft(RectTransform& rect, Vec2 corner, Vec2 size) {
    rect.SetSize(size);
    rect.GetNode().SetLocalPosition({corner.x + size.x / 2, corner.y - size.y / 2, 0});
}

}  // namespace

void KQUILayoutFit::ForceLayout() {
    auto* own = GetNode().Get<RectTransform>();
    if (!Wired(_layoutOptions) || !Wired(own))
        return;
    own->SetPivot(anchor::kCenter);
    float shares = 0;
    for (const _KQLayoutOption& option : _layoutOptions) {
        if (!option.ChildRectTransform)
            continue;
        option.ChildRectTransform->SetAnchorsAndPivot(anchor::kCenter);
        shares += option.OccupyValue;
    }
    // Catches an empty list as well as shares that add up to nothing, since the lengths below are
    // divided by this sum.
    if (shares <= 0)
        return;

    const int along = static_cast<int>(_direction);
    const Rect inner =
        Insets{_spaceLeft, _spaceBottom, _spaceRight, _spaceTop}.Shrink(own->LocalRect());
    // The gaps come off before the length is shared, one fewer than there are options. A length of
    // 320 with a gap of 10 and three options leaves 300, and shares of 1, 1 and 2 then get 75, 75
    // and 150.
    const float length = inner.size[along] - _gap * static_cast<float>(_layoutOptions.size() - 1);
    Vec2 cursor{inner.min.x, inner.Max().y};
    for (const _KQLayoutOption& option : _layoutOptions) {
        if (!option.ChildRectTransform)
            return;
        Vec2 size = inner.size * option.RatioOfTheOtherDirection;
        size[along] = length * option.OccupyValue / shares;
        PlaceByTopLeft(*option.ChildRectTransform, cursor, size);
        cursor += along == 0 ? Vec2{size.x + _gap, 0} : Vec2{0, -size.y - _gap};
    }
}

void KQUILayoutGrid::OnStart() {
    if (_layoutAtStart)
        RefreshLayout();
}

void KQUILayoutGrid::RefreshLayout() {
    const std::vector<RectTransform*> items = ActiveChildRects(GetNode());
    const int count = static_cast<int>(items.size());
    if (count == 0)
        return;
    const int perLine = std::max(_countPerLine, 1);
    const Vec2 gap{_gapX, _gapY};
    const Vec2 pitch = _sizeOfItem + gap;
    // Columns in use, and rows rounded up: 8 items at 6 a line take 6 columns and (8 - 1) / 6 + 1
    // = 2 rows.
    const Vec2 cells(std::min(count, perLine), (count - 1) / perLine + 1);
    // Each pitch includes a gap, and the last cell needs none, so one is taken off: 6 columns of
    // 128 with gaps of 16 are 6 * 144 - 16 = 848 wide before the margins. This has to be stored
    // before _LeftEdge and _TopEdge are called, as they read it.
    _layoutSize =
        cells * pitch - gap + Vec2{_marginLeft + _marginRight, _marginTop + _marginBottom};

    const Vec2 start{_LeftEdge(), _TopEdge()};
    for (int i = 0; i < count; ++i)
        PlaceByTopLeft(*items[i], start + pitch * Vec2(i % perLine, -(i / perLine)), _sizeOfItem);
}

// Aligning to a side needs the node's own rectangle. Without one the grid is centred on the
// origin, whatever the setting.
float KQUILayoutGrid::_LeftEdge() const {
    const auto* own = GetNode().Get<RectTransform>();
    if (own && _horizontalAlignment == _KQLayoutHorizontalAlign::Left)
        return _marginLeft - own->Size().x / 2;
    if (own && _horizontalAlignment == _KQLayoutHorizontalAlign::Right)
        return own->Size().x - _layoutSize.x - _marginRight;
    return -_layoutSize.x / 2;
}

float KQUILayoutGrid::_TopEdge() const {
    switch (_verticalAlignment) {
    case _KQLayoutVerticalAlign::Top: return _layoutSize.y - _marginTop;
    case _KQLayoutVerticalAlign::Center: return _layoutSize.y / 2;
    case _KQLayoutVerticalAlign::Bottom: return _marginBottom;
    }
    return 0;
}

void KQUILayoutVertical::RefreshLayout() {
    const std::vector<RectTransform*> items = ActiveChildRects(GetNode());
    // Starting at minus one gap cancels the extra one that the loop adds. Heights of 50, 30 and 20
    // with a gap of 32 come to 164, so the first item's top edge is at 82 and its centre at 57.
    float height = -_heightGap;
    for (const RectTransform* item : items)
        height += item->Size().y + _heightGap;
    float top = height / 2;
    for (const RectTransform* item : items) {
        item->GetNode().SetLocalPosition({0, top - item->Size().y / 2, 0});
        top -= item->Size().y + _heightGap;
    }
}
