#pragma once

#include "game/kitchen/food/cookable.h"

class KQRotatingDoor;
class SkinnedMeshRenderer;

// Ingredients that change their look when they go into a menu.

/// Its halves open.
class KQPfIngredientHotDogBun : public KQPfCookableObjectBase {
public:
    // Set by the template.
    Ref<KQRotatingDoor> _bunBottom;
    Ref<KQRotatingDoor> _bunTop;

    /// The delay is ignored.
    void DO_SpreadIngredient(float delay, bool withEffect, float spreadValue) override;
};

/// One model takes the place of another when the delay is over.
class SwappingIngredient : public KQPfCookableObjectBase {
public:
    void DO_SpreadIngredient(float delay, bool withEffect, float spreadValue) override;

protected:
    enum class Look : int32_t { None, Stored, Spread };

    virtual void _Show(Look look) = 0;
};

/// A slice that melts.
class KQPfIngredientHotDogCheese : public SwappingIngredient {
public:
    // Set by the template.
    Ref<Node> _cheeseNormal;
    Ref<Node> _cheeseSpread;

    /// It always flies as a slice.
    float DO_LocalMoveWithSlice(float delay, float duration, bool move, Vec3 localPos, bool rotate,
                                Quat localRotate, const SlicePoints& slices,
                                const Parabola& parabola = {}) override;

protected:
    void _Show(Look look) override;
};

/// A bottle that becomes a line of sauce. Neither shows meanwhile: the tray's effect stands in.
class KQPfIngredientHotDogKetchup : public SwappingIngredient {
public:
    // Set by the template.
    Ref<Node> _sauceBottle;
    Ref<Node> _sauceSauceMesh;
    Ref<Node> _pointSauceBegin;
    Ref<Node> _pointSauceEnd;

    void DO_SpreadIngredient(float delay, bool withEffect, float spreadValue) override;
    Vec3 GetIngredientDirection() const override;

protected:
    void _Show(Look look) override;
};

/// Its look follows a value, which glides to the one that is asked for.
class GlidingIngredient : public KQPfCookableObjectBase {
public:
    void DO_SpreadIngredient(float delay, bool withEffect, float spreadValue) override;

protected:
    explicit GlidingIngredient(float durationSpread) : _durationSpread(durationSpread) {}

    virtual void _Show(float spreadValue) = 0;

private:
    void _SetSpreadValue(float value);

    float _durationSpread;
    float _currentSpreadValue = 0;
};

/// A dollop that spreads out from nothing. It jumps to where it is put.
class KQPfIngredientSauce : public GlidingIngredient {
public:
    // Set by the template.
    Ref<Node> _sauceMesh;

    KQPfIngredientSauce() : GlidingIngredient(0.4f) {}

    float DO_LocalMove(float delay, float duration, bool move, Vec3 localPos, bool rotate,
                       Quat localRotate, const Parabola& parabola = {}) override;

protected:
    void _Show(float spreadValue) override;
};

/// Its first blend shape goes from one weight to another.
class KQPfIngredientSpreadByBlendShape : public GlidingIngredient {
public:
    // Set by the template.
    Ref<SkinnedMeshRenderer> _skinnedMeshRenderer;  ///< The own node's when null.
    float _blendShapeValSpreadOrigin = 100;
    float _blendShapeValSpreadEnd = 0;

    KQPfIngredientSpreadByBlendShape() : GlidingIngredient(0.25f) {}

protected:
    void _Show(float spreadValue) override;
};

/// A ball that is rolled flat.
using KQPfIngredientPizzaDough = KQPfIngredientSpreadByBlendShape;
