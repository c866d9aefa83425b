#pragma once

#include "engine/core/ordered.h"
#include "game/catalog/direction.h"
#include "game/kitchen/placing.h"

class KQPfCookableObjectBase;

/// Fixed points that hold one ingredient each: a grill's places, a carry tray, a storage bin.
class KQPfPointSpace : public SceneObjectProperty {
public:
    using Occupants = OrderedMap<int, Lease<KQPfCookableObjectBase>>;

    // Set by the template.
    std::vector<Ref<Node>> _points;
    KQAnimationCurveType _placePattern = KQAnimationCurveType::PlaceStockInGrill;
    KQDirectionSimple3D _placePatternDirection = KQDirectionSimple3D::Y;  ///< None flies straight.

    int GetMaxPointCount() const { return int(_points.size()); }
    int GetOccupiedCount() const { return _occupied.Count(); }
    int GetEmptyCount() const { return GetMaxPointCount() - GetOccupiedCount(); }
    /// A space without points is full, and not empty.
    bool IsEmpty() const { return !_points.empty() && _occupied.IsEmpty(); }
    bool IsFull() const { return GetEmptyCount() <= 0; }
    /// The lowest; -1 when it is full.
    int GetEmptyIndex() const;
    /// Ascending.
    std::vector<int> GetEmptyIndices() const;
    /// Null outside the range.
    Node* GetPointOf(int index) const;

    /// False for a point that is taken or is not there.
    bool TryToPushIngredientAt(int index, KQPfCookableObjectBase* ingredient, bool withEffect,
                               float delay);
    /// With kAnyPlace, the first that it holds. Null for an empty point.
    KQPfCookableObjectBase* TryToPopupIngredient(int index, Node* parent);
    KQPfCookableObjectBase* PeekIngredient(int index) const { return _occupied.ValueOr(index); }
    const Occupants& GetAllOccupyingIngredient() const { return _occupied; }

    /// Gives what it holds back to the pool.
    void Cleanup();

protected:
    void OnCreate() override { Wired(_points); }

private:
    Parabola _PlacePattern() const;

    Occupants _occupied;
};
