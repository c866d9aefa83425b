#pragma once

#include "engine/mesh/model.h"
#include "engine/mesh/outlines.h"
#include "engine/scene/component.h"

/// Cars that drive along the road and boats that sail about the harbour: each keeps to a closed
/// round at a steady speed, with no physics.
namespace models {

struct Round {
    /// The corners of a closed round on the ground, in order of travel.
    Path corners;
    /// Metres a second.
    float speed = 6;
    /// Metres of the round already behind it when the clock starts.
    float start = 0;
    /// A boat rises and falls this far, and rolls a little with it.
    float swell = 0;

    float Length() const;
    /// Where it is, facing the way it goes, after `travelled` metres and `seconds`.
    Pose PoseAfter(float travelled, float seconds) const;
};

/// An oval round: two straights along x joined by half ellipses, driven on the right.
Round RoadRound(float westEnd, float eastEnd, float northLane, float southLane, float turnLength);
/// An ellipse about `middle`, sailed anticlockwise as seen from above.
Round SeaRound(Vec3 middle, Vec2 radii);

/// Something that goes round, with its front towards +z.
struct Vehicle {
    Model model;
    Round round;
};

/// Moves its node along its round.
class Cruise : public Component {
public:
    Round round;

private:
    void OnUpdate() override;

    float _travelled = 0;
    float _seconds = 0;
};

/// One node a vehicle, each with its `Cruise`.
void AddTraffic(Node& parent, const std::vector<Vehicle>& vehicles);

}  // namespace models
