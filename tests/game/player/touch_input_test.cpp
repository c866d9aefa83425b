/*
 * Feeds touches to the platform and checks which of them become taps, holds, looks or clicks. The
 * fixture's callbacks gather results in taps, holds and look, which are not cleared within a test,
 * so an expectation covers all the presses made before it. Press is the plain case of PressAlong,
 * which gives the press, each move and the release frames of their own.
 */
#include "content/screens/kit/kit.h"
#include "content/templates/kitchen/interactables.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "game/player/input_handler_3d_click.h"
#include "game/player/input_simulator.h"
#include "tests/support/game_test.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The centre of a screen of 1280 by 720, where the camera's line of sight meets the table.
constexpr Vec2 kMiddle{640, 360};
// Away from the table, so a touch here has no object under it.
constexpr Vec2 kSky{1200, 700};
// Pixel y grows upwards, so a drag from here to y = 600 pushes the stick forward.
constexpr Vec2 kOnJoystick{150, 150};

/// A camera that looks at a table two metres ahead, and a joystick at the bottom left.
class TouchInput : public GameTest {
protected:
    TouchInput() {
        CreateNode("Camera").Add<Camera>();
        table = AddThing(KQType::MenuServeTable_Front, 2);
        Instantiate({"Input", [this](Node& root) {
                         kit::AddCanvas(root, 0);
                         input = root.Add<KQPfUIInputHandlerSimulator>();
                         input->_pivot = root;
                         input->_joystick = kit::AddJoystick(root, kit::at::BottomLeft({400, 400}));
                         input->_invokeTapEvent = true;
                     }});
        input->OnTapObject = {Owner::Forever(), [this](auto* object) { taps.push_back(object); }};
        input->OnHoldEnd = {Owner::Forever(), [this](auto*, bool) { ++holds; }};
        // Summed over the frames, so a test can compare the whole turn with the whole drag.
        input->OnRotatingDelta = {Owner::Forever(),
                                  [this](float x, float y) { look += Vec2{x, y}; }};
        RunFrames(2);
    }

    static KQPfInteractableObjectBase* AddThing(KQType type, float distance) {
        return Instantiate({"Thing",
                            [=](Node& root) {
                                root.SetLocalPosition({0, 0, distance});
                                AddInteractable<KQPfInteractableObjectBase>(
                                    root, {.type = type, .box = Bounds::FromCenter({}, Vec3{1})});
                            }})
            .Get<KQPfInteractableObjectBase>();
    }

    void Press(Vec2 from, Vec2 to, float seconds) { PressAlong(from, {to}, seconds); }
    /// Through each point in turn, a frame at each, and held at the last.
    void PressAlong(Vec2 from, const std::vector<Vec2>& path, float seconds) {
        platform.Press(0, from);
        // Without a frame here the press and the first move would arrive together.
        RunFrames();
        for (const Vec2& point : path) {
            platform.Move(0, point);
            RunFrames();
        }
        RunFor(seconds);
        platform.Release(0, path.back());
        RunFrames();
    }

    Ref<KQPfInteractableObjectBase> table;
    Ref<KQPfUIInputHandlerSimulator> input;
    std::vector<KQPfInteractableObjectBase*> taps;
    int holds = 0;
    Vec2 look{0};
};

TEST_F(TouchInput, OnlyAShortPressThatEndsWellIsATap) {
    // Too long for a tap, whereas 0.1 seconds on the same spot is accepted at the end of the test.
    Press(kMiddle, kMiddle, 0.25f);
    Press(kSky, kSky, 0.1f);
    // Quick glances round, short, long, and one that comes back: on a phone's screen of 720
    // pixels, 16 of them are a millimetre and a half.
    Press(kMiddle, kMiddle + Vec2{0, 16}, 0.1f);
    Press(kMiddle, kMiddle + Vec2{0, 32}, 0.1f);
    // Ends 2 pixels from its start but has been 30 away, so the distance must be judged along the
    // way and not at the release.
    PressAlong(kMiddle, {kMiddle + Vec2{30, 0}, kMiddle + Vec2{2, 0}}, 0.05f);

    platform.Press(0, kMiddle);
    RunFrames();
    platform.next.touches.push_back({TouchEvent::Kind::Cancel, 0, kMiddle});
    RunFrames();

    platform.Press(0, kMiddle);
    RunFrames();
    // Switching the input off has to forget the finger that is down. Otherwise the release below
    // would end a short, still press on the table and count as a tap.
    input->SetEnabled(false);
    input->SetEnabled(true);
    platform.Release(0, kMiddle);
    RunFrames();
    EXPECT_THAT(taps, IsEmpty());

    Press(kMiddle, kMiddle, 0.1f);
    // Strays at most about 7.6 pixels, the length of (7, -3), which is well under the 16 refused
    // above.
    PressAlong(kMiddle, {kMiddle + Vec2{4, -5}, kMiddle + Vec2{7, -3}},
               0.05f);  // a rolling fingertip
    EXPECT_THAT(taps, ElementsAre(table, table));
}

