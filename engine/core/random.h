#pragma once

#include "engine/core/math.h"

/// A small seedable generator that gives the same numbers on every machine.
class Random {
public:
    explicit Random(uint64_t seed = 1);

    uint32_t Next();
    /// In [0, 1).
    float Value();
    /// In [min, max); `min` when the range is empty.
    int Range(int min, int max);
    /// Between the two, in either order.
    float Range(float min, float max);
    bool Chance(float probability) { return Value() < probability; }
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();

private:
    uint64_t _state = 0;
};

/// The current engine's generator, seeded by the platform. What is only drawn or heard takes a
/// Random of its own, so that a game plays the same with and without a picture.
Random& Rng();
