#pragma once

#include "engine/core/containers.h"
#include "engine/core/ordered.h"

#include <limits>

// Small helpers for the records' sources.

/// `a + b`, held at the ends of int rather than overflowing: counts that a forged file or a huge
/// gift brought near them stay sound when summed.
inline int AddSaturated(int a, int b) {
    int sum = 0;
    if (__builtin_add_overflow(a, b, &sum))
        return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
    return sum;
}

inline int SubtractSaturated(int a, int b) {
    int difference = 0;
    if (__builtin_sub_overflow(a, b, &difference))
        return b < 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
    return difference;
}

/// A default-constructed `T`, for queries that answer by reference.
template <class T>
const T& Blank() {
    static const T blank{};
    return blank;
}

/// The key's value, or a blank one: queries about a missing key then need no case of their own.
template <class Key, class Mapped>
const Mapped& FindOrBlank(const OrderedMap<Key, Mapped>& map, const Key& key) {
    const Mapped* found = map.Find(key);
    return found ? *found : Blank<Mapped>();
}

/// Removes and returns the last element; a default one when there is none.
template <class Element>
Element TakeLast(std::vector<Element>& list) {
    if (list.empty())
        return {};
    const Element last = list.back();
    list.pop_back();
    return last;
}

/// Removes the last element that equals `value`; false when there is none.
template <class Element>
bool RemoveLast(std::vector<Element>& list, const Element& value) {
    const auto found = std::find(list.rbegin(), list.rend(), value);
    if (found == list.rend())
        return false;
    list.erase(std::prev(found.base()));
    return true;
}

/// Lowers a count and drops its entry at 0 or less. A missing key stays missing.
template <class Key>
void CountDown(OrderedMap<Key, int>& counts, const Key& key, int by = 1) {
    int* count = counts.Find(key);
    if (count && (*count = SubtractSaturated(*count, by)) <= 0)
        counts.Remove(key);
}

template <class Key>
void AddCounts(OrderedMap<Key, int>& total, const OrderedMap<Key, int>& counts) {
    for (const auto& [key, count] : counts)
        total[key] = AddSaturated(total[key], count);
}

/// The sum of `term` over the elements.
template <class Range, class Term>
auto SumOver(const Range& range, Term term) {
    decltype(term(*range.begin())) sum = 0;
    for (const auto& element : range) {
        if constexpr (std::is_same_v<decltype(sum), int>)
            sum = AddSaturated(sum, term(element));
        else
            sum += term(element);
    }
    return sum;
}
