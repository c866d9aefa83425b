/*
 * Edits lists of triangles: apart from `+=`, a method copies the corners, or gathers those to
 * keep, and returns the result. Triangles do not share corners, so `Smoothed` and `Roughened` find
 * the ones that meet by rounding positions to a grid with `CellOf`. The order of a triangle's
 * corners decides which way it faces, and `FaceNormal` reads it, so code that mirrors or flips
 * must keep winding and normals in step. `Tapered` and `Bent` work through `Warped`.
 */
#include "engine/mesh/shape.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "engine/mesh/outlines.h"

namespace {

/// Corners closer than this count as one point.
constexpr float kWeldDistance = 1e-4f;

// Positions that round to the same multiple share a cell: 0.99996 and 1.00003 both give 10000.
glm::ivec3 CellOf(Vec3 position) { return glm::ivec3(glm::round(position / kWeldDistance)); }

Vec3 UnitOr(Vec3 vector, Vec3 fallback) {
    const float length = glm::length(vector);
    return length > 1e-20f ? vector / length : fallback;
}

Vec3 FaceNormal(const Shape::Corner* triangle) {
    return UnitOr(glm::cross(triangle[1].position - triangle[0].position,
                             triangle[2].position - triangle[0].position),
                  triangle[0].normal);
}

// Glow, backlight and bone come from `a` unblended; a bone is an index, so a mix of two would name
// a third.
Shape::Corner Between(const Shape::Corner& a, const Shape::Corner& b, float t) {
    return {glm::mix(a.position, b.position, t),
            UnitOr(glm::mix(a.normal, b.normal, t), a.normal),
            Lerp(a.color, b.color, t),
            glm::mix(a.uv, b.uv, t),
            a.glow,
            a.backlit,
            a.bone};
}

}  // namespace

Bounds Shape::GetBounds() const {
    Bounds bounds;
    for (const Corner& corner : corners)
        bounds.Encapsulate(corner.position);
    return bounds;
}

Shape& Shape::operator+=(const Shape& other) {
    // Inserting a vector's own range into itself is undefined behaviour, so a shape added to
    // itself is copied first.
    if (&other == this)
        return *this += Shape(other);
    corners.insert(corners.end(), other.corners.begin(), other.corners.end());
    return *this;
}

Shape Shape::At(Vec3 offset) const {
    Shape moved = *this;
    for (Corner& corner : moved.corners)
        corner.position += offset;
    return moved;
}

Shape Shape::Turned(Quat rotation) const {
    const glm::mat3 turn = glm::mat3_cast(rotation);
    Shape turned = *this;
    for (Corner& corner : turned.corners) {
        corner.position = turn * corner.position;
        corner.normal = turn * corner.normal;
    }
    return turned;
}

Shape Shape::Scaled(Vec3 factors) const {
    // These stand in for 1 / factors, and survive a factor of 0. Mirroring turns them round,
    // which `InsideOut` undoes together with the winding.
    const Vec3 normalFactors{factors.y * factors.z, factors.x * factors.z, factors.x * factors.y};
    Shape scaled = *this;
    for (Corner& corner : scaled.corners) {
        corner.position *= factors;
        // With factors (2, 1, 1) the normal factors are (1, 2, 2), so a slope facing (1, 1, 0)
        // comes to face (1, 2, 0): stretched along x, it faces x less.
        corner.normal = UnitOr(corner.normal * normalFactors, corner.normal);
    }
    // An odd number of negative factors mirrors the shape. With two, the winding still holds.
    return factors.x * factors.y * factors.z < 0 ? scaled.InsideOut() : scaled;
}

Shape Shape::Placed(const Pose& pose) const {
    return Scaled(pose.scale).Turned(pose.rotation).At(pose.position);
}

Shape Shape::Row(int count, Vec3 step) const {
    Shape row;
    for (int i = 0; i < count; ++i)
        row += At(step * (float(i) - float(count - 1) / 2));
    return row;
}

Shape Shape::Ring(int count) const {
    Shape ring;
    for (int i = 0; i < count; ++i)
        ring += TurnedY(360 * float(i) / float(count));
    return ring;
}

Shape Shape::Painted(Color color) const {
    return PaintedCorners([&](const Corner&) { return color; });
}

