/*
 * Drives the headless engine by whole frames: a time in seconds becomes a rounded number of
 * platform steps. Gestures run the frames that they need themselves, so a test can check their
 * outcome right after the call.
 */
#include "tests/support/engine_test.h"

#include <gmock/gmock.h>

namespace {
/// Leaves the low numbers to tests that hold a finger down meanwhile.
constexpr int kGestureFinger = 9;
}  // namespace

void EngineTest::TearDown() {
    if (engine)
        EXPECT_THAT(Faults().Take(), testing::IsEmpty()) << "content faults";
}

void EngineTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i)
        engine->RunFrame();
}

void EngineTest::RunFor(float seconds) { RunFrames(RoundToInt(seconds / platform.step)); }

bool EngineTest::RunUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before each frame and once more after the last: with a step of 0.1,
    // half a second allows 5 frames and 6 tests.
    for (int left = RoundToInt(seconds / platform.step); !condition(); --left) {
        if (left <= 0)
            return false;
        RunFrames();
    }
    return true;
}

void EngineTest::Tap(Vec2 point) { Drag(point, point, 0); }

void EngineTest::Drag(Vec2 from, Vec2 to, float seconds) {
    platform.Press(kGestureFinger, from);
    RunFrames();
    // A tap has a count of 0, so it skips this loop and its division.
    for (int frame = 1, count = RoundToInt(seconds / platform.step); frame <= count; ++frame) {
        platform.Move(kGestureFinger, Lerp(from, to, float(frame) / float(count)));
        RunFrames();
    }
    platform.Release(kGestureFinger, to);
    RunFrames(2);
}

void EngineTest::ReplaceEngine() {
    // Reports the old engine's untaken faults while it still exists.
    EngineTest::TearDown();
    // Must come first, since the assignment alone would build the new engine while the old one
    // lived.
    engine.reset();
    engine = std::make_unique<Engine>(platform);
}

testing::AssertionResult IsNear(Vec3 actual, Vec3 expected, float tolerance) {
    if (Distance(actual, expected) <= tolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << fmt::format("({}, {}, {}) is not within {} of ({}, {}, {})", actual.x, actual.y,
                          actual.z, tolerance, expected.x, expected.y, expected.z);
}
