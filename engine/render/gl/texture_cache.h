#pragma once

#include "engine/render/gl/objects.h"
#include "engine/render/texture.h"

#include <unordered_map>

namespace gl {

/// The GPU's copies of textures, with straight alpha.
class TextureCache {
public:
    TextureCache();

    /// Uploads it first if it is new or has been edited. Null, or one with no pixels, binds white.
    void Bind(const TexturePtr& texture, int unit = 0);
    /// Frees the copies of textures that are gone.
    void Sweep();

private:
    struct Entry {
        std::weak_ptr<Texture> source;
        uint32_t revision;
        Texture2D copy;
    };

    static Entry _Upload(const TexturePtr& texture);

    TexturePtr _white;
    std::unordered_map<const Texture*, Entry> _entries;
};

}  // namespace gl
