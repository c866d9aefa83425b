/*
 * Registers the pooled guide line, a LineRenderer textured with a painted chevron and driven by
 * KQPfGuideLineToTarget.
 */
#include "game/store/guide_line.h"

#include "content/models/palette.h"
#include "content/templates/pooled.h"
#include "engine/render/line_renderer.h"
#include "game/catalog/pool_id_list.h"

namespace {

/// A yellow chevron with a brown rim, which points along u.
Color ChevronAt(Vec2 uv) {
    constexpr float kSoftness = 0.02f;
    constexpr float kRim = 0.05f;
    const float across = std::abs(uv.y - 0.5f);
    // Negative inside the chevron, zero on its outline. At u 0.66, v 0.5 it is 0.8 * -0.2 = -0.16,
    // which is plain yellow; at u 0.86 it reaches 0, the transparent tip. The second term cuts the
    // arms off near the edges of the texture.
    const float outside =
        std::max(0.8f * (std::abs(uv.x - 0.66f + 0.7f * across) - 0.2f), across - 0.46f);
    return Lerp(palette::kYellow, Color::Hex(0x8a4b12),
                InverseLerp(-kRim - kSoftness, -kRim, outside))
        .WithAlpha(InverseLerp(0, -kSoftness, outside));
}

void BuildGuideLine(Node& root) {
    constexpr IVec2 kSize{64, 64};
    // Static, so the lines built here share one chevron.
    static const TexturePtr chevron = Texture::MakeLazy(
        kSize, [=] { return Bitmap::Paint(kSize, ChevronAt); }, {.repeats = true, .mipmaps = true});
    auto& line = root.Add<LineRenderer>();
    line.OwnMaterial().SetTexture(chevron);
    line.castsShadow = false;
    line.width = 0.32f;
    line.textureLength = 0.42f;
    root.Add<KQPfGuideLineToTarget>()._lineForeground = line;
}

const ContentModule kGuideLine([](Resources& resources) {
    AddPooled(resources, PoolId::KQPfGuideLineToTarget, BuildGuideLine);
});

}  // namespace
