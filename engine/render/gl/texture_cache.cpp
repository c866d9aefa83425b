/*
 * Keeps one GPU copy per texture, keyed by address, which Bind makes or remakes when the revision
 * differs. Entries hold their source only weakly, so a dead texture's copy stays until Sweep runs
 * or a new texture takes its address.
 */
#include "engine/render/gl/texture_cache.h"

#include <bit>

namespace gl {

TextureCache::TextureCache() : _white(Texture::Make(Bitmap({1, 1}, Color::White()))) {}

void TextureCache::Bind(const TexturePtr& texture, int unit) {
    if (!texture || texture->Size().x <= 0 || texture->Size().y <= 0)
        return Bind(_white, unit);

    glActiveTexture(GL_TEXTURE0 + unit);  // Or an upload would unbind another unit's texture.
    auto found = _entries.find(texture.get());
    // A new texture may lie at a freed one's address, even with an equal revision; the expired
    // source tells them apart.
    if (found == _entries.end() || found->second.source.expired() ||
        found->second.revision != texture->Revision())
        found = _entries.insert_or_assign(texture.get(), _Upload(texture)).first;
    found->second.copy.Bind(unit);
}

void TextureCache::Sweep() {
    std::erase_if(_entries, [](const auto& entry) { return entry.second.source.expired(); });
}

TextureCache::Entry TextureCache::_Upload(const TexturePtr& texture) {
    const IVec2 size = texture->Size();
    const Sampling& sampling = texture->GetSampling();
    // The full chain down to 1x1: 256x64 gives bit_width(256) = 9 levels.
    const int levels =
        sampling.mipmaps ? int(std::bit_width(unsigned(std::max(size.x, size.y)))) : 1;
    const GLenum filter = sampling.smooth ? GL_LINEAR : GL_NEAREST;

    Texture2D copy(size, GL_RGBA8, levels);
    copy.Write({0, 0}, size, GL_RGBA, texture->Pixels().pixels.data());
    copy.SetSampling(sampling.mipmaps ? GL_LINEAR_MIPMAP_LINEAR : filter, filter,
                     sampling.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    if (sampling.mipmaps)
        copy.MakeMipmaps();
    // Only now, since Write has read the pixels and the mipmaps come from the copy.
    texture->LetPixelsGo();
    return {texture, texture->Revision(), std::move(copy)};
}

}  // namespace gl
