#include "engine/render/icon.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/picture_cache.h"

#include <thread>

namespace {

/// An icon is drawn this many times larger, and then shrunk.
constexpr int kOversampling = 3;
/// Share of the size that stays clear on each side, beyond the rim.
constexpr float kMargin = 0.02f;
/// Rows too few to be worth a thread of their own.
constexpr int kFewestRowsInABand = 64;

struct Corner {
    Vec3 position;  ///< Pixels, and depth.
    Color color;
};

/// Bright from the upper left, and never dull.
Color Lit(Color albedo, Vec3 normal) {
    constexpr Vec3 kToLight{-0.42f, 0.72f, -0.55f};
    const float light = 0.5f + 0.1f * normal.y + 0.52f * std::max(glm::dot(normal, kToLight), 0.0f);
    return albedo.Shaded(std::sqrt(light)).WithAlpha(1);
}

/// Three for each triangle, as the camera sees them.
std::vector<Corner> LitCorners(std::span<const IconPiece> pieces, const Mat4& toCamera) {
    std::vector<Corner> corners;
    for (const IconPiece& piece : pieces) {
        if (!piece.mesh)
            continue;
        const Mat4 points = toCamera * piece.placement;
        const glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(points)));
        const float determinant = glm::determinant(points);
        for (size_t i = 0; determinant != 0 && i < piece.mesh->indices.size(); ++i) {
            const Vertex& vertex = piece.mesh->vertices[piece.mesh->indices[i]];
            corners.push_back(
                {points * Vec4(vertex.position, 1),
                 Lit(Unpack(vertex.color) * piece.tint, Normalized(normals * vertex.normal))});
            if (determinant < 0 && i % 3 == 2)
                std::swap(corners.end()[-1], corners.end()[-2]);
        }
    }
    return corners;
}

/// Takes the corners from metres to pixels.
void Fit(std::span<Corner> corners, const Mat4& toCamera, const IconSettings& settings, int side) {
    const Mat4 toModel = glm::inverse(toCamera);
    Bounds box;
    for (const Corner& corner : corners)
        if (settings.focus.IsEmpty() || settings.focus.Contains(toModel * Vec4(corner.position, 1)))
            box.Encapsulate(corner.position);

    const float span = std::max({box.Size().x, box.Size().y, 1e-4f});
    const float scale = float(side) * (1 - 2 * (settings.rimWidth + kMargin)) / span;
    for (Corner& corner : corners)
        corner.position = (corner.position - box.Center()) * scale + float(side) / 2;
}

/// Twice the area; positive when the three run clockwise.
float Winding(Vec2 a, Vec2 b, Vec2 c) {
    return (c.x - a.x) * (b.y - a.y) - (b.x - a.x) * (c.y - a.y);
}

/// Narrows `span`, the first and last pixel of row `y` that are looked at, to those that may lie on
/// the inner side of the edge from `u` to `v`: past it by more than the winding's rounding could
/// ever make up, a pixel is dropped. The pixels that are kept are tested as before, so a picture
/// comes out the same; `farthest` bounds the pixels' x.
void KeepWithinEdge(Vec2 u, Vec2 v, int y, int farthest, IVec2& span) {
    // Winding(p, u, v) along the row is atZero + slope * p.x.
    const double py = y + 0.5;
    const double uy = double(u.y) - py;
    const double vy = double(v.y) - py;
    const double slope = double(v.y) - double(u.y);
    const double atZero = double(v.x) * uy - double(u.x) * vy;
    // Twice as much as floats could round away; and never so little that a share of the area
    // could round to -0, which passes the test.
    const double reach = std::max(std::abs(u.x), std::abs(v.x)) + farthest + 2.0;
    const double slack = std::ldexp(reach * (std::abs(uy) + std::abs(vy) + 2), -20) + 1e-20;
    if (slope == 0) {
        if (atZero < -slack)
            span = {1, 0};
        return;
    }
    constexpr double kFar = 1e9;
    const double edge = std::clamp((-slack - atZero) / slope - 0.5, -kFar, kFar);
    if (slope > 0)
        span.x = std::max(span.x, int(std::ceil(edge)) - 1);
    else
        span.y = std::min(span.y, int(std::floor(edge)) + 1);
}

