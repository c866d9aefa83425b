/*
 * Sets up two lit rooms, one of them turned, and checks which of them reach a given box. The
 * answer is a mask with a bit for each room, taken from a Daylight built after both rooms are in
 * place.
 */
#include "engine/render/plan/daylight.h"

#include "tests/support/engine_test.h"

namespace {

class DaylightTest : public EngineTest {};

TEST_F(DaylightTest, ARoomReachesOnlyWhatStandsInOrJustOutsideIt) {
    // A room 4 m long and 2 m wide, turned a quarter round, so that it is long along x.
    Node& truck = CreateNode("Truck");
    truck.SetPosition({10, 0, 0});
    truck.SetEulerAngles({0, 90, 0});
    truck.Add<RoomLight>().room = Bounds::FromCenter({0, 1, 0}, {2, 2, 4});
    Node& other = CreateNode("Other");
    other.SetPosition({-10, 0, 0});
    other.Add<RoomLight>().room = Bounds::FromCenter({0, 1, 0}, {2, 2, 2});
    const Daylight light = Daylight::Now(View{});
    // A tiny box in the truck's middle tells which bit is the truck's, so the cases need not
    // assume an order.
    const uint32_t truckBit = light.RoomsReaching(Bounds::FromCenter({10, 1, 0}, Vec3{0.1f}));
    ASSERT_EQ(std::popcount(truckBit), 1);

    // Once turned, the truck's room spans x from 8 to 12 and z from -1 to 1. A box that starts at
    // 12.2 is still reached, while one at 12.6, or at 1.6 along z, is not.
    const struct {
        const char* what;
        Bounds box;
        uint32_t rooms;
    } cases[] = {
        {"inside", Bounds::FromCenter({11.5f, 1, 0}, Vec3{0.2f}), truckBit},
        {"in its fading light", Bounds::FromCenter({12.3f, 1, 0}, Vec3{0.2f}), truckBit},
        {"beyond it", Bounds::FromCenter({12.7f, 1, 0}, Vec3{0.2f}), 0},
        {"beyond its narrow side", Bounds::FromCenter({10, 1, 1.7f}, Vec3{0.2f}), 0},
        {"across both", Bounds{{-10, 0, -1}, {10, 2, 1}}, 0b11},
        {"far from both", Bounds::FromCenter({0, 1, 20}, Vec3{1}), 0},
    };
    for (const auto& [what, box, rooms] : cases)
        EXPECT_EQ(light.RoomsReaching(box), rooms) << what;
}

}  // namespace
