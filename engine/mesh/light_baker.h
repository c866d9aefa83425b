#pragma once

#include <vector>

#include "engine/mesh/shape.h"
#include "engine/render/bitmap.h"

/// A round pool of evening light on the ground, brightest in its middle.
struct LampPool {
    Vec3 centre{0};
    float radius = 3;
    float strength = 1;
};

struct BakeSettings {
    Rect area;  ///< Of the ground, in x and z; give the same to `Shape::MappedFromAbove`.
    float texelsPerMetre = 8;
    float groundHeight = 0;
    /// The tight shade around whatever stands on the ground: how far it spreads, and how dark.
    float contactReach = 0.4f;
    float contactStrength = 0.45f;
    /// The wide, soft shade under and beside whatever hides the sky.
    float coverReach = 1.6f;
    float coverStrength = 0.22f;
    std::vector<LampPool> lamps;

    IVec2 MapSize() const { return glm::max(IVec2(area.size * texelsPerMetre), 1); }
};

/// A light map for level ground: its colour multiplies the light, white being open sky, and
/// 1 - alpha is the lamp light of the evening. `things` is all that stands on the ground or hangs
/// over it, without the ground itself.
Bitmap BakeGroundLight(const Shape& things, const BakeSettings& settings);
