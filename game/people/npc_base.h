#pragma once

#include "game/core/objects/pool_item.h"

/// Base of everybody in a branch but the player.
class KQPfNPCBase : public KQObjectPoolItemBase {
public:
    uint64_t NPC_ID = 0;

    void SetAgentAvoidancePriority(int priority);
};
