/*
 * Finds the main direction of a movement between two points, and reduces a direction to its axis.
 */
#include "game/catalog/direction.h"

namespace KQDirectionType {
namespace {

using enum KQDirection;

// Compared with squared lengths, which saves a square root; it stands for a distance of about
// 0.00001.
constexpr float kLeastSquaredMove = 9.9999994e-11f;

KQDirection BySign(double move, KQDirection positive, KQDirection negative) {
    return move > 0 ? positive : move < 0 ? negative : None;
}

// A zero movement also lands in the vertical branch, where BySign turns it into None.
KQDirection InPlane(double dx, double dy) {
    return std::abs(dx) > std::abs(dy) ? BySign(dx, Right, Left) : BySign(dy, Up, Down);
}

}  // namespace

KQDirectionSimple3D DirectionToSimple3D(KQDirection direction) {
    if (IsMovingDirectionHorizontal(direction))
        return KQDirectionSimple3D::X;
    if (IsMovingDirectionVertical(direction))
        return KQDirectionSimple3D::Y;
    return IsMovingDirectionForwardBackward(direction) ? KQDirectionSimple3D::Z
                                                       : KQDirectionSimple3D::None;
}

KQDirectionSimple2D DirectionToSimple2D(KQDirection direction) {
    if (IsMovingDirectionHorizontal(direction))
        return KQDirectionSimple2D::Horizontal;
    return IsMovingDirectionVertical(direction) ? KQDirectionSimple2D::Vertical
                                                : KQDirectionSimple2D::None;
}

KQDirection MovingDirectionOf(Vec3 from, Vec3 to) {
    const Vec3 move = to - from;
    if (LengthSquared(move) < kLeastSquaredMove)
        return None;
    const Vec3 size = glm::abs(move);
    // Testing with >= settles ties in favour of x: a move of (2, -2, 1) is Right, not Down.
    if (size.x >= size.y && size.x >= size.z)
        return BySign(move.x, Right, Left);
    return size.y >= size.z ? BySign(move.y, Up, Down) : BySign(move.z, Forward, Backward);
}

KQDirection MovingDirectionOf(Vec2 from, Vec2 to) {
    const Vec2 move = to - from;
    return glm::dot(move, move) < kLeastSquaredMove ? None : InPlane(move.x, move.y);
}

KQDirection MovingDirectionOf(IVec2 from, IVec2 to) {
    // Widening to double before subtracting keeps coordinates that lie far apart from overflowing
    // int. Whole numbers need no least movement.
    return InPlane(double(to.x) - from.x, double(to.y) - from.y);
}

}  // namespace KQDirectionType
