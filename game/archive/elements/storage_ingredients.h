#pragma once

#include "game/archive/elements/counts.h"

class ArchiveStream;

/// How much of one ingredient a storage holds.
struct KQDataTypeStorageIngredientsItem {
    int IngredientCount = 0;
    int IngredientCountOnMovingTray = 0;  ///< Those of them that someone carries on a tray.
    std::array<int, 3> _reserved{};

    void Clear() { IngredientCount = IngredientCountOnMovingTray = 0; }
    void Transfer(ArchiveStream& io);
};

/// A truck's ingredient storage. Every mutator refuses `None` and a count of 0 or less.
class KQDataTypeStorageIngredients {
public:
    /// Level 1, not bought, empty.
    void Clear();

    int GetIngredientStorageLevel() const { return _ingredientStorageLevel; }

    /// At least 1 is stored; always true.
    bool SetIngredientStorageLevel(int level);
    bool GetIsPurchased() const { return _isPurchased; }
    void SetIsPurchased(bool purchased) { _isPurchased = purchased; }

    KQDataTypeStorageIngredientsItem* GetStorageIngredientItem(KQType ingredient);

    bool AddIngredientCount(KQType ingredient, int addCount);

    /// False when fewer are stored; units on a tray count as stored.
    bool RemoveIngredientCount(KQType ingredient, int removeCount);

    /// Reserves units for a tray; false when too few are available.
    bool AddMovingIngredientCount(KQType ingredient, int addCount);
    bool RemoveMovingIngredientCount(KQType ingredient, int removeCount);

    /// True when anything was reserved.
    bool ResetIngredientOnMovingTray();

    /// The available units: stored and not on a tray.
    int GetIngredientCount(KQType ingredient) const;
    int GetMovingIngredientCount(KQType ingredient) const;

    /// Every ingredient that has available units.
    IngredientCounts GetAllStorageIngredients() const;

    void Transfer(ArchiveStream& io);

private:
    int _ingredientStorageLevel = 1;
    bool _isPurchased = false;
    OrderedMap<KQType, KQDataTypeStorageIngredientsItem> _items;
    std::array<int, 3> _reserved{};
};
