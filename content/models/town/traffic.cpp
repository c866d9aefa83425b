#include "content/models/town/traffic.h"

#include "engine/render/add_model.h"

namespace models {

float Round::Length() const {
    float length = 0;
    for (size_t i = 0; i < corners.size(); ++i)
        length += Distance(corners[i], corners[(i + 1) % corners.size()]);
    return length;
}

Pose Round::PoseAfter(float travelled, float seconds) const {
    if (corners.size() < 2)
        return {corners.empty() ? Vec3(0) : corners[0]};
    float left = Repeat(start + travelled, Length());
    for (size_t i = 0;; i = (i + 1) % corners.size()) {
        const Vec3 from = corners[i];
        const Vec3 to = corners[(i + 1) % corners.size()];
        const float step = Distance(from, to);
        if (left > step) {
            left -= step;
            continue;
        }
        const float phase = seconds * 1.7f + start;
        const Vec3 position =
            Lerp(from, to, step > 0 ? left / step : 0) + Vec3(0, swell * std::sin(phase), 0);
        const float roll = 40 * swell * std::sin(phase * 0.8f);
        return {position, Yaw(YawOf(to - from)) * AngleAxis(roll, axis::kForward)};
    }
}

Round RoadRound(float westEnd, float eastEnd, float northLane, float southLane, float turnLength) {
    constexpr int kTurnSteps = 8;
    const float middle = (northLane + southLane) / 2;
    const float half = (northLane - southLane) / 2;
    Round round;
    // East along the south lane, round the east end, west along the north lane and back round.
    for (const float side : {1.0f, -1.0f}) {
        const float end = side > 0 ? eastEnd : westEnd;
        for (int step = 0; step <= kTurnSteps; ++step) {
            const float angle = kPi * float(step) / kTurnSteps;
            round.corners.push_back({end + side * turnLength * std::sin(angle), 0,
                                     middle - side * half * std::cos(angle)});
        }
    }
    return round;
}

Round SeaRound(Vec3 middle, Vec2 radii) {
    constexpr int kSteps = 24;
    Round round;
    for (int step = 0; step < kSteps; ++step) {
        const float angle = 2 * kPi * float(step) / kSteps;
        round.corners.push_back(middle +
                                Vec3(radii.x * std::cos(angle), 0, -radii.y * std::sin(angle)));
    }
    return round;
}

void Cruise::OnUpdate() {
    _travelled += Time::Delta() * round.speed;
    _seconds += Time::Delta();
    GetNode().SetLocalPose(round.PoseAfter(_travelled, _seconds));
}

void AddTraffic(Node& parent, const std::vector<Vehicle>& vehicles) {
    for (const Vehicle& vehicle : vehicles) {
        Node& node =
            AddModel(parent, "Vehicle", vehicle.model, vehicle.round.PoseAfter(0, 0)).GetNode();
        node.Add<Cruise>().round = vehicle.round;
    }
}

}  // namespace models
