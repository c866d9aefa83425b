#pragma once

#include "engine/ui/rect_transform.h"

/// Says where a thing goes in its parent, in canvas units. All but `Pinned` have their pivot at
/// their centre, so that they pulse in place and hands point at their middle.
namespace kit::at {

/// The whole parent, less these margins.
constexpr Placement Fill(Insets margins = {}) {
    return {.position = {(margins.left - margins.right) / 2, (margins.bottom - margins.top) / 2},
            .sizeDelta = {-margins.left - margins.right, -margins.bottom - margins.top}};
}
constexpr Placement Fill(float margin) { return Fill(Insets::All(margin)); }
constexpr Placement Fill(float sides, float ends) { return Fill(Insets::Sides(sides, ends)); }

/// The part of the parent between two shares of its width, or of its height from the top.
constexpr Placement Columns(float from, float to, Insets margins = {}) {
    return {{from, 0}, {to, 1}, anchor::kCenter, Fill(margins).position, Fill(margins).sizeDelta};
}
constexpr Placement Rows(float from, float to, Insets margins = {}) {
    return {{0, 1 - to},
            {1, 1 - from},
            anchor::kCenter,
            Fill(margins).position,
            Fill(margins).sizeDelta};
}

/// A fixed size at a point of the parent, which is also its pivot: it grows away from that point.
/// `offset` runs inwards from a side that the point lies on, and otherwise right and up.
constexpr Placement Pinned(Vec2 point, Vec2 size, Vec2 offset = {0, 0}) {
    const Vec2 inwards{point.x == 1 ? -1 : 1, point.y == 1 ? -1 : 1};
    return {point, point, point, offset * inwards, size};
}

/// The same place, with the pivot at its centre.
constexpr Placement Anchored(Vec2 point, Vec2 size, Vec2 offset = {0, 0}) {
    const Vec2 position = Pinned(point, size, offset).position + (anchor::kCenter - point) * size;
    return {point, point, anchor::kCenter, position, size};
}
constexpr Placement TopLeft(Vec2 size, Vec2 offset = {0, 0}) {
    return Anchored(anchor::kTopLeft, size, offset);
}
constexpr Placement Top(Vec2 size, Vec2 offset = {0, 0}) {
    return Anchored(anchor::kTop, size, offset);
}
constexpr Placement TopRight(Vec2 size, Vec2 offset = {0, 0}) {
    return Anchored(anchor::kTopRight, size, offset);
}
constexpr Placement Left(Vec2 size, Vec2 offset = {0, 0}) {
    return Anchored(anchor::kLeft, size, offset);
}
constexpr Placement Center(Vec2 size, Vec2 offset = {0, 0}) {
    return Anchored(anchor::kCenter, size, offset);
}
constexpr Placement Right(Vec2 size, Vec2 offset = {0, 0}) {
    return Anchored(anchor::kRight, size, offset);
}
constexpr Placement BottomLeft(Vec2 size, Vec2 offset = {0, 0}) {
    return Anchored(anchor::kBottomLeft, size, offset);
}
constexpr Placement Bottom(Vec2 size, Vec2 offset = {0, 0}) {
    return Anchored(anchor::kBottom, size, offset);
}
constexpr Placement BottomRight(Vec2 size, Vec2 offset = {0, 0}) {
    return Anchored(anchor::kBottomRight, size, offset);
}

/// For a child of a row or a column, which places it.
constexpr Placement Size(Vec2 size) { return Center(size); }

/// A band along one side of the parent: `offset` from that side, and `margin` short at both ends.
constexpr Placement TopStrip(float height, float offset = 0, float margin = 0) {
    return {{0, 1}, {1, 1}, anchor::kCenter, {0, -offset - height / 2}, {-2 * margin, height}};
}
constexpr Placement BottomStrip(float height, float offset = 0, float margin = 0) {
    return {{0, 0}, {1, 0}, anchor::kCenter, {0, offset + height / 2}, {-2 * margin, height}};
}
constexpr Placement LeftStrip(float width, float offset = 0, float margin = 0) {
    return {{0, 0}, {0, 1}, anchor::kCenter, {offset + width / 2, 0}, {width, -2 * margin}};
}
constexpr Placement RightStrip(float width, float offset = 0, float margin = 0) {
    return {{1, 0}, {1, 1}, anchor::kCenter, {-offset - width / 2, 0}, {width, -2 * margin}};
}

}  // namespace kit::at
