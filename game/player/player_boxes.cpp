/*
 * Follows a box through the player's hands: picked up, opened, emptied into a station, closed, and
 * then dropped, thrown away or shelved. _currentHoldingInteractable is the shared state: picking
 * up sets it, and _LetGo clears it for each way out of the hands. Dropping and throwing both go
 * through _TryToRelease, which may refuse near a wall, while shelving calls _LetGo directly. The
 * scene object and its record in the branch archive are changed side by side, so a new step has to
 * update both. Handlers return whether the action took place, and the caller rebuilds the buttons
 * by that.
 */
#include "engine/physics/physics.h"
#include "game/archive/archive_manager.h"
#include "game/catalog/pool_id_list.h"
#include "game/core/audio_manager.h"
#include "game/core/managers.h"
#include "game/core/tag_name.h"
#include "game/effects/particle_effects.h"
#include "game/flow/store_day/store_day.h"
#include "game/kitchen/boxes/box_shelf.h"
#include "game/kitchen/boxes/container_box.h"
#include "game/kitchen/food/cookable.h"
#include "game/kitchen/front/flight.h"
#include "game/kitchen/front/table_base.h"
#include "game/kitchen/front/trash_can_base.h"
#include "game/kitchen/front/tray_trash.h"
#include "game/kitchen/machines/machine.h"
#include "game/player/character_player.h"
#include "game/store/game_manager.h"
#include "game/tables/locale_handler.h"
#include "game/tables/static_data.h"
#include "game/tables/terms.h"
#include "game/ui/hud/aim.h"
#include "game/ui/kit/popups/banners.h"
#include "game/ui/tutorial/direction_line.h"
#include "game/ui/tutorial/tutorial_base.h"

namespace {

// Size of the push given to a dropped object. _ThrowInto does not use it, as it moves the box
// along a curve.
constexpr float kThrowForce = 300;
/// Seconds that a thrown box is in the air for each metre to its can, and at least.
constexpr float kThrowSecondsPerMetre = 0.1f;
constexpr float kShortestThrow = 0.3f;
/// Metres that a thrown box rises over its way for each metre of it.
constexpr float kThrowLift = 0.15f;

// The aim hint for a trash can uses the same key, so the refusal repeats what the hint has said.
// Change both together.
constexpr std::string_view kOnlyEmptyBoxesInTheTrash = "WhatToDoOnlyAnEmptyBoxInTheTrash";

// Needs a current branch, since the pointer is dereferenced at once.
ArchiveBranchWrapper& Branch() { return *Archives().CurrentBranchData(); }

// Only colliders whose node has the wall tag count; furniture, people and the box itself may
// overlap the volume.
bool HasWallIn(Vec3 center, Vec3 halfExtents, Quat rotation) {
    return std::ranges::any_of(
        Physics::OverlapBox(center, halfExtents, rotation),
        [](const Collider* collider) { return collider->GetNode().Tag() == TagName::TagWall; });
}

// Does nothing for a box that is not on a shelf. The archive entry is found by the slot's
// container and index, so it is removed while the box still has its slot, before LeaveShelf.
void TakeOffShelf(KQPfContainerBox& box, Node* hand) {
    const KQPfBoxStorageBase* slot = box.BoxStorageRef();
    if (!slot || !slot->StorageContainerRef)
        return;
    if (ArchiveFoodTruckWrapper* truck = slot->FoodTruck_GetFoodTruckArchiveData())
        truck->BoxShelf().TryToRemoveBoxFromShelf(slot->StorageContainerRef->ID(),
                                                  slot->StorageIndex, box.ID(), true);
    box.LeaveShelf(hand);
}

// The lid and the saved flag change together; otherwise a box shown closed would still be recorded
// as open.
void CloseAndSave(KQPfContainerBox& box) {
    box.CloseBox(true);
    Branch().StockContainerBox().SetIsOpened(box.ID(), false, true);
}

}  // namespace

KQPfContainerBox* KQPfCharacterPlayer::GetHoldingContainerBox() const {
    return As<KQPfContainerBox>(_currentHoldingInteractable);
}

bool KQPfCharacterPlayer::_IsHoldingEmptyBox() const {
    const KQPfContainerBox* box = GetHoldingContainerBox();
    return box && box->IsEmptyBox();
}