TEST_F(TouchInput, ATapTakesTheHigherRankEvenWhenThatIsFarther) {
    // Stands in line behind the table, 4 metres away against 2, so the same touch meets both and
    // the type decides. Once the jar is ignored, the table gets the tap.
    KQPfInteractableObjectBase* jar = AddThing(KQType::TipBox, 4);
    Tap(kMiddle);
    jar->SetIgnoreInteractableTarget(true);
    Tap(kMiddle);
    EXPECT_THAT(taps, ElementsAre(jar, table));
}

TEST_F(TouchInput, AHoldEndsOnceUnlessTheFingerStrays) {
    input->StartMonitoringHold();
    // The first press strays 32 pixels and the second is a little short of two seconds, so neither
    // is a hold.
    Press(kMiddle, kMiddle + Vec2{32, 0}, 3);
    Press(kMiddle, kMiddle, 1.9f);
    EXPECT_EQ(holds, 0);

    // One pixel less than the stray that was refused, and long enough that a hold which fired
    // repeatedly would show in the count.
    Press(kMiddle, kMiddle + Vec2{31, 0}, 5);
    EXPECT_EQ(holds, 1);
    EXPECT_THAT(taps, IsEmpty());
}

TEST_F(TouchInput, OneFingerLooksAndItIsNeverTheOneOnTheJoystick) {
    platform.Press(0, kOnJoystick);
    platform.Press(1, kSky);
    // The second finger off the joystick. Its 100 pixels must not show in look, since finger 1 was
    // there first.
    platform.Press(2, kMiddle);
    RunFrames();
    platform.Move(0, {150, 600});
    platform.Move(1, kSky + Vec2{10, -20});
    platform.Move(2, kMiddle + Vec2{100, 0});
    RunFrames();

    EXPECT_GT(input->GetJoystickVertical(), 0.9f);
    // Comes to 0.03375 for a pixel, so the drag of (10, -20) has to turn the view by (0.3375,
    // -0.675).
    const float unitsPerPixel = 0.0075f * (1920.0f / 1280) * 3;
    EXPECT_TRUE(IsNear({look, 0}, Vec3{10, -20, 0} * unitsPerPixel));
}

TEST_F(TouchInput, AClickStartsAndEndsOnOneColliderWithNoOtherFingerLifted) {
    auto& click = CreateNode("Click").Add<KQInputHandler3DClick>();
    std::vector<Collider*> clicks;
    click.OnClickObject = {Owner::Forever(), [&](Collider* hit) { clicks.push_back(hit); }};
    // The component is not enabled yet, so this tap must leave no click.
    Tap(kMiddle);
    click.SetEnabled(true);

    Press(kMiddle, kMiddle, 0.3f);
    // Starts on the table and ends off it; the next press does the reverse. Neither has both ends
    // on one collider.
    Press(kMiddle, kSky, 0.1f);
    Press(kSky, kMiddle, 0.1f);
    // This finger stays on the table while another is put down and lifted elsewhere, and that lift
    // spoils its click.
    platform.Press(1, kMiddle);
    Tap(kSky);
    platform.Release(1, kMiddle);
    RunFrames();
    EXPECT_THAT(clicks, IsEmpty());

    Press(kMiddle, kMiddle, 0.2f);
    EXPECT_THAT(clicks, ElementsAre(table->GetInteractableCollider()));
}

TEST_F(TouchInput, ListenersMayComeAndGoInTheMiddleOfAnEvent) {
    KQPfGlobalTouchHandler& touches = *KQPfGlobalTouchHandler::Instance();
    Node& first = CreateNode("First");
    Node& second = CreateNode("Second");
    int heard = 0;
    // Takes away the other listener and destroys its own node while the press is still being
    // handed round.
    touches.AddListenerOnPressed(first, {first, [&](const Touch&) {
                                             touches.RemoveListener(second);
                                             first.Destroy();
                                         }});
    touches.AddListenerOnPressed(second, {second, [&](const Touch&) { ++heard; }});

    Tap(kSky);
    Tap(kSky);
    // The one call belongs to the first tap. By the second tap both listeners are gone.
    EXPECT_EQ(heard, 1);
}

}  // namespace
