#pragma once

#include "game/kitchen/food/menu_object.h"

class KQRotatingDoor;

/// The lidded box in which a main menu is assembled, stored and served. It passes ingredients on to
/// the food inside it. Once the menu is finished the closed, empty box stands for it.
class KQPfFoodWrapper : public KQPfMenuObjectBase {
public:
    // Set by the template.
    Ref<Node> _basePoint;  ///< Where the food lies.
    Ref<KQRotatingDoor> _door;
    float _durationOpen = 0.5f;  ///< Seconds, for callers who want the lid to move.
    float _durationClose = 0.5f;

    float DurationOpen() const { return _durationOpen; }
    void SetDurationOpen(float seconds) { _durationOpen = seconds; }
    float DurationClose() const { return _durationClose; }
    void SetDurationClose(float seconds) { _durationClose = seconds; }

    /// Empty and closed.
    void Cleanup() override;
    /// At once for a duration of 0.
    void OpenLid(float duration) override;
    void CloseLid(float duration) override;

    /// Returns the seconds until the food lies in it. A second food is refused, with 0.
    float PushFood(KQPfMenuObjectBase* food, bool withEffect);
    KQPfMenuObjectBase* PeekFood() const { return _currentFood; }
    KQPfMenuObjectBase* PopupFood(Node* parent);
    /// Gives the food back to the pool.
    void ClearFood() { ReturnToPool(_currentFood); }

    bool PushIngredient(KQPfCookableObjectBase* ingredient, bool withEffect,
                        float heightMultiplier) override;
    KQPfCookableObjectBase* PopupIngredient(Node* parent) override;
    std::vector<KQPfCookableObjectBase*> PopupAllIngredient(Node* parent) override;
    std::vector<KQType> GetStackedIngredients() const override;
    std::vector<Ref<Node>> GetOverridableSliceObjectPositionsFor(
        KQType ingredientType, int ingredientCountOrder) const override;

protected:
    void _MyAwake() override;

private:
    Lease<KQPfMenuObjectBase> _currentFood;
};
