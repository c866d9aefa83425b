#pragma once

#include "game/core/objects/pool_item.h"

class KQTaskMyGameMain;

/// The first-person player.
class KQPfCharacterPlayer : public KQObjectPoolItemBase {
public:
    /// Null outside a store day.
    KQTaskMyGameMain* ParentTask() const { return _parentTask; }

private:
    Ref<KQTaskMyGameMain> _parentTask;
};
