/*
 * Sends scripted presses, moves and releases through the platform and checks what the gesture code
 * makes of them. The single handlers report through one callback each, and their tests share a
 * scene in which a stroke from the middle begins on a collider and one from the corner does not.
 * The later tests cover the gesture controller, which builds gestures on top of the pointer input
 * manager, and the older joystick simulator, which reads the finger itself or is led by the
 * controller's events.
 */
#include "content/screens/kit/kit.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "game/player/gestures/gesture_controller.h"
#include "game/player/gestures/older_input_simulator.h"
#include "game/player/gestures/pointer_handlers.h"
#include "tests/support/game_test.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

// The centre of a 1280 by 720 screen, where the box is seen; the distances in the tests below
// follow from that size.
constexpr Vec2 kMiddle{640, 360};
// Well away from the box, so a press here hits no collider.
constexpr Vec2 kCorner{100, 100};

class GestureTest : public GameTest {
protected:
    /// A camera, and a box in the middle of its view.
    GestureTest() {
        CreateNode("Camera").Add<Camera>();
        Node& node = CreateNode("Box");
        // The camera keeps its default place, and this depth puts the box in front of it.
        node.SetPosition({0, 0, 5});
        node.SetTag("coin");
        box = node.Add<BoxCollider>();
    }

    template <class Handler>
    Handler& AddHandler() {
        // The handler is switched on and runs a frame before it is returned. Tests attach their
        // callbacks only afterwards, so a handler must get through that frame with none set.
        auto& handler = CreateNode("Handler").Add<Handler>();
        handler.SetEnabled(true);
        RunFrames();
        return handler;
    }

    Ref<Collider> box;
};

TEST_F(GestureTest, OnlyAShortPressTapsAndOnlyOneOnAColliderClicks) {
    int taps = 0, clicks = 0, detected = 0;
    AddHandler<KQInputHandlerTap>().OnTap = {Owner::Forever(), [&](Vec2) { ++taps; }};
    AddHandler<KQInputHandlerClick>().OnClicked = {Owner::Forever(), [&](Collider&) { ++clicks; }};
    auto& detector = AddHandler<KQColliderTouchDetector>();
    detector._touchCollider = box;
    detector.OnColliderClicked = {Owner::Forever(),
                                  [&](KQColliderTouchDetector&, Collider&) { ++detected; }};
    Tap(kMiddle);
    RunFor(0.3f);
    Tap(kCorner);
    // A drag that ends where it began is a press held still for 0.6 seconds, too long to count for
    // any of the three. The two short taps give taps = 2, while only the one in the middle meets
    // the box, so clicks and detected stay at 1.
    Drag(kMiddle, kMiddle, 0.6f);
    EXPECT_THAT((std::array{taps, clicks, detected}), ElementsAre(2, 1, 1));
}

TEST_F(GestureTest, ASwipeNeedsATenthOfTheScreen) {
    using enum KQInputHandlerSwipe::KQSwipeDirection;
    std::vector<KQInputHandlerSwipe::KQSwipeDirection> swipes;
    AddHandler<KQInputHandlerSwipe>().OnSwipe = {
        Owner::Forever(),
        [&](KQInputHandlerSwipe::KQSwipeDirection way) { swipes.push_back(way); }};
    // A tenth of 1280 is 128, so 127 is dropped and 129 is a swipe. The longer axis decides the
    // direction of (-200, 50), and (100, -100), equal on both axes, comes out as Down.
    for (Vec2 stroke : {Vec2{127, 0}, {129, 0}, {-200, 50}, {100, -100}})
        Drag(kMiddle, kMiddle + stroke, 0.2f);
    EXPECT_THAT(swipes, ElementsAre(Right, Left, Down));
}

