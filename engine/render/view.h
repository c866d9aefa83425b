#pragma once

#include "engine/core/math.h"

#include <array>

/// The six planes around what a projection sees.
class Frustum {
public:
    Frustum() = default;
    explicit Frustum(const Mat4& viewProjection);

    /// May be true for a box that is just outside, but is never false for one inside.
    bool Sees(const Bounds& box) const;

private:
    std::array<Vec4, 6> _planes;
};

/// Where one picture is taken from.
struct View {
    Vec3 eye{0, 0, 0};
    Quat rotation{1, 0, 0, 0};
    Mat4 projection{1};
    Mat4 viewProjection{1};  ///< From the world to clip space.
    Frustum frustum;
    IVec2 size{1, 1};  ///< In pixels.
    /// Set while the casters of a shadow map are gathered, from the camera's view: a renderer may
    /// then give its simplest form, since a shadow shows no detail.
    bool forShadows = false;

    Vec3 Right() const { return rotation * axis::kRight; }
    Vec3 Up() const { return rotation * axis::kUp; }
    Vec3 Forward() const { return rotation * axis::kForward; }
    bool IsOrthographic() const { return projection[3][3] != 0; }
    /// How many pixels a metre spans at that point.
    float PixelsPerMetre(Vec3 point) const;

    static View From(Vec3 eye, Quat rotation, const Mat4& projection, IVec2 size);
};
