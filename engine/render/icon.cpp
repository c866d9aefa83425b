#include "engine/render/icon.h"

#include "engine/render/mesh_renderer.h"

namespace {

/// An icon is drawn this many times larger, and then shrunk.
constexpr int kOversampling = 3;
/// Share of the size that stays clear on each side, beyond the rim.
constexpr float kMargin = 0.02f;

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

void Fill(const Corner& a, const Corner& b, const Corner& c, Bitmap& canvas,
          std::vector<float>& depths) {
    const float area = Winding(a.position, b.position, c.position);
    if (!(area > 0))
        return;
    const Vec2 last = canvas.size - 1;
    const IVec2 from =
        glm::clamp(Vec2(glm::min(a.position, glm::min(b.position, c.position))), Vec2{0}, last);
    const IVec2 to =
        glm::clamp(Vec2(glm::max(a.position, glm::max(b.position, c.position))), Vec2{0}, last);
    for (int y = from.y; y <= to.y; ++y) {
        for (int x = from.x; x <= to.x; ++x) {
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

Bitmap WithRim(const Bitmap& shape, Color rim, float width) {
    Bitmap result = shape;
    for (int y = 0; y < shape.size.y; ++y) {
        for (int x = 0; x < shape.size.x; ++x) {
            const Color over = Unpack(shape.At(x, y));
            if (shape.At(x, y).a < 255) {
                const float alpha = Lerp(RimCover(shape, {x, y}, width) * rim.a, 1.0f, over.a);
                result.At(x, y) = Pack(Lerp(rim, over, over.a).WithAlpha(alpha));
            }
        }
    }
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
    for (size_t i = 0; i + 2 < corners.size(); i += 3)
        Fill(corners[i], corners[i + 1], corners[i + 2], canvas, depths);

    const Bitmap shape = canvas.Shrunk(IVec2{settings.size});
    const float rimWidth = settings.rimWidth * float(settings.size);
    return rimWidth > 0 ? WithRim(shape, settings.rimColor, rimWidth) : shape;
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
        return DrawIcon(pieces(), settings);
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
