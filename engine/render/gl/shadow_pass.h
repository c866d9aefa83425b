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

    /// Leaves its own target bound.
    Shadows Draw(const Sun& sun, const View& view, BatchDrawer& drawer, RenderStats& stats);

private:
    ShadowPlanner _planner;
    Program _program;
    std::optional<DepthTarget> _kept;
    std::optional<DepthTarget> _current;
};

}  // namespace gl
