/*
 * Gives everything that can be aimed at, held or installed its shared behaviour. _OnVerifyAwake
 * fills the caches of materials, obstacles and blocked areas, and _MyAwake then finds the collider
 * and body and applies the template's flags. The relocation tints, their undoing and the obstacle
 * switch work from those caches, so they call _VerifyAwake first. Cleanup undoes what use has
 * changed, so that a pooled object can serve again. The truck queries go through the parent
 * reference, which may be null.
 */
#include "game/kitchen/interactable.h"

#include "engine/navigation/nav_mesh_components.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/renderer.h"
#include "engine/tween/tween.h"
#include "game/archive/archive_manager.h"
#include "game/core/afx_global.h"
#include "game/core/asset_managers.h"
#include "game/core/managers.h"
#include "game/effects/outline.h"
#include "game/store/city/install_areas.h"
#include "game/store/food_truck.h"
#include "game/store/points/wait_line.h"
#include "game/tables/locale_handler.h"
#include "game/tables/static_data.h"
#include "game/ui/tutorial/tutorial_tap.h"

namespace {

/// How far inside a piece's bounds the attach probes start.
constexpr float kProbeInset = 0.1f;

// A null root gives an empty list, so optional roots need no check by the caller. Inactive nodes
// count too, as they may be shown later.
template <class T>
std::vector<Ref<T>> AllUnder(const Node* root) {
    if (!root)
        return {};
    const std::vector<T*> all = root->GetAllInChildren<T>(Inactive::Include);
    return {all.begin(), all.end()};
}

}  // namespace

void KQPfInteractableObjectBase::_OnVerifyAwake() {
    KQPfTweenObjectBase::_OnVerifyAwake();
    if (!_waitLine)
        _waitLine = GetNode().Get<KQCustomerWaitLine>();
    // Types that cannot be installed leave the material cache empty, so tinting and reverting have
    // no renderers to touch.
    if (CanInstallInteractableTypeAtPlace(_interactableType))
        _FindAllRendererMaterials(GetNode());
    _uninstallableAreaCache = AllUnder<KQPfUnInstallableArea>(_rootUninstallableArea);
    _navMeshObstaclesCache = AllUnder<NavMeshObstacle>(_rootNavMeshObstacles);
}

void KQPfInteractableObjectBase::_MyAwake() {
    // Each failed check ends the setup here, and the steps below it are skipped.
    if (!Wired(_interactableType != KQType::None))
        return;
    if (!_outline)
        _outline = GetNode().Get<KQOutlineBase>();
    if (_outline)
        _outline->EnableOutline(false);
    if (!_colliderInteractable)
        _colliderInteractable = GetNode().Get<Collider>();
    if (!Wired(_colliderInteractable))
        return;
    // Looked up on the collider's node, which need not be the object's own.
    _rigid = _colliderInteractable->GetNode().Get<Rigidbody>();
    if (!Wired(_rigid))
        return;

    SetInteractable(_setInteractableAtAwake);
    EnableGravity(_setEnableGravityAtAwake);
    // Called directly, because SetFacilityOpened refreshes the roots only on a change, and the
    // flag already starts as false.
    _UpdateVisualForOpened();
    _UpdateVisualForUpgradeLevel();
}

void KQPfInteractableObjectBase::_MyStart() {
    const KQStaticDataColorOption& colors = Tables().ColorOption;
    if (_outline && colors.OutlineInteractableColorOverride)
        _outline->SetOutlineColor(colors.OutlineInteractableColor);
}

void KQPfInteractableObjectBase::Cleanup() {
    KQPfTweenObjectBase::Cleanup();
    if (_waitLine)
        _waitLine->Cleanup();
    _isValid = false;
    _isRelocating = false;
    ShowOutline(false, false);
    SetInteractable(_setInteractableAtAwake);
    EnableGravity(_setEnableGravityAtAwake);
    AfxGlobal::StopRigidbody(_rigid);
    SetLocalScale(Vec3{1});
    ShowAllStorages(true);
    // Also hides the footprint, so an object returned in the middle of a move does not keep its
    // tint.
    RevertRendererMaterialToOriginal();
    _parentFoodTruckRef = nullptr;
    SetFacilityOpened(false);
}

void KQPfInteractableObjectBase::DestroySelf(float, float durationEffect) {
    if (durationEffect <= 0)
        return _DestroySelfNow();
    // Running tweens end first, so that none of them works against the shrinking.
    _KillTween();
    tween::Scale(GetNode(), Vec3{0}, durationEffect)
        .OnComplete({Lease(this), &KQPfInteractableObjectBase::_DestroySelfNow});
}

