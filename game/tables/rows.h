#pragma once

#include <algorithm>
#include <type_traits>
#include <vector>

// For the tables' own sources. A table has a few dozen rows at most, so it is simply searched.

namespace detail {
template <class Iterator, class Row, class Key>
const Row* FindRow(Iterator begin, Iterator end, Key Row::* column, Key key) {
    if constexpr (std::is_enum_v<Key>)
        if (key == Key::None)
            return nullptr;
    const Iterator found = std::ranges::find(begin, end, key, column);
    return found == end ? nullptr : &*found;
}
}  // namespace detail

/// The first row that has this key; null when none has, and for the key None.
template <class Row, class Key>
const Row* FirstRow(const std::vector<Row>& rows, Key Row::* column, Key key) {
    return detail::FindRow(rows.begin(), rows.end(), column, key);
}

/// The same for tables in which a later row replaces an earlier one.
template <class Row, class Key>
const Row* LastRow(const std::vector<Row>& rows, Key Row::* column, Key key) {
    return detail::FindRow(rows.rbegin(), rows.rend(), column, key);
}

/// One field of a row that may be missing.
template <class Row, class Field>
Field Cell(const Row* row, Field Row::* column, std::type_identity_t<Field> missing = {}) {
    return row ? row->*column : missing;
}

/// At least 1.
template <class Row>
int HighestLevel(const std::vector<Row>& rows, int Row::* column) {
    int highest = 1;
    for (const Row& row : rows)
        highest = std::max(highest, row.*column);
    return highest;
}
