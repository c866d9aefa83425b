/*
 * Checks what the robot reads off the screen and how its time on tasks is judged. The two screen
 * tests play the store, bring it to a known point and compare a fresh ScreenView with what should
 * be on show there. The clock test runs without the game and feeds TaskClock fixed numbers.
 */
#include "game/kitchen/front/counter_base.h"
#include "tests/play/play_test.h"
#include "tools/robot/by_sight/eyes.h"
#include "tools/robot/by_sight/task_clock.h"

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
    // The words are found here even with the card up, so their absence from the view below is due
    // to the cover and not to a caption that was never there.
    ASSERT_TRUE(robot.TryWaitUntil([] { return sight::FindText("DAY 01").has_value(); }, 1));
    EXPECT_FALSE(Look().Shows("DAY 01"));
}

TEST(TaskClock, HoldsOnlyWhenEveryTaskEndsWithinItsLimits) {
    using by_sight::TaskClock;
    struct Case {
        double acting;
        double stall;
        bool finished;
        bool holds;
    };
    // Only the first row holds. The second acts for just 5, the third stalls for 5.5 and then 11
    // where the first passes with 4.5 and 9, and the last never finishes.
    for (const Case& test : {Case{.acting = 35, .stall = 9, .finished = true, .holds = true},
                             Case{.acting = 5, .stall = 0, .finished = true, .holds = false},
                             Case{.acting = 40, .stall = 11, .finished = true, .holds = false},
                             Case{.acting = 40, .stall = 0, .finished = false, .holds = false}}) {
        TaskClock clock;
        clock.See("Take payments at the counter", 0);
        clock.Act(test.acting);
        clock.Stall(test.stall / 2);
        clock.Progress();
        clock.Stall(test.stall);
        if (test.finished)
            clock.Finish(60);
        EXPECT_EQ(clock.Holds(), test.holds) << clock.Report();
    }
}

}  // namespace
