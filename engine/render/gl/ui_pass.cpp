#include "engine/render/gl/ui_pass.h"

#include "engine/scene/scenes.h"
#include "engine/ui/ui_system.h"

namespace gl {
namespace {

constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aUvAndLocal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aMode;
layout(location = 4) in vec4 aBox;
layout(location = 5) in vec4 aEdge;
uniform mat4 uToClip;
out vec4 vUvAndLocal;
out vec4 vColor;
flat out vec4 vMode;
flat out vec4 vBox;
flat out vec4 vEdge;

void main() {
    gl_Position = uToClip * vec4(aPosition, 1.0);
    vUvAndLocal = aUvAndLocal;
    vColor = vec4(aColor.rgb * aColor.a, aColor.a);
    vMode = aMode;
    vBox = aBox;
    vEdge = aEdge;
}
)";

constexpr std::string_view kFragmentShader = R"(
uniform sampler2D uSheet;
in vec4 vUvAndLocal;
in vec4 vColor;
flat in vec4 vMode;  // picture, field, gray, inverted
flat in vec4 vBox;   // half size, top radius, bottom radius
flat in vec4 vEdge;  // softness, growth, stroke, field span
out vec4 oColor;

void main() {
    vec2 local = vUvAndLocal.zw;
#ifdef SAMPLED
    // A distance field loses its thin strokes in the smaller levels.
    vec4 texel = texture(uSheet, vUvAndLocal.xy, -0.4 - 8.0 * vMode.y);
#else
    // For boxes alone: a software renderer would read the sheet for each of their pixels too.
    const vec4 texel = vec4(1.0);
#endif

    float radius = local.y > 0.0 ? vBox.z : vBox.w;
    vec2 beyond = abs(local) - vBox.xy + radius;
    float toBox = length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - radius;
    float outside = (vMode.y > 0.5 ? (0.5 - texel.a) * vEdge.w : toBox) - vEdge.y;
    outside = max(outside, -outside - vEdge.z);

    float pixel = length(vec4(dFdx(local), dFdy(local)));
    float coverage = smoothstep(0.0, 1.0, 0.5 - outside / (pixel + vEdge.x));
    vec4 shape = (vMode.x > 0.5 ? texel : vec4(1.0)) * coverage;
    vec4 color = (vMode.w > 0.5 ? vec4(1.0 - shape.a) : shape) * vColor;
    oColor = vec4(mix(color.rgb, vec3(dot(color.rgb, vec3(0.3, 0.59, 0.11))), vMode.z), color.a);
}
)";

constexpr std::string_view kFlatFragmentShader = R"(
in vec4 vColor;
out vec4 oColor;

void main() { oColor = vColor; }
)";

constexpr Attribute kAttributes[] = {
    {.location = 0, .components = 3, .offset = offsetof(UiVertex, position)},
    {.location = 1, .offset = offsetof(UiVertex, uv)},
    {.location = 2, .type = GL_UNSIGNED_BYTE, .offset = offsetof(UiVertex, color)},
    {.location = 3, .type = GL_UNSIGNED_BYTE, .offset = offsetof(UiVertex, mode)},
    {.location = 4, .offset = offsetof(UiVertex, box)},
    {.location = 5, .offset = offsetof(UiVertex, edge)},
};

/// A plain average, which is right for premultiplied colours.
Bitmap Halved(const Bitmap& large) {
    Bitmap small(large.size / 2);
    for (int y = 0; y < small.size.y; ++y) {
        for (int x = 0; x < small.size.x; ++x) {
            const auto at = [&](int dx, int dy) {
                return Unpack(large.At(2 * x + dx, 2 * y + dy));
            };
            small.At(x, y) = Pack((at(0, 0) + at(1, 0) + at(0, 1) + at(1, 1)) * 0.25f);
        }
    }
    return small;
}

UiDrawList& Cleared(UiDrawList& list) {
    list.vertices.clear();
    list.indices.clear();
    list.opaqueIndices.clear();
    return list;
}

/// A shape that was painted later is nearer. Turns run up to the number of vertices.
Mat4 ScreenToClip(Vec2 screenSize, size_t vertexCount) {
    const Vec3 scale{2.0f / screenSize, -1 / static_cast<float>(vertexCount + 1)};
    return Pose{.position = {-1, -1, 0.5f}, .scale = scale}.Matrix();
}

bool IsInView(const Canvas& canvas, const Frustum& frustum) {
    // With room for what overflows the canvas's rectangle.
    constexpr float kMargin = 2;
    const Vec3 center = canvas.GetRect().WorldCenter();
    const float reach = Distance(center, canvas.GetRect().WorldCorners()[0]) + kMargin;
    return frustum.Sees(Bounds::FromCenter(center, Vec3{2 * reach}));
}

