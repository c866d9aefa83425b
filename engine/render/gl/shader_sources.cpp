/*
 * Holds the GLSL of the surface, flat, depth copy and sky programs, with variants cut out by
 * #ifdef. There is no #version line, so whoever compiles a source must put one in front, before
 * the defines. The surface vertex shader splits its light in two, `vShade` without the sun and
 * `vSun` with what the sun adds, so that the fragment shader only has to scale the second by the
 * shadow before it sums them. Surface and flat vertex shaders read the object's matrix as three
 * rows at locations 5 to 7, so one vertex layout can serve both.
 */
#include "engine/render/gl/shader_sources.h"

namespace gl::shaders {

// Faces are flat, so lighting the vertices is exact and leaves the pixels only the shadow and the
// haze.
const std::string_view kSurfaceVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in vec2 aGlow;  // How much, and how much of it in the lamps' colour.
layout(location = 5) in vec4 aRow0;
layout(location = 6) in vec4 aRow1;
layout(location = 7) in vec4 aRow2;

uniform mat4 uViewProjection, uToShadow;
uniform vec4 uColor, uUvTransform, uLightMapTransform;
uniform vec3 uToSun, uSunLight, uSkyLight, uBounceLight, uLampLight, uEmission;
uniform vec3 uLiquid;  // Width, upper end, lower end.
uniform vec2 uHazeRange;  // Scale and offset from depth to the share of haze.
uniform vec2 uGlow;  // Of the vertices that glow, and of all.
uniform float uShadowOffset;
#ifdef ROOMS
uniform vec4 uRooms[ROOM_COUNT * 5];  // Three rows from the world to the room, half its size, its light.
#endif

out vec4 vShade;  // Colour without the sun, and opacity.
out vec4 vSun;    // What the sun adds, and the share of haze.
#ifdef SHADOWED
out vec3 vShadow;
#endif
#if defined(TEXTURED) || defined(LIGHT_MAPPED)
out vec4 vUv;
#endif
#ifdef LIGHT_MAPPED
out vec3 vLamp;
#endif
#ifdef FILLED
out float vHeight;
#endif

float Largest(vec3 v) {
    return max(v.x, max(v.y, v.z));
}

vec3 IndoorLight(vec3 world, vec3 normal) {
    vec3 light = vec3(0.0);
#ifdef ROOMS
    for (int i = 0; i < ROOM_COUNT * 5; i += 5) {
        mat3x4 toRoom = mat3x4(uRooms[i], uRooms[i + 1], uRooms[i + 2]);
        vec3 local = vec4(world, 1.0) * toRoom;
        vec3 beyond = abs(local) - uRooms[i + 3].xyz;
        // The corners of a wall's inner face lie a little beyond the room, and must count; its
        // outer face is told apart by looking away.
        vec3 away = step(-0.01, beyond) * sign(local) * (vec4(normal, 0.0) * toRoom);
        float inside = min(3.0 - Largest(beyond) * 7.0, 1.5 - Largest(away) * 3.0);
        light = max(light, uRooms[i + 4].rgb * clamp(inside, 0.0, 1.0));
    }
#endif
    return light * (0.85 + dot(normal, vec3(0.11, 0.21, -0.07)));
}

void main() {
    vec4 local = vec4(aPosition, 1.0);
#ifdef LIQUID
    local.xyz = vec3(local.x * uLiquid.x, clamp(local.y, uLiquid.z, uLiquid.y), local.z * uLiquid.x);
#endif
#ifdef FILLED
    vHeight = local.y;
#endif
    vec3 world = vec3(dot(aRow0, local), dot(aRow1, local), dot(aRow2, local));
    gl_Position = uViewProjection * vec4(world, 1.0);

    vec4 color = aColor * uColor;
    vec3 albedo = color.rgb * color.rgb;
    float haze = gl_Position.w * uHazeRange.x + uHazeRange.y;
#ifdef LIT
    // The rows of the cofactor matrix keep normals true under uneven scale.
    vec3 across = cross(aRow1.xyz, aRow2.xyz);
    vec3 normal = vec3(dot(across, aNormal), dot(cross(aRow2.xyz, aRow0.xyz), aNormal),
                       dot(cross(aRow0.xyz, aRow1.xyz), aNormal));
    normal *= sign(dot(across, aRow0.xyz)) * inversesqrt(max(dot(normal, normal), 1e-30));

    // The sideways term keeps two walls apart that are both in the shade.
    vec3 ambient = mix(uBounceLight, uSkyLight, normal.y * 0.5 + 0.5) * (1.0 + dot(normal.xz, vec2(0.12, -0.06)));
    // What looks away from the sun looks at all that the sun shines on.
    ambient += uSunLight * 0.3 * clamp(0.5 - dot(normal, uToSun), 0.0, 1.0);
    vec3 shade = max(ambient, IndoorLight(world, normal));
    float facing = max(dot(normal, uToSun), 0.0);
    vec3 sunlit = max(shade, ambient + uSunLight * facing * (1.6 - 0.6 * facing));
    float glow = max(aGlow.x * uGlow.x, uGlow.y);
    vec3 glowing = mix(albedo * 1.2, uLampLight * (1.25 - 0.7 * albedo.g * vec3(0.2, 0.9, 1.8)), aGlow.y);
    vShade = vec4(mix(albedo * shade, glowing, glow) + uEmission, color.a);
    vSun = vec4(albedo * (sunlit - shade) * (1.0 - glow), haze);
#ifdef SHADOWED
    vShadow = (uToShadow * vec4(world + normal * uShadowOffset, 1.0)).xyz;
#endif
#else
    vShade = vec4(albedo, color.a);
    vSun = vec4(0.0, 0.0, 0.0, haze);
#endif

#ifdef LIGHT_MAPPED
    vLamp = albedo * uLampLight;
#endif
#if defined(TEXTURED) || defined(LIGHT_MAPPED)
    vUv = vec4(aUv * uUvTransform.xy + uUvTransform.zw, aUv * uLightMapTransform.xy + uLightMapTransform.zw);
#endif
}
)";

