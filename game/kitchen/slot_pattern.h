#pragma once

#include "engine/scene/node.h"
#include "game/catalog/object_types.h"

/// Where the slots of a pattern lie around its middle: a grid from its far left corner, row by row,
/// a circle from its far point, facing inwards, or pairs of buns, two to a cell of a grid. Empty
/// for a pattern that has no shape.
std::vector<Pose> SlotPosesOf(KQContainerSpaceType pattern);

/// The nodes that stand for the slots of a pattern. They are made on first need, and kept.
class GeneratedSlots {
public:
    /// As many slots as the pattern holds, laid out under `pivot`, or all at the pivot when the
    /// pattern needs more slots than that; the others wait inactive.
    std::vector<Ref<Node>> Build(Node& pivot, KQContainerSpaceType pattern);

private:
    std::vector<Ref<Node>> _spacePool;
};
