/*
 * Handles a renderer's first material, tells whether an eye is too near to see it, and builds
 * quads for flat shapes. Materials may be shared, so a change meant for one renderer goes through
 * a copy, which is remembered weakly and made anew once another material has taken the first
 * place.
 */
#include "engine/render/renderer.h"

#include "engine/scene/node.h"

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
    // An expired copy locks to null, which would equal a null first material, so null is tested on
    // its own.
    if (!shared || shared != _ownMaterial.lock()) {
        SetMaterial(shared ? shared->Copy() : Material::Make());
        _ownMaterial = materials.front();
    }
    return *materials.front();
}

bool Renderer::IsHiddenFrom(Vec3 eye) const {
    const float nearest = hiddenNearerThan;
    if (nearest <= 0)
        return false;
    const Node* around = hiddenAround.Get();
    if (!around) {
        const Vec3 apart = eye - GetNode().Position();
        return Length(Vec2{apart.x, apart.z}) < nearest;
    }
    const Bounds box = WorldBounds();
    // Measured to the nearest point of the box, so that a far renderer is never posed.
    if (LengthSquared(eye - glm::clamp(eye, box.min, box.max)) >= nearest * nearest)
        return false;
    Pose();
    return Distance(eye, around->Position()) < nearest;
}

void Renderer::AppendQuad(Mesh& out, Vec3 center, Vec3 right, Vec3 up, Color color, Rect uv) {
    const auto first = uint32_t(out.vertices.size());
    const Vec3 normal = Normalized(glm::cross(Normalized(up), Normalized(right)));
    // Corner values 0 and 1 become -1 and +1, so the quad is twice as wide as `right` is long.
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
