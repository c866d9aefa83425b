/*
 * Computes point lists for outlines, profiles and paths, and a repeatable pseudo-random number.
 * `Arc` underlies `Circle` and `Star` and returns both its ends, so those two drop the last point
 * to leave a closed outline without a repeat. `RoundedRectangle` passes a rectangle through
 * `Rounded`. Nothing is kept between calls, so equal arguments give equal points.
 */
#include "engine/mesh/outlines.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace shapes {

Outline Rectangle(float width, float height) {
    const float x = width / 2;
    const float y = height / 2;
    return {{-x, -y}, {x, -y}, {x, y}, {-x, y}};
}

Outline RoundedRectangle(float width, float height, float radius, int steps) {
    return Rounded(Rectangle(width, height), radius, steps);
}

Outline Circle(float radius, int sides) {
    Outline circle = Arc(radius, 0, 360, sides);
    circle.pop_back();
    return circle;
}

Outline Arc(float radius, float fromDegrees, float toDegrees, int steps, Vec2 centre) {
    Outline arc;
    for (int i = 0; i <= steps; ++i) {
        const float angle = glm::radians(glm::mix(fromDegrees, toDegrees, float(i) / float(steps)));
        arc.push_back(centre + radius * Vec2(std::cos(angle), std::sin(angle)));
    }
    return arc;
}

Outline Star(float radius, float innerRadius, int points) {
    // Steps from 90 to 450 degrees, so that even points are tips, odd ones are notches, and the
    // first tip is at the top.
    Outline star = Arc(1, 90, 450, 2 * points);
    star.pop_back();
    for (size_t i = 0; i < star.size(); ++i)
        star[i] *= i % 2 == 0 ? radius : innerRadius;
    return star;
}

Outline Rounded(const Outline& outline, float radius, int steps) {
    // This weight makes the curve a circle's arc at a right angle.
    constexpr float kCornerWeight = 0.7071f;
    Outline rounded;
    const size_t count = outline.size();
    for (size_t i = 0; i < count; ++i) {
        const Vec2 corner = outline[i];
        // Stops short of the middle of the side, so the curves of neighbouring corners do not
        // overlap: on a side of length 1, a radius of 0.8 starts at 0.49.
        const auto towards = [&](Vec2 other) {
            return glm::mix(corner, other, std::min(0.49f, radius / glm::distance(corner, other)));
        };
        const Vec2 from = towards(outline[(i + count - 1) % count]);
        const Vec2 to = towards(outline[(i + 1) % count]);
        for (int step = 0; step <= steps; ++step) {
            const float t = float(step) / float(steps);
            const Vec3 weights{(1 - t) * (1 - t), 2 * t * (1 - t) * kCornerWeight, t * t};
            rounded.push_back((from * weights.x + corner * weights.y + to * weights.z) /
                              (weights.x + weights.y + weights.z));
        }
    }
    return rounded;
}

Path Spline(const Path& points, int steps) {
    if (points.size() < 3)
        return points;
    const int last = static_cast<int>(points.size()) - 1;
    const auto at = [&](int index) { return points[std::clamp(index, 0, last)]; };
    Path curve;
    for (int i = 0; i < last; ++i) {
        // `at` repeats the end points, so the tangent at either end of the path is half of the leg
        // there.
        const Vec3 leaving = (at(i + 1) - at(i - 1)) / 2.0f;
        const Vec3 arriving = (at(i + 2) - at(i)) / 2.0f;
        for (int step = 0; step < steps; ++step) {
            const float t = float(step) / float(steps);
            curve.push_back(glm::mix(at(i), at(i + 1), t * t * (3 - 2 * t)) +
                            t * (1 - t) * (leaving * (1 - t) - arriving * t));
        }
    }
    // Each leg leaves out its own end, where the next one begins, so the last point is added here.
    curve.push_back(points.back());
    return curve;
}

Path Sagging(Vec3 from, Vec3 to, float sag, int steps) {
    Path rope;
    for (int i = 0; i <= steps; ++i) {
        const float t = float(i) / float(steps);
        // A parabola: `4 * t * (1 - t)` is 0 at both ends, 0.75 at a quarter and 1 in the middle.
        rope.push_back(glm::mix(from, to, t) - Vec3(0, 4 * sag * t * (1 - t), 0));
    }
    return rope;
}

float Scatter(int index, int seed) {
    uint32_t hash = uint32_t(index) * 0x9e3779b1u + uint32_t(seed) * 0x85ebca77u + 0x165667b1u;
    hash = (hash ^ (hash >> 16)) * 0x7feb352du;
    hash = (hash ^ (hash >> 15)) * 0x846ca68bu;
    // The low 16 bits, 0..65535, become 0..2 and then -1..1.
    return float((hash ^ (hash >> 16)) & 0xffffu) / 32767.5f - 1;
}

}  // namespace shapes
