#pragma once

#include "engine/core/containers.h"
#include "engine/core/named_enum.h"

// The game's enumerations are grouped into ranges. A range's two bounds are named "..._Begin" and
// "..._End"; they are no values of their own, and what lies strictly between them belongs to it.

template <NamedEnum E>
constexpr bool IsBetween(E value, E begin, E end) {
    return begin < value && value < end;
}

/// A row of a table that sorts the values of `E` into kinds.
template <class E, class Kind>
struct EnumRange {
    E begin;
    E end;
    Kind kind;
};

/// The kind of the first range that holds `value`, or None.
template <class E, class Kind, size_t N>
constexpr Kind KindByRange(const EnumRange<E, Kind> (&ranges)[N], E value) {
    for (const auto& range : ranges)
        if (IsBetween(value, range.begin, range.end))
            return range.kind;
    return Kind::None;
}

/// The named members, bounds aside, that pass a test, in the order of their declaration.
template <NamedEnum E, bool (*Passes)(E)>
const std::vector<E>& MembersWhere() {
    static const std::vector<E> members = [] {
        std::vector<E> passed;
        for (const auto& [name, number] : TableOfEnum(E{}).Entries())
            if (!name.ends_with("_Begin") && !name.ends_with("_End") && Passes(E(number)))
                passed.push_back(E(number));
        return passed;
    }();
    return members;
}

namespace detail {
template <class E>
bool IsAnything(E) {
    return true;
}
template <class E>
bool IsNotNone(E value) {
    return value != E::None;
}
}  // namespace detail

template <NamedEnum E>
const std::vector<E>& AllMembers() {
    return MembersWhere<E, detail::IsAnything<E>>();
}

template <NamedEnum E>
const std::vector<E>& AllMembersButNone() {
    return MembersWhere<E, detail::IsNotNone<E>>();
}

template <NamedEnum E>
const std::vector<E>& NoMembers() {
    static const std::vector<E> none;
    return none;
}
