/*
 * Draws a sprite as one quad, fitted into its size, and turns billboard nodes with the main
 * camera.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/camera.h"

Bounds SpriteRenderer::WorldBounds() const {
    const float radius = Length(_HalfSize());
    // Taken from the half diagonal, the box holds the quad however it is turned.
    return radius > 0 ? Bounds::FromCenter(GetNode().Position(), Vec3{2 * radius}) : Bounds{};
}

void SpriteRenderer::AppendTriangles(const View& view, Mesh& out) const {
    if (!sprite)
        return;
    const Quat facing = facesCamera ? view.rotation : GetNode().Rotation();
    const Vec2 half = _HalfSize();
    AppendQuad(out, GetNode().Position(), facing * axis::kRight * half.x,
               facing * axis::kUp * half.y, color, sprite->uv);
}

Vec2 SpriteRenderer::_HalfSize() const {
    const Vec2 texels = sprite ? glm::abs(sprite->Size()) : Vec2{0};
    if (texels.x <= 0 || texels.y <= 0)
        return Vec2{0};
    // 200 by 100 texels in a size of 1 by 1 give 0.005 metres a texel, so halves of 0.5 and 0.25.
    const float fit = std::min(size.x / texels.x, size.y / texels.y);
    return texels * (fit / 2) * Vec2(GetNode().WorldScale());
}

void Billboard::OnLateUpdate() {
    const Camera* camera = Camera::Main();
    if (!camera)
        return;
    const Node& eye = camera->GetNode();
    GetNode().SetRotation(staysUpright ? LookRotation(Flat(eye.Forward())) : eye.Rotation());
}
