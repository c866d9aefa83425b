#pragma once

#include "game/kitchen/boxes/container_box.h"
#include "game/kitchen/slot_pattern.h"

/// A box's stack that makes its own slots, in the pattern of the first item that comes in.
class KQPfContainerSpace : public KQPfContainerBoxSpace {
public:
    // Set by the template.
    bool _useSpaceType = true;  ///< False keeps the template's `_spacePoints`.

    void SetSpaceType(KQContainerSpaceType type);

    bool CanPushItem(KQType pushItemType) const override;
    bool TryToPushInventoryItem(KQPfInteractableObjectBase* item, bool withEffect) override;
    /// Forgets the pattern with the last item.
    KQPfInteractableObjectBase* TryToPopupInventoryItem(Node* parent, bool withEffect) override;
    void Cleanup() override;

protected:
    void OnCreate() override;

private:
    GeneratedSlots _slots;
};
