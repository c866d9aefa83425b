#pragma once

#include "content/screens/kit/basics.h"

/// A white glove whose fingertip is at the origin of the returned node, which sits at the centre of
/// its parent. The glove lies below the tip and to its right.
Node& AddHand(kit::Parent parent);

/// Makes the node go `distance` along its parent's y and back, for ever.
void AddBob(Node& node, float distance, float seconds);
