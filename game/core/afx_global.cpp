/*
 * Implements the helpers for save paths, node transforms, curves, angles and touch input. They
 * keep no state between calls. Angles go in and out in degrees, and become radians only where the
 * standard cosine needs them.
 */
#include "game/core/afx_global.h"

#include "engine/platform/platform.h"
#include "game/core/define.h"

namespace AfxGlobal {

std::filesystem::path GetArchivePathForSavingFile(std::string_view fileName) {
    return GetPlatform().SaveFolder() / fileName;
}

// The level is ignored: each one yields the same minimum.
int GetOriginalCoinForLevel(int) { return Define::MinCoinForLevelComplete; }

void ResetLocalTransform(Node* node) {
    if (node)
        node->SetLocalPose({});
}

void ResetTransform(Node* node) {
    if (!node)
        return;
    node->SetPositionAndRotation({}, {});
    node->SetLocalScale(1);
}

void CopyTransform(const Node* source, Node* destination) {
    if (!source || !destination)
        return;
    destination->SetPositionAndRotation(source->Position(), source->Rotation());
    destination->SetLocalScale(source->LocalScale());
}

void CopyLocalTransform(const Node* source, Node* destination) {
    if (source && destination)
        destination->SetLocalPose(source->LocalPose());
}

Vec3 Bezier_GetPositionAt(Vec3 from, Vec3 to, Vec3 control, float t) {
    // The weights add up to 1. At t = 0.5 they are 0.25, 0.5 and 0.25, so the curve passes midway
    // between the control point and the middle of the line from start to end.
    return (1 - t) * (1 - t) * from + 2 * (1 - t) * t * control + t * t * to;
}

Vec3 AngleAxis(Vec3 direction, float angle, Vec3 about) {
    // The leading :: picks the global function, which builds a rotation from the angle and a unit
    // axis. `about` may have any length but zero, which has no direction.
    return ::AngleAxis(angle, Normalized(about)) * direction;
}

float AngleBetweenVector(Vec3 from, Vec3 to) { return SignedAngle(from, to, axis::kUp); }

Quat ConvertWorldEulerToLocalQuatenion(const Node* node, Vec3 worldEuler) {
    const Quat world = Euler(worldEuler);
    // A world rotation is the parent's times the local one, so undoing the parent's on the left
    // leaves the local one. The conjugate is the inverse only for a unit quaternion. Without a
    // parent, local and world are the same.
    return node && node->Parent() ? glm::conjugate(node->Parent()->Rotation()) * world : world;
}

Vec3 GetLocalPointInFigure(Vec3 direction, float distance, float angleX, float angleY,
                           bool inSphere) {
    const Vec3 turned = AngleAxis(AngleAxis(direction, angleX, axis::kUp), angleY, -axis::kRight);
    const float cosine = std::abs(std::cos(Angle(direction, turned) * kDegToRad));
    // A ray that leans away must run further to meet the plane: at 60 degrees the cosine is 0.5,
    // so the point lies at twice `distance`.
    return Normalized(turned) * (inSphere || cosine == 0 ? distance : distance / cosine);
}

float AngleNormalized(float angle) {
    const float wrapped = Repeat(angle, 360);
    // Full turns wrap to 0, and the sign decides what they become: 720 gives 360, while 0 and -360
    // give 0. Other angles just wrap, so -90 gives 270.
    return wrapped == 0 && angle > 0 ? 360 : wrapped;
}

Vec3 AngleNormalized(Vec3 angles) {
    return {AngleNormalized(angles.x), AngleNormalized(angles.y), AngleNormalized(angles.z)};
}

// Measures the shorter way round, so 270 gives 90.
float AngleAbsolute(float angle) { return std::abs(DeltaAngle(0, angle)); }

// With limits of -90 and 90, 400 becomes 40 and stays, while 800 becomes 440 and ends at 90.
float ClampAngle(float angle, float min, float max) {
    if (angle < -360)
        angle += 360;
    if (angle > 360)
        angle -= 360;
    return Clamp(angle, min, max);
}

bool InputSystem_WasTouchPressed() { return GetInput().PressBegan(); }

}  // namespace AfxGlobal
