#pragma once

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

/// Carries a node from where it is to the place and facing that `destination` has now, lifted on
/// its way by `lift` (metres over 0..1). It replaces the node's other tweens.
inline TweenOf<float> FlyTo(Node& node, const Node& destination, const Curve& lift,
                            float duration) {
    tween::Kill(node);
    return tween::Number(
        node, 0, 1, duration,
        [&node, from = node.WorldPose(), to = destination.WorldPose(), lift](float t) {
            node.SetPositionAndRotation(
                Lerp(from.position, to.position, t) + axis::kUp * lift.Evaluate(t),
                Slerp(from.rotation, to.rotation, t));
        });
}
