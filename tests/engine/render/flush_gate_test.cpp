/*
 * Loads the renderer with slow clears and checks how many flushes the gate lets stand unfinished.
 * Flush keeps to the limit, whereas HandOver goes past it. Both tests need a current GL context
 * before they make a target or a gate.
 */
#include "engine/render/gl/flush_gate.h"
#include "engine/render/gl/objects.h"
#include "engine/render/gl/offscreen_context.h"

#include <gtest/gtest.h>

namespace {

/// Clears a large target, which the renderer's other threads take a while over.
void SendSlowWork(const gl::RenderTarget& target) {
    glBindFramebuffer(GL_FRAMEBUFFER, target.Id());
    glViewport(0, 0, target.Size().x, target.Size().y);
    for (int i = 0; i < 4; ++i) {
        glClearColor(0.1f * float(i), 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
}

TEST(FlushGateTest, KeepsFewFlushesAheadAndFlushesAgainOnceTheRendererCatchesUp) {
    gl::UseOffscreenContext();
    const gl::RenderTarget target({2048, 2048}, 0);
    gl::FlushGate gate;
    for (int i = 0; i < 40; ++i) {
        SendSlowWork(target);
        gate.Flush();
        ASSERT_LE(gate.Unfinished(), gl::FlushGate::kMostUnfinished);
    }
    // Waits until all the work is done, so the next Flush finds nothing outstanding and leaves
    // just its own flush unfinished.
    glFinish();
    EXPECT_TRUE(gate.Flush());
    EXPECT_EQ(gate.Unfinished(), 1);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

TEST(FlushGateTest, HandsOverAFramesEndHoweverFarBehindTheRendererIs) {
    gl::UseOffscreenContext();
    const gl::RenderTarget target({2048, 2048}, 0);
    gl::FlushGate gate;
    // Three more than the limit, so the count can pass it while the renderer is still busy.
    for (int i = 0; i < gl::FlushGate::kMostUnfinished + 3; ++i) {
        SendSlowWork(target);
        gate.HandOver();
    }
    EXPECT_GT(gate.Unfinished(), gl::FlushGate::kMostUnfinished);
    glFinish();
    EXPECT_TRUE(gate.Flush());
    EXPECT_EQ(gate.Unfinished(), 1);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace
