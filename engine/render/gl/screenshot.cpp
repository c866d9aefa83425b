/*
 * Passes requests for a frame on to `FrameRenderer` and reads finished pictures back. Without an
 * interactive platform there is no window's context to rely on, so the offscreen one is made
 * current before any drawing.
 */
#include "engine/render/screenshot.h"

#include "engine/platform/platform.h"
#include "engine/render/gl/frame_renderer.h"
#include "engine/render/gl/offscreen_context.h"

void DrawOffscreen() {
    if (!GetPlatform().IsInteractive())
        gl::UseOffscreenContext();
    PerEngine<gl::FrameRenderer>().DrawOffscreen();
    glFinish();
}

Bitmap TakeScreenshot() {
    DrawOffscreen();
    Bitmap picture(GetPlatform().ScreenSize());
    // Reads whatever framebuffer the drawing left bound, from the bottom row up.
    glReadPixels(0, 0, picture.size.x, picture.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                 picture.pixels.data());
    // Blending leaves arbitrary alpha behind; the picture has to be opaque.
    for (Color32& pixel : picture.pixels)
        pixel.a = 255;
    return picture;
}

bool SaveScreenshot(const std::filesystem::path& file) { return TakeScreenshot().SavePng(file); }

void DrawOffscreenInTurn() {
    if (!GetPlatform().IsInteractive())
        gl::UseOffscreenContext();
    PerEngine<gl::FrameRenderer>().DrawOffscreen([] { glFinish(); });
}

void FinishDrawing() { glFinish(); }

void DrawToWindow(const std::function<void()>& showLast) {
    PerEngine<gl::FrameRenderer>().Draw(0, showLast);
}

RenderStats LastRenderStats() {
    const auto* renderer = Services::Find<gl::FrameRenderer>();
    return renderer ? renderer->Stats() : RenderStats{};
}
