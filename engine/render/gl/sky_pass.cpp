/*
 * Paints a ring of clouds into a texture on the first draw, then fills the sky with one triangle
 * that looks it up by direction. Red stores the distance to a cloud's edge, not its coverage, so
 * the shader can cut a crisp outline from a coarse map. Culling is left off and the depth test at
 * less-or-equal.
 */
#include "engine/render/gl/sky_pass.h"

#include "engine/core/random.h"
#include "engine/render/gl/shader_sources.h"

namespace gl {
namespace {

/// Once around the horizon, and an eighth of that upwards.
constexpr IVec2 kCloudMapSize{1024, 128};
constexpr int kCloudCount = 17;
/// Texels over which the distance to a cloud's edge runs from 0 to 1.
constexpr float kEdgeRange = 8;

/// A row of round puffs on a flat base. Lengths are texels.
struct Cloud {
    Vec2 base;
    float size;
    std::array<Vec3, 5> puffs;  ///< Centre and radius, in units of `size`.

    // Positive inside and negative outside, in texels: the deepest of the puffs, cut off by the
    // flat base.
    float DepthAt(Vec2 point) const {
        const Vec2 local = (point - base) / size;
        float depth = -kInfinity;
        for (const Vec3& puff : puffs)
            depth = std::max(depth, puff.z - Distance(local, Vec2(puff)));
        return std::min(depth, local.y) * size;
    }
};

// The offset of 0.3 to 0.7 keeps each base within its own share of the ring: the last lies at most
// at 16.7 / 17 of the width. The seed is fixed, so adding or reordering random calls changes the
// clouds that follow.
Cloud MakeCloud(int index, Random& random) {
    constexpr float kHeights[] = {22, 48, 33, 60, 16, 41};
    const float height = kHeights[index % std::size(kHeights)] + random.Range(-3.0f, 3.0f);
    const float along = (float(index) + random.Range(0.3f, 0.7f)) / kCloudCount;
    Cloud cloud{{along * kCloudMapSize.x, height}, (5 + height * 0.07f) * random.Range(0.8f, 1.2f)};
    for (size_t i = 0; i < cloud.puffs.size(); ++i) {
        const float x = float(i) - 2;
        const float radius = (1 - 0.26f * std::abs(x)) * random.Range(0.8f, 1.15f);
        cloud.puffs[i] = {x * 0.88f, radius * 0.62f, radius};
    }
    return cloud;
}

Bitmap PaintClouds() {
    Bitmap map(kCloudMapSize, Color::Black());
    Random random(7);
    for (int i = 0; i < kCloudCount; ++i) {
        const Cloud cloud = MakeCloud(i, random);
        // The outermost puff ends at most 1.76 + 0.48 * 1.15 = 2.31 sizes from the middle, so 3
        // sizes and the soft edge hold all of it.
        const int reach = CeilToInt(cloud.size * 3 + kEdgeRange);
        for (int x = int(cloud.base.x) - reach; x <= int(cloud.base.x) + reach; ++x) {
            for (int y = 0; y < kCloudMapSize.y; ++y) {
                const Color32 painted =
                    Pack({0.5f + cloud.DepthAt(Vec2(x, y)) / kEdgeRange,
                          glm::smoothstep(0.0f, cloud.size, float(y) - cloud.base.y), 0, 1});
                // Clouds wrap around the seam: x = -5 lands in column 1019.
                Color32& texel = map.At((x + kCloudMapSize.x) % kCloudMapSize.x, y);
                // Where clouds overlap the deeper one wins, and brings its own light along.
                if (painted.r > texel.r)
                    texel = painted;
            }
        }
    }
    return map;
}

}  // namespace

SkyPass::SkyPass() : _program(shaders::kSkyVertex, shaders::kSkyFragment) {}

void SkyPass::Draw(const Daylight& light, Frame& frame) const {
    static const TexturePtr clouds = Texture::Make(PaintClouds(), {.repeats = true});
    const View& view = frame.view;
    // Half the view's extent at distance 1. Parallel rays would all see one point of the sky, so
    // an orthographic view gets a fixed spread.
    const Vec2 slope = view.IsOrthographic()
                           ? Vec2{0.5f}
                           : 1.0f / Vec2{view.projection[0][0], view.projection[1][1]};

    _program.Use();
    _program.Set("uToDirection", Pose{.rotation = view.rotation, .scale = {slope, 1}}.Matrix());
    _program.Set("uZenith", light.zenith);
    _program.Set("uHorizon", light.horizon);
    _program.Set("uCloudLight", light.cloudLight);
    _program.Set("uCloudShade", light.cloudShade);
    _program.Set("uToSun", light.toSun);
    _program.Set("uSunGlow", light.sun * 0.5f);
    frame.textures.Bind(clouds);

    _noVertices.Bind();
    glDisable(GL_CULL_FACE);
    // The triangle lies at depth 1, equal to a cleared buffer, which a strict comparison would
    // reject.
    glDepthFunc(GL_LEQUAL);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    frame.stats.AddDraw(1);
}

}  // namespace gl
