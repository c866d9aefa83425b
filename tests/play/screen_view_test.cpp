#include "game/kitchen/front/counter_base.h"
#include "tests/play/play_test.h"
#include "tools/robot/by_sight/eyes.h"

namespace {

using by_sight::ScreenView;

class ScreenViewTest : public PlayTest {
protected:
    ScreenView Look() { return by_sight::Eyes(robot).Look(); }
};

TEST_F(ScreenViewTest, ReadsTheTaskAndWhatTheReticleIsOn) {
    EnterStore();
    const ScreenView lesson = Look();
    EXPECT_EQ(lesson.task, "Drag to look around");
    EXPECT_TRUE(lesson.stick);
    jobs::TakeLessons(robot);

    robot.GoTo(*Truck()._counterFront);
    const ScreenView counter = Look();
    EXPECT_EQ(counter.task, "Take payments at the counter");
    EXPECT_EQ(counter.taskCount, "0 / 2");
    EXPECT_EQ(counter.aimLabel, "Counter");
    ASSERT_TRUE(counter.hand);
    EXPECT_TRUE(counter.hand->green);
    EXPECT_TRUE(counter.HasGuidance());
}

TEST_F(ScreenViewTest, LeavesOutWhatACardCovers) {
    robot.WaitUntil("the first card", [&] { return Look().Shows("Tap to continue"); }, 30);
    ASSERT_TRUE(robot.TryWaitUntil([] { return sight::FindText("DAY 01").has_value(); }, 1));
    EXPECT_FALSE(Look().Shows("DAY 01"));
}

}  // namespace
