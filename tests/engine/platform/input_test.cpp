#include "tests/support/engine_test.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

class InputTest : public EngineTest {
protected:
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
    EXPECT_EQ(GetInput().FindTouch(7)->delta, Vec2(10, -10));

    platform.inBackground = true;
    RunFrames();
    platform.inBackground = false;
    EXPECT_THAT(PhasesOf(7, 3), ElementsAre(TouchPhase::Cancelled));
    EXPECT_TRUE(GetInput().Touches().empty());
}

}  // namespace
