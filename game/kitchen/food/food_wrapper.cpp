/*
 * Holds at most one food in a lidded box and drives the lid through its door. Ingredient calls are
 * handed to the food inside, so `PushFood` has to come before them; while the box is empty they
 * report failure or return nothing. Cleaning up returns the food to the pool and shuts the lid
 * without animation.
 */
#include "game/kitchen/food/food_wrapper.h"

#include "game/kitchen/placing.h"
#include "game/store/doors/doors.h"

void KQPfFoodWrapper::_MyAwake() {
    KQPfMenuObjectBase::_MyAwake();
    // The methods below use both references unchecked, so the template has to set them.
    Wired(_basePoint);
    Wired(_door);
}

void KQPfFoodWrapper::Cleanup() {
    KQPfMenuObjectBase::Cleanup();
    ClearFood();
    CloseLid(0);
}

void KQPfFoodWrapper::OpenLid(float duration) {
    // `OpenDoor` is only told whether to animate, so the time has to be stored in the door first.
    // The wrapper's own `_durationOpen` is not read here.
    _door->_durationOpen = duration;
    _door->OpenDoor(duration > 0);
}

void KQPfFoodWrapper::CloseLid(float duration) {
    _door->_durationClose = duration;
    _door->CloseDoor(duration > 0);
}

float KQPfFoodWrapper::PushFood(KQPfMenuObjectBase* food, bool withEffect) {
    // A refused food is neither attached nor moved and stays with the caller.
    if (_currentFood || !food)
        return 0;
    _currentFood = food;
    food->AttachTo(*_basePoint);
    food->DO_LocalReset(0, PlacingDuration(withEffect), true, true);
    return PlacingDuration(withEffect);
}

KQPfMenuObjectBase* KQPfFoodWrapper::PopupFood(Node* parent) {
    // The slot is emptied first, so the box can take another food at once. With a null parent the
    // food comes back still attached to the base point.
    KQPfMenuObjectBase* food = std::exchange(_currentFood, nullptr);
    if (food && parent)
        food->SetObjectParent(parent);
    return food;
}

bool KQPfFoodWrapper::PushIngredient(KQPfCookableObjectBase* ingredient, bool withEffect,
                                     float heightMultiplier) {
    // False for an empty box, and then the ingredient has not been touched.
    return _currentFood && _currentFood->PushIngredient(ingredient, withEffect, heightMultiplier);
}

KQPfCookableObjectBase* KQPfFoodWrapper::PopupIngredient(Node* parent) {
    return _currentFood ? _currentFood->PopupIngredient(parent) : nullptr;
}

std::vector<KQPfCookableObjectBase*> KQPfFoodWrapper::PopupAllIngredient(Node* parent) {
    if (!_currentFood)
        return {};
    return _currentFood->PopupAllIngredient(parent);
}

std::vector<KQType> KQPfFoodWrapper::GetStackedIngredients() const {
    if (!_currentFood)
        return {};
    return _currentFood->GetStackedIngredients();
}

std::vector<Ref<Node>> KQPfFoodWrapper::GetOverridableSliceObjectPositionsFor(
    KQType ingredientType, int ingredientCountOrder) const {
    if (!_currentFood)
        return {};
    return _currentFood->GetOverridableSliceObjectPositionsFor(ingredientType,
                                                               ingredientCountOrder);
}
