/*
 * Holds a picture whose pixels are given at once or painted when first read. A one-time painter is
 * dropped as it runs, while a repaintable one stays and runs again after its pixels have been let
 * go.
 */
#include "engine/render/texture.h"

#include "engine/core/frame_costs.h"
#include "engine/core/log.h"

TexturePtr Texture::Make(Bitmap bitmap, Sampling sampling) {
    TexturePtr texture = MakeLazy(bitmap.size, nullptr, sampling);
    texture->_bitmap = std::move(bitmap);
    return texture;
}

TexturePtr Texture::MakeLazy(IVec2 size, std::function<Bitmap()> paint, Sampling sampling) {
    auto texture = std::make_shared<Texture>();
    texture->_size = size;
    texture->_sampling = sampling;
    texture->_paint = std::move(paint);
    return texture;
}

TexturePtr Texture::MakeRepaintable(IVec2 size, std::function<Bitmap()> paint, Sampling sampling) {
    TexturePtr texture = MakeLazy(size, std::move(paint), sampling);
    texture->_repaintable = true;
    return texture;
}

const Bitmap& Texture::Pixels() const {
    if (_paint && (!_repaintable || _bitmap.pixels.empty())) {
        const frame_costs::Timed timed("pictures painted");
        _bitmap = _repaintable ? _paint() : std::exchange(_paint, nullptr)();
    }
    Expect(_bitmap.size == _size, "a texture's pixels are not of its size");
    return _bitmap;
}

Bitmap& Texture::Edit() {
    // Any painting still due must come before the changes, or it would overwrite them.
    Pixels();
    ++_revision;
    return _bitmap;
}

void Texture::LetPixelsGo() const {
    // Once edited, the pixels must stay, since painting again would lose the changes.
    if (_repaintable && _revision == 0 && _size.x > 0 && _size.y > 0)
        _bitmap = {};
}
