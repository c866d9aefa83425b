/*
 * Chooses, compiles and feeds the variant of the surface program that a `Look` needs.
 * `_FeaturesOf` packs the choice into one number, which is both the key in `_variants` and the
 * source of the shader's defines, so a combination is compiled once. `BeginFrame` marks the
 * variants as outdated; the first `_Use` of each then sends light, view and shadows, and later
 * ones only rooms that differ. Material uniforms go out with every `Apply`. `BeginFrame` must
 * therefore come before a frame's first `Apply`, and the view must not change in between.
 */
#include "engine/render/gl/surface_shader.h"

#include "engine/render/gl/shader_sources.h"
#include "engine/render/quality.h"

#include <bit>

namespace gl {
namespace {

/// Bits of a variant's number, and below them the names that the shaders know them by.
enum Feature {
    kLit,
    kShadowed,
    kFineShadows,
    kRooms,
    kTextured,
    kLightMapped,
    kAdditive,
    kLiquid,
    kFilled
};
// Indexed by `Feature`, so the two lists must keep the same order, and their length must stay
// within `kRoomCountShift`.
constexpr const char* kFeatureNames[] = {"LIT",      "SHADOWED", "FINE_SHADOWS",
                                         "ROOMS",    "TEXTURED", "LIGHT_MAPPED",
                                         "ADDITIVE", "LIQUID",   "FILLED"};

enum TextureUnit { kBaseMapUnit, kLightMapUnit, kShadowMapUnit };

/// Above the features, the number of rooms that light a variant: a software renderer spends most of
/// a vertex on them, and an unrolled loop costs it less than one that it must leave.
constexpr int kRoomCountShift = 16;

// A lit surface in two rooms has the number (2 << 16) + 8 + 1 = 131081, which defines ROOM_COUNT
// as 2, LIT and ROOMS.
std::string DefinesOf(uint32_t features) {
    std::string defines = fmt::format("#define ROOM_COUNT {}\n", features >> kRoomCountShift);
    for (size_t i = 0; i < std::size(kFeatureNames); ++i)
        if (features >> i & 1)
            defines += fmt::format("#define {}\n", kFeatureNames[i]);
    return defines;
}

/// For the account of a long frame, where the first draw with a variant compiles its shaders.
std::string NameOf(uint32_t features) {
    std::string defined;
    for (size_t i = 0; i < std::size(kFeatureNames); ++i)
        if (features >> i & 1)
            defined += fmt::format(" {}", kFeatureNames[i]);
    return fmt::format("the surface program's first draw:{}, {} rooms",
                       defined.empty() ? " plain" : defined, features >> kRoomCountShift);
}

// An index outside the list, such as a negative one, means no light map, and the variant is then
// built without it.
TexturePtr LightMapOf(const Look& look) {
    const std::vector<LightMap>& maps = Environment::Current().lightMaps;
    const int index = look.lightMapIndex;
    return index >= 0 && index < std::ssize(maps) ? maps[index].color : nullptr;
}

/// Its width, and the heights of its upper and lower ends.
Vec3 StreamOf(const Material& material) {
    // The first half of the state lets the stream grow down from the top, the second lets its
    // upper end follow: 0.25 spans 0 to -0.5, 0.5 spans 0 to -1, and 0.75 spans -0.5 to -1. At 0
    // and 1 the ends meet, and a width of 0 collapses the mesh.
    const float state = material.GetFloat(property::kLiquidState, 0.5f);
    const float top = -Clamp01(state * 2 - 1);
    const float bottom = -Clamp01(state * 2);
    return {top > bottom ? material.GetFloat(property::kFlowAmount, 1) : 0, top, bottom};
}

}  // namespace

void ApplyDepthTest(const Material& material) {
    // The property is a float, hence the rounding; the clamp keeps an odd value from becoming an
    // invalid enum.
    const float test = material.GetFloat(property::kZTest, float(DepthTest::LessOrEqual));
    // DepthTest has the order of OpenGL's own.
    glDepthFunc(Clamp(GL_NEVER + RoundToInt(test) - int(DepthTest::Never), GL_NEVER, GL_ALWAYS));
}

// Sends nothing to GL yet. `Shadows` points to its map without owning it, so the map must outlive
// the frame's draws.
void SurfaceShader::BeginFrame(const Daylight& light, const std::optional<Shadows>& shadows) {
    _light = light;
    _shadows = shadows;
    for (auto& [features, variant] : _variants)
        variant.knowsThisFrame = false;
}

void SurfaceShader::Apply(const Look& look, Frame& frame) {
    const Material& material = *look.material;
    const TexturePtr& texture = look.texture ? look.texture : material.GetTexture();
    const TexturePtr lightMap = LightMapOf(look);
    const Program& program = _Use(_FeaturesOf(look, texture != nullptr, lightMap != nullptr),
                                  _RoomsOf(look), frame.view);
    _SetMaterialUniforms(program, material);

    if (texture)
        frame.textures.Bind(texture, kBaseMapUnit);
    if (lightMap) {
        frame.textures.Bind(lightMap, kLightMapUnit);
        program.Set("uLightMapTransform", look.lightMapScaleOffset);
    }
    if (_shadows)
        _shadows->map->Bind(kShadowMapUnit);

    ApplyDepthTest(material);
    // The cut of a filled mesh is open, and its inside stands in for the surface.
    const bool bothSides = material.doubleSided || material.shading == Shading::Filled;
    (bothSides ? glDisable : glEnable)(GL_CULL_FACE);
    // Additive surfaces are still scaled by their alpha, which is how the shader fades them in
    // haze.
    glBlendFunc(GL_SRC_ALPHA,
                material.blending == Blending::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
}

uint32_t SurfaceShader::_RoomsOf(const Look& look) const {
    if (look.material->shading == Shading::Unlit)
        return 0;
    // Drops bits of rooms that the light does not know: with three rooms the mask is 0b111. The
    // shift requires fewer than 32 rooms.
    return look.rooms & ((1u << _light.roomCount) - 1);
}

uint32_t SurfaceShader::_FeaturesOf(const Look& look, bool textured, bool lightMapped) const {
    const Material& material = *look.material;
    const bool lit = material.shading != Shading::Unlit;
    const bool shadowed = lit && _shadows && !look.unshadowed;
    // Only the number of rooms enters the key, not which ones: masks 0b011 and 0b101 share a
    // program, and `_Use` swaps their data.
    const auto rooms = uint32_t(std::popcount(_RoomsOf(look)));
    return lit << kLit | shadowed << kShadowed |
           (shadowed && Quality::Level() > 0) << kFineShadows | (rooms > 0) << kRooms |
           rooms << kRoomCountShift | textured << kTextured | lightMapped << kLightMapped |
           (material.blending == Blending::Additive) << kAdditive |
           (material.shading == Shading::Liquid) << kLiquid |
           (material.shading == Shading::Filled) << kFilled;
}

const Program& SurfaceShader::_Use(uint32_t features, uint32_t rooms, const View& view) {
    auto found = _variants.find(features);
    if (found == _variants.end()) {
        Program program(shaders::kSurfaceVertex, shaders::kSurfaceFragment, DefinesOf(features));
        found = _variants.emplace(features, Variant{std::move(program), NameOf(features)}).first;
        _newVariant = found->second.name;
    }
    Variant& variant = found->second;
    variant.program.Use();
    // The flag is read and set in one step, so only the first use in a frame uploads the frame's
    // uniforms.
    const bool firstUse = !std::exchange(variant.knowsThisFrame, true);
    if (firstUse)
        _SetFrameUniforms(variant.program, view);
    // The first use must resend even an unchanged mask, since the rooms' light may differ from the
    // last frame's.
    if (rooms != 0 && (firstUse || variant.rooms != rooms))
        _SetRooms(variant.program, rooms);
    variant.rooms = rooms;
    return variant.program;
}

void SurfaceShader::_SetFrameUniforms(const Program& program, const View& view) const {
    program.Set("uViewProjection", view.viewProjection);
    program.Set("uBaseMap", kBaseMapUnit);
    program.Set("uLightMap", kLightMapUnit);
    // A shadow sampler may not share a unit with an ordinary one in the same draw, so it has its
    // own.
    program.Set("uShadowMap", kShadowMapUnit);
    program.Set("uToSun", _light.toSun);
    program.Set("uSunLight", _light.sun);
    program.Set("uSkyLight", _light.fromAbove);
    program.Set("uBounceLight", _light.fromBelow);
    program.Set("uLampLight", _light.lamps);
    program.Set("uHazeColor", _light.horizon);
    program.Set("uHazeRange", _light.hazeRange);
    if (!_shadows)
        return;
    program.Set("uToShadow", _shadows->worldToMap);
    program.Set("uShadowOffset", _shadows->reach.step);
    // The size of one texel in map coordinates; width alone suffices because the map is square.
    program.Set("uShadowTexel", 1 / float(_shadows->map->Size().x));
}

void SurfaceShader::_SetRooms(const Program& program, uint32_t rooms) const {
    std::vector<Vec4> lighting;
    // Packs the chosen rooms without gaps, so mask 0b101 sends rooms 0 and 2 as the shader's first
    // two. `kVectorsPerRoom` must match the 5 vectors per room that the shader steps over.
    for (int room = 0; room < _light.roomCount; ++room) {
        if (rooms >> room & 1) {
            const auto first = _light.rooms.begin() + room * Daylight::kVectorsPerRoom;
            lighting.insert(lighting.end(), first, first + Daylight::kVectorsPerRoom);
        }
    }
    program.Set("uRooms", std::span<const Vec4>(lighting));
}

void SurfaceShader::_SetMaterialUniforms(const Program& program, const Material& material) const {
    Color color = material.GetColor();
    if (material.shading == Shading::Liquid) {
        color = color * material.GetColor(property::kLiquidColor);
        program.Set("uLiquid", StreamOf(material));
    }
    if (material.shading == Shading::Filled)
        program.Set("uFillHeight", material.GetFloat(property::kFillAmount));

    // At a night-only share of 0 the opacity is kept, at 1 it follows the glow: a share of 0.5
    // with a glow of 0.2 leaves 0.6.
    color.a *= Lerp(1.0f, _light.glow, material.GetFloat(property::kNightOnly));
    // The shader squares this colour itself, but adds the emission to light that is already
    // linear, so only the emission is converted here.
    program.Set("uColor", Vec4{color.r, color.g, color.b, color.a});
    program.Set("uEmission", Linear(material.GetColor(property::kEmissionColor, Color::Black())));
    // The first value acts on vertices marked as glowing, which a material's own glow can light by
    // day as well; the second acts on the whole surface and vanishes with the light's glow. The
    // shader takes the larger result.
    program.Set("uGlow", Vec2{std::max(_light.glow, material.GetFloat(property::kGlow)),
                              _light.glow * material.GetFloat(property::kNightGlow)});
    program.Set("uUvTransform", Vec4{material.GetTextureScale(property::kBaseMap),
                                     material.GetTextureOffset(property::kBaseMap)});
}

}  // namespace gl
