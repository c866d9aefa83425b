/*
 * Copies a node's pose into the snapshot and back. The snapshot does not record its space, so
 * reading and writing must be given the same flag.
 */
#include "game/core/transform_value.h"

#include "engine/scene/node.h"

void KQTransformValue::GetValueFrom(const Node* node, bool worldSpace) {
    if (!node)
        return;
    OriginalPosition = worldSpace ? node->Position() : node->LocalPosition();
    OriginalRotation = worldSpace ? node->Rotation() : node->LocalRotation();
    OriginalScale = node->LocalScale();
}

void KQTransformValue::SetValueTo(Node* node, bool worldSpace) const {
    if (!node)
        return;
    node->SetLocalPose({OriginalPosition, OriginalRotation, OriginalScale});
    // The call above has applied world values as local ones; this puts position and rotation right
    // and leaves the local scale.
    if (worldSpace)
        node->SetPositionAndRotation(OriginalPosition, OriginalRotation);
}
