#pragma once

#include "engine/render/gl/overlay_pass.h"
#include "engine/render/gl/shadow_pass.h"
#include "engine/render/plan/daylight.h"

#include <map>

namespace gl {

/// Sets the depth test that a material asks for.
void ApplyDepthTest(const Material& material);

/// Turns looks into programs, uniforms and states. Each variant is compiled on first use.
class SurfaceShader {
public:
    void BeginFrame(const Daylight& light, const std::optional<Shadows>& shadows);
    /// Sets all that differs between looks but whether blending and depth writing are on.
    void Apply(const Look& look, Frame& frame);
    /// The name of the variant that the last Apply made for the first time, once; empty when it
    /// was made before. It lasts as long as this.
    std::string_view TakeNewVariant() { return std::exchange(_newVariant, {}); }

private:
    struct Variant {
        Program program;
        std::string name;  ///< "the surface program's first draw: LIT SHADOWED, 0 rooms"
        bool knowsThisFrame = false;
        uint32_t rooms = 0;  ///< Those whose light it was last given.
    };

    /// Of the frame's rooms, those that light `look`.
    uint32_t _RoomsOf(const Look& look) const;
    uint32_t _FeaturesOf(const Look& look, bool textured, bool lightMapped) const;
    const Program& _Use(uint32_t features, uint32_t rooms, const View& view);
    void _SetFrameUniforms(const Program& program, const View& view) const;
    void _SetRooms(const Program& program, uint32_t rooms) const;
    void _SetMaterialUniforms(const Program& program, const Material& material) const;

    Daylight _light;
    std::optional<Shadows> _shadows;
    std::map<uint32_t, Variant> _variants;
    std::string_view _newVariant;
};

}  // namespace gl
