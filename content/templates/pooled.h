#pragma once

#include "engine/scene/resources.h"
#include "game/catalog/pool_id.h"

/// Registers the template that the pool uses for `id`.
inline void AddPooled(Resources& resources, PoolId id, std::function<void(Node& root)> build) {
    resources.AddTemplate(PathOf(id), std::move(build));
}
