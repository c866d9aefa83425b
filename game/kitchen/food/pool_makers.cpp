/*
 * Pops nodes from the pool and, where they carry a machine or an assembled dish, tells that
 * component which type was asked for. A dish can also be filled from its recipe, with ingredients
 * that come out of the same pool.
 */
#include "game/core/object_pool.h"
#include "game/kitchen/food/food_object.h"
#include "game/tables/static_data.h"

// The pool's two makers that have to know what they hand out.

namespace {

/// A ready-made dish is pressed together a little.
constexpr float kFilledHeightMultiplier = 0.95f;

void FillIngredientInFoodObject(KQPfFoodObjectBase& food) {
    const auto* recipe = Tables().MenuInfo.MenuInfoOf(food.MenuType());
    if (!recipe)
        return;
    // Each push goes on top, so the recipe's first entry ends up at the bottom.
    for (const KQDataTypeIngredientType& entry : recipe->Ingredients) {
        auto* ingredient = Pool().PopupInteractableItem<KQPfCookableObjectBase>(
            entry.IngredientType, &Pool().GetNode());
        // An ingredient that can't be had is left out, and the others still stack.
        if (!ingredient)
            continue;
        ingredient->TryToSliceIngredient();
        ingredient->SetCookingStatus(entry.CookingStatus);
        food.PushIngredient(ingredient, false, kFilledHeightMultiplier);
    }
}

}  // namespace

Node* ObjectPoolManager::_PopInteractable(KQType type, Node* parent) {
    Node* node = _Pop(PoolIdOf(type), parent);
    if (node && IsInteractableKindMachine(type))
        if (auto* machine = _ComponentOf<KQPfInteractableObjectBase>(node))
            machine->ChangeInteractableTypeTo(type);
    return node;
}

Node* ObjectPoolManager::_PopMenu(KQMenuType type, bool fillIngredient, Node* parent) {
    Node* node = _Pop(PoolIdOf(type), parent);
    if (auto* food = node ? node->Get<KQPfFoodObjectBase>() : nullptr) {
        // Has to precede the filling, which looks up the recipe by the dish's own menu type.
        food->SetMenuType(type);
        if (fillIngredient)
            FillIngredientInFoodObject(*food);
    }
    return node;
}