// Everything that can refuse is tested first, so a false result leaves both the object and the
// hands untouched.
bool KQPfCharacterPlayer::_HandleInteractableActionPickUp() {
    KQPfInteractableObjectBase* object = _currentTargetInteractable;
    if (_currentHoldingInteractable || !object || !object->CanPickUp())
        return false;

    // What the reticle was on is in the hands now: its label names it there.
    _ClearContentsBadges();
    _ForgetAimHint();
    Hub().Audio->PlaySfxPickupBox();
    object->SetObjectParent(_parentHand);
    // In the hands the object must be neither aimed at nor pulled down. _TryToRelease reverses
    // both settings.
    object->SetInteractable(false);
    object->EnableGravity(false);
    object->ShowOutline(false, false);
    _currentHoldingInteractable = object;
    // Clearing the target together with _hadTarget keeps the next aiming update from running its
    // exit steps on an object that is now held. That is why the outline and the hint are taken
    // down above.
    _currentTargetInteractable = nullptr;
    _hadTarget = false;

    if (KQPfContainerBox* box = GetHoldingContainerBox())
        _TakeBoxInHand(*box);
    // Comes after the hand is filled and a box has left its shelf, so the object and the task are
    // told of a finished pickup.
    object->OnPickUp();
    if (_parentTask)
        _parentTask->NotifyInteractableObjectPickedUp(*object);
    return true;
}

void KQPfCharacterPlayer::_TakeBoxInHand(KQPfContainerBox& box) {
    TakeOffShelf(box, _parentHand);
    // The target position and rotation are local to the hand, so the box must already be its
    // child.
    box.DO_LocalMove(0, _durationPickupItem, true, box.LocalOffsetPosInFrontOfCamera(), true,
                     ::Euler(box.LocalOffsetRotateInFrontOfCamera()));
    // Tracking stays off while the box is carried and starts again in _TryToRelease.
    box.StopTrackingTransform();
    GameManager().ContainerBox_SetHeldByStaff(box.ID());
    // _LetGo undoes this entry and the held mark above; the two must stay paired.
    Branch().GlobalData().SetHoldingContainerBox(box.ID(), true);

    _ReportTask(KQTask::Task_PickUpContainerBox);
    // A closed box gets its count badge only when it is opened.
    if (box.IsBoxOpened())
        _TryToCreateUIContainerBoxItemCountFor(box);
    if (_tutorialDirectionToTarget && _tutorialDirectionToTarget->GetTargetObject())
        _tutorialDirectionToTarget->SetCanShow(true);
    TryToCountTutorial(TutorialID::PickUpContainerBox);
}

// The result is the pointer as a bool: false with empty hands or when the wall test refused.
bool KQPfCharacterPlayer::_HandleInteractableActionDrop() {
    KQPfInteractableObjectBase* dropped = _TryToRelease();
    if (dropped)
        dropped->AddForce(_GetDropForce());
    return dropped;
}

KQPfInteractableObjectBase* KQPfCharacterPlayer::_TryToRelease() {
    if (!_currentHoldingInteractable)
        return nullptr;
    // Tested before anything changes, so a refused drop leaves the object in the hands with only a
    // message shown.
    if (_IsBoxTooCloseToWall()) {
        Hub().UtilShowInformMessage(Localized(terms::MessageCantDropBoxCloseWall));
        return nullptr;
    }
    if (_tutorialDirectionToTarget)
        _tutorialDirectionToTarget->SetCanShow(false);
    Hub().Audio->PlaySfxDropBox();

    // From here on the hand is empty, and the rest works on the returned reference.
    KQPfInteractableObjectBase& object = _LetGo();
    // It may still be on its way into the hand.
    object.DO_LocalMove(0, 0, true, object.LocalPosition(), true, object.LocalRotation());
    if (auto* box = As<KQPfContainerBox>(&object)) {
        box->SetIsFlying(true);
        box->StartTrackingTransform();
    }
    object.SetObjectParent(GameManager().Stock().RootInteractableObject());
    object.SetInteractable(true);
    object.EnableGravity(true);
    if (_parentTask)
        _parentTask->NotifyInteractableObjectDropped(object);
    return &object;
}

// Something must be held, as the pointer is dereferenced unchecked; both callers make sure of it.
// The hand is emptied first, so OnDrop already runs with nothing held. Parent, gravity and
// position are left to the caller.
KQPfInteractableObjectBase& KQPfCharacterPlayer::_LetGo() {
    KQPfInteractableObjectBase& object = *std::exchange(_currentHoldingInteractable, nullptr);
    _ClearHeldBoxBadge();
    object.OnDrop();
    GameManager().ContainerBox_SetUnheldByStaff(object.ID());
    Branch().GlobalData().ClearHoldingContainerBox(true);
    return object;
}