void KQPfInteractableObjectBase::_DestroySelfNow() {
    if (_poolingAtDestroy)
        KQPfTweenObjectBase::_DestroySelfNow();
    else
        GetNode().Destroy();
}

InteractionOffers KQPfInteractableObjectBase::GetInteractableActionsForHolding(
    KQPfInteractableObjectBase*) {
    return {};
}

InteractionOffers KQPfInteractableObjectBase::GetInteractableActionsForTarget(
    KQPfInteractableObjectBase*) {
    return {};
}

void KQPfInteractableObjectBase::SetInteractable(bool interactable) {
    // The collider is optional here because this can run on an object whose setup stopped early.
    if (_colliderInteractable)
        _colliderInteractable->SetEnabled(interactable);
    for (Collider* more : _collidersMore)
        more->SetEnabled(interactable);
}

void KQPfInteractableObjectBase::ShowOutline(bool show, bool forceIfShowing) {
    // Hiding goes through in any case; only showing depends on the template's flag or on force.
    // Otherwise an outline that was forced on could not be taken off again.
    if (_outline && (!show || forceIfShowing || _showOutlineAtAiming))
        _outline->EnableOutline(show);
}

bool KQPfInteractableObjectBase::IsOutlingShowing() const {
    return _outline && _outline->IsEnabled();
}

std::string KQPfInteractableObjectBase::GetDescriptionWhatToDo() const {
    return _keyWhatToDo.empty() ? "" : Localized(_keyWhatToDo);
}

bool KQPfInteractableObjectBase::_TryToShowTutorialTemporaryHandForClick(Node* tapObject,
                                                                         TutorialID tutorialID,
                                                                         int maxCount) {
    // The tap object is tested first, so that a missing one does not use up one of the tutorial's
    // showings.
    if (!tapObject || !TryToCountTutorial(tutorialID, maxCount))
        return false;
    ShowTapHand(*tapObject, {.inWorld = true, .parent = &GetNode()});
    return true;
}

void KQPfInteractableObjectBase::EnableGravity(bool enable) {
    // A kinematic body is moved by code and not by forces, so this stops more than falling:
    // AddForce does not move it either until gravity is enabled again.
    if (_rigid)
        _rigid->SetKinematic(!enable);
}

void KQPfInteractableObjectBase::AddForce(Vec3 force) {
    if (_rigid)
        _rigid->AddForce(force);
}

void KQPfInteractableObjectBase::AttachTo(Node& parent) {
    // The scale is reset after the change of parent. A local scale of 1 then means the size of the
    // new parent, whatever size the object had before.
    SetObjectParent(&parent);
    ResetLocalScale();
}

void KQPfInteractableObjectBase::SetFacilityOpened(bool opened) {
    // The roots are switched only when the state really changes, so repeated calls cost nothing.
    if (std::exchange(_isFacilityOpened, opened) != opened)
        _UpdateVisualForOpened();
}

void KQPfInteractableObjectBase::_UpdateVisualForOpened() {
    SetActive(_rootOpened, _isFacilityOpened);
    SetActive(_rootClosed, !_isFacilityOpened);
}

void KQPfInteractableObjectBase::SetFacilityLevel(int level) {
    // Level -2 is stored as 0. The visual is refreshed even when the level stays the same.
    _facilityLevel = std::max(level, 0);
    _UpdateVisualForUpgradeLevel();
}

void KQPfInteractableObjectBase::SetParentFoodTruckRef(KQPfFoodTruckBase* truck) {
    _parentFoodTruckRef = truck;
}

bool KQPfInteractableObjectBase::FoodTruck_IsOpened() const {
    return _parentFoodTruckRef && _parentFoodTruckRef->DoorOrderWindow_IsOpened();
}

KQFoodTruckType KQPfInteractableObjectBase::FoodTruck_GetParentFoodTruckType() const {
    return _parentFoodTruckRef ? _parentFoodTruckRef->FoodTruckType() : KQFoodTruckType::None;
}

ArchiveFoodTruckWrapper* KQPfInteractableObjectBase::FoodTruck_GetFoodTruckArchiveData() const {
    // Without a truck the lookup is made with type None.
    return Archives().FoodTruckDataOf(FoodTruck_GetParentFoodTruckType());
}

void KQPfInteractableObjectBase::SetIsRelocating(bool isRelocating) {
    _isRelocating = isRelocating;
    // The obstacles follow the inverse of the flag, so a piece does not block paths from the place
    // it is being carried away from.
    _TurnOnAllNavMeshObstacles(!isRelocating);
}

