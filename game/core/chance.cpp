/*
 * Builds shuffled integer ranges and makes weighted draws. The weighted choice first treats the
 * mean weight as an overall chance, unless told to choose always, then finds where a single draw
 * falls among the running sums.
 */
#include "game/core/chance.h"

#include <numeric>

std::vector<int> UtilShuffler::GetShuffledListInt(int startIndex, int elementCount,
                                                  int shuffleCount) {
    std::vector<int> list(std::max(elementCount, 0));
    std::iota(list.begin(), list.end(), startIndex);
    ShuffleList(list, shuffleCount);
    return list;
}

bool AfxGlobal::CheckProbability(float probability) {
    if (probability == 0 || probability == 1)
        return probability == 1;
    return RandomGenerator::CheckPossibility(probability);
}

int AfxGlobal::CheckProbabilityChooseOne(std::span<const float> possibilities, bool chooseAlways) {
    const int count = CountOf(possibilities);
    const float total = std::accumulate(possibilities.begin(), possibilities.end(), 0.0f);
    if (count == 0 || (!chooseAlways && !CheckProbability(total / float(count))))
        return -1;
    if (count == 1)
        return 0;

    const float drawn = RandomGenerator::GetRange(0.0f, total);
    if (drawn == 0)
        return 0;
    if (drawn == total)
        return count - 1;
    float below = 0;
    // Each index owns the interval above the weights before it: for weights 1, 2, 1 a draw of 2.5
    // lies in 1..3 and gives index 1.
    for (int i = 0; i < count; below += possibilities[i++])
        if (below < drawn && drawn <= below + possibilities[i])
            return i;
    return -1;
}
