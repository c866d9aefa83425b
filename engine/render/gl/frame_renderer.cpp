#include "engine/render/gl/frame_renderer.h"

#include "engine/core/frame_costs.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/render/gl/shader_sources.h"
#include "engine/render/quality.h"

#include <malloc.h>

namespace gl {
namespace {

constexpr float kDefaultOutlineWidth = 5;
constexpr float kReferenceHeight = 1080;
/// Metres that what lies behind an object must be farther than its edge for a depth-tested outline
/// to show there. Things standing side by side, or on one another, get no line at their seam.
constexpr float kOutlineSeamDepth = 0.05f;
/// A software renderer fills no pixel of a draw until it is flushed, and works out the vertices of
/// the next on this thread meanwhile: flushed this often, the other cores shade the near things
/// while this one still sends the far ones, rather than all of it once the last is sent.
constexpr int kOpaqueDrawsPerFlush = 3;

IVec2 ScreenSize() { return glm::max(GetPlatform().ScreenSize(), 1); }

GLuint Ensure(std::optional<RenderTarget>& target, int samples) {
    if (!target || target->Size() != ScreenSize())
        target.emplace(ScreenSize(), samples);
    return target->Id();
}

void UseOpaqueState() {
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
}

void UseBlendedState(bool depthTest) {
    glEnable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    (depthTest ? glEnable : glDisable)(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
}

void BeginTarget(GLuint framebuffer, Color background) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, ScreenSize().x, ScreenSize().y);
    glClearColor(background.r, background.g, background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

/// Blocks from this size up are mapped apart, and given back when they are freed.
constexpr int kOwnMappingBytes = 2 << 20;
/// Free memory that the heap keeps at its top rather than give back.
constexpr int kKeptFreeBytes = 16 << 20;

}  // namespace

FrameRenderer::FrameRenderer()
    : _outlineProgram(shaders::kFlatVertex, shaders::kFlatFragment, "#define EXTRUDED") {
    // A software renderer keeps its textures and targets on the heap, and the UI's sheet changes
    // size with the scene. Left to itself, the allocator would raise its threshold for mapping
    // blocks of their own to the size of the first that is freed, and keep the later ones in a
    // heap that it cannot give back.
    mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
    // Set by hand, that threshold no longer raises the one above which the heap gives back the
    // free memory at its top, which stays at 128 kB. The renderer frees and takes again several MB
    // of its scenes' blocks in a frame: given back, each of their pages costs a fault when it is
    // touched again.
    mallopt(M_TRIM_THRESHOLD, kKeptFreeBytes);
}

void FrameRenderer::Draw(GLuint framebuffer, const std::function<void()>& beforeSending) {
    // Under a screen that hides it, the world is drawn as if there were no camera.
    const Camera* eye = Camera::Main();
    const Camera* camera = _overlay.HidesTheWorld() ? nullptr : eye;
    const View view = camera ? camera->GetView() : View{.size = ScreenSize()};
    _stats = {};
    Frame frame{view, _textures, _stats};
    UseOpaqueState();
    _shadowMap.reset();
    if (camera)
        _PlanWorld(view);
    // The shadow map goes first, before the last picture is waited for: the other threads fill
    // it as soon as they have finished that one, so that nothing waits for it.
    if (camera && _shadowReach) {
        const frame_costs::Timed timed("the shadow map");
        _shadowMap = _shadows.Draw(_drawer, _stats);
    }
    if (beforeSending)
        beforeSending();
    {
        const frame_costs::Timed timed("the screen's UI painted");
        _overlay.PaintScreen();
    }
    if (eye && !camera) {
        const frame_costs::Timed timed("the hidden world's canvases laid out");
        _overlay.LayOutHiddenWorld(eye->GetView());
    }

    if (!camera) {
        BeginTarget(framebuffer, Color::Black());
    } else if (Quality::EdgeSamples() > 0) {
        _DrawWorld(*camera, frame, Ensure(_multisampled, Quality::EdgeSamples()));
        _Resolve(framebuffer);
    } else {
        _multisampled.reset();
        _DrawWorld(*camera, frame, framebuffer);
    }

    UseBlendedState(false);
    _overlay.DrawOnScreen(frame);
    _drawer.HandOver();
    _textures.Sweep();
    _drawer.Sweep();
}

void FrameRenderer::DrawOffscreen(const std::function<void()>& beforeSending) {
    Draw(Ensure(_offscreen, 0), beforeSending);
}

void FrameRenderer::_PlanWorld(const View& view) {
    const frame_costs::Timed timed("the world's plan");
    const Sun* sun = Sun::Main();
    // A sun gone down darkens nothing, but shadows stay on all the same: the shaders without them
    // are other programs, and a software renderer took over a second to compile them all at once
    // on the frame in which the evening fell.
    const bool shadowed = sun && sun->castsShadows;
    _shadowReach = shadowed ? &_shadows.Plan(*sun, view) : nullptr;
    _light = Daylight::Now(view);
    _plan.Make(view, _light, _shadowReach);
}

void FrameRenderer::_DrawWorld(const Camera& camera, Frame& frame, GLuint framebuffer) {
    const frame_costs::Timed timed("the world sent");
    BeginTarget(framebuffer, camera.background);
    _overlay.CoverWorld(frame);
    _surfaces.BeginFrame(_light, _shadowMap);
    _DrawSurfaces(_plan.Opaque(), frame, kOpaqueDrawsPerFlush);
    UseBlendedState(true);
    if (Environment::Current().sky)
        _sky.Draw(_light, frame);
    _DrawBlended(frame);
    _DrawOutlines(frame);
    UseBlendedState(false);
    _overlay.DrawOverWorld(frame);
}

void FrameRenderer::_DrawSurfaces(const BatchList& batches, Frame& frame, int drawsPerFlush) {
    const Look* applied = nullptr;
    int drawn = 0;
    for (const Batch* batch : batches.Batches()) {
        if (drawsPerFlush > 0 && drawn++ % drawsPerFlush == drawsPerFlush - 1)
            _drawer.Flush();
        if (!applied || *applied != batch->look)
            _surfaces.Apply(batch->look, frame);
        applied = &batch->look;
        // A software renderer compiles a program's shaders for its states on the first draw.
        std::optional<frame_costs::Timed> compiling;
        if (const std::string_view variant = _surfaces.TakeNewVariant(); !variant.empty())
            compiling.emplace(variant);
        _drawer.Draw(*batch, _stats);
    }
}

void FrameRenderer::_DrawBlended(Frame& frame) {
    // Neighbours in the order that look alike are gathered into one run.
    const auto flush = [&] {
        _DrawSurfaces(_blendedRun, frame);
        _blendedRun.Clear();
    };
    std::vector<BlendedDraw> queue;
    for (const FramePlan::Blended& item : _plan.BlendedItems()) {
        queue.push_back({item.position, item.renderer->sortingOrder, [&] {
                             const auto run = _blendedRun.Batches();
                             if (!run.empty() && run.front()->look != item.look)
                                 flush();
                             _blendedRun.Add(*item.renderer, item.look, frame.view, 0, item.size);
                         }});
    }
    const size_t firstOfOverlay = queue.size();
    _overlay.QueueInWorld(frame, queue);

    std::vector<std::tuple<int, float, size_t>> order;
    for (size_t i = 0; i < queue.size(); ++i)
        order.emplace_back(queue[i].sortingOrder, -Distance(frame.view.eye, queue[i].position), i);
    std::ranges::sort(order);

    for (const auto& [sortingOrder, nearness, index] : order) {
        if (index >= firstOfOverlay) {
            flush();
            UseBlendedState(true);
        } else {
            _overlay.FlushInWorld(frame);
        }
        queue[index].draw();
    }
    flush();
    _overlay.FlushInWorld(frame);
}

void FrameRenderer::_DrawOutlines(Frame& frame) {
    if (_plan.OutlineFills().Batches().empty())
        return;
    UseBlendedState(true);
    glEnable(GL_STENCIL_TEST);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    _outlineProgram.Use();
    _outlineProgram.Set("uViewProjection", frame.view.viewProjection);
    _outlineProgram.Set("uEye", frame.view.eye);

    glStencilFunc(GL_ALWAYS, 1, 1);
    glBlendFunc(GL_ZERO, GL_ONE);
    _outlineProgram.Set("uWidth", Vec2{0});
    _outlineProgram.Set("uSeamDepth", 0.0f);
    for (const Batch* mask : _plan.OutlineMasks().Batches()) {
        ApplyDepthTest(*mask->look.material);
        _drawer.Draw(*mask, _stats);
    }

    // A fill marks its own pixels too, so that a see-through rim is blended only once.
    glStencilFunc(GL_NOTEQUAL, 1, 1);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    _outlineProgram.Set("uSeamDepth", kOutlineSeamDepth);
    const Vec2 size = frame.view.size;
    for (const Batch* fill : _plan.OutlineFills().Batches()) {
        const Material& material = *fill->look.material;
        const Color color = material.GetColor(property::kOutlineColor);
        const float width = material.GetFloat(property::kOutlineWidth, kDefaultOutlineWidth);
        _outlineProgram.Set("uColor", Vec4{color.r, color.g, color.b, color.a});
        _outlineProgram.Set("uWidth", 2 * width / kReferenceHeight * size.y / size);
        ApplyDepthTest(material);
        _drawer.Draw(*fill, _stats);
    }
    glClear(GL_STENCIL_BUFFER_BIT);
    glDisable(GL_STENCIL_TEST);
}

void FrameRenderer::_Resolve(GLuint framebuffer) {
    // Samples can be resolved only into their own format, which a window's need not be.
    _multisampled->CopyTo(Ensure(_offscreen, 0));
    if (framebuffer != _offscreen->Id())
        _offscreen->CopyTo(framebuffer);
    glClear(GL_STENCIL_BUFFER_BIT);
}

}  // namespace gl
