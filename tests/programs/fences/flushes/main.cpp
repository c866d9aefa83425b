// Sends frames as the frame renderer does, a few draws at a time through the flush gate and the
// rest handed over at each frame's end, while a preloaded library holds the software renderer's
// threads inside each signal of a fence and ends the program if a fence is freed meanwhile.
//
//   fence_flushes [FRAMES]
//
// Fails when the library is not preloaded, or when the renderer ran no threads to hold.

#include "engine/render/gl/flush_gate.h"
#include "engine/render/gl/objects.h"
#include "engine/render/gl/offscreen_context.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kDrawsPerFrame = 12;
constexpr int kDrawsPerFlush = 3;
constexpr glm::ivec2 kSize{256, 256};

/// A small part of the target, so that each frame is many pieces of quick work.
void Draw(int frame, int draw) {
    glScissor(draw * 16, 0, 64 + draw * 8, kSize.y);
    glClearColor(float(draw) / kDrawsPerFrame, float(frame % 7) / 7, 0.5f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

int main(int argc, char** argv) {
    using HeldSignals = long (*)();
    const auto held = reinterpret_cast<HeldSignals>(dlsym(RTLD_DEFAULT, "HeldSignals"));
    if (!held) {
        std::fputs("the library that holds the renderer's signals is not preloaded\n", stderr);
        return 1;
    }
    const int frames = argc > 1 ? std::atoi(argv[1]) : 1500;

    gl::UseOffscreenContext();
    {
        const gl::RenderTarget target(kSize, 0);
        glBindFramebuffer(GL_FRAMEBUFFER, target.Id());
        glViewport(0, 0, kSize.x, kSize.y);
        glEnable(GL_SCISSOR_TEST);
        gl::FlushGate gate;
        for (int frame = 0; frame < frames; ++frame) {
            for (int draw = 0; draw < kDrawsPerFrame; ++draw) {
                Draw(frame, draw);
                if (draw % kDrawsPerFlush == kDrawsPerFlush - 1)
                    gate.Flush();
            }
            gate.HandOver();
        }
        glFinish();
        glDisable(GL_SCISSOR_TEST);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    if (held() == 0) {
        std::fputs("the renderer ran no threads of its own, so none was held\n", stderr);
        return 1;
    }
    std::printf("%d frames, %ld signals held, and no fence freed under one\n", frames, held());
    return 0;
}
