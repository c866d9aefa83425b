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
    local.x = at.x > 0 ? std::min(local.x, inwards) : std::max(local.x, inwards);
    return node.Rotation() * local;
}
