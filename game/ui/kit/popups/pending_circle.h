#pragma once

#include "game/core/objects/pool_item.h"
#include "game/ui/kit/optional_parts.h"

/// A busy circle with a description. It turns by itself for as long as it is out of the pool.
class KQPfUIPendingCircle : public KQObjectPoolItemBase {
public:
    // Set by the template.
    Ref<Label> _textDescription;

    void SetDescription(std::string_view text) { SetText(_textDescription, text); }
    void StartPendingCirlce() {}
    void Cleanup() { SetDescription(""); }

    void CleanupObjectPool() override { Cleanup(); }
};
