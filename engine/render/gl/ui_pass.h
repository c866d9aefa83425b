#pragma once

#include "engine/render/gl/objects.h"
#include "engine/render/gl/overlay_pass.h"
#include "engine/ui/draw/shape_runs.h"

#include <chrono>

class Canvas;

namespace gl {

/// Draws the canvases: in the world, one draw for each run of them that nothing else comes between
/// in the far-to-near order, and one for those drawn over the world. The screen takes one for the
/// opaque middles of its large boxes, and one for each run of shapes that read the atlas or do not.
/// Those middles are also marked in the depth buffer before the world is drawn, so that nothing
/// under them is shaded.
class UiPass final : public OverlayPass {
public:
    UiPass();

    bool HidesTheWorld() const override;
    void PaintScreen() override;
    void LayOutHiddenWorld(const View& view) override;
    void CoverWorld(Frame& frame) override;
    void QueueInWorld(Frame& frame, std::vector<BlendedDraw>& queue) override;
    void FlushInWorld(Frame& frame) override;
    void DrawOverWorld(Frame& frame) override;
    void DrawOnScreen(Frame& frame) override;

private:
    /// The triangles of some canvases, and the buffers that carry them.
    struct Layer {
        UiDrawList list;
        VertexArray layout;
        Buffer vertices{GL_ARRAY_BUFFER};
        Buffer indices{GL_ELEMENT_ARRAY_BUFFER};
    };

    /// Fills the layer's buffers and the atlas. The first `hidden` canvases are only laid out on
    /// the atlas. Returns where each of the others' indices start, and their end; the opaque ones
    /// follow. With `runs`, the shapes are first gathered into runs by whether they read the
    /// atlas, which mixes the canvases' indices.
    std::vector<size_t> _Prepare(Layer& layer, const std::vector<Canvas*>& canvases, size_t hidden,
                                 std::vector<ShapeRun>* runs = nullptr);
    std::vector<size_t> _Paint(UiDrawList& list, const std::vector<Canvas*>& canvases,
                               size_t hidden);
    /// Makes the sheet the atlas's size.
    void _ResizeSheet();
    void _Upload(const UiAtlas::Cell& cell) const;
    void _Draw(const Layer& layer, const Program& program, size_t from, size_t to,
               const Mat4& toClip, RenderStats& stats) const;

    /// The indices of the world's canvases that are gathered and not yet drawn.
    struct Run {
        size_t from = 0;
        size_t to = 0;
    };

    UiAtlas _atlas;
    /// Counts the atlas's new layouts: what was painted before one must be painted again.
    int _atlasLayouts = 0;
    Run _pending;
    Run _overWorld;  ///< The world's canvases that are drawn over it, which are painted last.
    Layer _world;
    Layer _screen;
    UiDrawList _laidOutOnly;  ///< What hidden canvases would draw, which is thrown away.
    std::vector<ShapeRun> _screenRuns;
    size_t _screenEnd = 0;      ///< Where the screen's opaque middles start.
    int _screenPaintedAt = -1;  ///< `_atlasLayouts` then, or -1 before it is painted in a frame.
    Program _program;           ///< Reads the atlas.
    Program _boxProgram;        ///< The same for shapes that do not.
    Program _flatProgram;
    std::optional<Texture2D> _sheet;  ///< Of the atlas's size.
    std::string _scene;               ///< Whose UI the atlas holds.
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

}  // namespace gl
