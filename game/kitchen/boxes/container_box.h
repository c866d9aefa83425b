#pragma once

#include "engine/physics/collider.h"
#include "engine/tween/curve.h"
#include "game/kitchen/interactable.h"

class KQDoorBase;
class KQPfBoxStorageBase;

/// The slots inside a box: a stack of items of one type.
class KQPfContainerBoxSpace : public SceneObjectProperty {
public:
    // Set by the template.
    Ref<Node> _pivot;  ///< The root of the slots.
    KQContainerSpaceType _spaceType = KQContainerSpaceType::None;
    std::vector<Ref<Node>> _spacePoints;  ///< In the order of filling; a null one ends the list.
    Vec3 _localOffset{0};                 ///< The pivot's place.

    KQContainerSpaceType SpaceType() const { return _spaceType; }
    /// None until the first item comes in.
    KQType CurrentInventoryItemType() const { return _currentInventoryItemType; }

    virtual bool CanPushItem(KQType pushItemType) const;
    bool IsEmpty() const { return _items.empty(); }
    /// It holds furniture to be placed.
    bool _DoesContainInstallableItem() const {
        return !IsEmpty() && CanInstallInteractableTypeAtPlace(_currentInventoryItemType);
    }
    /// False without slots.
    bool IsFull() const { return _SlotCount() > 0 && GetRemainedSpaceCount() <= 0; }
    int GetRemainedSpaceCount() const { return _SlotCount() - GetCurrentOccupyCount(); }
    int GetCurrentOccupyCount() const { return CountOf(_items); }

    virtual bool TryToPushInventoryItem(KQPfInteractableObjectBase* item, bool withEffect);
    /// The top one. An emptied box goes on naming the type that it held.
    KQPfInteractableObjectBase* PopupInventoryItem(Node* parent);
    /// Forgets the type with the last item. With effect the item flies to the parent's origin.
    virtual KQPfInteractableObjectBase* TryToPopupInventoryItem(Node* parent, bool withEffect);
    KQPfInteractableObjectBase* PeekInventoryItem() const;

    /// Gives what it holds back to the pool.
    virtual void Cleanup();

protected:
    void OnCreate() override;

private:
    int _SlotCount() const;

    KQType _currentInventoryItemType = KQType::None;
    std::vector<Lease<KQPfInteractableObjectBase>> _items;  ///< The last is the top.
};

/// Tips a box while items are taken out of it.
class KQPfContainerBoxEffect : public Component {
public:
    // Set by the template. Angles are degrees, added to those that the template gave the node.
    Ref<Node> _rootEffect;  ///< Its own node when unset.
    Vec3 _startAngle{0};
    Vec3 _endAngle{0};
    Curve _curveAngle = Curve::Linear({{0, 0}, {1, 1}});
    float _durationAngle = 0.25f;     ///< Seconds for one swing.
    float _autoStopDuration = 0.25f;  ///< Seconds that it stays tipped; 0 is until StopEffect.

    /// Holds the pose for longer when it has started already.
    void StartEffect();
    void StopEffect();
    void Cleanup();

protected:
    void OnCreate() override;

private:
    void OnUpdate() override;
    void _SwingTo(Vec3 angle);
    /// Added to the angles that the template gave the node.
    Vec3 _LocalAngleOf(Vec3 angle) const { return EulerAngles(_originalPose.rotation) + angle; }

    Pose _originalPose;
    bool _started = false;
    bool _flagEffect = false;
    Vec3 _targetAngleFrom{0};
    Vec3 _targetAngleTo{0};
    Vec3 _currentAngle{0};
    float _elapsed = 0;
};

