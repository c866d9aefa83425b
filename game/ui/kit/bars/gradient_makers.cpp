/*
 * Turns a list of colour stops into a small texture and hands it to an image or to the material of
 * a mesh. ApplyGradient goes through _Paint, which asks the subclass for the texture size and for
 * the alpha of each pixel, and then through _ApplyGradientTexture, which puts the result on the
 * target. The image painter stores its sprite and colour in _MyAwake, and its size, alpha,
 * repainting and revert all rest on that stored pair. A second gradient therefore starts from the
 * first look and not from the last painted one.
 */
#include "game/ui/kit/bars/gradient_makers.h"

#include "engine/render/renderer.h"
#include "engine/ui/image.h"

namespace {

constexpr int kStripLength = 256;
constexpr IVec2 kSizeWithoutSprite{64, 64};
constexpr property::Name kWaterColor = "Color_b5047fd8cf8b46c8a3233606cd9b4ae9";
constexpr property::Name kWaterTexture = "Texture2D_3bf6694835d8428daa0dc9d075d35a4e";

/// Two keys around each item's offset: the colour before it, and its own.
std::vector<KQGradientColorItem> KeysOf(std::span<const KQGradientColorItem> items, float spread) {
    // Half of the blend lies on either side of an offset. Items A at 0 and B at 0.5 with a spread
    // of 0.1 give the keys 0 A, 0.45 A and 0.55 B. Without a spread both keys fall on 0.5, which
    // makes a hard edge.
    const float reach = std::max(spread, 0.0f) / 2;
    std::vector<KQGradientColorItem> keys;
    for (const auto& [offset, color] : items) {
        if (!keys.empty())
            keys.push_back({offset - reach, keys.back().gradientColor});
        // The first item has no colour before it to blend from, so its key stays at its own
        // offset.
        keys.push_back({keys.empty() ? offset : offset + reach, color});
    }
    return keys;
}

}  // namespace

Color EvaluateGradient(std::span<const KQGradientColorItem> keys, float at) {
    const auto next = std::ranges::find_if(keys, [at](auto key) { return key.offsetFrom > at; });
    if (next == keys.end())
        return keys.empty() ? Color::White() : keys.back().gradientColor;
    if (next == keys.begin())
        return next->gradientColor;
    // With keys in order, last is at or before `at` and next is strictly after it, so the two
    // offsets differ even where a hard edge has two keys at one place.
    const KQGradientColorItem& last = *std::prev(next);
    return Lerp(last.gradientColor, next->gradientColor,
                InverseLerp(last.offsetFrom, next->offsetFrom, at));
}

IVec2 GradientPainterBase::_GetTextureSize(bool vertical) const {
    return vertical ? IVec2{1, kStripLength} : IVec2{kStripLength, 1};
}

TexturePtr GradientPainterBase::_Paint(std::span<const KQGradientColorItem> items,
                                       bool vertical) const {
    std::vector<KQGradientColorItem> keys = KeysOf(items, _spread);
    // Shares the offset of the first item, so only what lies before that offset turns white; at
    // the offset itself the later key wins. One or two items with a spread skip this, and the
    // first colour then runs back to 0.
    if (items.size() > 2 || (!items.empty() && _spread <= 0))
        keys.insert(keys.begin(), {items.front().offsetFrom, Color::White()});

    Bitmap bitmap(_GetTextureSize(vertical));
    for (int y = 0; y < bitmap.size.y; ++y) {
        for (int x = 0; x < bitmap.size.x; ++x) {
            // Samples start at 0 and stop short of 1: the last pixel of a strip of 256 is at
            // 255/256.
            const Vec2 at = Vec2(x, y) / Vec2(bitmap.size);
            const Color color = EvaluateGradient(keys, vertical ? at.y : at.x);
            bitmap.At(x, y) = Pack(color.WithAlpha(_GetAlphaValueOfTexture(x, y)));
        }
    }
    return Texture::Make(std::move(bitmap));
}

void KQTextureGradientMakerBase::ApplyGradient(std::span<const KQGradientColorItem> items,
                                               KQShaderKind kind, bool vertical) {
    _ApplyGradientTexture(_Paint(items, vertical), kind);
}

void KQTextureGradientMakerUIImage::_MyAwake() {
    if (!Wired(_image))
        return;
    _spriteOriginal = _image->GetSprite();
    _colorOrigianl = _image->GetColor();
}

// Matches the original texture pixel for pixel, because _GetAlphaValueOfTexture reads that texture
// at the same x and y. A different size here would break that lookup. The direction does not
// matter, as the whole area is painted.
IVec2 KQTextureGradientMakerUIImage::_GetTextureSize(bool) const {
    return _OriginalTexture() ? _OriginalTexture()->Size() : kSizeWithoutSprite;
}

float KQTextureGradientMakerUIImage::_GetAlphaValueOfTexture(int x, int y) const {
    return _OriginalTexture() ? Unpack(_OriginalTexture()->Pixels().At(x, y)).a : 1;
}

void KQTextureGradientMakerUIImage::_RevertTexture() {
    if (!_image)
        return;
    _image->SetSprite(_spriteOriginal);
    _image->SetColor(_colorOrigianl);
}

void KQTextureGradientMakerUIImage::_ApplyGradientTexture(const TexturePtr& texture, KQShaderKind) {
    if (!_image)
        return;
    // Works on a copy, so whatever else the sprite holds carries over and the stored original
    // stays fit for _RevertTexture.
    Sprite painted = _spriteOriginal ? *_spriteOriginal : Sprite{};
    painted.texture = texture;
    _image->SetSprite(std::make_shared<Sprite>(std::move(painted)));
    _image->SetColor(Color::White());
}

const Texture* KQTextureGradientMakerUIImage::_OriginalTexture() const {
    return _spriteOriginal ? _spriteOriginal->texture.get() : nullptr;
}

// Kinds other than toon and water leave the material as it is.
void KQTextureGradientMakerMesh::_ApplyGradientTexture(const TexturePtr& texture,
                                                       KQShaderKind kind) {
    if (!Wired(_renderer))
        return;
    if (kind == KQShaderKind::ShaderToon) {
        _renderer->OwnMaterial().SetTexture(texture);
    } else if (kind == KQShaderKind::ShaderWater) {
        _renderer->OwnMaterial().SetColor(kWaterColor, Color::Black());
        _renderer->OwnMaterial().SetTexture(kWaterTexture, texture);
    }
}
