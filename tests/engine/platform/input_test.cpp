/*
 * Feeds touches to the test platform and checks what the game reads back from the input, frame by
 * frame. Events are put in between frames and are taken up by RunFrames, so each check speaks of
 * the frame just run. The later tests also cover moves that arrive while a frame is running, and
 * the order of showing a picture and reading those moves.
 */
#include "tests/support/engine_test.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

class InputTest : public EngineTest {
protected:
    // Runs a frame before each look, so events queued before the call show in the first entries. A
    // frame in which the finger is not found adds nothing, so the result can be shorter than the
    // number of frames.
    std::vector<TouchPhase> PhasesOf(int finger, int frames) {
        std::vector<TouchPhase> phases;
        for (int i = 0; i < frames; ++i) {
            RunFrames();
            if (const Touch* touch = GetInput().FindTouch(finger))
                phases.push_back(touch->phase);
        }
        return phases;
    }
};

TEST_F(InputTest, TwoTapsWithinOneFrameAreBothSeenWhole) {
    for (int tap = 0; tap < 2; ++tap) {
        platform.Press(0, {10, 10});
        platform.Release(0, {10, 10});
    }
    using enum TouchPhase;
    // Both taps arrive at once, yet each phase gets a frame of its own; the other two of the six
    // frames find no touch.
    EXPECT_THAT(PhasesOf(0, 6), ElementsAre(Began, Ended, Began, Ended));
}

TEST_F(InputTest, FingersKeepTheirIdentityAndTheBackgroundCancelsThem) {
    platform.Press(3, {10, 10});
    platform.Press(7, {50, 50});
    RunFrames();
    platform.Release(3, {10, 10});
    platform.Move(7, {55, 50});
    platform.Move(7, {60, 40});
    RunFrames();
    // Both moves of the frame add up: from (50, 50) by way of (55, 50) to (60, 40) gives (10,
    // -10).
    EXPECT_EQ(GetInput().FindTouch(7)->delta, Vec2(10, -10));

    platform.inBackground = true;
    RunFrames();
    platform.inBackground = false;
    // The cancelled phase is seen in one frame after the return, and then the finger is gone.
    EXPECT_THAT(PhasesOf(7, 3), ElementsAre(TouchPhase::Cancelled));
    EXPECT_TRUE(GetInput().Touches().empty());
}

TEST_F(InputTest, MovesThatComeWhileAFrameRunsJoinItUnlessTheFingerHasJustGoneDown) {
    std::vector<int> lateInFrame;
    std::vector<Vec2> deltaInFrame;
    engine->On(Phase::LateMoves).Add(Owner::Forever(), [&] {
        for (const int finger : GetInput().LateMoves()) {
            lateInFrame.push_back(finger);
            deltaInFrame.push_back(GetInput().FindTouch(finger)->delta);
        }
    });
    platform.Press(1, {10, 10});
    platform.Press(2, {50, 50});
    RunFrames();
    platform.Press(3, {90, 90});
    platform.Move(1, {12, 10});
    platform.lateMoves = {{TouchEvent::Kind::Move, 1, {15, 10}},
                          {TouchEvent::Kind::Move, 2, {50, 50}},
                          {TouchEvent::Kind::Move, 3, {95, 90}}};
    RunFrames();
    // The finger that stayed put is no late move, and the new one's move waits for the next frame.
    EXPECT_THAT(lateInFrame, ElementsAre(1));
    // The move from 10 to 12 before the frame and the one from 12 to 15 within it make one delta
    // of 5.
    EXPECT_THAT(deltaInFrame, ElementsAre(Vec2(5, 0)));
    EXPECT_EQ(GetInput().FindTouch(3)->position, Vec2(90, 90));
    RunFrames();
    EXPECT_EQ(GetInput().FindTouch(1)->phase, TouchPhase::Stationary);
    EXPECT_EQ(GetInput().FindTouch(3)->delta, Vec2(5, 0));
    // The list gathers over all the frames, so a single entry also shows that the third frame had
    // no late move.
    EXPECT_THAT(lateInFrame, ElementsAre(1));
}

TEST_F(InputTest, WhileAFingerIsDownTheLastPictureIsShownBeforeTheLateMovesAreRead) {
    RunFrames(2);
    EXPECT_EQ(platform.picturesShownBeforeTheLatch, 0) << "no finger";
    platform.Press(1, {10, 10});
    RunFrames(3);
    EXPECT_EQ(platform.picturesShownBeforeTheLatch, 3);
    platform.Release(1, {10, 10});
    RunFrames(3);
    // The count runs on: three frames with the finger down, one that sees it lift, and two that
    // add nothing.
    EXPECT_EQ(platform.picturesShownBeforeTheLatch, 4) << "and in the frame that it lifts";
}

}  // namespace