Shape Shape::PaintedFaces(const std::function<Color(Vec3)>& colorAt) const {
    Shape painted = *this;
    for (size_t i = 0; i < corners.size(); i += 3) {
        Corner* triangle = &painted.corners[i];
        const Vec3 middle =
            (triangle[0].position + triangle[1].position + triangle[2].position) / 3.0f;
        triangle[0].color = triangle[1].color = triangle[2].color = colorAt(middle);
    }
    return painted;
}

Shape Shape::PaintedCorners(const std::function<Color(const Corner&)>& colorOf) const {
    Shape painted = *this;
    for (Corner& corner : painted.corners)
        corner.color = colorOf(corner);
    return painted;
}

Shape Shape::Graded(Color bottom, Color top) const {
    const Bounds bounds = GetBounds();
    return PaintedCorners([&](const Corner& corner) {
        return Lerp(bottom, top, InverseLerp(bounds.min.y, bounds.max.y, corner.position.y));
    });
}

Shape Shape::Glowing(float amount) const {
    Shape glowing = *this;
    for (Corner& corner : glowing.corners)
        corner.glow = amount;
    return glowing;
}

Shape Shape::Backlit() const {
    Shape lit = Glowing();
    for (Corner& corner : lit.corners)
        corner.backlit = true;
    return lit;
}

Shape Shape::MappedFromAbove(const Rect& area) const {
    Shape mapped = *this;
    for (Corner& corner : mapped.corners)
        corner.uv = (Vec2(corner.position.x, corner.position.z) - area.min) / area.size;
    return mapped;
}

