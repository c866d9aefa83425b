#include "game/store/doors/doorway.h"

namespace {
/// Metres between the body and the frame's sides that a body passing through keeps.
constexpr float kClearance = 0.05f;
}  // namespace

Vec3 KQDoorway::Guide(Vec3 position, Vec3 step, float radius) const {
    const Node& node = GetNode();
    const Vec3 at = node.InverseTransformPoint(position);
    Vec3 local = glm::inverse(node.Rotation()) * step;
    // Towards the opening, or on through the frame's depth.
    if (at.z * local.z > 0 && std::abs(at.z) > radius)
        return step;
    const float through = std::abs(local.z);
    const float fits = _width / 2 - radius - kClearance;
    const float overhang = std::abs(at.x) - fits;
    if (through <= 0 || fits <= 0 || overhang <= 0 || overhang > 2 * radius ||
        std::abs(at.z) > _reach + radius)
        return step;
    // Towards the middle at least as fast as through, but no further than the body fits.
    const float inwards = (at.x > 0 ? -1 : 1) * std::min(through, overhang);
    const bool intoTheSide = at.x > 0 ? local.x > inwards : local.x < inwards;
    if (!intoTheSide)
        return step;
    // A walk along the wall that runs into the far side keeps its pace through the opening: turned
    // only by as much as it went through, it crept along that side, held there beside the leaf.
    const float pace = Length(Vec2{local.x, local.z});
    local.x = inwards;
    local.z = std::copysign(std::sqrt(std::max(pace * pace - inwards * inwards, 0.0f)), local.z);
    return node.Rotation() * local;
}
