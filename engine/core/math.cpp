/*
 * Scalar, angle, vector, rotation and box helpers on top of GLM. Angles go in and out in degrees,
 * and the results of EulerAngles are brought to the range from 0 up. Many functions build on a few
 * others: the angle functions on Repeat, the rotation steps on Angle and Slerp. Degenerate input
 * such as a zero vector is mostly caught before a division.
 */
#include "engine/core/math.h"

namespace {

constexpr float kShortestDirection = 1e-5f;

template <class Integer>
Integer Saturate(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (std::isnan(value))
        return 0;
    // INT64_MAX has no exact double and rounds up to 2^63, which no longer fits; hence >= rather
    // than >, so that the cast does not meet it.
    if (value >= double(Limits::max()))
        return Limits::max();
    return value <= double(Limits::min()) ? Limits::min() : static_cast<Integer>(value);
}

/// Rounding must not turn a hair below 0 into a hair below 360.
float ToPositiveDegrees(double radians) {
    const float degrees = float(radians * 180 / glm::pi<double>());
    return degrees < -1e-4f ? degrees + 360 : std::max(degrees, 0.0f);
}

}  // namespace

bool Approximately(float a, float b) {
    // The tolerance grows with the values. Two zeros pass through the small floor, since the
    // comparison is strict.
    const float tolerance = 1e-6f * std::max(std::abs(a), std::abs(b));
    return std::abs(a - b) < std::max(tolerance, std::numeric_limits<float>::min());
}

float Repeat(float value, float length) {
    // Repeat(-30, 360) takes floor(-0.083) = -1 and gives 330. For a value a hair below 0,
    // rounding can give `length` itself.
    return length > 0 ? Clamp(value - std::floor(value / length) * length, 0, length) : 0;
}

float PingPong(float value, float length) {
    // PingPong(5, 3) has Repeat(5, 6) = 5, which is 2 away from 3, and gives 1.
    return length - std::abs(Repeat(value, length * 2) - length);
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + (to > from ? maxStep : -maxStep);
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference of -340 repeats to 20; from 10 to 350 it is 340, which becomes
    // -20.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

// The result is not wrapped: from 350 to 10 it ends at 370.
float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }

int32_t TruncateToInt(double value) { return Saturate<int32_t>(value); }

int64_t TruncateToInt64(double value) { return Saturate<int64_t>(value); }

Vec2 Normalized(Vec2 v) { return Normalized(Vec3(v, 0)); }

Vec3 Normalized(Vec3 v) {
    const float length = Length(v);
    return length > kShortestDirection ? v / length : Vec3{0};
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = Distance(from, to);
    // The test for 0 prevents a division by zero when `maxStep` is negative.
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

float Angle(Vec3 a, Vec3 b) {
    // Both values carry the same factor, the product of the two lengths, so neither vector needs
    // to be normalized.
    const float sine = Length(glm::cross(a, b));
    const float cosine = glm::dot(a, b);
    return sine == 0 && cosine == 0 ? 0 : std::atan2(sine, cosine) * kRadToDeg;
}

float SignedAngle(Vec3 a, Vec3 b, Vec3 about) {
    return glm::dot(about, glm::cross(a, b)) < 0 ? -Angle(a, b) : Angle(a, b);
}

Quat Euler(Vec3 degrees) {
    // The rightmost turn acts first: roll about z, then pitch about x, then yaw about y.
    // EulerAngles undoes this same order.
    return Yaw(degrees.y) * AngleAxis(degrees.x, axis::kRight) *
           AngleAxis(degrees.z, axis::kForward);
}

Vec3 EulerAngles(Quat rotation) {
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    // `m[2]` is the turned z axis and `level` its horizontal length. Tilted up by 45 degrees, it
    // gives a pitch of -45, returned as 315.
    const double level = std::hypot(m[2].x, m[2].z);
    const double pitch = std::atan2(-m[2].y, level);
    // Looking straight up or down, yaw and roll are one turn; it is all given to the yaw.
    if (level < 1e-5)
        return {ToPositiveDegrees(pitch), ToPositiveDegrees(std::atan2(-m[0].z, m[0].x)), 0};
    return {ToPositiveDegrees(pitch), ToPositiveDegrees(std::atan2(m[2].x, m[2].z)),
            ToPositiveDegrees(std::atan2(m[0].y, m[1].y))};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3{0})
        return {};
    Vec3 x = Normalized(glm::cross(up, z));
    // `up` is zero or parallel to `forward`, so a fixed axis that is not close to `z` takes its
    // place.
    if (x == Vec3{0})
        x = Normalized(glm::cross(z, std::abs(z.z) < 0.9f ? axis::kForward : axis::kUp));
    return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    return angle <= maxDegrees || angle == 0 ? to : Slerp(from, to, maxDegrees / angle);
}

float Angle(Quat a, Quat b) {
    const Quat turn = glm::conjugate(a) * b;
    // A quaternion and its negative are the same rotation; the absolute value of w picks the
    // shorter turn, from 0 to 180 degrees.
    return 2 * std::atan2(Length(Vec3{turn.x, turn.y, turn.z}), std::abs(turn.w)) * kRadToDeg;
}

Mat4 Pose::Matrix() const {
    // Scaling the rotated axes means that a point is scaled first, then turned, then moved.
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
            Vec4(position, 1)};
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    if (IsEmpty())
        return {};
    const Vec3 size = Size();
    // Each old edge adds its absolute extent along every new axis, so the result encloses the
    // turned box: a unit cube turned by 45 degrees about y becomes about 1.41 wide in x and z.
    return FromCenter(matrix * Vec4(Center(), 1), glm::abs(Vec3(matrix[0])) * size.x +
                                                      glm::abs(Vec3(matrix[1])) * size.y +
                                                      glm::abs(Vec3(matrix[2])) * size.z);
}
