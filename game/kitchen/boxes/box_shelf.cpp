/*
 * Keeps boxes in the slots of a shelf and shows on each slot's panel what its box holds. On awake
 * the shelf gives its slots a link to itself and an index; callers can then look for a free slot,
 * add a box to it or take one out. Adding, taking out and cleaning up end in _UpdateUIContents, so
 * the panel follows what _box holds.
 */
#include "game/kitchen/boxes/box_shelf.h"

#include "engine/ui/image.h"
#include "game/kitchen/boxes/container_box.h"
#include "game/kitchen/placing.h"
#include "game/tables/locale_handler.h"
#include "game/tables/static_data.h"
#include "game/ui/kit/optional_parts.h"

namespace {

// A type for which the table gives no row gets the empty-box icon; an empty box comes in as None.
SpritePtr IconOfContents(KQType itemType) {
    const auto* item = Tables().InventoryItemInfo().InventoryInfoItemOf(itemType);
    return item ? item->InventoryIconOf(KQCookingStatus::None)
                : Hub().Sprites->IconEmptyContainerBox;
}

}  // namespace

void KQPfBoxStorageBase::_MyAwake() {
    KQPfInteractableObjectBase::_MyAwake();
    if (!Wired(_parentBox) || !Wired(_rootCanvas) || !_colliderInteractable)
        return;
    _colliderInteractable->SetTrigger(true);
    _UpdateUIContents();
}

void KQPfBoxStorageBase::Cleanup() {
    KQPfInteractableObjectBase::Cleanup();
    // The box goes first, since the panel is drawn from what _box holds afterwards.
    ReturnToPool(_box);
    _UpdateUIContents();
}

KQCustomerWaitLine* KQPfBoxStorageBase::WaitLine() const {
    return StorageContainerRef ? StorageContainerRef->WaitLine() : nullptr;
}

bool KQPfBoxStorageBase::AddBox(KQPfContainerBox& box, bool withEffect) {
    if (IsFull())
        return false;
    // The parent is set before the reset, which moves the box to the origin of the parent it has
    // by then.
    box.SetObjectParent(_parentBox);
    box.DO_LocalReset(0, PlacingDuration(withEffect), true, true);
    box.EnableGravity(false);
    box.SetInteractable(true);
    if (StorageContainerRef)
        box.SetBoxStorageRef(this);
    _box = box;
    // Clears the held and reserved marks, so that they do not keep the box from being picked up
    // out of the slot.
    box.OnDrop();
    _UpdateUIContents();
    return true;
}

KQPfContainerBox* KQPfBoxStorageBase::PopupBox(Node* parent) {
    KQPfContainerBox* box = std::exchange(_box, nullptr);
    if (box)
        box->SetObjectParent(parent);
    _UpdateUIContents();
    return box;
}

void KQPfBoxStorageBase::_UpdateUIContents() {
    _rootCanvas->SetActive(IsFull());
    if (!_box)
        return;
    const KQPfContainerBoxSpace& space = *_box->ContainerBoxSpace();
    // The space can go on naming its type after the last item has left, so emptiness is asked
    // first.
    const KQType itemType = space.IsEmpty() ? KQType::None : space.CurrentInventoryItemType();
    SetSprite(_iconContents, IconOfContents(itemType));
    SetText(_textContents, itemType == KQType::None
                               ? "EMPTY"
                               : fmt::format("{}\n{}/{}", KQLocaleHandler::NameOf(itemType),
                                             space.GetCurrentOccupyCount(),
                                             ContainableCountOf(space.SpaceType())));
}

void KQPfBoxStorageContainer::_OnVerifyAwake() {
    KQPfInventoryItemBase::_OnVerifyAwake();
    for (int index = 0; index < GetStorageCount(); ++index) {
        _storages[index]->StorageContainerRef = this;
        _storages[index]->StorageIndex = index;
    }
}

void KQPfBoxStorageContainer::Cleanup() {
    KQPfInventoryItemBase::Cleanup();
    for (KQPfBoxStorageBase* slot : _storages)
        slot->Cleanup();
}

Node& KQPfBoxStorageContainer::GetStaffVisitingPoint() const {
    return _pointStaffVisiting ? *_pointStaffVisiting : GetNode();
}

int KQPfBoxStorageContainer::FindEmptyStorageIndex() const {
    for (int index = 0; index < GetStorageCount(); ++index)
        if (!_storages[index]->IsFull())
            return index;
    return -1;
}

void KQPfBoxStorageContainer::ShowAllStorages(bool show) {
    // The flag starts as true, so a first call with true leaves the slots untouched.
    if (std::exchange(_isStorageShowing, show) == show)
        return;
    for (KQPfBoxStorageBase* slot : _storages)
        slot->ShowObject(show, false);
}

void KQPfBoxStorageContainer::SetInteractable(bool interactable) {
    KQPfInventoryItemBase::SetInteractable(interactable);
    SetActive(_rootRaycastBlocker, interactable);
    for (KQPfBoxStorageBase* slot : _storages)
        slot->SetInteractable(interactable);
}