TEST_F(GestureTest, AccumulatedDragsAddUpAndStay) {
    float free = 0, sideways = 0;
    auto& handler = AddHandler<KQInputHandlerSwipeAllDirection>();
    handler._swipeValueType =
        KQInputHandlerSwipeAllDirection::KQSwipeType::ValueFromTouchAccumulate;
    handler.OnSwipe = {Owner::Forever(), [&](bool, float x, float, float) { free = x; }};
    AddHandler<KQInputHandlerSwipeLeftRight>().OnSwipe = {
        Owner::Forever(), [&](bool, float x, float) { sideways = x; }};
    // Half the screen width is worth 1, so each 160 pixel drag adds 160 / 640 = 0.25. The free
    // handler counts both drags, the sideways one only the drag from the corner.
    Drag(kCorner, kCorner + Vec2{160, 0}, 0.2f);
    Drag(kMiddle, kMiddle + Vec2{160, 0}, 0.2f);
    EXPECT_NEAR(free, 0.5f, 0.05f);
    EXPECT_NEAR(sideways, 0.25f, 0.03f) << "a drag that begins on a collider does not count";
    // 900 / 640 is about 1.4, which on top of 0.5 would pass 1; the total is cut off there.
    Drag(kCorner, kCorner + Vec2{900, 0}, 0.2f);
    EXPECT_EQ(free, 1);
}

TEST_F(GestureTest, ADragCollectsWhatItPassesOver) {
    Node* collected = nullptr;
    auto& handler = AddHandler<KQInputHandlerDragCollect>();
    handler.SetCollectingObjectTag("coin");
    handler.OnObjectCollecting = {Owner::Forever(), [&](Node& node) { collected = &node; }};
    // The stroke starts and ends beside the box, so the box is found on the way and not under the
    // press or the release.
    Drag({100, kMiddle.y}, {1200, kMiddle.y}, 0.5f);
    EXPECT_EQ(collected, &box->GetNode());
}

TEST_F(GestureTest, TheControllerTellsTapsFromSwipes) {
    // The input manager sits on the same node and is assigned inside the template, so the
    // controller has its source before the instance first runs.
    auto& gestures = *Instantiate(Template("Gestures", [](Node& node) {
                          auto& input = node.Add<KQPointerInputManager>();
                          node.Add<KQGestureController>().inputManager = input;
                      })).Get<KQGestureController>();
    std::string seen;
    gestures.OnTapped.Add(Owner::Forever(), [&](const KQTapInput&) { seen += "tap "; });
    gestures.OnSwiped.Add(Owner::Forever(), [&](const KQSwipeInput&) { seen += "swipe "; });
    gestures.OnReleased.Add(Owner::Forever(), [&](const KQSwipeInput&) { seen += "| "; });
    // Four pixels in 0.08 seconds make a tap, 200 in 0.3 a swipe, and the same 200 in 0.6 neither.
    // Every stroke ends in a release, which comes after the tap or swipe, so the last one leaves a
    // lone bar.
    Drag(kCorner, kCorner + Vec2{4, 0}, 0.08f);
    Drag(kCorner, kCorner + Vec2{200, 0}, 0.3f);
    Drag(kCorner, kCorner + Vec2{200, 0}, 0.6f);
    EXPECT_EQ(seen, "tap | swipe | | ");

    // One leg goes right and the other left, so their directions cancel to about 0 although the
    // end lies a pixel right of the start.
    KQActiveGesture thereAndBack(0, kCorner, 0);
    thereAndBack.SubmitPoint(kCorner + Vec2{100, 0}, 0.1);
    thereAndBack.SubmitPoint(kCorner + Vec2{1, 0}, 0.2);
    EXPECT_NEAR(thereAndBack.SwipeDirectionSameness, 0, 1e-3f);
}

TEST_F(GestureTest, TheMouseHasItsOwnIdAndCanBeLeftOut) {
    auto& input = *Instantiate(Template("Pointers", [](Node& node) {
                       node.Add<KQPointerInputManager>();
                   })).Get<KQPointerInputManager>();
    using Press = std::pair<int, std::optional<float>>;
    std::vector<Press> pressed;
    input.Pressed.Add(Owner::Forever(), [&](KQPointerInput in, double) {
        pressed.emplace_back(in.InputId, in.Pressure);
    });
    const auto press = [&](PointerKind pointer, std::optional<float> pressure) {
        // Each pointer kind is sent with the same id, 2. Only the touch keeps it; mouse and pen
        // are reported under fixed ids of their own.
        platform.next.touches.push_back({TouchEvent::Kind::Down, 2, kCorner, pointer, pressure});
        RunFrames();
        // Without the release the next press would arrive while this pointer is still down.
        platform.Release(2, kCorner);
        RunFrames(2);
    };
    press(PointerKind::Mouse, std::nullopt);
    press(PointerKind::Touch, 0.5f);
    press(PointerKind::Pen, std::nullopt);
    input.m_UseMouse = false;
    press(PointerKind::Mouse, std::nullopt);
    // There are three entries for four presses, as the last mouse press is dropped once m_UseMouse
    // is false. A pointer that sends no pressure is reported with none, not with 0.
    EXPECT_THAT(pressed,
                ElementsAre(Press{KQInputHelpers::LeftMouseInputId, std::nullopt}, Press{2, 0.5f},
                            Press{KQInputHelpers::PenInputId, std::nullopt}));
}

