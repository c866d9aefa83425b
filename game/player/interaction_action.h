#pragma once

#include "engine/core/value.h"
#include "game/catalog/interaction_types.h"

#include <vector>

/// Something that the player is offered to do.
struct InteractionAction {
    KQInteractionType type = KQInteractionType::None;
    Value param;  ///< The facility that it is done at, for the actions that need one.
};

/// The first is what a tap does; empty for no buttons.
using InteractionActions = std::vector<InteractionAction>;