// With the virtual box, a fixed volume placed relative to the player is tested, whatever is held.
// Otherwise the held box's own collider is used, and an object that is no box, or has no collider,
// is not stopped by walls.
bool KQPfCharacterPlayer::_IsBoxTooCloseToWall() const {
    if (_detectWallWithVirtualBox)
        return HasWallIn(GetNode().TransformPoint(_virtualBoxOffset), _virtualBoxExtents,
                         Rotation());
    const KQPfContainerBox* box = GetHoldingContainerBox();
    const Collider* collider = box ? box->GetInteractableCollider() : nullptr;
    return collider && HasWallIn(collider->WorldBounds().Center(),
                                 collider->WorldBounds().Extents(), collider->GetNode().Rotation());
}

// Adds half a unit forward and half a unit up to the line of sight, so that a drop lands ahead of
// the feet. Looking level, the sum is 1.5 forward and 0.5 up; scaled to 300, that is about 285
// forward and 95 up.
Vec3 KQPfCharacterPlayer::_GetDropForce() const {
    const Vec3 lob = (GetNode().Forward() + axis::kUp) * 0.5f;
    return Normalized(_aim->GetRay().direction + lob) * kThrowForce;
}

void KQPfCharacterPlayer::_ThrowInto(KQPfInteractableObjectBase& thrown,
                                     const KQPfInteractableObjectBase& can) {
    // A box may fly no faster than a wall can stop it, and that lobs it only a few steps: it is
    // carried to the can's mouth instead, and falls in from there.
    const Node& mouth = can.GetIndicatorPoint();
    const float metres = Distance(thrown.Position(), mouth.Position());
    // _TryToRelease has just switched gravity on, which would pull the box off its curve; it comes
    // back once the flight is complete.
    thrown.EnableGravity(false);
    // Over 5 metres the arc is given 0.75 and the flight 0.5 seconds. Below 3 metres the shortest
    // time applies: 2 metres would give 0.2 seconds and take 0.3.
    FlyTo(thrown.GetNode(), mouth, Curve::Arc(kThrowLift * metres),
          std::max(kShortestThrow, metres * kThrowSecondsPerMetre))
        .OnComplete({&thrown, [&thrown] { thrown.EnableGravity(true); }});
}

bool KQPfCharacterPlayer::_HandleInteractableActionBoxOpen() {
    KQPfContainerBox* box = GetHoldingContainerBox();
    if (!box)
        return false;
    box->OpenBox(true);
    TryToCountTutorial(TutorialID::OpenContainerBox);
    Branch().StockContainerBox().SetIsOpened(box->ID(), true, true);
    _ReportTask(KQTask::Task_OpenContainerBox);
    _TryToCreateUIContainerBoxItemCountFor(*box);
    // At a station that takes this stock, the hint for a closed box asks for it to be opened,
    // which no longer holds now.
    _RetellAimHint();
    return true;
}

bool KQPfCharacterPlayer::_HandleInteractableActionBoxClose() {
    KQPfContainerBox* box = GetHoldingContainerBox();
    if (!box)
        return false;
    // Closing is also offered while a piece of furniture is being placed, so that is dealt with
    // before the lid shuts.
    _PackFurnitureAgain();
    CloseAndSave(*box);
    _ClearHeldBoxBadge();
    _RetellAimHint();
    return true;
}

// Moves one unit per call; a held button repeats the call. The unit is moved in the scene first
// and in the archive after that.
bool KQPfCharacterPlayer::_HandleInteractableActionBoxPlaceItem() {
    KQPfContainerBox* box = GetHoldingContainerBox();
    auto* machine = As<KQPfMachineBase>(_currentTargetInteractable);
    ArchiveFoodTruckWrapper* truck =
        machine ? machine->FoodTruck_GetFoodTruckArchiveData() : nullptr;
    if (!box || !truck)
        return false;
    if (box->IsEmptyBox()) {
        KQPfUIWhatToDo::Instance()->ShowWhatToDo(Localized(terms::MessageNoStockInBox));
        return false;
    }
    const KQType type = box->GetCurrentContainingItemType();
    // Only peeks, so a station that refuses the ingredient leaves the unit in the box.
    auto* unit = As<KQPfCookableObjectBase>(box->ContainerBoxSpace()->PeekInventoryItem());
    if (!_CheckPrepTrayTakes(*machine, type) || !unit)
        return false;
    box->ContainerBoxSpace()->PopupInventoryItem(&box->GetNode());
    _PutIntoPrepTray(*machine, *unit);

    ArchiveBranchStockContainerBox& boxes = Branch().StockContainerBox();
    if (boxes.GetStockCount(box->ID()) <= 0)
        return false;
    // The unit leaves the box and enters the station in one change.
    const ArchiveTransaction move;
    boxes.PopupStockID(box->ID(), true);
    if (!truck->StockMachine().PushIngredient(machine->InteractableType(), unit->CookingStatus(),
                                              type, 1, true))
        return false;

    // Read after the unit was taken out: a box that held 6 now shows 5.
    _SetHeldBoxBadge(type, boxes.GetStockCount(box->ID()));
    box->StartBoxEffect();
    _OnPrepTrayFilled(*machine, type, KQInteractionType::CookingMachine_PrepTray_Place);
    return true;
}

