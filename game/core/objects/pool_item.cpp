/*
 * Hands the object back to the pool while a manager instance exists, and destroys its node
 * otherwise.
 */
#include "game/core/objects/pool_item.h"

#include "game/core/managers.h"
#include "game/core/object_pool.h"

void KQObjectPoolItemBase::DestroySelf(float, float) {
    if (Managers::HasInstance())
        Pool().ReturnObject(this);
    else
        GetNode().Destroy();
}
