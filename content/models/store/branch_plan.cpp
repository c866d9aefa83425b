#include "content/models/store/branch_plan.h"

namespace branch_plan {
namespace {

using DescriptorElement::KQCityType;

/// How far round the corners people come and go.
constexpr float kStreetEnd = 27;

Spot At(float x, float z, float yaw) { return {{x, 0, z}, yaw}; }

/// Ten spots in a loose crowd off the pick-up window of the truck at this site, all facing it,
/// clear of the queue at the counter and of the spots where orders are picked up.
/// They keep to the left of what the serve table's camera sees, which the order board leaves free,
/// and out of the lane behind the post between the windows as seen from where the player steps to
/// on leaving them.
std::vector<Spot> WaitingSpotsAt(const Spot& site) {
    constexpr Vec2 kBesideTruck[] = {{4.4f, 1.2f},  {3.6f, -1.0f}, {4.45f, 0.05f}, {4.85f, -0.55f},
                                     {5.25f, 1.2f}, {5.45f, 0.3f}, {5.85f, -0.6f}, {6.45f, 0},
                                     {6.0f, 1.35f}, {6.75f, -1.0f}};
    const Vec3 window = (site.GetPose() * truck_plan::kServeTablePlace.GetPose()).position;
    std::vector<Spot> spots;
    for (const Vec2& place : kBesideTruck) {
        const Vec3 position = site.GetPose().TransformPoint({place.x, 0, place.y});
        spots.push_back({position, YawOf(window - position)});
    }
    return spots;
}

/// The facing from one point on the ground to another.
float Facing(Vec2 from, Vec2 to) { return YawOf({to.x - from.x, 0, to.y - from.y}); }

/// Three trucks round a paved square, in a U open to the road; the tables stand to the south.
Plan Park() {
    Plan plan{
        .sites = {{{{0, 0, 8}, 90}, {{-10.5f, 0, -1}, 0}, {{10.5f, 0, -1}, 180}}},
        .playerStart = {{-5.0f, 0, 3.8f}, Facing({-5.0f, 3.8f}, {-1.6f, 7.5f})},
        .delivery = {{-8.2f, 0.1f, 7.6f}, 0},
        .advertisedBox = {{-11.2f, 0, 8.4f}, 200},
        .staffSpawn = {{-7.6f, 0, 10.6f}, 150},
        .trashCans = {At(-5.9f, 10.2f, 180), At(-10.3f, -10.6f, 90), At(10.3f, -10.6f, 270),
                      At(6.6f, 10.6f, 180)},
        .promoter = {At(-16.5f, 6, 90), {At(-6.6f, 2.9f, 120), At(-4.6f, 2.6f, 150)}},
        .investor = {At(16.5f, 6, 270), {At(4.6f, 3.6f, 230), At(6.2f, 4.4f, 230)}},
        .promoterRound = {At(0, -12.8f, 180), At(-12, -13, 200), At(-16.5f, -4, 270),
                          At(0, -4.6f, 180), At(16.5f, -4, 90), At(12, -13, 160)},
    };
    plan.sections = {
        {.centre = {0, 0, 4},
         .entrances = {At(0, -3, 0), At(0.8f, -1.4f, 0), At(-0.6f, -1.8f, 0)},
         .staffReady = {At(5.2f, 4.6f, 200), At(-0.8f, -7, 90), At(0.8f, -9, 270)},
         .tableFloor = Rect::FromCorners({-8.8f, -11.4f}, {-1.6f, -6})},
        {.centre = {-6, 0, -1},
         .entrances = {At(-1.8f, -0.6f, 270), At(-2, -3.4f, 300)},
         .staffReady = {At(-9.8f, -8.6f, 90), At(-0.8f, -10.6f, 90)},
         .tableFloor = Rect::FromCorners({1.6f, -11.4f}, {8.8f, -6})},
        {.centre = {6, 0, -1},
         .entrances = {At(2, -0.8f, 90), At(1.6f, -4.4f, 60)},
         .staffReady = {At(9.8f, -8.6f, 270), At(6.4f, 5.6f, 90)},
         .tableFloor = Rect::FromCorners({7.4f, 6}, {13, 11})},
    };
    return plan;
}

/// A market row along the quay: the trucks stand side by side with their backs to the sea, and
/// the tables look at them from the south.
Plan Harbour() {
    constexpr float kRow = 8;
    constexpr float kGap = 12;
    Plan plan{
        .sites = {{{{-kGap, 0, kRow}, 90}, {{0, 0, kRow}, 90}, {{kGap, 0, kRow}, 90}}},
        .playerStart = {{-18.4f, 0, 2.4f}, Facing({-18.4f, 2.4f}, {-12.5f, 6.8f})},
        .delivery = {{-16.2f, 0.1f, 4.6f}, 0},
        .advertisedBox = {{-6.2f, 0, 3.4f}, 200},
        .staffSpawn = {{-17.7f, 0, 8.6f}, 180},
        .trashCans = {At(-17.2f, 0.4f, 90), At(-5.2f, -10.8f, 90), At(5.2f, -10.8f, 270),
                      At(17.6f, 3.2f, 270)},
        .promoter = {At(-16.8f, -3.6f, 90), {At(-6.2f, 2.4f, 120), At(-4.8f, 1.2f, 150)}},
        .investor = {At(16.8f, -3.6f, 270), {At(5.4f, 2.6f, 230), At(6.8f, 1.6f, 230)}},
        .promoterRound = {At(0, -12.8f, 180), At(-12, -13, 200), At(-16.5f, -4, 270),
                          At(0, -3.4f, 180), At(16.5f, -4, 90), At(12, -13, 160)},
    };
    plan.sections = {
        {.centre = {-kGap, 0, 3},
         .entrances = {At(-kGap, -2.8f, 0), At(-11.2f, -1.6f, 0), At(-12.8f, -2.0f, 0)},
         .staffReady = {At(-4.8f, -7, 90), At(-4.8f, -9.6f, 90)},
         .tableFloor = Rect::FromCorners({-13, -11.4f}, {-6.4f, -6.4f})},
        {.centre = {0, 0, 3},
         .entrances = {At(0, -3, 0), At(0.8f, -1.6f, 0), At(-0.8f, -2.0f, 0)},
         .staffReady = {At(4.8f, -8.2f, 270)},
         .tableFloor = Rect::FromCorners({-3.4f, -11.4f}, {3.4f, -6.4f})},
        {.centre = {kGap, 0, 3},
         .entrances = {At(kGap, -2.8f, 0), At(12.8f, -1.6f, 0), At(11.2f, -2.0f, 0)},
         .staffReady = {At(4.8f, -10.2f, 270), At(16.6f, -3.2f, 270)},
         .tableFloor = Rect::FromCorners({6.4f, -11.4f}, {13, -6.4f})},
    };
    return plan;
}

/// Trucks at the kerb: two along the road with their backs to it, a third down the west side, and
/// the tables in the north under the cinema's lights.
Plan Downtown() {
    constexpr float kKerbRow = -8.5f;
    Plan plan{
        .sites = {{{{-9, 0, kKerbRow}, 270}, {{6.5f, 0, kKerbRow}, 270}, {{-13.5f, 0, 5}, 0}}},
        .playerStart = {{0.0f, 0, -1.6f}, Facing({0.0f, -1.6f}, {-7.0f, -7.6f})},
        .delivery = {{-1.4f, 0.1f, -9.4f}, 0},
        .advertisedBox = {{2.3f, 0, -4.5f}, 200},
        .staffSpawn = {{-2.8f, 0, -11.2f}, 0},
        .trashCans = {At(-2.6f, -6.4f, 270), At(-6.6f, 10.4f, 180), At(13.4f, 4.2f, 270),
                      At(-17.2f, -4.6f, 90)},
        .promoter = {At(-17.2f, -1.2f, 90), {At(-3.6f, -2.4f, 120), At(-2.4f, -3.4f, 150)}},
        .investor = {At(17.2f, -1.2f, 270), {At(12.0f, -3.0f, 230), At(13.4f, -2.0f, 230)}},
        .promoterRound = {At(0, -12.8f, 180), At(-12, -13, 200), At(-16.8f, -4, 270),
                          At(0, -4.2f, 180), At(16.5f, -4, 90), At(12, -13, 160)},
    };
    plan.sections = {
        {.centre = {-9, 0, -4},
         .entrances = {At(-5.2f, 0.4f, 200), At(-4.2f, 1.0f, 200), At(-6.2f, 1.0f, 200)},
         .staffReady = {At(-1.4f, 1.2f, 90), At(3.4f, 4.4f, 270)},
         .tableFloor = Rect::FromCorners({-4.6f, 1.8f}, {2.6f, 7})},
        {.centre = {6.5f, 0, -4},
         .entrances = {At(2, -1, 180), At(1.2f, -0.2f, 180), At(2.8f, 0.4f, 180)},
         .staffReady = {At(12.8f, 7.4f, 270)},
         .tableFloor = Rect::FromCorners({4.4f, 1.8f}, {11.6f, 7})},
        {.centre = {-8, 0, 5},
         .entrances = {At(-4.6f, 7.8f, 270), At(-4.0f, 9.0f, 270)},
         .staffReady = {At(-2.6f, 10.4f, 90), At(6.4f, 9.2f, 270)},
         .tableFloor = Rect::FromCorners({-1.6f, 8.4f}, {5.4f, 11.2f})},
    };
    return plan;
}

Plan Finished(Plan plan) {
    for (size_t i = 0; i < plan.sections.size(); ++i)
        plan.sections[i].menuWaiting = WaitingSpotsAt(plan.sites[i]);
    return plan;
}

Rect Grown(const Rect& rect, float margin) {
    return Rect::FromCorners(rect.min - margin, rect.Max() + margin);
}

Rect Placed(const Rect& rect, const Pose& pose) {
    const Bounds box =
        Bounds{{rect.min.x, 0, rect.min.y}, {rect.Max().x, 0, rect.Max().y}}.Transformed(
            pose.Matrix());
    return Rect::FromCorners({box.min.x, box.min.z}, {box.max.x, box.max.z});
}

}  // namespace

Rect CustomersGround() { return Rect::FromCorners({truck_plan::kLedgeEdge, -2.8f}, {8, 3.6f}); }

std::vector<Rect> Plan::KeptClear() const {
    std::vector<Rect> clear;
    for (const Spot& site : sites) {
        const Bounds truck = truck_plan::Exterior(truck_plan::kLevelCount);
        const Rect body = Rect::FromCorners({truck.min.x, truck.min.z}, {truck.max.x, truck.max.z});
        clear.push_back(Placed(Grown(body, 0.6f), site.GetPose()));
        clear.push_back(Placed(CustomersGround(), site.GetPose()));
    }
    for (const Section& section : sections)
        clear.push_back(Grown(section.tableFloor, 0.2f));
    const Vec2 boxes{delivery.position.x, delivery.position.z};
    const Vec2 half{deliveryHalfSize.x + 0.6f, deliveryHalfSize.z + 0.6f};
    clear.push_back(Rect::FromCorners(boxes - half, boxes + half));
    return clear;
}

const Plan& PlanOf(KQCityType city) {
    static const Plan park = Finished(Park());
    static const Plan harbour = Finished(Harbour());
    static const Plan downtown = Finished(Downtown());
    return city == KQCityType::City2 ? harbour : city == KQCityType::City3 ? downtown : park;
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
