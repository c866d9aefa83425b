#pragma once

#include "engine/render/gl/sky_pass.h"
#include "engine/render/gl/surface_shader.h"
#include "engine/render/gl/ui_pass.h"
#include "engine/render/plan/frame_plan.h"

class Camera;

namespace gl {

/// Draws the current engine with the current context: shadows, opaque things, the sky, blended
/// things, outlines, and the overlay.
class FrameRenderer {
public:
    FrameRenderer();

    /// The framebuffer has the size of the screen, and depth and stencil buffers. It is left bound.
    void Draw(GLuint framebuffer);
    /// The same into a target of its own.
    void DrawOffscreen();

    const RenderStats& Stats() const { return _stats; }

private:
    void _DrawWorld(const Camera& camera, Frame& frame, GLuint framebuffer);
    /// With `drawsPerFlush`, hands the renderer's other threads what came before every so many.
    void _DrawSurfaces(const BatchList& batches, Frame& frame, int drawsPerFlush = 0);
    void _DrawBlended(Frame& frame);
    void _DrawOutlines(Frame& frame);
    void _Resolve(GLuint framebuffer);

    FramePlan _plan;
    BatchList _blendedRun;
    RenderStats _stats;

    TextureCache _textures;
    BatchDrawer _drawer;
    ShadowPass _shadows;
    SurfaceShader _surfaces;
    SkyPass _sky;
    Program _outlineProgram;
    UiPass _overlay;

    std::optional<RenderTarget> _multisampled;
    std::optional<RenderTarget> _offscreen;
};

}  // namespace gl
