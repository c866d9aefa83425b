#pragma once

#include "engine/render/texture.h"

struct Sprite;
/// Null draws nothing.
using SpritePtr = std::shared_ptr<const Sprite>;

/// A picture for the UI or for a SpriteRenderer.
struct Sprite {
    TexturePtr texture;
    Rect uv{{0, 0}, {1, 1}};
    /// The rim that nine-slicing does not stretch, in texels: left, bottom, right, top.
    Vec4 border{0};

    /// In texels.
    Vec2 Size() const { return texture ? uv.size * Vec2(texture->Size()) : Vec2{0}; }

    static SpritePtr Make(TexturePtr texture, Vec4 border = Vec4{0}) {
        return std::make_shared<Sprite>(Sprite{.texture = std::move(texture), .border = border});
    }
};
