#pragma once

#include "game/core/chance.h"

/// The light shuffle that the store gives its points, tables and people.
template <class T>
std::vector<T> Shuffled(std::vector<T> items) {
    constexpr int kSwaps = 5;
    UtilShuffler::ShuffleList(items, kSwaps);
    return items;
}

/// Hands out each of a set of things once, in random order, before any comes again.
template <class T>
class ShuffleBag {
public:
    /// What is left of this round; a new round is made of `all`.
    const std::vector<T>& Remaining(const std::vector<T>& all) {
        if (_remaining.empty())
            _remaining = Shuffled(all);
        return _remaining;
    }

    /// A default value when there is nothing to hand out.
    T Take(const std::vector<T>& all) {
        if (Remaining(all).empty())
            return T{};
        T next = _remaining.front();
        _remaining.erase(_remaining.begin());
        return next;
    }

private:
    std::vector<T> _remaining;
};
