#pragma once

#include "engine/scene/component.h"

#include <concepts>

inline Vec3 PositionOf(const Node& node) { return node.Position(); }
inline Vec3 PositionOf(const Component& component) { return component.GetNode().Position(); }

/// Of a range of pointers or handles to nodes or components, the one nearest to `from`. Null
/// entries are skipped, the earlier wins a tie, and an empty range gives null.
template <class Range>
auto* NearestOf(const Range& candidates, Vec3 from) {
    decltype(&**std::begin(candidates)) nearest = nullptr;
    float least = kInfinity;
    for (const auto& candidate : candidates) {
        if (!candidate)
            continue;
        const float distance = Distance(PositionOf(*candidate), from);
        if (!nearest || distance < least) {
            nearest = &*candidate;
            least = distance;
        }
    }
    return nearest;
}
