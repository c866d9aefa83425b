#include "engine/render/gl/shadow_pass.h"

#include "engine/render/gl/shader_sources.h"
#include "engine/render/quality.h"

#include <glm/gtc/matrix_transform.hpp>

namespace gl {
namespace {

/// Texels by which a point steps off its surface before it looks for shadow, or it finds its own.
constexpr float kShadowStep = 1.6f;

}  // namespace

ShadowPass::ShadowPass() : _program(shaders::kFlatVertex, shaders::kFlatFragment) {}

const ShadowReach& ShadowPass::Plan(const Sun& sun, const View& view) {
    _planner.Plan(sun, view, Quality::ShadowMapSide());
    _reach = _planner.Reach();
    _reach.step = _planner.MetresPerTexel() * kShadowStep;
    return _reach;
}

Shadows ShadowPass::Draw(BatchDrawer& drawer, RenderStats& stats) {
    const int side = _planner.MapSide();
    if (!_kept || _kept->Side() != side) {
        _kept.emplace(side);
        _current.emplace(side);
    }

    _program.Use();
    _program.Set("uViewProjection", _planner.ViewProjection());
    glViewport(0, 0, side, side);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 2);

    glBindFramebuffer(GL_FRAMEBUFFER, _kept->Id());
    if (_planner.IsKeptMapStale())
        glClear(GL_DEPTH_BUFFER_BIT);
    for (const Batch* batch : _planner.Resting().Batches())
        drawer.Draw(*batch, stats);

    const bool anyMoves = !_planner.Moving().Batches().empty();
    if (anyMoves) {
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _current->Id());
        for (const auto& [low, high] : _planner.ToRestore())
            glBlitFramebuffer(low.x, low.y, high.x, high.y, low.x, low.y, high.x, high.y,
                              GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    }
    for (const Batch* batch : _planner.Moving().Batches())
        drawer.Draw(*batch, stats);
    glDisable(GL_POLYGON_OFFSET_FILL);

    const Mat4 clipToMap = glm::scale(glm::translate(Mat4{1}, Vec3{0.5f}), Vec3{0.5f});
    return {&(anyMoves ? _current : _kept)->Depth(), clipToMap * _planner.ViewProjection(), _reach};
}

}  // namespace gl
