#pragma once

#include "engine/core/time.h"
#include "game/catalog/menu_types.h"
#include "game/catalog/object_types.h"

class ArchiveStream;

/// One unit of an ingredient (or a whole menu): an entry of a recipe, or what lies on a grill
/// point.
struct KQDataTypeIngredientType {
    KQType IngredientType = KQType::None;
    KQMenuType MenuType = kNoMenu;  ///< Set in place of `IngredientType`.
    KQCookingStatus CookingStatus = KQCookingStatus::Raw;
    int IngredientCount = 1;
    DateTime CookingStartTime;
    std::array<int, 3> _reserved{};

    /// Leaves the start time at the earliest date.
    KQDataTypeIngredientType() = default;

    explicit KQDataTypeIngredientType(KQType ingredient,
                                      KQCookingStatus status = KQCookingStatus::Raw)
        : IngredientType(ingredient), CookingStatus(status), CookingStartTime(Time::UtcNow()) {}

    explicit KQDataTypeIngredientType(KQMenuType menu,
                                      KQCookingStatus status = KQCookingStatus::Raw)
        : MenuType(menu), CookingStatus(status), CookingStartTime(Time::UtcNow()) {}

    /// One raw unit of nothing, starting now.
    void Reset();

    /// Whether a recipe can use it: some ingredient, raw or cooked, at least one unit.
    bool IsValid() const {
        return IngredientType != KQType::None && IngredientCount > 0 &&
               (CookingStatus == KQCookingStatus::Raw || CookingStatus == KQCookingStatus::Cooked);
    }

    // The values from which an entry of a recipe may be chosen.
    static auto _GetAllIngredientTypes() { return KQInteractableType::GetAllInteractableTypes(); }
    static auto _GetAllMenuTypes() { return KQInteractableType::GetAllMenuTypes(); }
    static auto _GetAllCookingStatus() {
        return KQInteractableType::GetAllCookedStatusToMakeMenu();
    }

    void Transfer(ArchiveStream& io);
};
