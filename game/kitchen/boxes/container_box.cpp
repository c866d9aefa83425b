/*
 * Runs a carton that stacks items of one type, opens and closes its flaps, tips for a moment on
 * request, and can be held, thrown or shelved. The space holds the items and their type, the
 * effect only swings a node, and the box joins them and answers what can be done with it. Once
 * tracking has been started, the frame update waits for the box to lie still, saves its pose and
 * ends the tracking, while the physics update caps its speed.
 */
#include "game/kitchen/boxes/container_box.h"

#include "engine/physics/rigidbody.h"
#include "game/archive/archive_manager.h"
#include "game/core/transform_value.h"
#include "game/kitchen/boxes/box_shelf.h"
#include "game/kitchen/placing.h"
#include "game/store/doors/doors.h"
#include "game/tables/static_data.h"

namespace {

// A box is at rest once it has stayed within this many metres and degrees for this many seconds.
constexpr float kRestDistance = 0.1f;
constexpr float kRestAngle = 1;
constexpr float kRestDuration = 0.5f;
/// Metres a second; a faster box could pass through a wall.
constexpr float kMaxSpeed = 6;

}  // namespace

void KQPfContainerBoxSpace::OnCreate() {
    if (Wired(_pivot))
        _pivot->SetLocalPosition(_localOffset);
}

int KQPfContainerBoxSpace::_SlotCount() const {
    if (_spaceType == KQContainerSpaceType::None)
        return 0;
    // Slots count up to the first null point: two nodes, a null and another node make two slots.
    const auto gap = std::ranges::find_if(_spacePoints, [](const Node* slot) { return !slot; });
    return int(gap - _spacePoints.begin());
}

// The type can outlast the items: a box emptied by PopupInventoryItem still takes only its former
// type, while one emptied by TryToPopupInventoryItem or Cleanup is open to a new one.
bool KQPfContainerBoxSpace::CanPushItem(KQType pushItemType) const {
    return pushItemType != KQType::None && GetRemainedSpaceCount() > 0 &&
           (_currentInventoryItemType == KQType::None || _currentInventoryItemType == pushItemType);
}

bool KQPfContainerBoxSpace::TryToPushInventoryItem(KQPfInteractableObjectBase* item,
                                                   bool withEffect) {
    if (!item || !CanPushItem(item->InteractableType()))
        return false;
    // The count of items is the index of the next free slot, and CanPushItem has made sure that it
    // is in range. The item is attached first because the reset moves it relative to its parent.
    item->AttachTo(*_spacePoints[_items.size()]);
    item->DO_LocalReset(0, PlacingDuration(withEffect), true, true,
                        Hop(KQAnimationCurveType::PlacePatternCommon));
    item->EnableGravity(false);
    item->SetInteractable(false);
    _items.emplace_back(item);
    _currentInventoryItemType = item->InteractableType();
    return true;
}

KQPfInteractableObjectBase* KQPfContainerBoxSpace::PeekInventoryItem() const {
    return ElementOrDefault(_items, CountOf(_items) - 1);
}

KQPfInteractableObjectBase* KQPfContainerBoxSpace::PopupInventoryItem(Node* parent) {
    KQPfInteractableObjectBase* item = PeekInventoryItem();
    // The entry is removed even when its item reads as null, so that the loop in Cleanup comes to
    // an end.
    if (!_items.empty())
        _items.pop_back();
    if (item) {
        item->SetObjectParent(parent);
        // A box shows what is too large for it in miniature.
        item->ResetLocalScale();
    }
    return item;
}

KQPfInteractableObjectBase* KQPfContainerBoxSpace::TryToPopupInventoryItem(Node* parent,
                                                                           bool withEffect) {
    KQPfInteractableObjectBase* item = PeekInventoryItem();
    if (!item)
        return nullptr;
    PopupInventoryItem(parent ? parent : item->GetNode().Parent());
    if (IsEmpty())
        _currentInventoryItemType = KQType::None;
    if (withEffect)
        item->DO_LocalReset(0, kPlacingDuration, true, true);
    return item;
}

void KQPfContainerBoxSpace::Cleanup() {
    while (!IsEmpty())
        if (KQPfInteractableObjectBase* item = PopupInventoryItem(&GetNode()))
            item->DestroySelf();
    _currentInventoryItemType = KQType::None;
}

