#pragma once

#include "engine/core/time.h"
#include "game/core/transform_value.h"
#include "game/kitchen/interactable.h"

class KQPfIngredientMeshHandler;

/// An ingredient or a dish. It shows how far it is cooked; the machine that cooks it decides that,
/// and saves it.
///
/// When it is moved it is at its new place at once, and its meshes fly after it.
class KQPfCookableObjectBase : public KQPfInteractableObjectBase {
public:
    // Set by the template; each is optional. With none it moves like any other object.
    Ref<KQPfIngredientMeshHandler> _meshRaw;
    Ref<KQPfIngredientMeshHandler> _meshCooked;
    Ref<KQPfIngredientMeshHandler> _meshBurnedOut;

    KQCookingStatus CookingStatus() const { return _cookingStatus; }
    /// While it is Cooking it looks as it did before.
    void SetCookingStatus(KQCookingStatus status);
    DateTime CookingStartTime() const { return _cookingStartTime; }
    void SetCookingStartTime(DateTime time) { _cookingStartTime = time; }

    /// Raw, whole and in its stored look.
    void Cleanup() override;

    void TryToSliceIngredient();
    void TryToNonSliceIngredient();
    void DO_FlipIngredient();
    /// A `spreadValue` above 0 asks for its look in a dish, any other for its look in a tray.
    virtual void DO_SpreadIngredient(float /*delay*/, bool /*withEffect*/, float /*spreadValue*/) {}
    /// The way that it is spread, in the world; zero for all but a line of sauce.
    virtual Vec3 GetIngredientDirection() const { return Vec3{0}; }
    KQTransformValue GetCurrentTransformValue() const;
    /// Once it has been moved: its meshes are unseen for `seconds`, while `hand` holds a stand-in
    /// for it, and then fly on from the hand. Where it is, and so every rule, is left alone.
    void DO_SetOutFrom(const Node& hand, float seconds);

    float DO_LocalReset(float delay, float duration, bool move, bool rotate,
                        const Parabola& parabola = {}) override;
    float DO_LocalResetWithSlice(float delay, float duration, bool move, bool rotate,
                                 const SlicePoints& slices, const Parabola& parabola = {}) override;
    float DO_LocalMove(float delay, float duration, bool move, Vec3 localPos, bool rotate,
                       Quat localRotate, const Parabola& parabola = {}) override;
    float DO_LocalMoveWithSlice(float delay, float duration, bool move, Vec3 localPos, bool rotate,
                                Quat localRotate, const SlicePoints& slices,
                                const Parabola& parabola = {}) override;

protected:
    void _MyAwake() override;

private:
    std::vector<KQPfIngredientMeshHandler*> _Meshes() const;
    void _UpdateUIForCookingStatus();

    KQCookingStatus _cookingStatus = KQCookingStatus::Raw;
    DateTime _cookingStartTime = Time::UtcNow();
};
