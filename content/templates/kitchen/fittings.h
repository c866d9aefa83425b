#pragma once

#include "engine/scene/node.h"

class KQRotatingDoor;
class Label;

// Small steps that the kitchen's templates share.

std::vector<Ref<Node>> ChildrenOf(const Node& parent);

/// Lets a piece swing open from the pose in which it was modelled.
KQRotatingDoor& AddHinge(Node& piece, Vec3 openAngles, float duration);

/// One line of dark lettering that fills a plate of that size, in metres.
Label& AddPlateText(Node& point, Vec2 size);