void KQPfContainerBoxEffect::OnCreate() {
    if (!_rootEffect)
        _rootEffect = GetNode();
    _originalPose = _rootEffect->LocalPose();
    _currentAngle = _startAngle;
}

void KQPfContainerBoxEffect::StartEffect() {
    // A repeated start does not swing again. It takes the clock back to the end of the swing at
    // most, so that the full hold begins anew: with both durations at 0.25, a call at 0.4 sets the
    // clock to 0.25, and the way back begins at 0.5.
    if (std::exchange(_started, true))
        _elapsed = std::min(_elapsed, _durationAngle);
    else
        _SwingTo(_endAngle);
}

void KQPfContainerBoxEffect::StopEffect() {
    if (std::exchange(_started, false))
        _SwingTo(_startAngle);
}

void KQPfContainerBoxEffect::_SwingTo(Vec3 angle) {
    // Starting from the current angle lets a swing be reversed halfway without a jump.
    _targetAngleFrom = _currentAngle;
    _targetAngleTo = angle;
    _elapsed = 0;
    _flagEffect = true;
}

void KQPfContainerBoxEffect::OnUpdate() {
    if (!_flagEffect)
        return;
    _elapsed += Time::Delta();
    // A duration of 0 goes straight to the target, which also avoids a division by zero.
    const float t =
        _durationAngle > 0 ? _curveAngle.Evaluate(Clamp01(_elapsed / _durationAngle)) : 1;
    _currentAngle = Lerp(_targetAngleFrom, _targetAngleTo, t);
    _rootEffect->SetLocalEulerAngles(_LocalAngleOf(_currentAngle));

    if (_elapsed < _durationAngle + (_started ? _autoStopDuration : 0))
        return;
    // Cleared before StopEffect, which sets it again for the way back. When that second swing
    // ends, _started is already false, so StopEffect does nothing and the updates rest.
    _flagEffect = false;
    if (_autoStopDuration > 0)
        StopEffect();
}

void KQPfContainerBoxEffect::Cleanup() {
    _rootEffect->SetLocalPose(_originalPose);
    _currentAngle = _startAngle;
    _started = _flagEffect = false;
}

void KQPfContainerBox::_MyAwake() {
    KQPfInteractableObjectBase::_MyAwake();
    if (!_containerBoxSpace)
        _containerBoxSpace = GetNode().Get<KQPfContainerBoxSpace>();
    if (!Wired(_containerBoxSpace) || !Wired(_door))
        return;
    // CloseBox returns at once on a box that counts as closed, so it is marked open first to bring
    // flaps and contents into the closed state.
    _isBoxOpened = true;
    CloseBox(false);
}

void KQPfContainerBox::Cleanup() {
    KQPfInteractableObjectBase::Cleanup();
    if (_boxEffect)
        _boxEffect->Cleanup();
    _containerBoxSpace->Cleanup();
    // The flaps are reset on their own, because CloseBox skips them when the box already counts as
    // closed.
    for (KQDoorBase* flap : _door)
        flap->Cleanup();
    CloseBox(false);
    _boxStorageRef = nullptr;
    _isFlying = _isBoxHeld = _isBoxReserved = _flagTrackingTransform = false;
}

KQType KQPfContainerBox::GetCurrentContainingItemType() const {
    return _containerBoxSpace->CurrentInventoryItemType();
}

void KQPfContainerBox::OpenBox(bool withAnimation) {
    if (std::exchange(_isBoxOpened, true))
        return;
    for (KQDoorBase* flap : _door)
        flap->OpenDoor(withAnimation);
    _ShowContents(true);
}

void KQPfContainerBox::CloseBox(bool withAnimation) {
    if (!std::exchange(_isBoxOpened, false))
        return;
    for (KQDoorBase* flap : _door)
        flap->CloseDoor(withAnimation);
    if (_hideContentsOnClose)
        _ShowContents(false);
}

void KQPfContainerBox::_ShowContents(bool show) { SetActive(_containerBoxSpace->_pivot, show); }

void KQPfContainerBox::StartBoxEffect() {
    if (_boxEffect)
        _boxEffect->StartEffect();
}

void KQPfContainerBox::StopBoxEffect() {
    if (_boxEffect)
        _boxEffect->StopEffect();
}

