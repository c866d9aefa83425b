#pragma once

#include "engine/core/math.h"

class Node;

/// A snapshot of a node's pose, as saves hold it. The scale is always the local one.
struct KQTransformValue {
    Vec3 OriginalPosition{0, 0, 0};
    Quat OriginalRotation{1, 0, 0, 0};
    Vec3 OriginalScale{1, 1, 1};

    /// Both do nothing for a null node.
    void GetValueFrom(const Node* node, bool worldSpace);
    void SetValueTo(Node* node, bool worldSpace) const;
};
