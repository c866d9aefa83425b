/*
 * Bakes a light map of the ground, seen from above, from the things on it and the lamps. Samples
 * of the surfaces mark texels in two fields, one for what is near the ground and one for things at
 * any height. Each field is blurred by its own reach, and together they darken the colour, while
 * the lamps go into alpha alone.
 */
#include "engine/mesh/light_baker.h"

#include "engine/core/frame_costs.h"
#include "engine/mesh/surface_sampling.h"

namespace {

/// What is lower than this touches the ground, as far as shade goes.
constexpr float kContactHeight = 0.5f;
/// Shade is a little blue, being lit by the sky alone.
constexpr Color kShadeTint{0.06f, 0.08f, 0.2f};

/// One number for each texel.
class Field {
public:
    Field(int width, int height)
        : _width(width), _height(height), _values(size_t(width) * height) {}

    float& At(int x, int y) { return _values[size_t(y) * _width + x]; }

    /// Two passes of a box filter each way, which together reach `radius` texels.
    void Blur(float radius) {
        // Each pass blurs the rows and swaps the axes, so four passes blur both ways twice and
        // leave the field the right way round; an odd number would leave it turned. A radius of
        // 3.2 gives a half of 2.
        const int half = std::max(1, RoundToInt(radius / 2));
        for (int pass = 0; pass < 4; ++pass)
            _BlurRowsAndTranspose(half);
    }

private:
    void _BlurRowsAndTranspose(int half) {
        Field turned(_height, _width);
        for (int y = 0; y < _height; ++y) {
            const auto at = [&](int x) { return At(Clamp(x, 0, _width - 1), y); };
            float sum = 0;
            for (int x = -half; x <= half; ++x)
                sum += at(x);
            for (int x = 0; x < _width; ++x) {
                turned.At(y, x) = sum / float(2 * half + 1);
                // Slides the window by one texel, so the cost does not grow with its width. Past
                // an edge, the edge texel repeats.
                sum += at(x + half + 1) - at(x - half);
            }
        }
        *this = std::move(turned);
    }

    int _width;
    int _height;
    std::vector<float> _values;
};

// Lamps multiply what is left dark, so two that give 0.5 each make 0.75 and not 1.
float LampLightAt(Vec2 point, const std::vector<LampPool>& lamps) {
    float dark = 1;
    for (const LampPool& lamp : lamps) {
        const Vec2 offset = point - Vec2(lamp.centre.x, lamp.centre.z);
        const float nearness = 1 - glm::dot(offset, offset) / (lamp.radius * lamp.radius);
        // Beyond the radius nearness is negative, and squaring it would bring the light back.
        if (nearness > 0)
            dark *= 1 - lamp.strength * nearness * nearness;
    }
    return 1 - dark;
}

}  // namespace

Bitmap BakeGroundLight(const Shape& things, const BakeSettings& settings) {
    const frame_costs::Timed timed("ground light baked");
    const float density = settings.texelsPerMetre;
    const int width = settings.MapSize().x;
    const int height = settings.MapSize().y;
    // MapSize rounds down, so the texel size is worked out from the area: 10.1 m at 8 per metre is
    // 80 texels of 0.126 m.
    const Vec2 texelSize = settings.area.size / Vec2(width, height);

    Field contact(width, height);
    Field cover(width, height);
    SampleSurface(things, {density, 0, density}, [&](Vec3 point) {
        // Without floor, a point just outside the low edge would be cut to 0 and count as inside.
        const IVec2 texel{glm::floor((Vec2(point.x, point.z) - settings.area.min) / texelSize)};
        if (texel.x < 0 || texel.y < 0 || texel.x >= width || texel.y >= height)
            return;
        cover.At(texel.x, texel.y) = 1;
        if (point.y < settings.groundHeight + kContactHeight)
            contact.At(texel.x, texel.y) = 1;
    });
    contact.Blur(settings.contactReach * density);
    cover.Blur(settings.coverReach * density);

    Bitmap light({width, height});
    for (int y = 0; y < height; ++y) {
        // Deep under a low thing both fields are 1, and the default strengths leave 0.55 * 0.78 =
        // 0.43 open.
        for (int x = 0; x < width; ++x) {
            // A thing covers only half of what a texel at its very edge sees.
            const float open = (1 - settings.contactStrength * Clamp01(1.6f * contact.At(x, y))) *
                               (1 - settings.coverStrength * cover.At(x, y));
            // The half moves the point from the texel's corner to its middle.
            const Vec2 point = settings.area.min + (Vec2(x, y) + 0.5f) * texelSize;
            const float lamp = LampLightAt(point, settings.lamps);
            light.At(x, y) = Pack(Lerp(kShadeTint, Color::White(), open).WithAlpha(1 - lamp));
        }
    }
    return light;
}
