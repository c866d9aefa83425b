#pragma once

#include "game/kitchen/interactable.h"

/// The slots inside a box.
class KQPfContainerBoxSpace : public SceneObjectProperty {
public:
    bool IsEmpty() const;
    bool CanPushItem(KQType type) const;
    bool TryToPushInventoryItem(KQPfInteractableObjectBase* item, bool withAnimation);
};

/// A box of stock, or of a piece of furniture.
class KQPfContainerBox : public KQPfInteractableObjectBase {
public:
    KQPfContainerBoxSpace* ContainerBoxSpace() const;
    /// None when it is empty.
    KQType GetCurrentContainingItemType() const;
    bool IsEmptyBox() const;
    void OpenBox(bool withAnimation);
    void CloseBox(bool withAnimation);
    /// If it rests in a slot of a shelf, takes it out of that and clears its link to it.
    void LeaveShelf(Node* parent);
};
