#include "engine/render/gl/shadow_pass.h"

#include "engine/render/gl/shader_sources.h"
#include "engine/render/quality.h"

#include <glm/gtc/matrix_transform.hpp>

namespace gl {
namespace {

/// Texels by which a point steps off its surface before it looks for shadow, or it finds its own.
constexpr float kShadowStep = 1.6f;
/// Where the kept map is read from while it is copied; any unit will do.
constexpr int kKeptMapUnit = 0;

}  // namespace

ShadowPass::ShadowPass()
    : _program(shaders::kFlatVertex, shaders::kFlatFragment),
      _copyProgram(shaders::kDepthCopyVertex, shaders::kDepthCopyFragment) {
    constexpr Attribute kCorner{.location = 0, .components = 2};
    _copyLayout.Attach(_copyCorners, sizeof(Vec2), std::span(&kCorner, 1));
}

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
    glViewport(0, 0, side, side);

    glBindFramebuffer(GL_FRAMEBUFFER, _kept->Id());
    if (_planner.IsKeptMapStale()) {
        glEnable(GL_SCISSOR_TEST);
        for (const TexelArea& patch : _planner.KeptPatches()) {
            const IVec2 size = patch.max - patch.min;
            glScissor(patch.min.x, patch.min.y, size.x, size.y);
            glClear(GL_DEPTH_BUFFER_BIT);
            _DrawCasters(_planner.Resting(), drawer, stats);
        }
        glDisable(GL_SCISSOR_TEST);
    }

    const bool anyMoves = !_planner.Moving().Batches().empty();
    if (anyMoves) {
        // A software renderer copies on this thread, once all that was sent before is filled: with
        // nothing left to fill, that costs less than a draw, which the other threads would have to
        // finish before the casters. While a picture is still filling, a draw waits for nothing.
        const bool copyHere = !_planner.IsKeptMapStale() && drawer.AllFinished();
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _current->Id());
        if (copyHere)
            _Copy(_planner.ToRestore());
        else
            _Restore(_planner.ToRestore(), stats);
        glBindFramebuffer(GL_FRAMEBUFFER, _current->Id());
    }
    _DrawCasters(_planner.Moving(), drawer, stats);

    const Mat4 clipToMap = glm::scale(glm::translate(Mat4{1}, Vec3{0.5f}), Vec3{0.5f});
    return {&(anyMoves ? _current : _kept)->Depth(), clipToMap * _planner.ViewProjection(), _reach};
}

void ShadowPass::_DrawCasters(const BatchList& casters, BatchDrawer& drawer,
                              RenderStats& stats) const {
    if (casters.Batches().empty())
        return;
    _program.Use();
    _program.Set("uViewProjection", _planner.ViewProjection());
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 2);
    for (const Batch* batch : casters.Batches())
        drawer.Draw(*batch, stats);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void ShadowPass::_Copy(std::span<const TexelArea> areas) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _kept->Id());
    for (const auto& [low, high] : areas)
        glBlitFramebuffer(low.x, low.y, high.x, high.y, low.x, low.y, high.x, high.y,
                          GL_DEPTH_BUFFER_BIT, GL_NEAREST);
}

void ShadowPass::_Restore(std::span<const TexelArea> areas, RenderStats& stats) {
    if (areas.empty())
        return;
    const float toClip = 2 / float(_planner.MapSide());
    _corners.clear();
    for (const TexelArea& area : areas) {
        const Vec2 low = Vec2(area.min) * toClip - 1.0f;
        const Vec2 high = Vec2(area.max) * toClip - 1.0f;
        _corners.insert(_corners.end(), {low, {high.x, low.y}, high, low, high, {low.x, high.y}});
    }
    _copyProgram.Use();
    _copyProgram.Set("uDepth", kKeptMapUnit);
    _kept->Depth().Bind(kKeptMapUnit);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_NONE);
    _copyCorners.Upload(_corners);
    _copyLayout.Bind();
    glDisable(GL_CULL_FACE);
    glDepthFunc(GL_ALWAYS);
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(_corners.size()));
    stats.AddDraw(int(_corners.size() / 3));
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
}

}  // namespace gl