Shape Shape::Warped(const std::function<Vec3(Vec3)>& move) const {
    const float step = std::max(Length(GetBounds().Size()) * 1e-3f, kWeldDistance);
    Shape warped = *this;
    for (Corner& corner : warped.corners) {
        const Vec3 aside = std::abs(corner.normal.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(1, 0, 0);
        // `u` and `v` lie in the surface, with `u` x `v` along the normal, so the cross product of
        // how they move gives the new normal. This needs a unit normal to begin with, and a `move`
        // that depends on its argument alone, as it is called five times for a corner.
        const Vec3 u = glm::normalize(glm::cross(aside, corner.normal)) * step;
        const Vec3 v = glm::cross(corner.normal, u);
        const Vec3 at = corner.position;
        corner.position = move(at);
        corner.normal = UnitOr(glm::cross(move(at + u) - move(at - u), move(at + v) - move(at - v)),
                               corner.normal);
    }
    return warped;
}

Shape Shape::Tapered(float topScale) const {
    const Bounds bounds = GetBounds();
    return Warped([&](Vec3 point) {
        // With a top scale of 0.5, a point halfway up is scaled by 0.75. The floor under the
        // height avoids 0 / 0 in a flat shape.
        const float scale = glm::mix(
            1.0f, topScale, (point.y - bounds.min.y) / std::max(bounds.Size().y, kWeldDistance));
        return point * Vec3(scale, 1, scale);
    });
}

Shape Shape::Bent(float radius) const {
    if (radius == 0)
        return *this;
    return Warped([&](Vec3 point) {
        // Lengths along y = 0 are kept: with radius 1, the point (pi / 2, 0) turns by 90 degrees
        // and lands on (1, 1).
        const float angle = point.x / radius;
        const float distance = radius - point.y;
        return Vec3(distance * std::sin(angle), radius - distance * std::cos(angle), point.z);
    });
}

Shape Shape::Roughened(float amount, int seed) const {
    Shape rough = *this;
    for (Corner& corner : rough.corners) {
        // The offset depends on the cell, not on the corner's index, so corners that share a cell
        // move together and the surface does not tear. Unsigned sums wrap round where signed ones
        // would overflow.
        const glm::uvec3 cell{CellOf(corner.position)};
        const auto point = static_cast<int>(cell.x * 7919u + cell.y * 104729u + cell.z * 1299709u);
        corner.position +=
            amount * Vec3(shapes::Scatter(point, 3 * seed), shapes::Scatter(point, 3 * seed + 1),
                          shapes::Scatter(point, 3 * seed + 2));
    }
    return rough.Faceted();
}

Shape Shape::Faceted() const {
    Shape faceted = *this;
    for (size_t i = 0; i < corners.size(); ++i)
        faceted.corners[i].normal = FaceNormal(&corners[i - i % 3]);
    return faceted;
}

Shape Shape::Smoothed(float degrees) const {
    const Shape faceted = Faceted();
    std::map<std::tuple<int, int, int>, std::vector<size_t>> cornersAtPoint;
    std::vector<float> angles;
    for (size_t i = 0; i < corners.size(); ++i) {
        const glm::ivec3 cell = CellOf(corners[i].position);
        cornersAtPoint[{cell.x, cell.y, cell.z}].push_back(i);
        // The direction to another corner of the same triangle: for i = 5 the triangle starts at
        // 3, so 1 ahead is corner 3 and 2 ahead is corner 4.
        const auto edge = [&](size_t ahead) {
            return UnitOr(corners[i - i % 3 + (i + ahead) % 3].position - corners[i].position,
                          Vec3(0));
        };
        // Rounding can take the dot product just past 1, where `acos` gives NaN. The angle is the
        // triangle's weight at this point, so a square face counts the same there whether one or
        // two of its triangles meet in it.
        angles.push_back(std::acos(std::clamp(glm::dot(edge(1), edge(2)), -1.0f, 1.0f)));
    }

    const float limit = std::cos(glm::radians(degrees));
    Shape smoothed = faceted;
    for (const auto& [point, group] : cornersAtPoint) {
        for (const size_t i : group) {
            const Vec3 own = faceted.corners[i].normal;
            Vec3 sum{0};
            for (const size_t other : group) {
                // Normals are read from `faceted` and written to `smoothed`, so the order of the
                // corners does not matter. The limit is a cosine: at or above it means a bend of
                // `degrees` or less.
                if (glm::dot(own, faceted.corners[other].normal) >= limit)
                    sum += faceted.corners[other].normal * angles[other];
            }
            smoothed.corners[i].normal = UnitOr(sum, own);
        }
    }
    return smoothed;
}

Shape Shape::InsideOut() const {
    Shape turned = *this;
    for (Corner& corner : turned.corners)
        corner.normal = -corner.normal;
    for (size_t i = 0; i < corners.size(); i += 3)
        std::swap(turned.corners[i + 1], turned.corners[i + 2]);
    return turned;
}

Shape Shape::Without(Vec3 facing) const {
    const Vec3 direction = glm::normalize(facing);
    Shape kept;
    for (size_t i = 0; i < corners.size(); i += 3) {
        // Triangles within about 18 degrees of the direction go, judged by their winding, not by
        // the stored normals.
        if (glm::dot(FaceNormal(&corners[i]), direction) < 0.95f)
            kept.corners.insert(kept.corners.end(), {corners[i], corners[i + 1], corners[i + 2]});
    }
    return kept;
}

Shape Shape::Clipped(Vec3 point, Vec3 normal) const {
    Shape kept;
    std::vector<Corner> polygon;
    for (size_t first = 0; first < corners.size(); first += 3) {
        polygon.clear();
        for (size_t i = 0; i < 3; ++i) {
            const Corner& from = corners[first + i];
            const Corner& to = corners[first + (i + 1) % 3];
            const float fromSide = glm::dot(from.position - point, normal);
            const float toSide = glm::dot(to.position - point, normal);
            if (fromSide >= 0)
                polygon.push_back(from);
            // A corner exactly on the plane was kept above and makes no cut. With sides 1 and -3,
            // the cut is a quarter of the way along.
            if (fromSide * toSide < 0)
                polygon.push_back(Between(from, to, fromSide / (fromSide - toSide)));
        }
        // What is left of a triangle has at most four corners and is cut into a fan; fewer than
        // three leave nothing.
        for (size_t i = 2; i < polygon.size(); ++i)
            kept.corners.insert(kept.corners.end(), {polygon[0], polygon[i - 1], polygon[i]});
    }
    return kept;
}

Shape Shape::OnBone(int bone) const {
    Shape bound = *this;
    for (Corner& corner : bound.corners)
        corner.bone = bone;
    return bound;
}
