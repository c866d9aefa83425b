/*
 * Computes the transform iteratively: it first reorders the values, then joins ever longer pairs
 * of halves, so it needs no second buffer.
 */
#include "engine/audio/spectrum.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace synth {

void FourierTransform(std::span<std::complex<float>> values) {
    const size_t count = values.size();
    // Here j is i with its bits reversed: of 8 values, 3 (011) swaps with 6 (110). Testing i < j
    // keeps a pair from being swapped back.
    for (size_t i = 1, j = 0; i < count; ++i) {
        size_t bit = count >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j)
            std::swap(values[i], values[j]);
    }
    // Each pass makes transforms of this length from two of half the length.
    for (size_t length = 2; length <= count; length <<= 1) {
        const float angle = -2 * std::numbers::pi_v<float> / float(length);
        const std::complex<float> step(std::cos(angle), std::sin(angle));
        for (size_t start = 0; start < count; start += length) {
            std::complex<float> turn(1);
            for (size_t k = 0; k < length / 2; ++k, turn *= step) {
                const std::complex<float> even = values[start + k];
                const std::complex<float> odd = values[start + k + length / 2] * turn;
                values[start + k] = even + odd;
                values[start + k + length / 2] = even - odd;
            }
        }
    }
}

}  // namespace synth
