/*
 * Tracks, for each ingredient, the units stored and how many of those are reserved on a moving
 * tray. Reserving doesn't lower the stored count: available units are always computed as stored
 * minus reserved. Taking a carried unit out for good therefore needs both `RemoveIngredientCount`
 * and `RemoveMovingIngredientCount`.
 */
#include "game/archive/elements/storage_ingredients.h"

#include "game/archive/format/archive_stream.h"
#include "game/archive/lookup.h"
#include "game/archive/record_bounds.h"

void KQDataTypeStorageIngredientsItem::Transfer(ArchiveStream& io) {
    using record_bounds::kUnits;
    io.InRange(IngredientCount, 0, kUnits);
    io.InRange(IngredientCountOnMovingTray, 0, kUnits);
    io(_reserved);
}

void KQDataTypeStorageIngredients::Transfer(ArchiveStream& io) {
    io(_ingredientStorageLevel, _isPurchased, AtMost(record_bounds::Types(), _items), _reserved);
}

void KQDataTypeStorageIngredients::Clear() {
    _ingredientStorageLevel = 1;
    _isPurchased = false;
    _items.Clear();
}

bool KQDataTypeStorageIngredients::SetIngredientStorageLevel(int level) {
    // A level of 0 or less is raised to 1 instead of being refused.
    _ingredientStorageLevel = std::max(level, 1);
    return true;
}

KQDataTypeStorageIngredientsItem* KQDataTypeStorageIngredients::GetStorageIngredientItem(
    KQType ingredient) {
    return ingredient == KQType::None ? nullptr : _items.Find(ingredient);
}

bool KQDataTypeStorageIngredients::AddIngredientCount(KQType ingredient, int addCount) {
    if (ingredient == KQType::None || addCount <= 0)
        return false;
    _items[ingredient].IngredientCount = AddSaturated(_items[ingredient].IngredientCount, addCount);
    return true;
}

bool KQDataTypeStorageIngredients::RemoveIngredientCount(KQType ingredient, int removeCount) {
    auto* item = GetStorageIngredientItem(ingredient);
    // Checks the stored count, not the available one, so reserved units can be removed too. With 5
    // stored and 3 on a tray, removing 4 succeeds and leaves 1 stored and 3 reserved.
    if (!item || removeCount <= 0 || item->IngredientCount < removeCount)
        return false;
    item->IngredientCount -= removeCount;
    return true;
}

bool KQDataTypeStorageIngredients::AddMovingIngredientCount(KQType ingredient, int addCount) {
    if (ingredient == KQType::None || addCount <= 0)
        return false;
    // Creates the entry even when the request is then refused; it holds zeros, and
    // `GetAllStorageIngredients` leaves it out.
    auto& item = _items[ingredient];
    // Compares with the available units, so nothing is reserved twice: with 5 stored and 3 already
    // on a tray, a request for 2 passes and one for 3 fails.
    if (addCount > GetIngredientCount(ingredient))
        return false;
    item.IngredientCountOnMovingTray = AddSaturated(item.IngredientCountOnMovingTray, addCount);
    return true;
}

bool KQDataTypeStorageIngredients::RemoveMovingIngredientCount(KQType ingredient, int removeCount) {
    auto* item = GetStorageIngredientItem(ingredient);
    if (!item || removeCount <= 0 || item->IngredientCountOnMovingTray < removeCount)
        return false;
    item->IngredientCountOnMovingTray -= removeCount;
    return true;
}

bool KQDataTypeStorageIngredients::ResetIngredientOnMovingTray() {
    bool changed = false;
    for (auto& [ingredient, item] : _items)
        changed |= std::exchange(item.IngredientCountOnMovingTray, 0) != 0;
    return changed;
}

int KQDataTypeStorageIngredients::GetIngredientCount(KQType ingredient) const {
    if (ingredient == KQType::None)
        return 0;
    const auto& item = FindOrBlank(_items, ingredient);
    // Subtracts in 64 bits so that extreme counts cannot overflow. More units can be reserved than
    // stored: 1 stored and 3 on a tray give -2, which the clamp turns into 0.
    const int64_t available = int64_t(item.IngredientCount) - item.IngredientCountOnMovingTray;
    return int(std::clamp<int64_t>(available, 0, std::numeric_limits<int>::max()));
}

int KQDataTypeStorageIngredients::GetMovingIngredientCount(KQType ingredient) const {
    return ingredient == KQType::None ? 0
                                      : FindOrBlank(_items, ingredient).IngredientCountOnMovingTray;
}

IngredientCounts KQDataTypeStorageIngredients::GetAllStorageIngredients() const {
    IngredientCounts available;
    for (const auto& [ingredient, item] : _items)
        if (const int count = GetIngredientCount(ingredient); count > 0)
            available[ingredient] = count;
    return available;
}
