#pragma once

#include "engine/core/faults.h"
#include "engine/platform/headless_platform.h"
#include "engine/scene/engine.h"
#include "engine/scene/resources.h"
#include "engine/scene/scenes.h"

#include <gtest/gtest.h>

/// A headless engine with no content. A test fails on any content fault that it does not take.
class EngineTest : public testing::Test {
protected:
    void TearDown() override;

    void RunFrames(int count = 1);
    /// Unscaled seconds.
    void RunFor(float seconds);
    /// False when the condition has not come true within that many seconds.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float seconds = 10);
    /// Presses and releases a finger, and runs the frames in which that is seen.
    void Tap(Vec2 point);
    /// Leaves the finger up at `to`.
    void Drag(Vec2 from, Vec2 to, float seconds);
    /// Kills the engine, with no quit, and makes a new one on the same platform and save folder.
    void ReplaceEngine();

    HeadlessPlatform platform;
    std::unique_ptr<Engine> engine = std::make_unique<Engine>(platform);
};

testing::AssertionResult IsNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f);
