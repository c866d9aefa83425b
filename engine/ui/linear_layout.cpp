/*
 * Places a node's active child rectangles in a row or a column. Arrange compares the present sizes
 * with those recorded after the last layout and calls Rebuild only when they differ. Rebuild first
 * settles the sizes, then its own length, and only then the positions, since each step reads the
 * results of the one before.
 */
#include "engine/ui/linear_layout.h"

void LinearLayout::Arrange() {
    if (_Sizes() != _arrangedSizes)
        Rebuild();
}

void LinearLayout::Rebuild() {
    const int along = IndexOf(_settings.axis);
    const int across = 1 - along;
    const std::vector<RectTransform*> items = _Items();
    const auto count = static_cast<float>(items.size());
    // Clamped, as no items would otherwise give minus one gap.
    const float gaps = _settings.spacing * std::max(count - 1, 0.0f);

    const Vec2 room = _settings.padding.Shrink(GetRect().LocalRect()).size;
    float length = gaps;
    for (RectTransform* item : items) {
        Vec2 size = item->Size();
        // With 110 of room, three items and a spacing of 10, each gets (110 - 20) / 3 = 30.
        // Without items the loop never divides by the zero count.
        if (_settings.shareLength)
            size[along] = (room[along] - gaps) / count;
        if (_settings.fillBreadth)
            size[across] = room[across];
        item->SetSize(size);
        length += size[along];
    }
    if (_settings.fitLength) {
        Vec2 size = GetRect().Size();
        size[along] = length + _settings.padding.Total()[along];
        GetRect().SetSize(size);
    }

    const Rect inner = _settings.padding.Shrink(GetRect().LocalRect());
    const float start = inner.min[along] + (inner.size[along] - length) * _settings.align[along];
    float used = 0;
    for (RectTransform* item : items) {
        const Vec2 size = item->Size();
        Vec2 corner = inner.min + (inner.size - size) * _settings.align;
        // Y points up, so a column is filled from its far end: in a length of 50, two items of 20
        // with a gap of 10 start at 30 and at 0.
        corner[along] =
            start + (_settings.axis == Axis::Horizontal ? used : length - used - size.y);
        item->GetNode().SetLocalPosition({corner + size * item->Pivot(), 0});
        used += size[along] + _settings.spacing;
    }
    // Taken last, so that the sizes set above don't count as a change. The list holds at least its
    // own size, so the empty one left by OnChildrenChanged never matches.
    _arrangedSizes = _Sizes();
}

std::vector<RectTransform*> LinearLayout::_Items() const {
    std::vector<RectTransform*> items;
    for (const Node* child : GetNode().Children())
        if (auto* rect = child->IsActiveSelf() ? child->Get<RectTransform>() : nullptr)
            items.push_back(rect);
    return items;
}

std::vector<Vec2> LinearLayout::_Sizes() const {
    std::vector<Vec2> sizes{GetRect().Size()};
    for (const RectTransform* item : _Items())
        sizes.push_back(item->Size());
    return sizes;
}
