#pragma once

#include "engine/render/gl/texture_cache.h"
#include "engine/render/screenshot.h"
#include "engine/render/view.h"

#include <functional>

namespace gl {

/// What every pass is given. The target is plain RGBA8 holding sRGB values, with a depth and a
/// stencil buffer; it is bound, and the viewport is set.
struct Frame {
    const View& view;  ///< Without a camera only its size means anything.
    TextureCache& textures;
    RenderStats& stats;
};

/// Something see-through in the world, drawn in its turn among the others: by order, then far to
/// near.
struct BlendedDraw {
    Vec3 position;
    int sortingOrder = 0;
    std::function<void()> draw;
};

/// Draws what is not a Renderer: the UI. Whenever it draws, blending is on, culling and depth
/// writing are off, and the depth test is on in the world and off on the screen. It sets its own
/// blend function, and leaves the scissor and stencil tests off.
class OverlayPass {
public:
    virtual ~OverlayPass() = default;

    /// Whether the screen will hide the world whole; the world is then not drawn at all.
    virtual bool HidesTheWorld() const = 0;
    /// Prepares what the screen will show, before anything of the frame is drawn.
    virtual void PaintScreen() = 0;
    /// After `PaintScreen`, when the world is hidden: lays out what the world's canvases in the
    /// view would show, as `QueueInWorld` would, and draws nothing, so that the screen's pictures
    /// take the places on the UI's sheet that they would take over the world.
    virtual void LayOutHiddenWorld(const View& view) = 0;
    /// Marks in the depth buffer, just cleared, what the screen will hide, so that the world is
    /// not shaded there. Colour, blending and the depth test are left as they were.
    virtual void CoverWorld(Frame& frame) = 0;

    /// World canvases and 3D text. Not called without a camera. A queued draw may only gather what
    /// it draws, so that neighbours in the order take one draw: `FlushInWorld` draws what is
    /// gathered, and is called before anything else is drawn and at the end.
    virtual void QueueInWorld(Frame& frame, std::vector<BlendedDraw>& queue) = 0;
    virtual void FlushInWorld(Frame& frame) = 0;
    /// The world canvases that are drawn over the world, once all of it is drawn. It turns the
    /// depth test off.
    virtual void DrawOverWorld(Frame& frame) = 0;
    /// The last step of a frame.
    virtual void DrawOnScreen(Frame& frame) = 0;
};

}  // namespace gl