TEST_F(GestureTest, TheOlderSimulatorKeepsItsFingerWhileItIsOff) {
    using Simulator = KQPfUIInputHandlerSimulator_Tallowmere_v_1_0_15;
    auto& simulator = *Instantiate(Template("Input", [](Node& node) {
                           auto& added = node.Add<Simulator>();
                           added._pivot = node;
                           added._joystick = kit::AddJoystick(kit::AddCanvas(node, 0),
                                                              kit::at::TopRight({200, 200}));
                       })).Get<Simulator>();
    RunFrames();
    platform.Press(0, kCorner);
    RunFrames();
    // The finger stays down across the switch. Its move while the simulator is off turns nothing,
    // yet the press is not forgotten: the next move after switching on turns the axis with no new
    // press.
    simulator.SetEnabled(false);
    platform.Move(0, kCorner + Vec2{20, 0});
    RunFrames();
    EXPECT_EQ(simulator.GetRotationAxisHorizontal(), 0) << "it is deaf while it is off";
    simulator.SetEnabled(true);
    platform.Move(0, kCorner + Vec2{50, 0});
    RunFrames();
    EXPECT_GT(simulator.GetRotationAxisHorizontal(), 0);

    // The touch methods are now called directly with no frame between them. A KQSwipeInput is
    // built again after SubmitPoint so that it carries the new point, 50 pixels to the left, which
    // turns the axis negative.
    KQActiveGesture gesture(1, kCorner, 0);
    simulator._OnTouchPressed(KQSwipeInput(gesture));
    gesture.SubmitPoint(kCorner - Vec2{50, 0}, 0.1);
    simulator._OnTouchDrag(KQSwipeInput(gesture));
    EXPECT_LT(simulator.GetRotationAxisHorizontal(), 0);
}

TEST_F(GestureTest, AGestureControllerCanLeadTheOlderSimulatorByTouch) {
    using Simulator = KQPfUIInputHandlerSimulator_Tallowmere_v_1_0_15;
    auto& simulator = *Instantiate(Template("Input", [](Node& node) {
                           auto& added = node.Add<Simulator>();
                           added._pivot = node;
                           added._joystick = kit::AddJoystick(kit::AddCanvas(node, 0),
                                                              kit::at::TopRight({200, 200}));
                       })).Get<Simulator>();
    auto& gestures = *Instantiate("Spare/Gestures")->Get<KQGestureController>();
    // The simulator owns these three subscriptions, and together they carry a whole touch from
    // press to release.
    gestures.OnPressed.Add(simulator,
                           [&](const KQSwipeInput& in) { simulator._OnTouchPressed(in); });
    gestures.OnDrag.Add(simulator, [&](const KQSwipeInput& in) { simulator._OnTouchDrag(in); });
    gestures.OnReleased.Add(simulator,
                            [&](const KQSwipeInput& in) { simulator._OnTouchReleased(in); });
    RunFrames();
    // Being off stops the simulator's own reading of the finger, so whatever turns the axis below
    // has come through the controller's events.
    simulator.SetEnabled(false);
    platform.Press(0, kCorner);
    RunFrames();
    platform.Move(0, kCorner - Vec2{40, 0});
    RunFrames();
    EXPECT_LT(simulator.GetRotationAxisHorizontal(), 0) << "it looks even while it is off";
    platform.Release(0, kCorner - Vec2{40, 0});
    RunFrames();
    // The release puts the axis back to exactly 0 and does not leave the last turn standing.
    EXPECT_EQ(simulator.GetRotationAxisHorizontal(), 0);
}

}  // namespace