// Shadow fades out near the border of the map: 0.45 from the centre gives 0.45 * 20 - 9 = 0, and
// 0.5 gives 1, fully sunlit, so the map's edge never shows as a line. Haze follows h * h * (2 -
// h), so a share of 0.5 mixes in 0.375. An additive surface loses opacity instead, as mixing in
// the haze's colour would add light to what lies behind. `vHeight` is in the mesh's own space, and
// so must `uFillHeight` be.
const std::string_view kSurfaceFragment = R"(
uniform sampler2D uBaseMap, uLightMap;
uniform sampler2DShadow uShadowMap;
uniform vec3 uHazeColor;
uniform float uShadowTexel, uFillHeight;

in vec4 vShade, vSun;
#ifdef SHADOWED
in vec3 vShadow;
#endif
#if defined(TEXTURED) || defined(LIGHT_MAPPED)
in vec4 vUv;
#endif
#ifdef LIGHT_MAPPED
in vec3 vLamp;
#endif
#ifdef FILLED
in float vHeight;
#endif
out vec4 oColor;

#ifdef SHADOWED
float TapPair(vec2 texels) {
    vec3 offset = vec3(texels * uShadowTexel, 0.0);
    return 0.5 * (texture(uShadowMap, vShadow + offset) + texture(uShadowMap, vShadow - offset));
}
#endif

float Sunshine() {
#ifdef SHADOWED
#ifdef FINE_SHADOWS
    float open = 0.5 * (TapPair(vec2(0.9, 0.4)) + TapPair(vec2(-0.4, 0.9)));
#else
    float open = TapPair(vec2(0.6, 0.5));  // Each tap adds a quarter to a software renderer's pixel.
#endif
    vec3 fromCentre = abs(vShadow - 0.5);
    return max(open, clamp(max(fromCentre.x, max(fromCentre.y, fromCentre.z)) * 20.0 - 9.0, 0.0, 1.0));
#else
    return 1.0;
#endif
}

void main() {
#ifdef FILLED
    if (vHeight >= uFillHeight)
        discard;
#endif
    vec4 color = vec4(vShade.rgb + vSun.rgb * Sunshine(), vShade.a);
#ifdef LIGHT_MAPPED
    vec4 baked = texture(uLightMap, vUv.zw);
    color.rgb = (color.rgb + vLamp * (1.0 - baked.a)) * baked.rgb * baked.rgb;
#endif
#ifdef TEXTURED
    vec4 texel = texture(uBaseMap, vUv.xy);
    color *= vec4(texel.rgb * texel.rgb, texel.a);
#endif
    float haze = clamp(vSun.a, 0.0, 1.0);
#ifdef ADDITIVE
    color.a *= 1.0 - haze;
#else
    color.rgb = mix(color.rgb, uHazeColor, haze * haze * (2.0 - haze));
#endif
    oColor = vec4(sqrt(max(color.rgb, 0.0)), color.a);
}
)";

// EXTRUDED moves each vertex outward along its normal as seen on the screen. `outward` is the
// direction in which x/w and y/w change along the normal; its length is dropped, so the division
// by w squared is left out. Dividing by `uWidth` before normalising and multiplying after it keeps
// the outline even when the two widths differ, as they do on a screen that is not square. The
// factor w cancels the perspective division, so distance does not thin the line. A normal that
// points straight at the eye gives a zero offset, not a division by zero.
const std::string_view kFlatVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 5) in vec4 aRow0;
layout(location = 6) in vec4 aRow1;
layout(location = 7) in vec4 aRow2;