/// A carton of stock, or of a piece of furniture. Whoever acts on it keeps its record, but for its
/// pose, which it saves itself when it comes to rest.
class KQPfContainerBox : public KQPfInteractableObjectBase, public ContactListener {
public:
    // Set by the template.
    Ref<KQPfContainerBoxSpace> _containerBoxSpace;  ///< The own node's when null.
    bool _hideContentsOnClose = false;
    std::vector<Ref<KQDoorBase>> _door;  ///< The flaps.
    Ref<Node> _centerPoint;              ///< Optional.
    Vec3 _localOffsetPosInFrontOfCamera{0};
    Vec3 _localOffsetRotateInFrontOfCamera{0};  ///< Degrees.
    Ref<KQPfContainerBoxEffect> _boxEffect;     ///< Optional.
    /// Where the aim finds it besides its own collider: the air over it, so that a player who
    /// stands right at it can look down onto it. Off with the collider, and in a shelf. Optional.
    Ref<Collider> _colliderAimReach;

    KQPfContainerBoxSpace* ContainerBoxSpace() const { return _containerBoxSpace; }
    /// Its pose in the player's hand.
    Vec3 LocalOffsetPosInFrontOfCamera() const { return _localOffsetPosInFrontOfCamera; }
    Vec3 LocalOffsetRotateInFrontOfCamera() const { return _localOffsetRotateInFrontOfCamera; }

    bool IsEmptyBox() const { return _containerBoxSpace->IsEmpty(); }
    /// What it holds, or held last.
    KQType GetCurrentContainingItemType() const;
    bool IsBoxUsing() const { return GetNode().IsActiveSelf(); }

    bool IsBoxOpened() const { return _isBoxOpened; }
    void OpenBox(bool withAnimation);
    void CloseBox(bool withAnimation);
    void StartBoxEffect();
    void StopBoxEffect();

    bool IsBoxHeld() const { return _isBoxHeld; }
    void SetIsBoxHeld(bool held) { _isBoxHeld = held; }
    bool IsBoxReserved() const { return _isBoxReserved; }
    void SetIsBoxReserved(bool reserved) { _isBoxReserved = reserved; }
    /// Set by whoever throws it; ends at its first contact.
    bool IsFlying() const { return _isFlying; }
    void SetIsFlying(bool flying) { _isFlying = flying; }
    /// The slot of a shelf in which it stands, or null.
    KQPfBoxStorageBase* BoxStorageRef() const { return _boxStorageRef; }
    void SetBoxStorageRef(KQPfBoxStorageBase* slot);
    /// If it stands in a slot, takes it out of that and clears its link to it.
    void LeaveShelf(Node* parent);

    /// Limits its speed, and saves its pose once it has lain still for half a second.
    void StartTrackingTransform();
    void StopTrackingTransform() { _flagTrackingTransform = false; }

    /// Empty and closed.
    void Cleanup() override;
    void SetInteractable(bool interactable) override;
    bool CanPickUp() const override { return !IsObjectPooled() && !_isBoxHeld; }
    void OnPickUp() override;
    void OnDrop() override;
    std::vector<KQType> GetAvailableAimingTypesOnHolding() const override;
    InteractionOffers GetInteractableActionsForHolding(KQPfInteractableObjectBase* target) override;
    InteractionOffers GetInteractableActionsForTarget(KQPfInteractableObjectBase* holding) override;
    Node& GetCenterPoint() const override { return _centerPoint ? *_centerPoint : GetNode(); }

protected:
    void _MyAwake() override;

private:
    void OnUpdate() override;
    void OnFixedUpdate() override;
    void OnTriggerEnter(Collider&) override { _isFlying = false; }
    void OnCollisionEnter(const Collision&) override { _isFlying = false; }

    void _ShowContents(bool show);
    void _TakePoseAsReference();
    void _SavePose();

    bool _isBoxOpened = false;
    bool _isBoxHeld = false;
    bool _isBoxReserved = false;
    bool _isFlying = false;
    Ref<KQPfBoxStorageBase> _boxStorageRef;
    bool _flagTrackingTransform = false;
    Vec3 _previousPosition{0};
    Quat _previousRotation{1, 0, 0, 0};
    float _elapsedStable = 0;
};
