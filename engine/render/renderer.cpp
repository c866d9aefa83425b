#include "engine/render/renderer.h"

namespace {

struct SharedFlatMaterial {
    SharedFlatMaterial() { material->doubleSided = true; }

    MaterialPtr material = Material::Make(Shading::Unlit, Color::White(), Blending::Alpha);
};

}  // namespace

void Renderer::SetMaterial(MaterialPtr material) {
    if (materials.empty())
        materials.emplace_back();
    materials.front() = std::move(material);
}

Material& Renderer::OwnMaterial() {
    const MaterialPtr shared = SharedMaterial();
    if (!shared || shared != _ownMaterial.lock()) {
        SetMaterial(shared ? shared->Copy() : Material::Make());
        _ownMaterial = materials.front();
    }
    return *materials.front();
}

void Renderer::AppendQuad(Mesh& out, Vec3 center, Vec3 right, Vec3 up, Color color, Rect uv) {
    const auto first = uint32_t(out.vertices.size());
    const Vec3 normal = Normalized(glm::cross(Normalized(up), Normalized(right)));
    for (const Vec2& corner : {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}}) {
        out.vertices.push_back({
            .position = center + right * (corner.x * 2 - 1) + up * (corner.y * 2 - 1),
            .normal = normal,
            .uv = uv.min + uv.size * corner,
            .color = Pack(color),
        });
    }
    out.indices.insert(out.indices.end(),
                       {first, first + 1, first + 2, first, first + 2, first + 3});
}

const MaterialPtr& Renderer::FlatMaterial() { return PerEngine<SharedFlatMaterial>().material; }
