#pragma once

#include "engine/core/math.h"

#include <optional>

/// The room that a collider takes in the world: a box, grown by a radius. A box has no radius, a
/// sphere no extents, and an upright capsule extents along y only.
struct Volume {
    Vec3 center{0, 0, 0};
    Quat rotation{1, 0, 0, 0};
    Vec3 extents{0, 0, 0};  ///< Half sizes.
    float radius = 0;

    struct Hit {
        float distance;
        Vec3 normal;
    };
    struct Gap {
        float distance;  ///< Negative when the two overlap.
        Vec3 normal;     ///< Out of the other volume.
        Vec3 point;      ///< On the other volume.
    };

    bool IsBox() const { return radius == 0; }
    Bounds GetBounds() const;
    /// A ray that starts inside does not hit.
    std::optional<Hit> Raycast(const Ray& ray) const;
    bool Overlaps(const Volume& other) const;
    /// For a sphere or a capsule only.
    Gap GapTo(const Volume& other) const;
};