/// Paints the triangle's pixels in rows `rows.x` to `rows.y`, the last left out.
void Fill(const Corner& a, const Corner& b, const Corner& c, IVec2 rows, Bitmap& canvas,
          std::vector<float>& depths) {
    const float area = Winding(a.position, b.position, c.position);
    if (!(area > 0))
        return;
    const Vec2 last = canvas.size - 1;
    const IVec2 from =
        glm::clamp(Vec2(glm::min(a.position, glm::min(b.position, c.position))), Vec2{0}, last);
    const IVec2 to =
        glm::clamp(Vec2(glm::max(a.position, glm::max(b.position, c.position))), Vec2{0}, last);
    for (int y = std::max(from.y, rows.x); y <= std::min(to.y, rows.y - 1); ++y) {
        // A thin triangle across a large picture would otherwise test its whole box.
        IVec2 span{from.x, to.x};
        KeepWithinEdge(b.position, c.position, y, to.x, span);
        KeepWithinEdge(c.position, a.position, y, to.x, span);
        KeepWithinEdge(a.position, b.position, y, to.x, span);
        for (int x = span.x; x <= span.y; ++x) {
            const Vec2 point = Vec2(x, y) + 0.5f;
            const Vec3 share =
                Vec3{Winding(point, b.position, c.position), Winding(point, c.position, a.position),
                     Winding(point, a.position, b.position)} /
                area;
            const float depth = glm::dot(share, {a.position.z, b.position.z, c.position.z});
            float& nearest = depths[size_t(y) * canvas.size.x + x];
            if (share.x < 0 || share.y < 0 || share.z < 0 || depth > nearest)
                continue;
            nearest = depth;
            canvas.At(x, y) = Pack(a.color * share.x + b.color * share.y + c.color * share.z);
        }
    }
}

/// How much of a pixel lies within `width` of the shape.
float RimCover(const Bitmap& shape, IVec2 pixel, float width) {
    const IVec2 from = glm::max(pixel - CeilToInt(width), 0);
    const IVec2 to = glm::min(pixel + CeilToInt(width), shape.size - 1);
    float cover = 0;
    for (int y = from.y; y <= to.y; ++y)
        for (int x = from.x; x <= to.x; ++x)
            if (const uint8_t alpha = shape.At(x, y).a)
                cover = std::max(cover, width + float(alpha) / 255 - Distance(Vec2(x, y), pixel));
    return Clamp01(cover);
}

/// Calls `paint(rows)` for bands of rows that together make up `count`, one to a core: the rows
/// of a picture are painted apart, so it comes out the same however it is divided.
void InBandsOfRows(int count, const std::function<void(IVec2 rows)>& paint) {
    const int bands = std::clamp(count / kFewestRowsInABand, 1,
                                 std::max(int(std::thread::hardware_concurrency()), 1));
    const auto band = [&](int i) { return IVec2{count * i / bands, count * (i + 1) / bands}; };
    std::vector<std::jthread> others;
    for (int i = 1; i < bands; ++i)
        others.emplace_back(paint, band(i));
    paint(band(0));
}

void PaintRim(const Bitmap& shape, Color rim, float width, IVec2 rows, Bitmap& result) {
    for (int y = rows.x; y < rows.y; ++y) {
        for (int x = 0; x < shape.size.x; ++x) {
            const Color over = Unpack(shape.At(x, y));
            if (shape.At(x, y).a < 255) {
                const float alpha = Lerp(RimCover(shape, {x, y}, width) * rim.a, 1.0f, over.a);
                result.At(x, y) = Pack(Lerp(rim, over, over.a).WithAlpha(alpha));
            }
        }
    }
}

Bitmap WithRim(const Bitmap& shape, Color rim, float width) {
    Bitmap result = shape;
    InBandsOfRows(shape.size.y, [&](IVec2 rows) { PaintRim(shape, rim, width, rows, result); });
    return result;
}

