#pragma once

#include "game/core/asset_managers.h"
#include "game/core/managers.h"
#include "game/core/objects/tween_object.h"

/// Seconds that a thing takes to fly to its place.
inline constexpr float kPlacingDuration = 0.5f;
/// The index that asks a space to choose the place, or the item, itself.
inline constexpr int kAnyPlace = -1;

constexpr float PlacingDuration(bool withEffect) { return withEffect ? kPlacingDuration : 0; }

/// A move that hops along one of the hub's curves.
inline Parabola Hop(KQAnimationCurveType type) {
    return {.y = Hub().AnimCurves->GetAnimationCurveFor(type)};
}

/// How an ingredient gets onto a tray; at once by default.
struct Placing {
    bool withEffect = false;
    bool showVisualEffect = false;  ///< A sauce is poured in.
    /// Where its pieces lay, if it is sliced and they were not where it keeps them.
    std::vector<Ref<Node>> overrideSlicedObjectMoveFrom;
    Parabola movePattern;
    float delay = 0;
    bool refreshRetainingStock = false;  ///< Has the store work out anew what it can sell.
};
