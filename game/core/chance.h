#pragma once

#include "engine/core/containers.h"
#include "engine/core/random.h"

#include <span>

/// The game's draws, all from the engine's one generator, which the platform seeds.
namespace RandomGenerator {

/// In 0..1.
inline float value() { return Rng().Value(); }
/// `max` itself is never drawn.
inline int GetRange(int min, int max) { return Rng().Range(min, max); }
inline float GetRange(float min, float max) { return Rng().Range(min, max); }
inline bool CheckPossibility(float possibility) { return value() <= possibility; }

/// A default element for an empty list.
template <class Range>
auto PickOne(const Range& list) {
    return ElementOrDefault(list, GetRange(0, CountOf(list)));
}

}  // namespace RandomGenerator

namespace UtilShuffler {

/// Swaps that many random pairs: a light shuffle, not an even one.
template <class T>
void ShuffleList(std::vector<T>& list, int shuffleCount) {
    if (list.size() < 2)
        return;
    for (int i = 0; i < shuffleCount; ++i) {
        const int first = RandomGenerator::GetRange(0, CountOf(list));
        std::swap(list[first], list[RandomGenerator::GetRange(0, CountOf(list))]);
    }
}

/// `elementCount` numbers counting up from `startIndex`, shuffled.
std::vector<int> GetShuffledListInt(int startIndex, int elementCount, int shuffleCount);

}  // namespace UtilShuffler

namespace AfxGlobal {

/// Draws nothing for exactly 0 or 1.
bool CheckProbability(float probability);
/// An index chosen by weight, or -1. Without `chooseAlways` the mean weight is the chance that
/// any is chosen.
int CheckProbabilityChooseOne(std::span<const float> possibilities, bool chooseAlways);

}  // namespace AfxGlobal