void KQPfContainerBox::SetInteractable(bool interactable) {
    KQPfInteractableObjectBase::SetInteractable(interactable);
    // Over a box in a shelf stands the next board, whose box it would hide.
    if (_colliderAimReach)
        _colliderAimReach->SetEnabled(interactable && !_boxStorageRef);
}

void KQPfContainerBox::SetBoxStorageRef(KQPfBoxStorageBase* slot) {
    _boxStorageRef = slot;
    const Collider* own = GetInteractableCollider();
    // Run again with the collider's present state, so that the aim reach is worked out anew for
    // the slot, or for none.
    SetInteractable(own && own->IsEnabled());
}

void KQPfContainerBox::LeaveShelf(Node* parent) {
    if (KQPfBoxStorageBase* slot = std::exchange(_boxStorageRef, nullptr))
        slot->PopupBox(parent);
}

void KQPfContainerBox::OnPickUp() {
    _isBoxHeld = true;
    _isBoxReserved = false;
}

void KQPfContainerBox::OnDrop() { _isBoxHeld = _isBoxReserved = false; }

std::vector<KQType> KQPfContainerBox::GetAvailableAimingTypesOnHolding() const {
    std::vector types{KQType::TrashCan_TrashCan, KQType::Storage_Box};
    std::ranges::copy(
        Tables().InventoryItemInfo().GetAllMachineTypesToPlace(GetCurrentContainingItemType()),
        std::back_inserter(types));
    return types;
}

// Two offers are made for any target, even null: open or close, then drop, which becomes throwing
// away at a trash can. Those for placing come before them, and placing items needs an open box. A
// closed box aimed at a shelf slot gives BoxPlaceAtShelf, BoxOpen and CommonDrop.
InteractionOffers KQPfContainerBox::GetInteractableActionsForHolding(
    KQPfInteractableObjectBase* target) {
    using enum KQInteractionType;
    const KQType targetType = target ? target->InteractableType() : KQType::None;
    InteractionOffers offers;
    if (targetType == KQType::Storage_Box)
        offers.push_back(BoxPlaceAtShelf);
    if (_isBoxOpened &&
        Tables().InventoryItemInfo().CanPlaceInStorage(GetCurrentContainingItemType(), targetType))
        offers.push_back(BoxPlaceItem);
    offers.push_back(_isBoxOpened ? BoxClose : BoxOpen);
    offers.push_back(IsInteractableKindTrashCan(targetType) ? BoxThrowAway : CommonDrop);
    return offers;
}

InteractionOffers KQPfContainerBox::GetInteractableActionsForTarget(
    KQPfInteractableObjectBase* holding) {
    if (holding || !CanPickUp())
        return {};
    return {KQInteractionType::CommonPickUp};
}

void KQPfContainerBox::StartTrackingTransform() {
    _flagTrackingTransform = true;
    _TakePoseAsReference();
}

void KQPfContainerBox::_TakePoseAsReference() {
    _previousPosition = Position();
    _previousRotation = Rotation();
    _elapsedStable = 0;
}

void KQPfContainerBox::OnUpdate() {
    if (!_flagTrackingTransform)
        return;
    // The pose is compared with the last reference, not with the last frame, so slow creeping
    // counts too: at 0.3 metres a second the box has gone 0.1 metres after a third of a second,
    // which restarts the wait.
    if (Distance(Position(), _previousPosition) > kRestDistance ||
        Angle(Rotation(), _previousRotation) > kRestAngle)
        return _TakePoseAsReference();
    _elapsedStable += Time::Delta();
    if (_elapsedStable >= kRestDuration) {
        _SavePose();
        StopTrackingTransform();
    }
}

void KQPfContainerBox::_SavePose() {
    if (ArchiveBranchWrapper* branch = Archives().CurrentBranchData())
        branch->StockContainerBox().SetTransformValue(ID(), {Position(), Rotation(), LocalScale()},
                                                      true);
}

void KQPfContainerBox::OnFixedUpdate() {
    // Only the speed is cut and the direction stays: (0, -8, 6) has a length of 10 and becomes (0,
    // -4.8, 3.6).
    if (_flagTrackingTransform && _rigid && Length(_rigid->Velocity()) > kMaxSpeed)
        _rigid->SetVelocity(Normalized(_rigid->Velocity()) * kMaxSpeed);
}
