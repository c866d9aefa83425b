#pragma once

#include "game/kitchen/storage/compartmented.h"

class KQPfCookableObjectBase;
class KQPfPointSpace;
class KQPfStorageIngredients;
class Label;
class SpriteRenderer;

/// One bin of a truck's ingredient storage. It mirrors the record, which whoever takes from it or
/// puts back writes. Its count changes at once; its models and its text wait for the flight.
class KQPfStorageIngredientsStorage : public FurnitureCompartment {
public:
    // Set by the template.
    KQType _ingredientType = KQType::None;
    Ref<KQPfPointSpace> _ingredientPoints;  ///< The children of a point show one unit.
    Ref<Node> _globalPickUpPoint;           ///< The own node when null.
    Ref<SpriteRenderer> _iconContents;
    Ref<Label> _textIngredientName;
    Ref<Label> _textContents;

    Ref<KQPfStorageIngredients> ParentIngredientsStorageRef;  ///< The furniture sets it.

    KQType IngredientType() const { return _ingredientType; }
    /// Without what is on carry trays.
    int CurrentCount() const { return _currentCount; }
    bool IsFull() const { return _currentCount >= _totalCapacity; }
    void SetTotalIngredientCapacity(int totalCapacity, bool forceUpdateUI);
    void SetIngredientWithoutEffect(int count, bool forceUpdateUI);
    void RefreshUIInstantly();

    void Cleanup() override;
    KQCustomerWaitLine* WaitLine() const override;

    /// The object flies in and goes back to the pool. A full bin that may not overflow gives false,
    /// and returns the object at once.
    bool AddIngredientWithEffect(KQPfCookableObjectBase* ingredient, bool allowOverflow,
                                 float delay);
    /// False when it holds fewer.
    bool RemoveIngredientWithEffect(int count, float delay);
    /// Where the top unit lies; the bin's general point for an index that it has no point for.
    Node& GetPickUpPoint(int indexPoint) const;

protected:
    void _MyAwake() override;
    void _MyStart() override;

private:
    struct _KQDelayShowHideInfo {
        bool IsShow = false;
        float RemainedTime = 0;
    };

    void OnUpdate() override;

    void _ShowPoint(int pointIndex, bool show);
    void _TryToAddDelayShowHideInfo(int pointIndex, bool isShow, float delay);
    void _UpdateUIContents();
    Routine _CoroutineTakeIn(Lease<KQPfCookableObjectBase> ingredient, float delay);

    int _currentCount = 0;
    int _totalCapacity = 0;
    std::vector<std::vector<Ref<Node>>> _childrenInPointsCache;
    OrderedMap<int, _KQDelayShowHideInfo> _delayShowHideInfo;  ///< By point.
};

/// A truck's store of ingredients, with one bin for each.
class KQPfStorageIngredients : public CompartmentedFurniture<KQPfStorageIngredientsStorage> {
public:
    // Set by the template.
    Ref<Node> _pointStaffVisiting;

    using CompartmentedFurniture::GetStorageOf;
    /// Null for an ingredient of another kind of truck.
    KQPfStorageIngredientsStorage* GetStorageOf(KQType ingredientType) const;
    Node& GetStaffVisitingPoint() const;
    /// Reads every bin's count and capacity from the truck's record.
    void RecalculateTotalCapacityForStorage(bool forceUpdateUI);

protected:
    void _OnVerifyAwake() override;
};
