#pragma once

#include <string_view>

/// Light is summed in linear space. Colours arrive and leave as sRGB, for which a gamma of 2 stands
/// in: a square and a square root cost a software renderer far less than powers, and an unlit
/// colour still comes out as it went in.
namespace gl::shaders {

/// Every mesh, sprite, line and particle; SurfaceShader chooses the variants.
extern const std::string_view kSurfaceVertex;
extern const std::string_view kSurfaceFragment;

/// One flat colour, for shadow maps and outlines. Variant: EXTRUDED.
extern const std::string_view kFlatVertex;
extern const std::string_view kFlatFragment;

/// Copies the depth of a texture into the target's, texel for texel, where its triangles lie.
extern const std::string_view kDepthCopyVertex;
extern const std::string_view kDepthCopyFragment;

/// One triangle that covers the screen at the far plane.
extern const std::string_view kSkyVertex;
extern const std::string_view kSkyFragment;

}  // namespace gl::shaders
