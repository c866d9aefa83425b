#pragma once

#include "engine/animation/animation_graph.h"

/// What each animation adapter steers, on the people's skeleton.
namespace graphs {

/// Layers: the whole body, what the arms hold, and reactions, which also show during a walk.
const AnimationGraphPtr& Customer();
/// Layers: the whole body, and what the arms hold.
const AnimationGraphPtr& Staff();
const AnimationGraphPtr& CarDriver();
const AnimationGraphPtr& ErrandRunner();

}  // namespace graphs
