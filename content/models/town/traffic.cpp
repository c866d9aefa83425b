/*
 * Moves vehicles around closed loops of corners. `WithAxles` adds wheel pairs to a model as pieces
 * named "Axle0", "Axle1" and so on; `AddTraffic` finds them by that prefix and hands them to a
 * `Cruise`. On each update the `Cruise` turns its total distance and time into a pose on the loop
 * and an angle for the wheels.
 */
#include "content/models/town/traffic.h"

#include "engine/render/add_model.h"

namespace models {

// Includes the stretch from the last corner back to the first. No corners, or one, give 0.
float Round::Length() const {
    float length = 0;
    for (size_t i = 0; i < corners.size(); ++i)
        length += Distance(corners[i], corners[(i + 1) % corners.size()]);
    return length;
}

Pose Round::PoseAfter(float travelled, float seconds) const {
    if (corners.size() < 2)
        return {corners.empty() ? Vec3(0) : corners[0]};
    // On a square with sides of 10, a start of 5 and 20 travelled leave 25: two sides are used up,
    // and the pose is halfway along the third.
    float left = Repeat(start + travelled, Length());
    for (size_t i = 0;; i = (i + 1) % corners.size()) {
        const Vec3 from = corners[i];
        const Vec3 to = corners[(i + 1) % corners.size()];
        const float step = Distance(from, to);
        if (left > step) {
            left -= step;
            continue;
        }
        // The start also shifts the swell, so vehicles spread along one loop do not bob together.
        const float phase = seconds * 1.7f + start;
        const Vec3 position =
            Lerp(from, to, step > 0 ? left / step : 0) + Vec3(0, swell * std::sin(phase), 0);
        const float roll = 40 * swell * std::sin(phase * 0.8f);
        return {position, Yaw(YawOf(to - from)) * AngleAxis(roll, axis::kForward)};
    }
}

// Six arcs in driving order; the straight stretches arise between the end of one and the beginning
// of the next. With `sideStreet` 20 and `sideLane` 2, the first side street is entered at x = 18
// and left at 22, the second entered at -22 and left at -18.
Round StreetRound(const Street& street, float height) {
    constexpr int kTurnSteps = 12;
    Round round;
    // A quarter turn of `radius` about `centre`, from `fromAngle` degrees (0 is +x, 90 is +z).
    const auto turn = [&](Vec2 centre, float radius, float fromAngle, float toAngle) {
        for (int step = 0; step <= kTurnSteps; ++step) {
            const float angle = Lerp(fromAngle, toAngle, float(step) / kTurnSteps) * kDegToRad;
            round.corners.push_back(
                {centre.x + radius * std::cos(angle), height, centre.y + radius * std::sin(angle)});
        }
    };
    // A turn across the other lane sweeps wide from the kerb's corner.
    const float wide = street.northLane - street.kerb;
    const float tight = std::max(street.rightTurn, street.southLane - street.kerb);
    for (const float side : {1.0f, -1.0f}) {
        // Into the side street from the lane that comes this way, keeping to its right, and back.
        const float in = side * street.sideStreet - street.sideLane;
        const float out = side * street.sideStreet + street.sideLane;
        if (side > 0) {
            turn({in - tight, street.southLane - tight}, tight, 90, 0);
            turn({street.sideStreet, street.turnBack}, street.sideLane, 180, 360);
            turn({out - wide, street.kerb}, wide, 0, 90);
        } else {
            turn({in + wide, street.kerb}, wide, 90, 180);
            turn({-street.sideStreet, street.turnBack}, street.sideLane, 180, 360);
            turn({out + tight, street.southLane - tight}, tight, 180, 90);
        }
    }
    return round;
}

Round SeaRound(Vec3 middle, Vec2 radii) {
    constexpr int kSteps = 24;
    Round round;
    // Stops before the full circle, since a `Round` closes itself.
    for (int step = 0; step < kSteps; ++step) {
        const float angle = 2 * kPi * float(step) / kSteps;
        round.corners.push_back(middle +
                                Vec3(radii.x * std::cos(angle), 0, -radii.y * std::sin(angle)));
    }
    return round;
}

Model WithAxles(Model body, const Shape& wheel, float track, const std::vector<Vec3>& axles) {
    // `track` is half the distance between the wheels. The pair is centred on its axle, so it can
    // spin in place.
    const Shape pair = wheel.At(0, 0, -track).TurnedY(-90).PairX();
    for (size_t i = 0; i < axles.size(); ++i)
        body.AddPiece(fmt::format("Axle{}", i), pair, {.pose = {axles[i]}});
    return body;
}

Quat Cruise::WheelTurn(float travelled) const {
    // With a radius of 0.37, 1 m is 2.7 radians or 155 degrees. A radius of 0 means no wheels and
    // avoids the division.
    return wheelRadius > 0 ? AngleAxis(travelled / wheelRadius * kRadToDeg, axis::kRight)
                           : AngleAxis(0, axis::kRight);
}

void Cruise::OnUpdate() {
    _travelled += Time::Delta() * round.speed;
    _seconds += Time::Delta();
    GetNode().SetLocalPose(round.PoseAfter(_travelled, _seconds));
    const Quat turn = WheelTurn(_travelled);
    for (Node* axle : axles)
        axle->SetLocalRotation(turn);
}

void AddTraffic(Node& parent, const std::vector<Vehicle>& vehicles) {
    for (const Vehicle& vehicle : vehicles) {
        MeshRenderer& body =
            AddModel(parent, "Vehicle", vehicle.model, vehicle.round.PoseAfter(0, 0));
        Cruise& cruise = body.GetNode().Add<Cruise>();
        cruise.round = vehicle.round;
        cruise.wheelRadius = vehicle.wheelRadius;
        for (const Model::Piece& piece : vehicle.model.Pieces()) {
            // `Cruise` keeps plain pointers, so the axle nodes have to last as long as it updates.
            if (piece.name.starts_with("Axle"))
                cruise.axles.push_back(&PieceOf(body, piece.name));
        }
    }
}

}  // namespace models
