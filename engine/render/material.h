#pragma once

#include "engine/render/texture.h"

#include <map>
#include <string>
#include <string_view>

/// How a surface turns its vertex colours into pixels.
enum class Shading : int32_t {
    Lit,
    Unlit,
    Liquid,  ///< Lit; a stream modelled from y = 0 down to y = -1 that swells, falls and drains.
    Filled,  ///< Lit; cut off above a height, like the contents of a jar.
    OutlineMask,  ///< Draws nothing, and keeps OutlineFill off the object itself.
    OutlineFill,  ///< A rim around the object.
    Sky,          ///< For `Environment::sky`.
};

enum class Blending : int32_t { Opaque, Alpha, Additive };

/// Values of the "_ZTest" property.
enum class DepthTest : int32_t {
    Never = 1,
    Less,
    Equal,
    LessOrEqual,
    Greater,
    NotEqual,
    GreaterOrEqual,
    Always
};

/// The properties that the renderer reads, each with the value that it has while unset. A material
/// keeps any other name too.
namespace property {
using Name = std::string_view;

constexpr Name kBaseColor = "_BaseColor";          ///< Multiplies the vertex colours; white.
constexpr Name kBaseMap = "_BaseMap";              ///< A texture, with its scale and offset; none.
constexpr Name kEmissionColor = "_EmissionColor";  ///< Light added at all hours; black.
constexpr Name kGlow =
    "_Glow";  ///< 1 lets vertices with `glow` shine by day, not only by night; 0.
constexpr Name kNightGlow = "_NightGlow";  ///< 1 lets all of it shine as evening falls; 0.
constexpr Name kNightOnly = "_NightOnly";  ///< 1 fades a blended one in as evening falls; 0.
constexpr Name kZTest = "_ZTest";          ///< A DepthTest; LessOrEqual.
/// 1 for static scenery under the light-mapped ground, which shows only through its cracks: it is
/// drawn after the ground, so that only those cracks are shaded; 0.
constexpr Name kBeneath = "_Beneath";

constexpr Name kLiquidColor = "_LiquidColor";  ///< White.
constexpr Name kLiquidState = "_LiquidState";  ///< 0 not begun, 0.5 flowing, 1 drained; 0.5.
constexpr Name kFlowAmount = "_FlowAmount";    ///< Share of the stream's width; 1.
constexpr Name kFillAmount = "_FillAmount";    ///< The mesh's y at which Filled is cut off; 0.

constexpr Name kOutlineColor = "_OutlineColor";  ///< White.
constexpr Name kOutlineWidth = "_OutlineWidth";  ///< Pixels on a screen 1080 high; 5.

constexpr Name kExposure = "_Exposure";          ///< Brightness of the sky; 1.
constexpr Name kZenithColor = "_ZenithColor";    ///< Of the sky by day; a clear blue.
constexpr Name kHorizonColor = "_HorizonColor";  ///< Of the sky and the haze by day; a pale blue.
}  // namespace property

class Material;
using MaterialPtr = std::shared_ptr<Material>;

/// The look of a surface. A change shows on every renderer that shares it; `Copy` it to change one.
/// Renderers that share a material can be drawn together, so make few.
class Material {
public:
    Shading shading = Shading::Lit;
    Blending blending =
        Blending::Opaque;  ///< Blended surfaces are drawn far to near and cast no shadow.
    bool doubleSided = false;

    static MaterialPtr Make(Shading shading = Shading::Lit, Color color = Color::White(),
                            Blending blending = Blending::Opaque);

    /// Lit, opaque and white: what a renderer starts with. One for each engine; do not change it.
    static const MaterialPtr& Default();

    MaterialPtr Copy() const { return std::make_shared<Material>(*this); }

    float GetFloat(std::string_view name, float unset = 0) const;
    void SetFloat(std::string_view name, float value);

    Color GetColor(std::string_view name = property::kBaseColor,
                   Color unset = Color::White()) const;
    void SetColor(std::string_view name, Color color);
    void SetColor(Color color) { SetColor(property::kBaseColor, color); }

    const TexturePtr& GetTexture(std::string_view name = property::kBaseMap) const;
    void SetTexture(std::string_view name, TexturePtr texture);
    void SetTexture(TexturePtr texture) { SetTexture(property::kBaseMap, std::move(texture)); }

    /// A texture is read at uv * scale + offset.
    Vec2 GetTextureScale(std::string_view name) const;
    void SetTextureScale(std::string_view name, Vec2 scale);
    Vec2 GetTextureOffset(std::string_view name) const;
    void SetTextureOffset(std::string_view name, Vec2 offset);

private:
    struct TextureSlot {
        TexturePtr texture;
        Vec2 scale{1, 1};
        Vec2 offset{0, 0};
    };

    const TextureSlot& _Slot(std::string_view name) const;

    std::map<std::string, float, std::less<>> _floats;
    std::map<std::string, Color, std::less<>> _colors;
    std::map<std::string, TextureSlot, std::less<>> _textures;
};
