/*
 * Gives a stack of items generated slots that last as long as it has items. The first push builds
 * the slots from that item's type, later ones fill them, and the last pop or a cleanup returns to
 * the pattern None.
 */
#include "game/kitchen/spare/container_space.h"

#include "game/tables/static_data.h"

void KQPfContainerSpace::OnCreate() {
    KQPfContainerBoxSpace::OnCreate();
    SetSpaceType(_spaceType);
}

void KQPfContainerSpace::SetSpaceType(KQContainerSpaceType type) {
    _spaceType = type;
    if (_useSpaceType && _pivot)
        _spacePoints = _slots.Build(*_pivot, type);
}

bool KQPfContainerSpace::CanPushItem(KQType pushItemType) const {
    // A stack without a type takes any type but None, whatever the base would say.
    const bool isUndecided = CurrentInventoryItemType() == KQType::None;
    return (isUndecided && pushItemType != KQType::None) ||
           KQPfContainerBoxSpace::CanPushItem(pushItemType);
}

bool KQPfContainerSpace::TryToPushInventoryItem(KQPfInteractableObjectBase* item, bool withEffect) {
    // The pattern is chosen first, since the room counted below depends on its slots.
    if (item && CurrentInventoryItemType() == KQType::None)
        SetSpaceType(Tables().InventoryItemInfo().GetSpaceTypeOf(item->InteractableType()));
    return GetRemainedSpaceCount() > 0 &&
           KQPfContainerBoxSpace::TryToPushInventoryItem(item, withEffect);
}

KQPfInteractableObjectBase* KQPfContainerSpace::TryToPopupInventoryItem(Node* parent,
                                                                        bool withEffect) {
    // The item must leave its slot, which goes out of use with the last one.
    KQPfInteractableObjectBase* item =
        KQPfContainerBoxSpace::TryToPopupInventoryItem(parent ? parent : &GetNode(), withEffect);
    if (IsEmpty())
        SetSpaceType(KQContainerSpaceType::None);
    return item;
}

void KQPfContainerSpace::Cleanup() {
    KQPfContainerBoxSpace::Cleanup();
    SetSpaceType(KQContainerSpaceType::None);
}
