/*
 * Holds one food wrapper on the desk and passes the work on ingredients through to it. Until a
 * wrapper is pushed, the desk takes no ingredient and answers with null, zero or an empty list, so
 * callers may ask at any time.
 */
#include "game/kitchen/machines/working_desk.h"

#include "game/kitchen/placing.h"

void KQPfMachineWorkingDeskBase::PushFoodWrapper(KQPfFoodWrapper* foodWrapper, bool withEffect) {
    // The first wrapper stays: a second one is ignored, and the caller is not told.
    if (_currentFoodWrapper || !foodWrapper)
        return;
    _currentFoodWrapper = foodWrapper;
    // Attached first, because the popup and the reset below both work in the base point's local
    // space.
    foodWrapper->AttachTo(GetBasePoint());
    if (withEffect)
        foodWrapper->DO_LocalPopup(0, kPlacingDuration, Vec3{1});
    else
        foodWrapper->ResetLocalTransform(false);
}

bool KQPfMachineWorkingDeskBase::PushIngredient(KQPfCookableObjectBase* ingredient,
                                                bool withEffect) {
    // False covers both a desk without a wrapper and a wrapper that refuses the ingredient.
    return _currentFoodWrapper && _currentFoodWrapper->PushIngredient(ingredient, withEffect, 1);
}

KQPfCookableObjectBase* KQPfMachineWorkingDeskBase::PopupWorkingIngredient(Node* parent) {
    return _currentFoodWrapper ? _currentFoodWrapper->PopupIngredient(parent) : nullptr;
}

std::vector<KQPfCookableObjectBase*> KQPfMachineWorkingDeskBase::PopupAllWorkingIngredients(
    Node* parent) {
    if (!_currentFoodWrapper)
        return {};
    return _currentFoodWrapper->PopupAllIngredient(parent);
}

IngredientCounts KQPfMachineWorkingDeskBase::GetAllWorkingIngredientCountByType() const {
    return _currentFoodWrapper ? _currentFoodWrapper->GetAllIngredientCountByType()
                               : IngredientCounts{};
}

int KQPfMachineWorkingDeskBase::GetPendingIngredientCount(KQType ingredientType) const {
    return _currentFoodWrapper ? _currentFoodWrapper->GetPendingIngredientCount(ingredientType) : 0;
}

std::vector<Ref<Node>> KQPfMachineWorkingDeskBase::GetOverridableSliceObjectPositionsFor(
    KQType ingredientType, int ingredientOrderCount) const {
    if (!_currentFoodWrapper)
        return {};
    return _currentFoodWrapper->GetOverridableSliceObjectPositionsFor(ingredientType,
                                                                      ingredientOrderCount);
}
