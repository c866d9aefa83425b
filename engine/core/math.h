#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

// Metres and degrees; +x right, +y up, +z forward. Vectors start at zero, rotations and matrices
// at identity.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

namespace axis {
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
}  // namespace axis

/// Unlike std::clamp it accepts low > high, and then favours `low`.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    return value < low ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) { return Clamp(value, 0, 1); }

template <class T>
constexpr T LerpUnclamped(const T& from, const std::type_identity_t<T>& to, float t) {
    return from + (to - from) * t;
}
/// These keep `t` within 0..1.
constexpr float Lerp(float from, float to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
constexpr Vec2 Lerp(Vec2 from, Vec2 to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
constexpr Vec3 Lerp(Vec3 from, Vec3 to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
/// Where `value` lies between the two, within 0..1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// Equal but for rounding error.
bool Approximately(float a, float b);
/// Wraps `value` into 0..length; 0 when the length is not positive.
float Repeat(float value, float length);
float PingPong(float value, float length);
float MoveTowards(float from, float to, float maxStep);
/// The shortest turn between two angles, in -180..180.
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);

/// Conversions that are safe for any value: they saturate, and NaN gives 0.
int32_t TruncateToInt(double value);
int64_t TruncateToInt64(double value);
inline int32_t FloorToInt(double value) { return TruncateToInt(std::floor(value)); }
inline int32_t CeilToInt(double value) { return TruncateToInt(std::ceil(value)); }
/// Exact halves go to the even neighbour.
inline int32_t RoundToInt(double value) { return TruncateToInt(std::nearbyint(value)); }

inline float Length(Vec2 v) { return glm::length(v); }
inline float Length(Vec3 v) { return glm::length(v); }
inline float LengthSquared(Vec3 v) { return glm::dot(v, v); }
inline float Distance(Vec2 a, Vec2 b) { return glm::distance(a, b); }
inline float Distance(Vec3 a, Vec3 b) { return glm::distance(a, b); }
/// The vector with its height dropped.
constexpr Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }
/// Zero for a vector that is too short to have a direction.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
/// Degrees in 0..180; 0 when either vector is zero.
float Angle(Vec3 a, Vec3 b);
/// Degrees in -180..180; positive when `b` lies clockwise of `a`, seen from the tip of `about`.
float SignedAngle(Vec3 a, Vec3 b, Vec3 about);

/// Turns about z, then x, then y.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) { return Euler(Vec3{x, y, z}); }
/// The inverse of Euler, each angle in 0..360.
Vec3 EulerAngles(Quat rotation);
inline Quat AngleAxis(float degrees, Vec3 unitAxis) {
    return glm::angleAxis(degrees * kDegToRad, unitAxis);
}
/// A turn about the vertical, clockwise seen from above.
inline Quat Yaw(float degrees) { return AngleAxis(degrees, axis::kUp); }
/// The yaw that faces along `direction`, in -180..180.
inline float YawOf(Vec3 direction) { return std::atan2(direction.x, direction.z) * kRadToDeg; }
/// Points +z along `forward`; identity when that is zero.
Quat LookRotation(Vec3 forward, Vec3 up = axis::kUp);
/// Both take the shortest way; Slerp keeps `t` within 0..1.
Quat Slerp(Quat from, Quat to, float t);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);
float Angle(Quat a, Quat b);

/// A place, a facing and a size.
struct Pose {
    Vec3 position{0, 0, 0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1, 1, 1};

    Mat4 Matrix() const;
    Vec3 TransformPoint(Vec3 point) const { return position + rotation * (scale * point); }
    /// `local`, given in this pose's space, as seen from outside.
    Pose operator*(const Pose& local) const {
        return {TransformPoint(local.position), rotation * local.rotation, scale * local.scale};
    }
};

/// A rectangle from its lower left corner.
struct Rect {
    Vec2 min{0, 0};
    Vec2 size{0, 0};

    static Rect FromCorners(Vec2 min, Vec2 max) { return {min, max - min}; }
    Vec2 Max() const { return min + size; }
    Vec2 Center() const { return min + size * 0.5f; }
    bool Contains(Vec2 p) const {
        return p.x >= min.x && p.y >= min.y && p.x < min.x + size.x && p.y < min.y + size.y;
    }
    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box; empty until it is given a point.
struct Bounds {
    Vec3 min{kInfinity, kInfinity, kInfinity};
    Vec3 max{-kInfinity, -kInfinity, -kInfinity};

    static Bounds FromCenter(Vec3 center, Vec3 size) {
        return {center - size * 0.5f, center + size * 0.5f};
    }
    bool IsEmpty() const { return min.x > max.x; }
    /// Both are zero for an empty box.
    Vec3 Center() const { return IsEmpty() ? Vec3{0} : (min + max) * 0.5f; }
    Vec3 Size() const { return IsEmpty() ? Vec3{0} : max - min; }
    Vec3 Extents() const { return Size() * 0.5f; }
    void Encapsulate(Vec3 point) { Encapsulate(Bounds{point, point}); }
    void Encapsulate(const Bounds& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }
    bool Contains(Vec3 point) const { return Intersects({point, point}); }
    bool Intersects(const Bounds& other) const {
        return glm::all(glm::lessThanEqual(min, other.max)) &&
               glm::all(glm::lessThanEqual(other.min, max));
    }
    /// The box around this one after the transform.
    Bounds Transformed(const Mat4& matrix) const;
};

struct Ray {
    Vec3 origin{0, 0, 0};
    Vec3 direction{0, 0, 1};  ///< Of length 1.

    Vec3 At(float distance) const { return origin + direction * distance; }
};