void KQPfInteractableObjectBase::_TurnOnAllNavMeshObstacles(bool turnOn) {
    _VerifyAwake();
    for (NavMeshObstacle* obstacle : _navMeshObstaclesCache)
        if (obstacle)
            obstacle->SetEnabled(turnOn);
}

void KQPfInteractableObjectBase::_FindAllRendererMaterials(Node& node) {
    // Each part adds its own renderers to the one shared cache. The interface is no Component,
    // hence the cast across; being a reference cast, it throws for a part that is not one.
    for (IOriginalMaterial* part : node.GetAllInChildren<IOriginalMaterial>(Inactive::Include))
        part->FindOriginalSharedMaterials(dynamic_cast<Component&>(*part).GetNode(),
                                          _originalMaterialCache);
}

void KQPfInteractableObjectBase::FindOriginalSharedMaterials(Node& parent,
                                                             OriginalMaterials& mats) {
    for (Renderer* renderer : parent.GetAllInChildren<Renderer>(Inactive::Include))
        mats.Add(renderer, renderer->materials);
}

void KQPfInteractableObjectBase::SetRendererMaterialInstallable() {
    _ShowRelocationLook(Hub().Materials->FurnitureInstallable1);
}

void KQPfInteractableObjectBase::SetRendererMaterialNotInstallable() {
    _ShowRelocationLook(Hub().Materials->FurnitureNotInstallable1);
}

void KQPfInteractableObjectBase::_ShowRelocationLook(const std::vector<MaterialPtr>& tint) {
    _VerifyAwake();
    // The outline goes off even for types that take no tint.
    ShowOutline(false, false);
    if (!CanInstallInteractableTypeAtPlace(_interactableType))
        return;
    // The cache keeps the originals and is not written here, so the two tints can replace each
    // other any number of times and still be undone. A renderer recorded without materials is left
    // alone.
    for (const auto& [renderer, original] : _originalMaterialCache)
        if (renderer && !original.empty())
            renderer->materials = tint;
    if (_installArea)
        _installArea->ShowObject(true, false);
}

void KQPfInteractableObjectBase::RevertRendererMaterialToOriginal() {
    _VerifyAwake();
    ShowOutline(false, false);
    // Harmless on a piece that was not tinted: it gets back the materials it was recorded with.
    // This is why Cleanup can call it without asking.
    for (const auto& [renderer, original] : _originalMaterialCache)
        if (renderer)
            renderer->materials = original;
    if (_installArea)
        _installArea->ShowObject(false, false);
}

Bounds KQPfInteractableObjectBase::GetInstallAreaBounds() const {
    return _colliderInteractable ? _colliderInteractable->WorldBounds() : Bounds{};
}

std::vector<Ref<Node>> KQPfInteractableObjectBase::GetRaycastEdgeForInstall() const {
    if (!_installArea)
        return {};
    return _installArea->GetAreaEdges();
}

KQPfInteractableObjectBase::AttachProbes KQPfInteractableObjectBase::GetRaycastEdgeForAttach(
    KQAttachAreaType attachType) const {
    if (!_colliderInteractable)
        return {};
    const Bounds bounds = GetInstallAreaBounds();
    // The inset keeps the probes off the very edges. For a box from (0, 0, 0) to (2, 1, 1), low is
    // (0.1, 0.1, 0.1) and high is (1.9, 0.9, 0.9).
    const Vec3 low = bounds.min + kProbeInset;
    const Vec3 high = bounds.max - kProbeInset;
    if (attachType == KQAttachAreaType::Wall) {
        // The four points lie on the face with the largest z. In that box z is 1, x is 0.1 or 1.9
        // and y is 0.1 or 0.9.
        const float z = bounds.max.z;
        return {{{low.x, low.y, z}, {low.x, high.y, z}, {high.x, high.y, z}, {high.x, low.y, z}},
                GetNode().Forward()};
    }
    if (attachType == KQAttachAreaType::Floor) {
        // Here they lie on the underside, at y = 0 in the same box, and look down along the
        // piece's own axis.
        const float y = bounds.min.y;
        return {{{low.x, y, low.z}, {low.x, y, high.z}, {high.x, y, high.z}, {high.x, y, low.z}},
                -GetNode().Up()};
    }
    // Other attach types have no surface to look for and get no points, so a caller must expect an
    // empty list.
    return {};
}

bool KQPfInteractableObjectBase::IsUninstallableAreaOf(
    const KQPfUnInstallableArea* uninstallableArea) const {
    // Null is ruled out first, so it does not match an empty entry in the cache.
    return uninstallableArea && Contains(_uninstallableAreaCache, uninstallableArea);
}
