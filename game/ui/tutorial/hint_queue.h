#pragma once

#include "engine/scene/node.h"

/// One guidance at a time. The hint hands that want to show queue here in the order in which they
/// came; of those that their owners show, only the first is drawn, and the others wait until it has
/// gone, so a stranger is never shown two things to tap at once.
namespace hint_queue {

/// Puts the hand at the end of the queue, unless it is in it already.
void Join(Node& hand);
void Leave(const Node& hand);
/// Whether the hand may show now: no dialog holds the screen over what it points at, and it is the
/// first of the queue that is active, not hidden by its owner and not under a dialog.
bool IsFirst(const Node& hand);

/// What a hand points at on the screen; null where it points into the world.
Node* TargetOf(const Node& hand);
/// Whether a dialog's dim is drawn over what the hand points at, so that a hand shown there would
/// lie over the dialog. A hand that points into the world lies under any dialog.
bool IsUnderADialog(const Node& hand);

}  // namespace hint_queue
