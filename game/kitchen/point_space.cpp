/*
 * Keeps ingredients on numbered points, with an ordered map from point index to ingredient as the
 * record of what is taken. A push claims the index in that map and then flies the ingredient to
 * its point; a pop frees the index and hands the ingredient to a new parent. Cleanup empties the
 * map and sends what it held back to the pool.
 */
#include "game/kitchen/point_space.h"

#include "game/kitchen/food/cookable.h"

int KQPfPointSpace::GetEmptyIndex() const {
    const std::vector<int> indices = GetEmptyIndices();
    return indices.empty() ? -1 : indices.front();
}

std::vector<int> KQPfPointSpace::GetEmptyIndices() const {
    std::vector<int> indices;
    for (int index = 0; index < GetMaxPointCount(); ++index)
        if (_points[index] && !_occupied.Contains(index))
            indices.push_back(index);
    return indices;
}

Node* KQPfPointSpace::GetPointOf(int index) const { return ElementOrDefault(_points, index); }

Parabola KQPfPointSpace::_PlacePattern() const {
    const Curve* curve = Hub().AnimCurves->GetAnimationCurveFor(_placePattern);
    switch (_placePatternDirection) {
    case KQDirectionSimple3D::X: return {.x = curve};
    case KQDirectionSimple3D::Y: return {.y = curve};
    case KQDirectionSimple3D::Z: return {.z = curve};
    default: return {};
    }
}

bool KQPfPointSpace::TryToPushIngredientAt(int index, KQPfCookableObjectBase* ingredient,
                                           bool withEffect, float delay) {
    Node* point = GetPointOf(index);
    // The index is claimed last, so a null ingredient or a missing point leaves the map as it was.
    if (!ingredient || !point || !_occupied.Add(index, ingredient))
        return false;
    ingredient->AttachTo(*point);
    ingredient->DO_LocalReset(delay, PlacingDuration(withEffect), true, true, _PlacePattern());
    ingredient->EnableGravity(false);
    ingredient->SetInteractable(false);
    return true;
}

KQPfCookableObjectBase* KQPfPointSpace::TryToPopupIngredient(int index, Node* parent) {
    // Lowest first: with points 2 and 5 taken, a negative index pops 2.
    if (index < 0 && !_occupied.IsEmpty())
        index = _occupied.begin()->first;
    KQPfCookableObjectBase* ingredient = PeekIngredient(index);
    _occupied.Remove(index);
    if (ingredient)
        ingredient->SetObjectParent(parent);
    return ingredient;
}

void KQPfPointSpace::Cleanup() {
    // The map is emptied before the first return, so what a return sets off finds the points free.
    for (auto& [index, ingredient] : std::exchange(_occupied, {}))
        ReturnToPool(ingredient);
}
