#pragma once

#include "game/kitchen/food/food_wrapper.h"

/// The spot on a main station where a menu is assembled. It holds at most one wrapper and passes
/// ingredients on to it; without one it answers with nothing.
class KQPfMachineWorkingDeskBase : public SceneObjectProperty {
public:
    // Set by the template.
    Ref<Node> _basePoint;  ///< The own node when null.

    Node& GetBasePoint() const { return _basePoint ? *_basePoint : GetNode(); }

    /// With effect it pops up where it stands. A second one is ignored.
    void PushFoodWrapper(KQPfFoodWrapper* foodWrapper, bool withEffect);
    KQPfFoodWrapper* PeekFoodWrapper() const { return _currentFoodWrapper; }
    /// It stays where it is, and is the caller's.
    KQPfFoodWrapper* PopupFoodWrapper() { return std::exchange(_currentFoodWrapper, nullptr); }
    /// Gives the wrapper back to the pool, with all that is in it.
    void Cleanup() { ReturnToPool(_currentFoodWrapper); }

    bool PushIngredient(KQPfCookableObjectBase* ingredient, bool withEffect);
    KQPfCookableObjectBase* PopupWorkingIngredient(Node* parent);
    std::vector<KQPfCookableObjectBase*> PopupAllWorkingIngredients(Node* parent);
    IngredientCounts GetAllWorkingIngredientCountByType() const;
    int GetPendingIngredientCount(KQType ingredientType) const;
    std::vector<Ref<Node>> GetOverridableSliceObjectPositionsFor(KQType ingredientType,
                                                                 int ingredientOrderCount) const;

private:
    Lease<KQPfFoodWrapper> _currentFoodWrapper;
};
