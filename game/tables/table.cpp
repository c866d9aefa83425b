/*
 * Keeps an icon as the path that was read and loads its sprite only on conversion.
 */
#include "game/tables/table.h"

#include "engine/core/json_reader.h"
#include "engine/scene/resources.h"

TableIcon::operator SpritePtr() const {
    const SpritePtr* sprite = path.empty() ? nullptr : GetResources().Load<SpritePtr>(path);
    return sprite ? *sprite : nullptr;
}

void TableIcon::Read(JsonReader& in) { in.Into(path); }
