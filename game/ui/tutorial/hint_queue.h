#pragma once

#include "engine/scene/node.h"

/// One guidance at a time. The hint hands that want to show queue here in the order in which they
/// came; only the first of those that are active shows, and the others wait until it has gone, so
/// a stranger is never shown two things to tap at once.
namespace hint_queue {

/// Puts the hand at the end of the queue, unless it is in it already.
void Join(Node& hand);
void Leave(const Node& hand);
/// Whether the hand may show now: it is the first of the queue whose node is active.
bool IsFirst(const Node& hand);

}  // namespace hint_queue
