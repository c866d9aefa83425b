#pragma once

#include "engine/core/ordered.h"
#include "engine/render/material.h"
#include "game/catalog/direction.h"
#include "game/catalog/guide_types.h"
#include "game/catalog/interaction_types.h"
#include "game/catalog/menu_types.h"
#include "game/core/objects/tween_object.h"

class ArchiveFoodTruckWrapper;
class Collider;
class KQCustomerWaitLine;
class KQOutlineBase;
class KQPfFoodTruckBase;
class KQPfInstallArea;
class KQPfUnInstallableArea;
class NavMeshObstacle;
class Renderer;
class Rigidbody;

/// Actions in the order of their claim to a button; empty for no offer.
using InteractionOffers = std::vector<KQInteractionType>;

using OriginalMaterials = OrderedMap<Ref<Renderer>, std::vector<MaterialPtr>>;

/// A part of a piece of furniture that is tinted while the piece is being moved.
class IOriginalMaterial {
public:
    /// Records every renderer at and under `parent` with its materials.
    virtual void FindOriginalSharedMaterials(Node& parent, OriginalMaterials& mats) = 0;

protected:
    ~IOriginalMaterial() = default;
};

/// Base of everything that the player or the staff aim at, hold, place, occupy or tap.
///
/// Its template gives it a type, a collider and a rigid body, and a root of scale 1.
class KQPfInteractableObjectBase : public KQPfTweenObjectBase, public IOriginalMaterial {
public:
    /// Where rays start that look for the surface that a piece stands on or hangs from.
    struct AttachProbes {
        std::vector<Vec3> points;
        Vec3 direction{0};
    };

    // Set by the template.
    KQType _interactableType = KQType::None;
    bool _poolingAtDestroy = true;  ///< False destroys it for good.
    Ref<Node> _rootOpened;          ///< Shown while the facility is opened; optional.
    Ref<Node> _rootClosed;          ///< Shown while it is not; optional.
    bool _ignoreInteractableTarget = false;
    Ref<Collider> _colliderInteractable;  ///< The own node's when null.
    /// Found by the aim as the own collider is, and switched with it: for a shape that one box
    /// would not fit.
    std::vector<Ref<Collider>> _collidersMore;
    bool _setInteractableAtAwake = false;   ///< At creation, and after Cleanup.
    bool _setEnableGravityAtAwake = false;  ///< Likewise.
    Ref<KQOutlineBase> _outline;            ///< The own node's when null; optional.
    bool _showOutlineAtAiming = true;
    bool _isRotatable = false;
    KQRotationType _rotationType = KQRotationType::Rotation0;
    float _meshHeight = 0;              ///< Metres that it adds to a stack of ingredients.
    std::string _keyWhatToDo;           ///< The term of the hint that shows while it is aimed at.
    Ref<KQCustomerWaitLine> _waitLine;  ///< The own node's when null; optional.
    Ref<KQPfInstallArea> _installArea;
    Ref<Node> _rootUninstallableArea;
    Ref<Node> _pointIndicator;  ///< Where task arrows point; at the object itself when null.
    KQDirection _pointIndicatorDirection = KQDirection::Down;
    Ref<Node> _rootNavMeshObstacles;  ///< Those under it are off while the object is being moved.

    KQType InteractableType() const { return _interactableType; }
    void ChangeInteractableTypeTo(KQType newType) { _interactableType = newType; }
    /// Its id in the save; 0 for what is not saved.
    uint64_t ID() const { return _id; }
    void SetID(uint64_t id) { _id = id; }
    /// Whether it is registered as placed stock.
    bool IsValid() const { return _isValid; }
    void SetIsValid(bool isValid) { _isValid = isValid; }
    float MeshHeight() const { return _meshHeight; }
    virtual KQCustomerWaitLine* WaitLine() const { return _waitLine; }

    /// Puts it back as its template made it: closed, in no truck, and of scale 1.
    void Cleanup() override;
    /// With a positive `durationEffect` it shrinks away first. The delay is ignored.
    void DestroySelf(float delay = 0, float durationEffect = 0) override;

    // What can be done with it. The held object's offers hide those of the target.
    virtual InteractionOffers GetInteractableActionsForHolding(KQPfInteractableObjectBase* target);
    virtual InteractionOffers GetInteractableActionsForTarget(KQPfInteractableObjectBase* holding);
    /// The only types that can be aimed at while it is held; empty allows all.
    virtual std::vector<KQType> GetAvailableAimingTypesOnHolding() const { return {}; }

