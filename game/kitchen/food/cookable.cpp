/*
 * Switches an ingredient between its raw, cooked and burned looks and passes slicing, flipping and
 * flights on to the mesh handlers behind them. The looks share one status, and a change of it only
 * swaps which handler is active. The move and reset methods all end in `DO_LocalMoveWithSlice`,
 * which places the object itself and then has each handler fly its parts from the old pose.
 * `DO_SetOutFrom` reworks such a flight, so it has to come after the move.
 */
#include "game/kitchen/food/cookable.h"

#include "game/kitchen/food/ingredient_mesh.h"

std::vector<KQPfIngredientMeshHandler*> KQPfCookableObjectBase::_Meshes() const {
    // Any of the three may be unset in the template, so the empty ones are dropped here and
    // callers can use each entry unchecked.
    std::vector<KQPfIngredientMeshHandler*> meshes{_meshRaw, _meshCooked, _meshBurnedOut};
    std::erase(meshes, nullptr);
    return meshes;
}

void KQPfCookableObjectBase::_MyAwake() {
    KQPfInteractableObjectBase::_MyAwake();
    // Called directly because the status already starts as Raw: `SetCookingStatus(Raw)` would see
    // no change and leave the looks as the template has them.
    _UpdateUIForCookingStatus();
    DO_SpreadIngredient(0, false, 0);
}

void KQPfCookableObjectBase::Cleanup() {
    KQPfInteractableObjectBase::Cleanup();
    for (KQPfIngredientMeshHandler* mesh : _Meshes())
        mesh->Cleanup();
    SetCookingStatus(KQCookingStatus::Raw);
    _cookingStartTime = Time::UtcNow();
    // No delay and no effect, so an object that is used again does not start out in the look it
    // had in a dish.
    DO_SpreadIngredient(0, false, 0);
}

void KQPfCookableObjectBase::SetCookingStatus(KQCookingStatus status) {
    // `exchange` stores the new status before the looks are updated from it, and setting the same
    // status twice does nothing.
    if (std::exchange(_cookingStatus, status) != status)
        _UpdateUIForCookingStatus();
}

void KQPfCookableObjectBase::_UpdateUIForCookingStatus() {
    using enum KQCookingStatus;
    // Any other status keeps the look of the one before. Going from Raw to Cooking to Cooked, the
    // raw mesh stays up until Cooked arrives.
    if (_cookingStatus != Raw && _cookingStatus != Cooked && _cookingStatus != Burned)
        return;
    SetActive(_meshRaw, _cookingStatus == Raw);
    SetActive(_meshCooked, _cookingStatus == Cooked);
    SetActive(_meshBurnedOut, _cookingStatus == Burned);
}

void KQPfCookableObjectBase::TryToSliceIngredient() {
    for (KQPfIngredientMeshHandler* mesh : _Meshes())
        mesh->TryToSetSliceModeSlice();
}

void KQPfCookableObjectBase::TryToNonSliceIngredient() {
    for (KQPfIngredientMeshHandler* mesh : _Meshes())
        mesh->TryToSetSliceModeNonSlice();
}

void KQPfCookableObjectBase::DO_FlipIngredient() {
    for (KQPfIngredientMeshHandler* mesh : _Meshes()) {
        // Hidden looks are stopped and put at rest too, but only a visible one goes on to flip.
        mesh->KillTween();
        if (mesh->IsVisible())
            mesh->DO_FlipMesh();
    }
}

void KQPfCookableObjectBase::DO_SetOutFrom(const Node& hand, float seconds) {
    for (KQPfIngredientMeshHandler* mesh : _Meshes())
        mesh->DO_SetOutFrom(hand, seconds);
}

KQTransformValue KQPfCookableObjectBase::GetCurrentTransformValue() const {
    return {Position(), Rotation(), LocalScale()};
}

float KQPfCookableObjectBase::DO_LocalReset(float delay, float duration, bool move, bool rotate,
                                            const Parabola& parabola) {
    // Goes through the virtual `DO_LocalMove`, so a subclass that overrides that one changes its
    // resets as well.
    return DO_LocalMove(delay, duration, move, {}, rotate, {}, parabola);
}

float KQPfCookableObjectBase::DO_LocalResetWithSlice(float delay, float duration, bool move,
                                                     bool rotate, const SlicePoints& slices,
                                                     const Parabola& parabola) {
    return DO_LocalMoveWithSlice(delay, duration, move, {}, rotate, {}, slices, parabola);
}

float KQPfCookableObjectBase::DO_LocalMove(float delay, float duration, bool move, Vec3 localPos,
                                           bool rotate, Quat localRotate,
                                           const Parabola& parabola) {
    return DO_LocalMoveWithSlice(delay, duration, move, localPos, rotate, localRotate, {},
                                 parabola);
}

float KQPfCookableObjectBase::DO_LocalMoveWithSlice(float delay, float duration, bool move,
                                                    Vec3 localPos, bool rotate, Quat localRotate,
                                                    const SlicePoints& slices,
                                                    const Parabola& parabola) {
    const std::vector<KQPfIngredientMeshHandler*> meshes = _Meshes();
    // The call names the base class on purpose. A plain `DO_LocalMove` would dispatch to the
    // override above, which calls this method again without end.
    if (meshes.empty())
        return KQPfTweenObjectBase::DO_LocalMove(delay, duration, move, localPos, rotate,
                                                 localRotate, parabola);
    // Must be read before the object jumps below, since the flight starts here. With no rotation
    // or scaling, an object at x = 2 whose mesh sits 0.1 to the side sends that mesh off from x =
    // 2.1, wherever the object goes.
    const Pose from = GetNode().WorldPose();
    if (move)
        SetLocalPosition(localPos);
    if (rotate)
        SetLocalRotation(localRotate);
    float endTime = 0;
    // Handlers that are not showing fly as well, so a change of look on the way does not reveal
    // one that was left out of the move.
    for (KQPfIngredientMeshHandler* mesh : meshes)
        endTime = mesh->DO_LocalReset(delay, duration, from * mesh->GetNode().LocalPose(), slices,
                                      parabola);
    return endTime;
}
