#pragma once

#include "engine/core/log.h"
#include "game/catalog/pool_id.h"
#include "game/core/object_pool.h"

#include <fmt/format.h>

namespace kit {

/// What an exhibit pops to show it. Without a template, the gallery stops with the template's path
/// rather than with a crash.
template <class T>
T& PopToShow(PoolId id) {
    T* popped = Pool().PopupObject<T>(id);
    if (!popped)
        Panic(fmt::format("an exhibit pops {}, which has no template", PathOf(id)));
    return *popped;
}

}  // namespace kit