Bitmap DrawIcon(std::span<const IconPiece> pieces, const IconSettings& settings) {
    const int side = settings.size * kOversampling;
    const Mat4 toCamera =
        glm::mat4_cast(glm::conjugate(Euler(settings.pitch, settings.yaw + 180, 0)));
    std::vector<Corner> corners = LitCorners(pieces, toCamera);
    Fit(corners, toCamera, settings, side);

    Bitmap canvas({side, side}, settings.rimColor.WithAlpha(0));
    std::vector<float> depths(canvas.pixels.size(), kInfinity);
    // The picture is drawn much larger than it is shown, which is most of the time of an icon.
    InBandsOfRows(side, [&](IVec2 rows) {
        for (size_t i = 0; i + 2 < corners.size(); i += 3)
            Fill(corners[i], corners[i + 1], corners[i + 2], rows, canvas, depths);
    });

    Bitmap shape(IVec2{settings.size});
    InBandsOfRows(settings.size, [&](IVec2 rows) { canvas.ShrinkRowsInto(shape, rows); });
    const float rimWidth = settings.rimWidth * float(settings.size);
    return rimWidth > 0 ? WithRim(shape, settings.rimColor, rimWidth) : shape;
}

/// Everything that the picture is painted from: what of the meshes the painter reads, and how.
PictureKey KeyOf(std::span<const IconPiece> pieces, const IconSettings& settings) {
    PictureKey key;
    key.Add(settings.size).Add(settings.yaw).Add(settings.pitch);
    key.Add(settings.focus.min).Add(settings.focus.max);
    key.Add(settings.rimColor).Add(settings.rimWidth);
    for (const IconPiece& piece : pieces) {
        key.Add(piece.placement).Add(piece.tint).Add(piece.mesh != nullptr);
        if (!piece.mesh)
            continue;
        key.Add(piece.mesh->vertices.size());
        for (const Vertex& vertex : piece.mesh->vertices)
            key.Add(vertex.position).Add(vertex.normal).Add(vertex.color);
        key.AddAll(std::span<const uint32_t>(piece.mesh->indices));
    }
    return key;
}

Bitmap PaintOrReadIcon(std::span<const IconPiece> pieces, const IconSettings& settings) {
    if (settings.size < kLeastKeptIconSize)
        return DrawIcon(pieces, settings);
    return picture_cache::ReadOrPaint(KeyOf(pieces, settings), IVec2{settings.size},
                                      [&] { return DrawIcon(pieces, settings); });
}

void CollectPieces(const Node& node, const Mat4& placement, std::vector<IconPiece>& pieces) {
    for (const auto& component : node.Components()) {
        const auto* renderer = As<MeshRenderer>(component.get());
        const MaterialPtr material = renderer ? renderer->SharedMaterial() : nullptr;
        if (material && material->blending == Blending::Opaque && renderer->IsEnabled())
            pieces.push_back({renderer->mesh, placement, material->GetColor()});
    }
    for (const Node* child : node.Children())
        if (child->IsActiveSelf())
            CollectPieces(*child, placement * child->LocalPose().Matrix(), pieces);
}

}  // namespace

SpritePtr MakeIcon(std::function<std::vector<IconPiece>()> pieces, IconSettings settings) {
    settings.size = std::max(settings.size, 1);
    const auto paint = [pieces = std::move(pieces), settings] {
        return PaintOrReadIcon(pieces(), settings);
    };
    return Sprite::Make(Texture::MakeRepaintable(IVec2{settings.size}, paint, {.mipmaps = true}));
}

SpritePtr MakeIcon(std::function<MeshPtr()> mesh, IconSettings settings) {
    return MakeIcon([mesh = std::move(mesh)] { return std::vector<IconPiece>{{mesh()}}; },
                    settings);
}

std::vector<IconPiece> IconPiecesOf(const Node& root) {
    std::vector<IconPiece> pieces;
    CollectPieces(root, Mat4{1}, pieces);
    return pieces;
}
