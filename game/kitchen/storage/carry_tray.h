#pragma once

#include "game/catalog/object_types.h"
#include "game/kitchen/point_space.h"

class KQRotatingDoor;

/// The tray on which the player or a clerk carries ingredients from the storage to a station. It
/// swings into view and out of it, and starts hidden. The carrier keeps it to one type.
class KQPfTrayToMoveIngredients : public SceneObjectProperty {
public:
    // Set by the template.
    Ref<KQRotatingDoor> _rotator;  ///< Open is in view.
    Ref<Node> _showVisual;
    Ref<KQPfPointSpace> _pointSpace;

    void ShowObject(bool show, bool withEffect) override;
    /// It counts as shown or hidden from now, and swings after `delay` seconds.
    void ShowObject(float delay, bool show, bool withEffect);
    /// What was last asked for.
    bool IsVisible() const override { return _isVisiable; }
    bool IsVisibleInHierarchy() const override { return _showVisual->IsActiveInHierarchy(); }

    /// None when it is empty.
    KQType GetCurrentIngredientType() const;
    int GetEmptySpaceCount() const { return _pointSpace->GetEmptyCount(); }
    int GetOccupiedCount() const { return _pointSpace->GetOccupiedCount(); }
    int GetMaxPointCount() const { return _pointSpace->GetMaxPointCount(); }
    bool IsEmpty() const { return _pointSpace->IsEmpty(); }
    bool HasSpaceToFill(int countToFill) const { return GetEmptySpaceCount() >= countToFill; }

    /// Onto the first free point; false when it is full.
    bool DO_FillIngredient(KQPfCookableObjectBase* ingredient, bool withEffect, float delay);
    /// Null when it is empty.
    KQPfCookableObjectBase* TryToPopUpIngredient(Node* parent);

protected:
    void OnCreate() override;

private:
    Routine _CoroutineUpdateVisual(float delay, bool withEffect);
    void _UpdateVisual(bool withEffect);

    bool _isVisiable = false;
    RoutineHandle _pendingUpdate;
};
