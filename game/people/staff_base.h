#pragma once

#include "game/core/objects/pool_item.h"

/// Base of hired staff and of the people who come with an offer.
class KQPfNPCStaffBase : public KQObjectPoolItemBase {
public:
    /// The player has taken over the facility at which this one works.
    virtual void YieldToPlayer() {}
};
