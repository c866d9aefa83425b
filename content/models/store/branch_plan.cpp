#include "content/models/store/branch_plan.h"

namespace branch_plan {
namespace {

/// How far round the corners people come and go.
constexpr float kStreetEnd = 27;

Spot At(float x, float z, float yaw) { return {{x, 0, z}, yaw}; }

/// Ten spots in a loose crowd off the pick-up window of the truck at this site, all facing it.
/// They keep to the left of what the serve table's camera sees, which the order board leaves free.
std::vector<Spot> WaitingSpotsAt(const Spot& site) {
    constexpr Vec2 kBesideTruck[] = {{3.9f, 0.75f}, {3.65f, -0.7f}, {4.45f, 0.05f}, {4.85f, -0.8f},
                                     {4.8f, 1.15f}, {5.45f, 0.5f},  {5.85f, -0.6f}, {6.45f, 0},
                                     {6.0f, 1.2f},  {6.75f, -1.0f}};
    const Vec3 window = (site.GetPose() * truck_plan::kServeTablePlace.GetPose()).position;
    std::vector<Spot> spots;
    for (const Vec2& place : kBesideTruck) {
        const Vec3 position = site.GetPose().TransformPoint({place.x, 0, place.y});
        spots.push_back({position, YawOf(window - position)});
    }
    return spots;
}

}  // namespace

const std::vector<Section>& Sections() {
    static const std::vector<Section> sections{
        {.centre = {0, 0, 4},
         .entrances = {At(0, -3, 0), At(0.8f, -1.4f, 0), At(-0.6f, -1.8f, 0)},
         .staffReady = {At(5.2f, 4.6f, 200), At(-0.8f, -7, 90), At(0.8f, -9, 270)},
         .menuWaiting = WaitingSpotsAt(kSites[0]),
         .tableFloor = Rect::FromCorners({-8.8f, -11.4f}, {-1.6f, -6})},
        {.centre = {-6, 0, -1},
         .entrances = {At(-1.8f, -0.6f, 270), At(-2, -3.4f, 300)},
         .staffReady = {At(-9.8f, -8.6f, 90), At(-0.8f, -10.6f, 90)},
         .menuWaiting = WaitingSpotsAt(kSites[1]),
         .tableFloor = Rect::FromCorners({1.6f, -11.4f}, {8.8f, -6})},
        {.centre = {6, 0, -1},
         .entrances = {At(2, -0.8f, 90), At(1.6f, -4.4f, 60)},
         .staffReady = {At(9.8f, -8.6f, 270), At(6.4f, 5.6f, 90)},
         .menuWaiting = WaitingSpotsAt(kSites[2]),
         .tableFloor = Rect::FromCorners({7.4f, 6}, {13, 11})},
    };
    return sections;
}

std::vector<Route> Routes() {
    const auto end = [](float side, float z) { return At(side * (kStreetEnd - 3), z, -90 * side); };
    constexpr float kPavement = (kKerb + kSquareSouth) / 2;
    constexpr float kPromenade = (kSquareNorth + kPromenadeEdge) / 2;
    std::vector<Route> routes;
    for (const float side : {-1.0f, 1.0f}) {
        // People keep to their right, so that they seldom meet head on.
        const float lane = 0.6f * side;
        routes.push_back({end(side, kPavement + lane), end(-side, kPavement + lane)});
        routes.push_back({end(side, kPromenade + lane), end(-side, kPromenade + lane)});
        routes.push_back({end(side, kPavement), end(side, kPromenade)});
    }
    return routes;
}

VisitorPlan Promoter() { return {At(-16.5f, 6, 90), {At(-6.6f, 2.9f, 120), At(-4.6f, 2.6f, 150)}}; }

VisitorPlan Investor() { return {At(16.5f, 6, 270), {At(4.6f, 3.6f, 230), At(6.2f, 4.4f, 230)}}; }

std::vector<Spot> PromoterRound() {
    return {At(0, -12.8f, 180), At(-12, -13, 200), At(-16.5f, -4, 270),
            At(0, -4.6f, 180),  At(16.5f, -4, 90), At(12, -13, 160)};
}

std::vector<Bounds> WalkableGround() {
    const auto slab = [](float halfWidth, float south, float north) {
        return Bounds{{-halfWidth, -1, south}, {halfWidth, 0, north}};
    };
    return {slab(kStreetEnd, kKerb, kSquareSouth), slab(kHalfWidth, kSquareSouth, kSquareNorth),
            slab(kStreetEnd, kSquareNorth, kPromenadeEdge)};
}

std::vector<Bounds> PlayerFences() {
    constexpr float kHeight = 6;
    constexpr float kEast = kHalfWidth - 0.2f;
    const Vec3 min{-kEast - 1, -1, kKerb - 1};
    const Vec3 max{kEast + 1, kHeight, kPromenadeEdge + 1};
    return {{min, {-kEast, kHeight, max.z}},
            {{kEast, -1, min.z}, max},
            {min, {max.x, kHeight, kKerb}},
            {{min.x, -1, kPromenadeEdge - 0.2f}, max}};
}

}  // namespace branch_plan
