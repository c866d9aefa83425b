#pragma once

#include "engine/render/sprite.h"
#include "game/catalog/catalog.h"

#include <vector>

/// How one ingredient of one truck is to be topped up: where its units go, what it holds there and
/// how many the player means to buy.
struct KQFillIngredientInfo {
    /// A machine's prep trays, or the ingredient storage.
    struct KQFillIngredientInfoItem {
        KQType FillTargetType = KQType::None;
        int RetainedCount = 0;
        int MaximumCount = 0;
    };

    KQType IngredientType = KQType::None;
    SpritePtr IngredientIcon;
    std::vector<KQFillIngredientInfoItem> FillMachines;  ///< Filled first, in this order.
    std::vector<KQFillIngredientInfoItem> FillIngredientStorages;
    float UnitPrice = 0;
    int CountToAdd = 0;

    int MaxCountForAll() const;
    int RetainedCountForAll() const;
    int FreeRoom() const { return MaxCountForAll() - RetainedCountForAll(); }
    /// What the units to add cost; nothing for a count of 0 or less.
    float PriceToAdd() const { return UnitPrice * float(std::max(0, CountToAdd)); }
};

/// Puts the planned units of that truck's rows into its machines and then its storage, and books
/// their price as the day's expense for ingredients. Saves what it changed.
void StockIngredients(
    const std::vector<std::pair<KQFoodTruckType, const KQFillIngredientInfo*>>& rows);
