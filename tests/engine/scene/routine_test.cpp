/*
 * Checks when routines start, pause, resume and end, by the numbers of the frames in which they
 * get to run. Steps notes the frame at its start and after each of two pauses, and Twice awaits it
 * two times over; the tests start these on host, run frames and compare the notes.
 */
#include "tests/support/engine_test.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

class RoutineTest : public EngineTest {
protected:
    /// Notes the frame, does the deed, and notes the frame after each of two pauses.
    Routine Steps(Pause pause, std::function<void()> deed = nullptr) {
        frames.push_back(Time::Frame());
        co_await pause;
        if (deed)
            deed();
        frames.push_back(Time::Frame());
        co_await pause;
        frames.push_back(Time::Frame());
    }
    Routine Twice(Pause pause) {
        co_await Steps(pause);
        co_await Steps(pause);
    }

    Ref<Component> host = CreateNode("host").Add<Component>();
    std::vector<int64_t> frames;
};

TEST_F(RoutineTest, StartsAtOnceAndEvenNoTimeTakesAFrame) {
    const RoutineHandle handle = host->StartRoutine(Twice(Seconds(0)));
    EXPECT_TRUE(handle);
    RunFrames(6);
    // The 2 comes twice because the second Steps starts in the very frame in which the first ends.
    EXPECT_THAT(frames, ElementsAre(0, 1, 2, 2, 3, 4));
    EXPECT_FALSE(handle);
}

TEST_F(RoutineTest, OneStartedEarlyInAFrameDoesNotResumeInThatFrame) {
    engine->On(Phase::Touches).Add(Owner::Forever(), [this] {
        if (Time::Frame() == 1)
            host->StartRoutine(Steps(NextFrame()));
    });
    RunFrames(3);
    EXPECT_THAT(frames, ElementsAre(1, 2, 3));
}

TEST_F(RoutineTest, APausedGameHoldsScaledWaitsOnly) {
    Time::SetScale(0);
    host->StartRoutine(Steps(Seconds(0.5f)));
    host->StartRoutine(Steps(UnscaledSeconds(0.25f)));
    RunFor(1);
    Time::SetScale(2);
    RunFor(1);
    // At 60 frames a second the unscaled waits take 15 frames each. The scaled ones stand still
    // until frame 60, then at double speed need 0.25 s each, which gives 75 and 90.
    EXPECT_THAT(frames, ElementsAre(0, 0, 15, 30, 75, 90));
}

TEST_F(RoutineTest, OneThatEndsItselfRunsOnToItsNextPauseAndNoFurther) {
    RoutineHandle handle;
    GetResources().AddScene("next", [](Node&) {});
    const std::function<void()> endings[] = {
        [&] { handle.Stop(); },
        [&] { host->StopAllRoutines(); },
        [&] { host->GetNode().SetActive(false); },
        [&] { host->GetNode().Destroy(); },
        [&] { host->DestroyComponent(); },
        [&] { GetScenes().Load("next"); },
    };
    for (const auto& ending : endings) {
        frames.clear();
        // Made anew for each ending, since some of them destroy the host or its node.
        host = CreateNode("host").Add<Component>();
        handle = host->StartRoutine(Steps(NextFrame(), ending));
        RunFrames(3);
        // The note right after the deed is still taken, the one past the next pause is not.
        EXPECT_EQ(frames.size(), 2u) << &ending - endings;
        EXPECT_FALSE(handle);
    }
}

TEST_F(RoutineTest, StoppingFreesWhatNestedRoutinesHoldAndNothingStartsWhileInactive) {
    const auto token = std::make_shared<int>();
    host->StartRoutine(Steps(Seconds(100), [token] {}));
    host->StartRoutine(Twice(Seconds(100)));
    EXPECT_EQ(token.use_count(), 2);
    host->GetNode().SetActive(false);
    EXPECT_EQ(token.use_count(), 1);
    EXPECT_FALSE(host->StartRoutine(Steps(NextFrame())));
    // These are the first notes of the two routines above; the refused one never ran.
    EXPECT_EQ(frames.size(), 2u);
}

TEST_F(RoutineTest, AStallCountsAsAShortFrameAndTheBackgroundAsNone) {
    std::vector<bool> pauses;
    engine->onPause.Add(Owner::Forever(), [&](bool paused) { pauses.push_back(paused); });
    platform.step = 5;
    RunFrames();
    platform.inBackground = true;
    RunFrames(3);
    // The step of 5 s counts as kMaxStep, and the three frames in the background add nothing.
    EXPECT_FLOAT_EQ(float(Time::Now()), Time::kMaxStep);
    platform.inBackground = false;
    RunFrames();
    EXPECT_THAT(pauses, ElementsAre(true, false));
}

}  // namespace
