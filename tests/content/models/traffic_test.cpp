#include "content/models/town/traffic.h"

#include "tests/support/engine_test.h"

namespace {

using namespace models;

constexpr Street kStreet{.northLane = -17.4f,
                         .southLane = -21.1f,
                         .kerb = -23,
                         .sideStreet = 47,
                         .sideLane = 1.6f,
                         .turnBack = -37};

// On the street, in view, a car keeps going one way; it turns back only down the side streets.
TEST(Traffic, CarsTurnBackOnlyDownTheSideStreets) {
    const Round round = StreetRound(kStreet, -0.12f);
    constexpr float kStep = 0.25f;
    float southmost = 0;
    int eastwards = 0;
    int westwards = 0;
    int stretches = 0;
    bool onStreet = false;
    // Start in a side street, so that each stretch along the street is seen whole.
    float start = round.Length() / 2;
    while (round.PoseAfter(start, 0).position.z > kStreet.kerb - 1)
        start += kStep;
    for (float travelled = 0; travelled < round.Length(); travelled += kStep) {
        const Pose pose = round.PoseAfter(start + travelled, 0);
        const Vec3 heading = pose.rotation * axis::kForward;
        const Vec3 at = pose.position;
        SCOPED_TRACE(fmt::format("at {} {}", at.x, at.z));
        EXPECT_FLOAT_EQ(at.y, -0.12f);
        EXPECT_LT(std::abs(at.x), kStreet.sideStreet + kStreet.sideLane + 0.01f);
        southmost = std::min(southmost, at.z);
        if (at.z > kStreet.kerb + 0.01f) {
            if (!onStreet) {
                ++stretches;
                eastwards = westwards = 0;
            }
            eastwards += heading.x > 0.1f;
            westwards += heading.x < -0.1f;
            EXPECT_TRUE(eastwards == 0 || westwards == 0);
        } else {
            // In a side street: going south on its west side, north on its east side.
            const float middle = at.x > 0 ? kStreet.sideStreet : -kStreet.sideStreet;
            if (at.z > kStreet.turnBack + 0.01f)
                EXPECT_GT(heading.z * (at.x - middle), -0.01f);
        }
        onStreet = at.z > kStreet.kerb + 0.01f;
    }
    EXPECT_EQ(stretches, 2);
    EXPECT_NEAR(southmost, kStreet.turnBack - kStreet.sideLane, 0.1f);
}

// A car turns no tighter than one can where it is seen; the turn back is out of sight.
TEST(Traffic, CarsTurnWideEnoughWhereTheyAreSeen) {
    const Round round = StreetRound(kStreet, -0.12f);
    constexpr float kStretch = 2;
    constexpr float kMostDegrees = 40;  // Over the stretch: a turn of about 3 m.
    const auto seen = [](const Pose& pose) { return pose.position.z > kStreet.turnBack + 0.01f; };
    for (float travelled = 0; travelled < round.Length(); travelled += 0.25f) {
        const Pose from = round.PoseAfter(travelled, 0);
        const Pose to = round.PoseAfter(travelled + kStretch, 0);
        if (!seen(from) || !seen(to))
            continue;
        SCOPED_TRACE(fmt::format("at {} {}", from.position.x, from.position.z));
        EXPECT_LE(Angle(from.rotation * axis::kForward, to.rotation * axis::kForward),
                  kMostDegrees);
    }
}

TEST(Traffic, WheelsRollForwardsWithTheDistance) {
    Cruise cruise;
    cruise.wheelRadius = 0.4f;
    // A quarter of the way round, the top of the wheel has gone forwards.
    const Vec3 top = cruise.WheelTurn(0.25f * 2 * kPi * 0.4f) * axis::kUp;
    EXPECT_TRUE(IsNear(top, axis::kForward, 1e-4f));
    EXPECT_TRUE(IsNear(cruise.WheelTurn(2 * kPi * 0.4f) * axis::kUp, axis::kUp, 1e-4f));
    cruise.wheelRadius = 0;
    EXPECT_TRUE(IsNear(cruise.WheelTurn(5) * axis::kUp, axis::kUp, 1e-6f));
}

}  // namespace