    // Being aimed at.
    bool IgnoreInteractableTarget() const { return _ignoreInteractableTarget; }
    void SetIgnoreInteractableTarget(bool ignore) { _ignoreInteractableTarget = ignore; }
    Collider* GetInteractableCollider() const { return _colliderInteractable; }
    /// Switches the collider.
    virtual void SetInteractable(bool interactable);
    virtual void OnEnterRaycastTarget() {}
    virtual void OnExitRaycastTarget() {}
    /// `forceIfShowing` shows it also on an object that is not outlined when aimed at.
    virtual void ShowOutline(bool show, bool forceIfShowing);
    virtual bool IsOutlingShowing() const;
    /// Empty without a hint.
    virtual std::string GetDescriptionWhatToDo() const;
    Node& GetIndicatorPoint() const { return _pointIndicator ? *_pointIndicator : GetNode(); }
    KQDirection GetIndicatorDirection() const { return _pointIndicatorDirection; }
    virtual Node& GetCenterPoint() const { return GetNode(); }
    virtual void TryToShowTutorialHandForClick() {}

    // Being carried.
    virtual bool CanPickUp() const { return false; }
    virtual void OnPickUp() {}
    virtual void OnDrop() {}
    virtual void EnableGravity(bool enable);
    virtual void AddForce(Vec3 force);
    virtual void ResetLocalScale() { SetLocalScale(Vec3{1}); }
    /// Moves it under `parent`, keeping its place but taking on that node's size.
    void AttachTo(Node& parent);
    virtual bool HasLid() const { return false; }
    virtual void OpenLid(float /*duration*/) {}
    virtual void CloseLid(float /*duration*/) {}

    // As a facility of a truck.
    virtual bool IsFacilityOpened() const { return _isFacilityOpened; }
    virtual void SetFacilityOpened(bool opened);
    virtual int GetFacilityLevel() const { return _facilityLevel; }
    /// Never below 0.
    virtual void SetFacilityLevel(int level);
    KQPfFoodTruckBase* ParentFoodTruckRef() const { return _parentFoodTruckRef; }
    void SetParentFoodTruckRef(KQPfFoodTruckBase* truck);
    /// Without a truck these give false, None and null.
    bool FoodTruck_IsOpened() const;
    KQFoodTruckType FoodTruck_GetParentFoodTruckType() const;
    ArchiveFoodTruckWrapper* FoodTruck_GetFoodTruckArchiveData() const;

    // As furniture that the player moves.
    bool IsRelocating() const { return _isRelocating; }
    /// Its navigation obstacles are off meanwhile.
    void SetIsRelocating(bool isRelocating);
    bool IsRotatable() const { return _isRotatable; }
    KQRotationType RotationType() const { return _rotationType; }
    void SetRotationType(KQRotationType type) { _rotationType = type; }
    void RotateRotateType() { _rotationType = RotateTypeRotate(_rotationType); }
    void RotateRotateInverseType() { _rotationType = RotateTypeInverseRotate(_rotationType); }
    /// The two tints, with the footprint; only types that can be installed take them.
    virtual void SetRendererMaterialInstallable();
    virtual void SetRendererMaterialNotInstallable();
    virtual void RevertRendererMaterialToOriginal();
    void FindOriginalSharedMaterials(Node& parent, OriginalMaterials& mats) override;
    /// Shows or hides what it holds.
    virtual void ShowAllStorages(bool /*show*/) {}
    /// The collider's box in the world, also while that is off.
    virtual Bounds GetInstallAreaBounds() const;
    /// Empty without a footprint.
    virtual std::vector<Ref<Node>> GetRaycastEdgeForInstall() const;
    AttachProbes GetRaycastEdgeForAttach(KQAttachAreaType attachType) const;
    virtual bool IsUninstallableAreaOf(const KQPfUnInstallableArea* uninstallableArea) const;

protected:
    void _MyAwake() override;
    void _MyStart() override;
    void _OnVerifyAwake() override;
    void _DestroySelfNow() override;

    virtual void _UpdateVisualForOpened();
    virtual void _UpdateVisualForUpgradeLevel() {}
    virtual void _TurnOnAllNavMeshObstacles(bool turnOn);

    virtual Node& _GetTutorialUIHandPoint() const { return GetNode(); }
    /// A hand that ends at the first touch, counted as a showing of that tutorial. False once the
    /// tutorial has been shown `maxCount` times.
    bool _TryToShowTutorialTemporaryHandForClick(Node* tapObject, TutorialID tutorialID,
                                                 int maxCount);

    Ref<Rigidbody> _rigid;

private:
    void _FindAllRendererMaterials(Node& node);
    void _ShowRelocationLook(const std::vector<MaterialPtr>& tint);

    uint64_t _id = 0;
    bool _isValid = false;
    bool _isRelocating = false;
    bool _isFacilityOpened = false;
    int _facilityLevel = 1;
    Ref<KQPfFoodTruckBase> _parentFoodTruckRef;
    OriginalMaterials _originalMaterialCache;
    std::vector<Ref<KQPfUnInstallableArea>> _uninstallableAreaCache;
    std::vector<Ref<NavMeshObstacle>> _navMeshObstaclesCache;
};

/// Base of what is installed in a branch or a truck, and saved. These make no offers: the player
/// knows what to do at a facility.
class KQPfInventoryItemBase : public KQPfInteractableObjectBase {};
