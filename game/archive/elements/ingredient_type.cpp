/*
 * Puts one unit of an ingredient or menu back to its defaults, and moves its fields through the
 * archive stream in one order for reading and writing.
 */
#include "game/archive/elements/ingredient_type.h"

#include "game/archive/format/archive_stream.h"
#include "game/archive/record_bounds.h"

void KQDataTypeIngredientType::Reset() {
    IngredientType = KQType::None;
    MenuType = kNoMenu;
    CookingStatus = KQCookingStatus::Raw;
    IngredientCount = 1;
    // The default constructor, by contrast, leaves the earliest date here.
    CookingStartTime = Time::UtcNow();
}

void KQDataTypeIngredientType::Transfer(ArchiveStream& io) {
    io(IngredientType, MenuType, CookingStatus);
    io.InRange(IngredientCount, 0, record_bounds::kUnits);
    io(CookingStartTime, _reserved);
}