bool KQPfCharacterPlayer::_HandleInteractableActionBoxThrowAway() {
    KQPfContainerBox* box = GetHoldingContainerBox();
    auto* can = As<KQPfTrashCanBase>(_currentTargetInteractable);
    if (!box || !can)
        return false;
    // A can that would not take the box leaves it in the hands, where it is not lost by the can.
    if (_parentTask && !_parentTask->TrashTakesBox(*box)) {
        KQPfUIWhatToDo::Instance()->ShowWhatToDo(Localized(kOnlyEmptyBoxesInTheTrash));
        return false;
    }
    // May still give null when a wall is too near; the box then stays in the hands and the handler
    // returns false.
    KQPfInteractableObjectBase* thrown = _TryToRelease();
    // The can learns which box to expect before the flight starts. After a refused release it is
    // set to expect none.
    can->SetAcceptableObject(thrown ? box : nullptr);
    if (thrown)
        _ThrowInto(*thrown, *can);
    return thrown;
}

bool KQPfCharacterPlayer::_HandleInteractableActionBoxPlaceAtShelf() {
    KQPfContainerBox* box = GetHoldingContainerBox();
    auto* slot = As<KQPfBoxStorageBase>(_currentTargetInteractable);
    ArchiveFoodTruckWrapper* truck = slot ? slot->FoodTruck_GetFoodTruckArchiveData() : nullptr;
    // AddBox stands last because it changes the shelf; it must not run unless the box, the truck
    // and the container are there.
    if (!box || !truck || !slot->StorageContainerRef || !slot->AddBox(*box, true))
        return false;
    // A box is stored closed, both in view and in its record.
    if (box->IsBoxOpened())
        CloseAndSave(*box);
    // Not _TryToRelease: a box going onto a shelf needs no wall test and must not fall. The held
    // entry is cleared before the shelf entry is written.
    _LetGo();
    truck->BoxShelf().AddBoxInShelf(slot->StorageContainerRef->ID(), slot->StorageIndex, box->ID(),
                                    true);
    return true;
}

bool KQPfCharacterPlayer::_HandleInteractableActionTrashCleanUpTable() {
    KQPfInteractableObjectBase* trash = _currentTargetInteractable;
    // Aiming at a table stands for the tray trash on it that is nearest to the player; any other
    // target is taken as the trash itself.
    if (const auto* table = As<KQPfTableBase>(trash))
        trash = table->NearestTrayTrash(Position());
    if (!trash)
        return false;
    _OnHandleTapObjectTrayTrash(*trash);
    return true;
}

// The record is completed and saved before the box appears in the scene, so a failure up to that
// point leaves nothing visible behind.
bool KQPfCharacterPlayer::_CreateFullBox(KQType product, Vec3 position, Quat rotation) {
    const KQStaticDataInventoryItemInfoWrapper& items = Tables().InventoryItemInfo();
    KQArchiveTypeContainerBox record;
    record.ContainerBoxSpaceType = items.GetSpaceTypeOf(product);
    // A product without a space type fits no box, and is turned down before any ID is drawn.
    if (record.ContainerBoxSpaceType == KQContainerSpaceType::None)
        return false;
    record.ID = Archives().ID().GetNextInteractableID();
    record.SelfType = items.Util_ContainerBoxOf(product);
    record.StockType = product;
    record.SetPosition(position);
    record.SetRotation(rotation);
    // Each place gets a stock ID of its own, so the count of IDs is the count of units: a space
    // for 8 gets 8.
    for (int i = 0; i < ContainableCountOf(record.ContainerBoxSpaceType); ++i)
        record.PushStock(Archives().ID().GetNextInteractableID());
    if (!Branch().StockContainerBox().AddNewBox(record, true))
        return false;

    // The scene box is created with the record's ID, by which later calls find its archive entry.
    if (auto* box =
            GameManager().Stock().CreateNewContainerBoxAt(record, position, rotation, record.ID))
        box->StartTrackingTransform();
    if (auto* burst =
            Pool().PopupObject<KQPfEffectParticleAutoDestroy>(PoolId::KQPfEffectRepackFurniture)) {
        burst->SetPosition(position);
        burst->StartEffect();
    }
    // True means that the record was added; the scene box and the burst are each skipped if they
    // could not be made.
    return true;
}
