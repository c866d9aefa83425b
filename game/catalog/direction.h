#pragma once

#include "engine/core/math.h"
#include "engine/core/named_enum.h"

namespace KQDirectionType {

// clang-format off
NAMED_ENUM(KQDirection, None = 0, Up = 1, Down = 2, Left = 3, Right = 4, Forward = 5, Backward = 6);
NAMED_ENUM(KQDirectionSimple2D, None = 0, Horizontal = 1, Vertical = 2);
NAMED_ENUM(KQDirectionSimple3D, None = 0, X = 1, Y = 2, Z = 3);
// clang-format on

constexpr bool IsMovingDirectionHorizontal(KQDirection direction) {
    return direction == KQDirection::Left || direction == KQDirection::Right;
}
constexpr bool IsMovingDirectionVertical(KQDirection direction) {
    return direction == KQDirection::Up || direction == KQDirection::Down;
}
constexpr bool IsMovingDirectionForwardBackward(KQDirection direction) {
    return direction == KQDirection::Forward || direction == KQDirection::Backward;
}

KQDirectionSimple3D DirectionToSimple3D(KQDirection direction);
/// None for Forward and Backward.
KQDirectionSimple2D DirectionToSimple2D(KQDirection direction);

/// Along the axis of the largest movement; None without movement. Ties go to x, then y.
KQDirection MovingDirectionOf(Vec3 from, Vec3 to);
/// In the plane, a tie goes to the vertical.
KQDirection MovingDirectionOf(Vec2 from, Vec2 to);
KQDirection MovingDirectionOf(IVec2 from, IVec2 to);

}  // namespace KQDirectionType

using KQDirectionType::KQDirection;
using KQDirectionType::KQDirectionSimple2D;
using KQDirectionType::KQDirectionSimple3D;
