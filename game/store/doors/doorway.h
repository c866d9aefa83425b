#pragma once

#include "engine/render/active_component.h"

/// A way in or out of a kitchen, on its floor in the middle of the opening, facing in. A body that
/// walks into the opening's frame slides along it into the opening, rather than stopping on it.
class KQDoorway : public ActiveComponent<KQDoorway> {
public:
    // Set by the template.
    float _width = 1.2f;  ///< Metres between the sides of the frame, along the node's x.
    float _reach = 0.8f;  ///< Metres before and behind the opening within which it guides a step.

    /// The step, in metres, of a body of `radius` at `position` that is headed through the opening
    /// but would meet a side of its frame: turned towards the middle by as much as it goes through,
    /// and through at the pace of the whole step. Any other step comes back as it was.
    Vec3 Guide(Vec3 position, Vec3 step, float radius) const;
};
