#pragma once

#include "engine/core/faults.h"
#include "engine/scene/resources.h"
#include "game/catalog/pool_id.h"

#include <source_location>

/// Registers the template that the pool uses for `id`. An id that can name no template (None, as a
/// look-up answers for a kind that has none, or a number that no id has) is a content fault that
/// names the place of the call, and registers nothing.
inline void AddPooled(Resources& resources, PoolId id, std::function<void(Node& root)> build,
                      std::source_location where = std::source_location::current()) {
    if (!IsTemplateId(id))
        return ReportFault("{}:{} registers a pooled template under {}, which names none",
                           where.file_name(), where.line(),
                           EnumName(id).empty() ? std::to_string(ToInt(id)) : EnumName(id));
    resources.AddTemplate(PathOf(id), std::move(build));
}
