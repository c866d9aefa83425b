#pragma once

#include "content/models/kitchen/stations.h"

/// The pans of a station, and the trays that lie in them.
namespace models {

/// A place for a pan on a station.
struct PanPlace {
    Vec3 position;  ///< The middle of its floor.
    float tilt;     ///< Degrees by which its back is raised.

    Pose GetPose() const { return {position, Euler(-tilt, 0, 0)}; }
};
inline constexpr Vec3 kPanSize{0.375f, 0.04f, 0.29f};

/// Both are in the station's space. A pan's colour says whether its food must still be cooked.
Shape Pan(KQType ingredient, KQCookingStatus status, const PanPlace& place);
Shape CoveredPan(const PanPlace& place);

PrepTray BuildPrepTray(KQType ingredient, KQCookingStatus status, const PanPlace& place);

}  // namespace models
