#pragma once

#include <algorithm>
#include <iterator>
#include <vector>

// The game counts and indexes with int.

template <class Range>
int CountOf(const Range& range) {
    return static_cast<int>(std::size(range));
}

template <class Range>
bool IsValidIndex(const Range& range, int index) {
    return index >= 0 && index < CountOf(range);
}

/// The element at `index`, or a default one when there is none.
template <class Range>
auto ElementOrDefault(const Range& range, int index) {
    using Element = std::remove_cvref_t<decltype(range[0])>;
    return IsValidIndex(range, index) ? range[index] : Element{};
}

/// -1 when no element equals `value`.
template <class Range, class T>
int IndexOf(const Range& range, const T& value) {
    const auto found = std::find(std::begin(range), std::end(range), value);
    return found == std::end(range) ? -1 : int(std::distance(std::begin(range), found));
}

template <class Range, class T>
bool Contains(const Range& range, const T& value) {
    return IndexOf(range, value) >= 0;
}

/// Removes the first element that equals `value`; false when there is none.
template <class Element, class T>
bool RemoveFirst(std::vector<Element>& list, const T& value) {
    const int index = IndexOf(list, value);
    if (index >= 0)
        list.erase(list.begin() + index);
    return index >= 0;
}