uniform mat4 uViewProjection;
uniform vec2 uWidth;  // Of the outline, in clip space.
uniform vec3 uEye;
uniform float uSeamDepth;  // Metres by which the outline lies behind its object, away from the eye.

void main() {
    vec4 local = vec4(aPosition, 1.0);
    vec3 world = vec3(dot(aRow0, local), dot(aRow1, local), dot(aRow2, local));
#ifdef EXTRUDED
    vec3 away = world - uEye;
    world += away * inversesqrt(max(dot(away, away), 1e-12)) * uSeamDepth;
#endif
    gl_Position = uViewProjection * vec4(world, 1.0);
#ifdef EXTRUDED
    vec4 along = uViewProjection * vec4(dot(aRow0.xyz, aNormal), dot(aRow1.xyz, aNormal), dot(aRow2.xyz, aNormal), 0.0);
    vec2 outward = (along.xy * gl_Position.w - gl_Position.xy * along.w) / max(uWidth, 1e-6);
    gl_Position.xy += outward * inversesqrt(max(dot(outward, outward), 1e-12)) * uWidth * gl_Position.w;
#endif
}
)";

// No square root is taken here, unlike in the surface shader, so `uColor` must already be as the
// target stores it.
const std::string_view kFlatFragment = R"(
uniform vec4 uColor;
out vec4 oColor;

void main() {
    oColor = uColor;
}
)";

// Corners arrive in clip space: on a map of 1024 texels, `ShadowPass::_Restore` turns texel 256
// into 256 * 2 / 1024 - 1 = -0.5. The depth of 0 does not matter, since the fragment shader
// replaces it.
const std::string_view kDepthCopyVertex = R"(
layout(location = 0) in vec2 aPosition;

void main() {
    gl_Position = vec4(aPosition, 0.0, 1.0);
}
)";

// `gl_FragCoord` lies at pixel centres, so 10.5 becomes texel 10; source and target must therefore
// have the same size. The texture's compare mode must be off during the draw, or the result of the
// fetch is undefined.
const std::string_view kDepthCopyFragment = R"(
uniform highp sampler2D uDepth;  // Read without comparing.

void main() {
    gl_FragDepth = texelFetch(uDepth, ivec2(gl_FragCoord.xy), 0).r;
}
)";

// Needs no vertex data: indices 0, 1 and 2 give the corners (-1, -1), (3, -1) and (-1, 3), a
// triangle that contains the whole screen. The matrix must not translate, since the input has a w
// of 1 and the result is a direction.
const std::string_view kSkyVertex = R"(
uniform mat4 uToDirection;
out vec3 vDirection;

void main() {
    vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 4.0 - 1.0;
    vDirection = (uToDirection * vec4(corner, 1.0, 1.0)).xyz;
    gl_Position = vec4(corner, 1.0, 1.0);
}
)";

// `low` is (1 - y) to the fourth power, so at a height of 0.5 only 0.0625 of the horizon's colour
// is left; below the horizon it is 1. The sun's glow is a ninth power. The clouds' u is the angle
// divided by a full turn, and v reaches 0.993 at the height of 0.78 where the clouds are cut off,
// just before the map would repeat. Level 0 is read explicitly because the angle jumps behind the
// viewer, and derivatives taken there would pick a tiny level and draw a seam.
const std::string_view kSkyFragment = R"(
uniform sampler2D uClouds;  // Red: 0.5 at a cloud's edge, more inside. Green: how much the sun reaches it.
uniform vec3 uZenith, uHorizon, uCloudLight, uCloudShade, uToSun, uSunGlow;
in vec3 vDirection;
out vec4 oColor;

void main() {
    vec3 direction = normalize(vDirection);
    float low = 1.0 - max(direction.y, 0.0);
    low *= low;
    low *= low;
    vec3 color = mix(uZenith, uHorizon, low);

    float nearSun = max(dot(direction, uToSun), 0.0);
    nearSun *= nearSun * nearSun;
    color += uSunGlow * nearSun * nearSun * nearSun;

    vec2 cloud = textureLod(uClouds, vec2(atan(direction.x, direction.z) * 0.159155, direction.y * 1.27324), 0.0).rg;
    float cover = smoothstep(0.47, 0.53, cloud.r) * step(0.0, direction.y) * step(direction.y, 0.78);
    color = mix(color, mix(uCloudShade, uCloudLight, cloud.g), cover * (1.0 - low * low));
    oColor = vec4(sqrt(color), 1.0);
}
)";

}  // namespace gl::shaders
