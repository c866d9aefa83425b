#pragma once

#include "engine/render/gl/batch_drawer.h"
#include "engine/render/plan/shadow_planner.h"

namespace gl {

/// What a surface needs to find out whether the sun reaches it.
struct Shadows {
    const Texture2D* map;
    Mat4 worldToMap;
    ShadowReach reach;
};

class ShadowPass {
public:
    ShadowPass();

    /// Chooses what the map covers and what is drawn into it. It reads the scene, and no GL.
    const ShadowReach& Plan(const Sun& sun, const View& view);
    /// Sends what `Plan` chose, and reads nothing of the scene meanwhile, so that another thread
    /// may. Leaves its own target bound.
    Shadows Draw(BatchDrawer& drawer, RenderStats& stats);

private:
    void _DrawCasters(const BatchList& casters, BatchDrawer& drawer, RenderStats& stats) const;
    /// Into the bound draw target, from the kept map: copied on this thread, or drawn.
    void _Copy(std::span<const TexelArea> areas) const;
    void _Restore(std::span<const TexelArea> areas, RenderStats& stats);

    ShadowPlanner _planner;
    ShadowReach _reach;
    Program _program;
    Program _copyProgram;
    Buffer _copyCorners{GL_ARRAY_BUFFER};
    VertexArray _copyLayout;
    std::vector<Vec2> _corners;
    std::optional<DepthTarget> _kept;
    std::optional<DepthTarget> _current;
};

}  // namespace gl
