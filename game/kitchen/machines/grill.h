#pragma once

#include "engine/core/time.h"
#include "engine/tween/curve.h"
#include "game/kitchen/interactable.h"
#include "game/kitchen/point_space.h"

class KQPfEffectParticleAutoDestroy;

/// An item on a grill, and its point.
struct GrillItem {
    KQPfCookableObjectBase* ingredient = nullptr;
    int pointIndex = -1;
};

/// The cooking surface of a station, which handles its taps and saves what is on it. Times are the
/// wall clock's, so what was put down before quitting is found cooked.
class KQPfMachineGrillBase : public KQPfInteractableObjectBase {
public:
    // Set by the template.
    Ref<KQPfPointSpace> _spaces;
    bool _acceptSpecificIngredientOnly = false;  ///< Then only these kinds and types:
    std::vector<KQInteractableKind> _acceptableKinds;
    std::vector<KQType> _acceptableIngredientTypes;

    int GrillIndex = -1;  ///< Its number in the station and in the record; the station sets it.

    void Cleanup() override;
    bool IsAcceptableIngredient(KQType type) const;

    // Its points.
    int GetMaxGrillPointCount() const { return _spaces->GetMaxPointCount(); }
    Node* GetPointOf(int index) const { return _spaces->GetPointOf(index); }
    bool IsEmpty() const { return _spaces->IsEmpty(); }
    bool IsFull() const { return _spaces->IsFull(); }
    /// Those that can take an item now, ascending.
    virtual std::vector<int> GetEmptyIndices() const { return _spaces->GetEmptyIndices(); }
    /// The lowest, or -1.
    int GetEmptyIndex() const;
    int GetEmptyCount() const { return int(GetEmptyIndices().size()); }

    // Its items. By its status one counts as waiting (Raw), cooking or cooked.
    virtual bool TryToPushIngredientAt(int pointIndex, KQPfCookableObjectBase* ingredient,
                                       bool withEffect, float delay);
    KQPfCookableObjectBase* PopupCookingIngredient(int pointIndex, Node* parent);
    KQPfCookableObjectBase* PeekCookingIngredient(int pointIndex) const;
    const KQPfPointSpace::Occupants& GetAllIngredientsInGrill() const;
    /// None when it is empty.
    KQType GetFirstGrillingIngredientType() const;
    /// They go back to the pool.
    void RemoveAllIngredients();

    std::vector<GrillItem> GetCookingReadyIngredients() const;
    std::vector<GrillItem> GetCookingCookingIngredients() const;
    /// With `noDuplicateIngredientType`, only the first of each type.
    std::vector<GrillItem> GetCookingCompleteIngredients(bool sortByCookingStartTime,
                                                         bool noDuplicateIngredientType) const;
    int GetCookingReadyIngredientCount() const { return int(_readyIndexCache.size()); }
    int GetCookingCookingIngredientCount() const { return int(_cookingIndexCache.size()); }
    int GetCookingCompleteIngredientCount() const { return int(_cookedIndexCache.size()); }
    int GetIngredientCount(KQType ingredientType, bool ready, bool cooking, bool cooked) const;

    // Cooking item by item, each from its own start time.
    /// Marks those whose time is up as cooked, and returns their points.
    std::vector<int> CheckIngredientCooked();
    void TryToFlipIngredients(const std::vector<int>& pointIndices);

    // Cooking as one batch.
    KQGrillWorkingStatus GetWorkingStatus() const { return _grillWorkingStatus; }
    /// Starts what waits, and the batch's clock; nothing while it is Working.
    void TryToStartCooking();
    /// Whether it is Working and the batch's time is up.
    bool CheckGrillWorkingComplete() const;
    void TryToMakeCookingComplete();
    /// Back to no batch; for an empty one.
    void TryToSetCookingStatusReady();
    /// Takes the batch's status from that of its items.
    void UpdateWorkingStatus();

protected:
    void _MyAwake() override;

    virtual void _OnGrillWorkingBegin() {}
    virtual void _OnGrillWorkingComplete() {}

private:
    /// Points, in the order in which they came.
    using Points = std::vector<int>;

    std::vector<GrillItem> _ItemsAt(const Points& points) const;
    void _Advance(int pointIndex, KQCookingStatus status);
    void _File(int pointIndex, KQCookingStatus status);
    void _ForgetBatch();

    Points _readyIndexCache;
    Points _cookingIndexCache;
    Points _cookedIndexCache;
    KQGrillWorkingStatus _grillWorkingStatus = KQGrillWorkingStatus::None;
    DateTime _grillWorkingStartTime = Time::UtcNow();
};

/// A main station's grill, which sizzles where something is put down.
class PointGrill : public KQPfMachineGrillBase {
public:
    bool TryToPushIngredientAt(int pointIndex, KQPfCookableObjectBase* ingredient, bool withEffect,
                               float delay) override;
};

/// A side station's basket. It dips into the oil for a batch, and takes nothing more until that has
/// been taken out.
class FryerBasket : public KQPfMachineGrillBase {
public:
    // Set by the template.
    Ref<Node> _workingEffectPivot;     ///< What dips; the own node when null.
    Curve _workingEffectMovePatternY;  ///< Metres, from 0 (raised) to 1 (dipped).
    Curve _workingEffectRotateX;       ///< Degrees, likewise.
    Curve _workingEffectRotateY;
    Curve _workingEffectRotateZ;
    Ref<Node> _posHeatDistortionEffect;  ///< Optional.

    void Cleanup() override;
    std::vector<int> GetEmptyIndices() const override;

protected:
    void _OnVerifyAwake() override;
    void _OnGrillWorkingBegin() override;
    void _OnGrillWorkingComplete() override;

private:
    void _Dip(float from, float to);
    void _SetDip(float ratio);

    Vec3 _workingEffectPivotOriginalLocalPos{0};
    Lease<KQPfEffectParticleAutoDestroy> _effectHeatDistortion;
};

// The three kitchens cook alike.
using KQPfMachineHotDogGrill = PointGrill;
using KQPfMachineTacoGrill = PointGrill;
using KQPfMachineBurgerGrill = PointGrill;
using KQPfMachineHotDogFryerFryer = FryerBasket;
using KQPfMachineTacoFryerFryer = FryerBasket;
using KQPfMachineBurgerFryerFryer = FryerBasket;