/// The world's canvases that the view may show, in the order in which they are painted and drawn:
/// neighbours lie side by side, and those over the world come after all the others.
std::vector<Canvas*> WorldCanvasesInOrder(const View& view) {
    std::vector<Canvas*> canvases = GetUi().Canvases(Canvas::Space::World);
    std::erase_if(canvases, [&](const Canvas* canvas) { return !IsInView(*canvas, view.frustum); });
    std::ranges::stable_sort(canvases, {}, [&](const Canvas* canvas) {
        return std::tuple{canvas->drawnOverWorld, canvas->SortOrder(),
                          -Distance(view.eye, canvas->GetNode().Position())};
    });
    return canvases;
}

}  // namespace

UiPass::UiPass()
    : _program(kVertexShader, kFragmentShader, "#define SAMPLED"),
      _boxProgram(kVertexShader, kFragmentShader),
      _flatProgram(kVertexShader, kFlatFragmentShader) {
    for (Layer* layer : {&_world, &_screen})
        layer->layout.Attach(layer->vertices, sizeof(UiVertex), kAttributes);
}

bool UiPass::HidesTheWorld() const {
    return std::ranges::any_of(GetUi().Canvases(Canvas::Space::Screen), &Canvas::hidesWhatIsUnder);
}

void UiPass::PaintScreen() {
    const std::vector<Canvas*> canvases = GetUi().Canvases(Canvas::Space::Screen);
    // What the front one of those that hide what is under them covers is only laid out.
    const auto front =
        std::ranges::find_if(canvases.rbegin(), canvases.rend(), &Canvas::hidesWhatIsUnder);
    const size_t hidden = front == canvases.rend()
                              ? 0
                              : static_cast<size_t>(std::prev(front.base()) - canvases.begin());
    _screenEnd = _Prepare(_screen, canvases, hidden, &_screenRuns).back();
    _screenPaintedAt = _atlasLayouts;
}

void UiPass::LayOutHiddenWorld(const View& view) {
    const std::vector<Canvas*> canvases = WorldCanvasesInOrder(view);
    _Prepare(_world, canvases, canvases.size());
}

void UiPass::CoverWorld(Frame& frame) {
    if (_screenPaintedAt < 0 || _screenEnd == _screen.list.indices.size())
        return;
    // Nearer than anything of the world, whose depth test then passes nowhere under them. What
    // is drawn there regardless is covered when the middles are drawn again on top.
    const Mat4 toClip =
        Pose{.position = {-1, -1, -1}, .scale = {2.0f / Vec2(frame.view.size), 0}}.Matrix();
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glDepthFunc(GL_ALWAYS);
    _Draw(_screen, _flatProgram, _screenEnd, _screen.list.indices.size(), toClip, frame.stats);
    glDepthFunc(GL_LEQUAL);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

void UiPass::QueueInWorld(Frame& frame, std::vector<BlendedDraw>& queue) {
    const std::vector<Canvas*> canvases = WorldCanvasesInOrder(frame.view);
    const std::vector<size_t> starts = _Prepare(_world, canvases, 0);
    const size_t amidWorld = static_cast<size_t>(
        std::ranges::find_if(canvases, &Canvas::drawnOverWorld) - canvases.begin());
    _pending = {};
    _overWorld = {starts[amidWorld], starts.back()};
    for (size_t i = 0; i < amidWorld; ++i)
        queue.push_back({canvases[i]->GetNode().Position(), canvases[i]->SortOrder(),
                         [this, &frame, from = starts[i], to = starts[i + 1]] {
                             if (from != _pending.to)
                                 FlushInWorld(frame);
                             if (_pending.from == _pending.to)
                                 _pending.from = from;
                             _pending.to = to;
                         }});
}

void UiPass::FlushInWorld(Frame& frame) {
    _Draw(_world, _program, _pending.from, _pending.to, frame.view.viewProjection, frame.stats);
    _pending.from = _pending.to;
}

void UiPass::DrawOverWorld(Frame& frame) {
    glDisable(GL_DEPTH_TEST);
    _Draw(_world, _program, _overWorld.from, _overWorld.to, frame.view.viewProjection, frame.stats);
    _overWorld = {};
}

void UiPass::DrawOnScreen(Frame& frame) {
    // The world's canvases may have grown the atlas or started it anew since.
    if (_screenPaintedAt != _atlasLayouts)
        PaintScreen();
    _screenPaintedAt = -1;
    const UiDrawList& list = _screen.list;
    const Mat4 toClip = ScreenToClip(frame.view.size, list.vertices.size());
    if (!list.opaqueIndices.empty()) {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LESS);
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT);
        _Draw(_screen, _flatProgram, _screenEnd, list.indices.size(), toClip, frame.stats);
        glDepthMask(GL_FALSE);
    }
    for (const ShapeRun& run : _screenRuns)
        _Draw(_screen, run.sampled ? _program : _boxProgram, run.from, run.to, toClip, frame.stats);
    glDisable(GL_DEPTH_TEST);
    // Each frame ends with the screen's UI.
    _atlas.LetGoOfUnused(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count());
}

