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

/// A street along x, driven on the right: east along the south lane, west along the north one.
struct Street {
    float northLane = 0;
    float southLane = 0;
    /// Of its south side, where the side streets leave it.
    float kerb = 0;
    /// The middles of the side streets at the east end (and, mirrored, the west one).
    float sideStreet = 0;
    float sideLane = 1.5f;
    /// Metres, of a turn that keeps to the right, into a side street or out of one. The lane
    /// beside the kerb leaves too little room for a car, so such a turn begins before the corner.
    float rightTurn = 4;
    /// How far down the side streets the round turns back, out of sight.
    float turnBack = 0;
};

/// Along the street, turning south into the side street at each end, turning back where the
/// houses hide it, and coming out again into the other lane. Its height is the street's.
Round StreetRound(const Street& street, float height);
/// An ellipse about `middle`, sailed anticlockwise as seen from above.
Round SeaRound(Vec3 middle, Vec2 radii);

/// Adds the wheels as pieces "Axle0", "Axle1"..., one at each of `axles`: each holds `wheel`
/// (facing -z) and its mirror image, `track` to either side of the middle.
Model WithAxles(Model body, const Shape& wheel, float track, const std::vector<Vec3>& axles);

/// Something that goes round, with its front towards +z.
struct Vehicle {
    Model model;
    Round round;
    /// Of its axles' wheels, which roll as it goes; 0 for a boat.
    float wheelRadius = 0;
};

/// Moves its node along its round, and rolls the wheels on its axles.
class Cruise : public Component {
public:
    Round round;
    float wheelRadius = 0;
    std::vector<Node*> axles;

    /// After `travelled` metres: turned forwards about x.
    Quat WheelTurn(float travelled) const;

private:
    void OnUpdate() override;

    float _travelled = 0;
    float _seconds = 0;
};

/// One node a vehicle, each with its `Cruise`.
void AddTraffic(Node& parent, const std::vector<Vehicle>& vehicles);

}  // namespace models
