#pragma once

#include "engine/scene/node.h"

/// One guidance at a time. The hint hands that want to show queue here in the order in which they
/// came; of those that their owners show, only the first is drawn, and the others wait until it has
/// gone, so a stranger is never shown two things to tap at once.
namespace hint_queue {

/// Puts the hand at the end of the queue, unless it is in it already.
void Join(Node& hand);
void Leave(const Node& hand);
/// Whether the hand may show now: it is the first of the queue that is active and not hidden by its
/// owner.
bool IsFirst(const Node& hand);

}  // namespace hint_queue
