/*
 * Answers ray, overlap and distance queries between boxes, spheres and capsules. A ray or a round
 * volume is first turned into the frame of the volume it is tested against, where that one lies
 * unrotated around the origin, and the results are turned back into the world. Two boxes are
 * compared by separating axes instead. Any pair with a round volume goes through GapTo, which
 * takes the round one as a line segment with a radius.
 */
#include "engine/physics/volume.h"

namespace {

constexpr float kTiny = 1e-7f;

using Hit = std::optional<Volume::Hit>;

Hit Nearer(const Hit& a, const Hit& b) { return !a || (b && b->distance < a->distance) ? b : a; }

// Cuts the ray by three pairs of faces: it is inside from the last entry to the first exit. From
// (-3, 0, 0) along +x at extents of 1, it enters at (-1 + 3) / 1 = 2 and exits at 4, so the hit is
// at 2 with normal -x.
Hit HitBox(const Ray& ray, Vec3 extents) {
    Volume::Hit entry{-kInfinity, {}};
    float exit = kInfinity;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to these faces would divide by almost zero; it misses when it runs
        // outside them, and otherwise they set no limit.
        if (std::abs(ray.direction[i]) < kTiny) {
            if (std::abs(ray.origin[i]) > extents[i])
                return {};
            continue;
        }
        const float side = ray.direction[i] > 0 ? -1 : 1;
        const float near = (side * extents[i] - ray.origin[i]) / ray.direction[i];
        exit = std::min(exit, (-side * extents[i] - ray.origin[i]) / ray.direction[i]);
        if (near > entry.distance) {
            entry = {near, {}};
            entry.normal[i] = side;
        }
    }
    return entry.distance >= 0 && entry.distance <= exit ? Hit(entry) : Hit();
}

/// With the height dropped from both vectors, this is an endless upright cylinder.
Hit HitBall(Vec3 origin, Vec3 direction, float radius) {
    const float a = LengthSquared(direction);
    const float b = glm::dot(origin, direction);
    const float discriminant = b * b - a * (LengthSquared(origin) - radius * radius);
    // A vertical ray has no direction left once its height is dropped; the capsule's ends then
    // decide alone.
    if (a < kTiny || discriminant < 0)
        return {};
    const float distance = (-b - std::sqrt(discriminant)) / a;
    return distance >= 0 ? Hit({distance, (origin + direction * distance) / radius}) : Hit();
}

Hit HitCapsule(const Ray& ray, Vec3 top, float radius) {
    if (Distance(ray.origin, glm::clamp(ray.origin, -top, top)) <= radius)
        return {};
    const Hit side = HitBall(Flat(ray.origin), Flat(ray.direction), radius);
    // The cylinder is endless, so its hit counts only between the centres of the two end balls.
    if (side && std::abs(ray.At(side->distance).y) <= top.y)
        return side;
    return Nearer(HitBall(ray.origin - top, ray.direction, radius),
                  HitBall(ray.origin + top, ray.direction, radius));
}

// Outside, the length of the excess; inside, minus the depth below the nearest face. At extents of
// 1, (4, 5, 0) gives 5 and (0.5, 0, 0) gives -0.5.
float SignedDistanceToBox(Vec3 point, Vec3 extents) {
    const Vec3 beyond = glm::abs(point) - extents;
    return Length(glm::max(beyond, 0.0f)) +
           std::min(std::max({beyond.x, beyond.y, beyond.z}), 0.0f);
}

Vec3 WayOutOfBox(Vec3 point, Vec3 extents) {
    const Vec3 outside = point - glm::clamp(point, -extents, extents);
    if (LengthSquared(outside) > kTiny * kTiny)
        return glm::normalize(outside);
    // Inside the box there is no outward offset to normalize, so the nearest face gives the
    // direction. On a tie x goes before y and y before z.
    const Vec3 beyond = glm::abs(point) - extents;
    const int face = beyond.x >= std::max(beyond.y, beyond.z) ? 0 : beyond.y >= beyond.z ? 1 : 2;
    Vec3 normal{0};
    normal[face] = point[face] < 0 ? -1 : 1;
    return normal;
}

/// Distance to a box is convex along a line, so narrowing in by thirds finds its least.
Vec3 NearestOnSegment(Vec3 from, Vec3 to, Vec3 boxExtents) {
    // Each round keeps two thirds, so 24 leave about 0.00006 of the segment. A sphere's segment
    // has no length and ends the loop at once.
    constexpr int kRounds = 24;
    for (int round = 0; round < kRounds && from != to; ++round) {
        const Vec3 third = (to - from) / 3.0f;
        if (SignedDistanceToBox(from + third, boxExtents) <=
            SignedDistanceToBox(to - third, boxExtents))
            to -= third;
        else
            from += third;
    }
    return from;
}

bool BoxesOverlap(const Volume& a, const Volume& b) {
    const glm::mat3 axesA = glm::mat3_cast(a.rotation);
    const glm::mat3 axesB = glm::mat3_cast(b.rotation);
    const auto separates = [&](Vec3 line) {
        const float reach = glm::dot(glm::abs(line * axesA), a.extents) +
                            glm::dot(glm::abs(line * axesB), b.extents);
        // The cross product of two parallel edges is almost zero and separates nothing; the face
        // axes cover that case. Other lines need no unit length, since both sides of the
        // comparison scale with it.
        return LengthSquared(line) > kTiny && std::abs(glm::dot(b.center - a.center, line)) > reach;
    };
    for (int i = 0; i < 3; ++i) {
        if (separates(axesA[i]) || separates(axesB[i]))
            return false;
        for (int j = 0; j < 3; ++j)
            if (separates(glm::cross(axesA[i], axesB[j])))
                return false;
    }
    return true;
}

}  // namespace

Bounds Volume::GetBounds() const {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3 reach = glm::abs(axes[0]) * extents.x + glm::abs(axes[1]) * extents.y +
                       glm::abs(axes[2]) * extents.z + radius;
    return {center - reach, center + reach};
}

std::optional<Volume::Hit> Volume::Raycast(const Ray& ray) const {
    const Quat inverse = glm::conjugate(rotation);
    // Turning keeps the direction's length, so the distance found here also holds along the
    // world's ray.
    const Ray local{inverse * (ray.origin - center), inverse * ray.direction};
    auto hit = IsBox() ? HitBox(local, extents) : HitCapsule(local, extents, radius);
    if (hit)
        hit->normal = rotation * hit->normal;
    return hit;
}

bool Volume::Overlaps(const Volume& other) const {
    if (!IsBox())
        return GapTo(other).distance <= 0;
    return other.IsBox() ? BoxesOverlap(*this, other) : other.Overlaps(*this);
}

// A sphere of radius 0.5 at (2, 0, 0) beside an unrotated box of extents 1 at the origin has
// toSurface 1, distance 0.5, normal +x and point (1, 0, 0). When the other is round too, its
// extents are a box without thickness and its radius is taken off afterwards.
Volume::Gap Volume::GapTo(const Volume& other) const {
    const Quat inverse = glm::conjugate(other.rotation);
    const Vec3 middle = inverse * (center - other.center);
    const Vec3 half = inverse * (rotation * extents);
    const Vec3 nearest = NearestOnSegment(middle - half, middle + half, other.extents);
    const float toSurface = SignedDistanceToBox(nearest, other.extents) - other.radius;
    const Vec3 normal = WayOutOfBox(nearest, other.extents);
    return {.distance = toSurface - radius,
            .normal = other.rotation * normal,
            .point = other.center + other.rotation * (nearest - normal * toSurface)};
}
