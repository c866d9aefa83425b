/*
 * Checks lids that turn, shift or drive a blend shape, and the store door that opens by itself for
 * people near it. The fixture's frame step of 1/16 s makes a full movement of 0.5 s last eight
 * frames, so positions halfway can be worked out exactly. Its node starts inactive, which lets a
 * test fill in a door's fields before switching it on.
 */
#include "game/store/doors/doors.h"

#include "engine/render/mesh_renderer.h"
#include "game/core/tag_name.h"
#include "game/store/doors/store_door.h"
#include "tests/support/game_test.h"

namespace {

class Doors : public GameTest {
protected:
    Doors() {
        platform.step = 1.0f / 16;
        node.SetActive(false);
    }

    static Action Count(int& calls) {
        return {Owner::Forever(), [&calls] { ++calls; }};
    }
    // Measured as a signed angle from zero, so a y read as 350 compares as -10.
    float Turn() const { return DeltaAngle(0, node.LocalEulerAngles().y); }

    Node& node = CreateNode("Door");
};

TEST_F(Doors, ALidTurnedRoundGoesBackFromWhereItIsInTheFullTime) {
    node.SetLocalEulerAngles({0, 10, 0});
    auto& door = node.Add<KQRotatingDoor>();
    // The opened angle is added to the starting one: from 10 to 90, which is 50 after four of the
    // eight frames.
    door._angleOpened = {0, 80, 0};
    int opened = 0, closed = 0, ignored = 0;

    door.OpenDoor(true, Count(opened));
    door.OpenDoor(true, Count(ignored));
    RunFrames(4);
    EXPECT_NEAR(Turn(), 50, 0.01f);
    door.CloseDoor(true, Count(closed));
    // Turning round reports the interrupted opening at once, though the lid is only halfway.
    EXPECT_EQ(opened, 1);
    RunFrames(4);
    // Closing takes the full eight frames from 50 down to 10, so four of them leave it at 30.
    EXPECT_NEAR(Turn(), 30, 0.01f);
    EXPECT_EQ(closed, 0);
    RunFrames(10);
    EXPECT_NEAR(Turn(), 10, 0.01f);
    EXPECT_EQ(std::tuple(opened, closed, ignored), std::tuple(1, 1, 0));
}

TEST_F(Doors, ALidThatHidesWhenOpenReappearsToCloseAndCanBeFrozen) {
    auto& door = node.Add<KQRotatingDoor>();
    door._hideAtOpen = door._moveOnOpenClose = true;
    door._localPosOpened = {0, 1, 0};
    door.OpenDoor(false);
    EXPECT_FALSE(node.IsActiveSelf());

    int calls = 0;
    door.CloseDoor(true, Count(calls));
    RunFrames(2);
    // Two of eight frames bring the lid a quarter of the way down, from 1 to 0.75. It stays there,
    // and the callback is dropped.
    door.CancelOpenClose();
    RunFrames(10);
    EXPECT_TRUE(node.IsActiveSelf());
    EXPECT_TRUE(IsNear(node.LocalPosition(), {0, 0.75f, 0}));
    EXPECT_EQ(calls, 0);
}

TEST_F(Doors, ABlendShapeDoorDrivesItsWeightAndCleanupDropsTheCallback) {
    auto& skin = node.Add<SkinnedMeshRenderer>();
    auto& door = node.Add<KQBlendShapeDoor>();
    door._blendShapeIndex = 0;
    node.SetActive(true);

    int calls = 0;
    door.OpenDoor(true, Count(calls));
    RunFrames(2);
    // Two of eight frames give a quarter of the full weight of 100.
    EXPECT_FLOAT_EQ(skin.GetBlendShapeWeight(0), 25);
    door.Cleanup();
    RunFrames(10);
    EXPECT_EQ(skin.GetBlendShapeWeight(0), 0);
    EXPECT_EQ(calls, 0);
}

TEST_F(Doors, AStoreDoorOpensForItsOwnKindAndClosesAfterTheLastHasLeft) {
    using Type = KQStoreDoor::KQDoorType;
    node.SetTag(TagName::TagDoor);
    node.Add<BoxCollider>().SetTrigger(true);
    auto& door = node.Add<KQStoreDoor>();
    door._doorRotator = {node.Add<KQStoreDoorRotator>()};
    node.SetActive(true);
    const auto arrive = [](Type type) -> Node& {
        Node& person = CreateNode("Person");
        person.Add<SphereCollider>(0.2f).SetTrigger(true);
        person.Add<KQPfDoorDetectorCollider>()._detectionDoorType = type;
        return person;
    };

    arrive(Type::Store);
    RunFor(1);
    EXPECT_FALSE(door.IsOpened());
    Node& first = arrive(Type::Everything);
    Node& second = arrive(Type::StaffOnly);
    RunFor(0.5f);
    EXPECT_NEAR(Turn(), 120, 0.01f);

    // The second person is still there, so the four seconds that follow must not count towards
    // closing.
    first.SetPosition({5, 0, 0});
    RunFor(4);
    second.SetPosition({5, 0, 0});
    // The door is still open 2.8 s after the last person left, and fully shut by 3.6 s.
    RunFor(2.8f);
    EXPECT_TRUE(door.IsOpened());
    RunFor(0.8f);
    EXPECT_NEAR(Turn(), 0, 0.01f);
}

}  // namespace
