#pragma once

#include "game/catalog/object_types.h"
#include "game/core/objects/pool_item.h"
#include "game/ui/kit/optional_parts.h"

// Pooled labels that show, each at its own place on the screen, until their owner returns them.

/// What is in the box that the player aims at.
class KQPfUIContainerBoxContents : public KQObjectPoolItemBase {
public:
    // Set by the template.
    Ref<Image> _imgItem;
    Ref<Label> _textItemName;
    Ref<Label> _textItemCount;

    void SetItemContents(KQType itemType, int itemCount);

    void CleanupObjectPool() override { SetItemContents(KQType::None, 0); }
};

/// What is in the box that the player holds.
class KQPfUIContainerBoxItemCount : public KQObjectPoolItemBase {
public:
    // Set by the template.
    Ref<Image> _imgIcon;
    Ref<Label> _textContents;

    void SetContentCount(KQType type, int count);

    void CleanupObjectPool() override { SetContentCount(KQType::None, 0); }
};

/// The tips in the jar that the player aims at.
class KQPfUITipBoxContents : public KQObjectPoolItemBase {
public:
    // Set by the template.
    Ref<Label> _textTipAmount;

    void ShowDialog(float currentTip);

    void CleanupObjectPool() override { ShowDialog(0); }
};
