#pragma once

#include "engine/core/named_enum.h"

#include <string>

/// Names every template that the pool hands out or creates; pool_id_list.h lists them. The range
/// of an id gives its template's resource folder, and its name the template's: see PathOf.
NAMED_ENUM_OPAQUE(KQObjectPoolItemType);

using PoolId = KQObjectPoolItemType;

/// The resource path of the id's template, such as "Prefabs/UI/KQPfUIAskYesNo".
std::string PathOf(PoolId id);
/// Whether the id can name a template: it has a name and lies within one of the ranges, so
/// neither None nor a bound of a range nor a number that no id has.
bool IsTemplateId(PoolId id);
