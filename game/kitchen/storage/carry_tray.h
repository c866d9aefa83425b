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
    /// Metres in its parent's axes from where it rests to where it sits while lowered.
    Vec3 _loweredOffset{0};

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

    /// While its carrier aims at something, such as the bin that it fills, the tray sinks out of
    /// the way, so that what is aimed at shows above it; it eases there and back.
    void SetLowered(bool lowered) { _lowered = lowered; }

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    Routine _CoroutineUpdateVisual(float delay, bool withEffect);
    void _UpdateVisual(bool withEffect);

    bool _isVisiable = false;
    RoutineHandle _pendingUpdate;
    Vec3 _restPosition{0};
    bool _lowered = false;
    float _lowering = 0;  ///< From 0 at rest to 1 lowered.
};
