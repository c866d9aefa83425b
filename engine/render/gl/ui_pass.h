#pragma once

#include "engine/render/gl/objects.h"
#include "engine/render/gl/overlay_pass.h"
#include "engine/ui/draw/ui_painter.h"

class Canvas;

namespace gl {

/// Draws the canvases: in the world, one draw for each run of them that nothing else comes between
/// in the far-to-near order; two for the whole screen, and one before the world that keeps it from
/// shading what the screen's opaque middles cover.
class UiPass final : public OverlayPass {
public:
    UiPass();

    void QueueInWorld(Frame& frame, std::vector<BlendedDraw>& queue) override;
    void FlushInWorld(Frame& frame) override;
    void HideUnderScreen(Frame& frame) override;
    void DrawOnScreen(Frame& frame) override;

private:
    /// Painted canvases, ready to draw.
    struct Sheet {
        Sheet();

        UiDrawList list;
        VertexArray layout;
        Buffer vertices{GL_ARRAY_BUFFER};
        Buffer indices{GL_ELEMENT_ARRAY_BUFFER};
    };

    /// Fills the sheet and the atlas. Returns where each canvas's indices start, and their end;
    /// the opaque ones follow.
    std::vector<size_t> _Prepare(const std::vector<Canvas*>& canvases, Sheet& sheet);
    std::vector<size_t> _Paint(const std::vector<Canvas*>& canvases, UiDrawList& list);
    /// The screen's end of the indices that are not opaque.
    size_t _PrepareScreen();
    void _Upload(const UiAtlas::Cell& cell) const;
    void _Draw(const Program& program, const Sheet& sheet, size_t from, size_t to,
               const Mat4& toClip, RenderStats& stats) const;

    /// The indices of the world's canvases that are gathered and not yet drawn.
    struct Run {
        size_t from = 0;
        size_t to = 0;
    };

    UiAtlas _atlas;
    Run _pending;
    Sheet _world;
    Sheet _screen;
    /// Where the screen's opaque indices begin, while it is painted for this frame and the atlas
    /// still holds what it was painted with.
    std::optional<size_t> _screenEnd;
    Program _program;
    Program _flatProgram;
    Texture2D _sheet;
};

}  // namespace gl
