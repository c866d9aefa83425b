#pragma once

#include "engine/render/gl/sky_pass.h"
#include "engine/render/gl/surface_shader.h"
#include "engine/render/gl/ui_pass.h"
#include "engine/render/plan/frame_plan.h"

#include <functional>

class Camera;

namespace gl {

/// Draws the current engine with the current context: shadows, opaque things, the sky, blended
/// things, outlines, and the overlay.
class FrameRenderer {
public:
    FrameRenderer();

    /// The framebuffer has the size of the screen, and depth and stencil buffers. It is left bound.
    /// `beforeSending` runs once what to draw has been chosen, and only the shadow map has been
    /// sent: a window shows its last picture there, whose pixels the renderer's other threads have
    /// filled meanwhile. The last of the picture is flushed, and left to fill while the caller goes
    /// on.
    void Draw(GLuint framebuffer, const std::function<void()>& beforeSending = {});
    /// The same into a target of its own.
    void DrawOffscreen(const std::function<void()>& beforeSending = {});

    const RenderStats& Stats() const { return _stats; }

private:
    /// Reads the scene and sends nothing.
    void _PlanWorld(const View& view);
    void _DrawWorld(const Camera& camera, Frame& frame, GLuint framebuffer);
    /// With `drawsPerFlush`, hands the renderer's other threads what came before every so many.
    void _DrawSurfaces(const BatchList& batches, Frame& frame, int drawsPerFlush = 0);
    void _DrawBlended(Frame& frame);
    void _DrawOutlines(Frame& frame);
    void _Resolve(GLuint framebuffer);

    FramePlan _plan;
    Daylight _light;
    /// Null when the sun casts no shadow in this frame.
    const ShadowReach* _shadowReach = nullptr;
    std::optional<Shadows> _shadowMap;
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
