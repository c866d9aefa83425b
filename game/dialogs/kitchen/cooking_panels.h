#pragma once

#include "game/archive/elements/ingredient_type.h"
#include "game/core/objects/pool_item.h"

/// The list from which the player chooses what a main station makes.
class KQPfUIChooseMenuToCook : public KQObjectPoolItemBase {
public:
    /// With the menu of the tapped row.
    Callback<void(KQMenuType)> OnButtonClickMenuToCook;

    void SetAllPossibleMenuTypes(const std::vector<KQMenuType>& menus);
    void ShowDialogBox(bool withEffect);
    /// Null for a menu that is not listed.
    Node* GetTutorialHandPointFor(KQMenuType menuType) const;
};

/// The chosen menu's units, ticked off as they go into the wrapper.
class KQPfUICookingMenuRecipe : public KQObjectPoolItemBase {
public:
    void ShowDialogBox(bool withEffect);
    void SetAllIngredients(KQMenuType menuType,
                           const std::vector<KQDataTypeIngredientType>& allIngredients,
                           bool answerShoudBeOrdered);
    void UpdateCompleteIngredient(const std::vector<KQDataTypeIngredientType>& units);
};
