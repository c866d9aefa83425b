/*
 * Steps a 64-bit state and mixes it into 32-bit numbers, from which the other methods derive
 * theirs. They share that state, so an additional draw changes what follows.
 */
#include "engine/core/random.h"

#include "engine/core/services.h"

Random::Random(uint64_t seed) : _state(seed) {}

// SplitMix64: every seed, 0 too, gives a good sequence.
uint32_t Random::Next() {
    uint64_t z = _state += 0x9e3779b97f4a7c15;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return uint32_t((z ^ (z >> 31)) >> 32);
}

// 24 bits fit a float exactly, so the result never rounds up to 1.
float Random::Value() { return float(Next() >> 8) / (1 << 24); }

int Random::Range(int min, int max) {
    if (max <= min)
        return min;
    const auto width = uint64_t(int64_t{max} - min);
    // Scales the draw to the width: for 2 to 5, a draw of 2^31 gives 2 + (2^31 * 3 >> 32) = 3.
    return int(min + int64_t((Next() * width) >> 32));
}

float Random::Range(float min, float max) { return LerpUnclamped(min, max, Value()); }

Vec2 Random::InsideUnitCircle() {
    const float angle = Range(0.0f, 2 * kPi);
    // Without the root the points would crowd the centre.
    return Vec2{std::cos(angle), std::sin(angle)} * std::sqrt(Value());
}

Vec3 Random::InsideUnitSphere() {
    while (true) {
        const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (LengthSquared(point) <= 1)
            return point;
    }
}

Random& Rng() { return PerEngine<Random>(); }
