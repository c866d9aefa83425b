/*
 * Turns a pool id into its resource path and tells whether the id can name a template. Both
 * answers rest on FolderOf, which finds the folder from the id's range.
 */
#include "game/catalog/pool_id.h"

#include "game/catalog/pool_id_list.h"

#include <fmt/format.h>

namespace {

std::string_view FolderOf(PoolId id) {
    if (id < PoolId::ElementBegin || id > PoolId::TutorialEnd)
        return "";
    // The ranges follow one another, so from here on an upper bound alone settles the folder.
    if (id <= PoolId::ElementEnd)
        return "Element/";
    if (id <= PoolId::EffectEnd)
        return "Effect/";
    return id <= PoolId::UIEnd ? "UI/" : "Tutorial/";
}

}  // namespace

NAMED_ENUM_TABLE(KQObjectPoolItemType);

std::string PathOf(PoolId id) { return fmt::format("Prefabs/{}{}", FolderOf(id), EnumName(id)); }

bool IsTemplateId(PoolId id) {
    const std::string_view name = EnumName(id);
    // A range's bounds have a folder too; it is the name's prefix that turns them away.
    return !FolderOf(id).empty() && name.starts_with("KQPf");
}
