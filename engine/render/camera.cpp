/*
 * Converts points between the world, the viewport (0 to 1 from the lower left) and the screen in
 * pixels, and makes rays and the View for drawing. All of it rests on `_HalfExtents`, so picking
 * and drawing agree. The camera looks along its local +z.
 */
#include "engine/render/camera.h"

#include "engine/platform/platform.h"

#include <glm/gtc/matrix_transform.hpp>

namespace {

constexpr float kLeastDepth = 1e-6f;

// At least 1 each way, as the sizes are divided by.
IVec2 ScreenSize() { return glm::max(GetPlatform().ScreenSize(), 1); }

}  // namespace

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    return WorldToViewportPoint(world) * Vec3(ScreenSize(), 1);
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Vec3 local = glm::conjugate(GetNode().Rotation()) * (world - GetNode().Position());
    const float depth = std::abs(local.z) < kLeastDepth ? kLeastDepth : local.z;
    // With a 90 degree view on a square screen, local (1, 0, 2) has a half extent of 2 and lands
    // at x = 0.75. The true z is returned: negative means behind the camera, where a perspective x
    // and y come out mirrored.
    return {Vec2(local) / _HalfExtents(depth) * 0.5f + 0.5f, local.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    return ViewportToWorldPoint(screen / Vec3(ScreenSize(), 1));
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    const Vec3 local{(Vec2(viewport) * 2.0f - 1.0f) * _HalfExtents(viewport.z), viewport.z};
    return GetNode().Position() + GetNode().Rotation() * local;
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    return ViewportPointToRay(screen / Vec2(ScreenSize()));
}

Ray Camera::ViewportPointToRay(Vec2 viewport) const {
    // Orthographic rays are all parallel to the view direction; they differ only in where they
    // start on the near plane.
    const Vec2 slope = orthographic ? Vec2{0} : (viewport * 2.0f - 1.0f) * _HalfExtents(1);
    return {ViewportToWorldPoint({viewport, nearClip}),
            GetNode().Rotation() * Normalized(Vec3{slope, 1})};
}

View Camera::GetView() const {
    const Vec2 half = _HalfExtents(nearClip);
    const Mat4 projection =
        orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                     : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
    return View::From(GetNode().Position(), GetNode().Rotation(), projection, ScreenSize());
}

Vec2 Camera::_HalfExtents(float depth) const {
    const Vec2 screen = ScreenSize();
    // Half the height seen at this depth; `fieldOfView` is the vertical angle, kept below 180
    // degrees, where the tangent has no finite value.
    const float height = orthographic
                             ? std::max(orthographicSize, kLeastDepth)
                             : depth * std::tan(Clamp(fieldOfView, 1, 179) * kDegToRad / 2);
    return {height * screen.x / screen.y, height};
}