std::vector<size_t> UiPass::_Prepare(Layer& layer, const std::vector<Canvas*>& canvases,
                                     size_t hidden, std::vector<ShapeRun>* runs) {
    UiDrawList& list = layer.list;
    if (const std::string& scene = GetScenes().CurrentName(); scene != _scene) {
        // A scene starts with a low sheet, which holds most of them, and it grows as it fills.
        _scene = scene;
        _atlas.Clear(UiAtlas::kLowest);
        ++_atlasLayouts;
    }
    std::vector<size_t> starts = _Paint(list, canvases, hidden);
    // Painting only lays the cells out; their pixels are copied once the layout fits.
    while (_atlas.IsFull()) {
        const bool highest = _atlas.Size().y == UiAtlas::kSide;
        _atlas.Grow();
        ++_atlasLayouts;
        starts = _Paint(list, canvases, hidden);
        if (highest)
            break;
    }
    if (!_sheet || _sheet->Size() != _atlas.Size())
        _ResizeSheet();
    if (runs)
        *runs = GatherShapeRuns(list, 0, starts.back());
    for (const UiAtlas::Cell& cell : _atlas.TakeChanges())
        _Upload(cell);
    // Front to back, so that they hide each other too.
    list.indices.insert(list.indices.end(), list.opaqueIndices.rbegin(), list.opaqueIndices.rend());
    layer.layout.Bind();
    layer.vertices.Upload(list.vertices);
    layer.indices.Upload(list.indices);
    return starts;
}

std::vector<size_t> UiPass::_Paint(UiDrawList& list, const std::vector<Canvas*>& canvases,
                                   size_t hidden) {
    // The hidden take their cells first all the same, so that every picture that shows lies
    // where it would lie over them, and is read at the same texels: the sheet's height and a
    // cell's place change how a soft edge rounds. Their own pictures are painted once they show.
    UiPainter layingOut(_atlas, Cleared(_laidOutOnly), false);
    for (size_t i = 0; i < hidden; ++i)
        DrawCanvas(*canvases[i], layingOut);
    UiPainter painter(_atlas, Cleared(list));
    std::vector<size_t> starts{0};
    for (size_t i = hidden; i < canvases.size(); ++i) {
        DrawCanvas(*canvases[i], painter);
        starts.push_back(list.indices.size());
    }
    return starts;
}

void UiPass::_ResizeSheet() {
    Texture2D sheet(_atlas.Size(), GL_RGBA8, UiAtlas::kMipLevels);
    sheet.SetSampling(GL_LINEAR_MIPMAP_NEAREST, GL_LINEAR, GL_CLAMP_TO_EDGE);
    if (_sheet && _sheet->Size().y < _atlas.Size().y) {
        // A sheet that grew keeps its cells where they were; the others are new.
        GLint drawn = 0;
        GLint read = 0;
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawn);
        glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &read);
        GLuint framebuffers[2];
        glGenFramebuffers(2, framebuffers);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffers[0]);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffers[1]);
        for (int level = 0; level < UiAtlas::kMipLevels; ++level) {
            glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                                   _sheet->Id(), level);
            glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                                   sheet.Id(), level);
            const IVec2 size = _sheet->Size() >> level;
            glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT,
                              GL_NEAREST);
        }
        glBindFramebuffer(GL_READ_FRAMEBUFFER, GLuint(read));
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, GLuint(drawn));
        glDeleteFramebuffers(2, framebuffers);
    }
    _sheet.reset();  // Freed before the next is kept.
    _sheet.emplace(std::move(sheet));
}

void UiPass::_Upload(const UiAtlas::Cell& cell) const {
    _sheet->Bind(0);
    Bitmap bitmap = cell.Pixels();
    cell.texture->LetPixelsGo();
    for (int level = 0; level < UiAtlas::kMipLevels; ++level) {
        glTexSubImage2D(GL_TEXTURE_2D, level, cell.origin.x >> level, cell.origin.y >> level,
                        bitmap.size.x, bitmap.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                        bitmap.pixels.data());
        bitmap = Halved(bitmap);
    }
}

void UiPass::_Draw(const Layer& layer, const Program& program, size_t from, size_t to,
                   const Mat4& toClip, RenderStats& stats) const {
    if (from == to)
        return;
    program.Use();
    SetUniform(program.Uniform("uToClip"), toClip);
    _sheet->Bind(0);
    layer.layout.Bind();
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    const auto count = static_cast<GLsizei>(to - from);
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(from * sizeof(uint32_t)));
    stats.AddDraw(count / 3);
}

}  // namespace gl
