#pragma once

#include "engine/render/active_component.h"
#include "engine/render/material.h"

#include <optional>

/// The one directional light. It shines along its node's +z.
class Sun : public ActiveComponent<Sun> {
public:
    Color color = Color::Hex(0xffeec6);
    /// 1 is full day. As it falls to 0 the sky turns to dusk and all that can glow lights up.
    float intensity = 1;
    bool castsShadows = true;
    /// Shadows fall within this many metres of `shadowCenter`; a smaller reach makes them finer.
    float shadowReach = 30;
    /// Without one the shadows follow the camera.
    std::optional<Vec3> shadowCenter;

    /// The last to be enabled; null when there is none.
    static Sun* Main() { return Newest(); }
};

/// Keeps all that is inside a box around its node lit, by day and by night. Its light is not added
/// to the daylight, and casts no shadows. The four nearest to the camera shine.
class RoomLight : public ActiveComponent<RoomLight> {
public:
    /// In the node's space; make it end at the inner faces of the walls.
    Bounds room = Bounds::FromCenter({0, 0, 0}, {1, 1, 1});
    Color color = Color::Hex(0xfff9ef);
};

/// Light that was worked out ahead.
struct LightMap {
    /// Read at a renderer's uv * scale + offset. The colour multiplies all light, and 1 - alpha is
    /// lamp light that comes up in the evening, so opaque white changes nothing.
    TexturePtr color;
    /// Where that light mostly comes from. Flat faces have no use for it, so it is not drawn.
    TexturePtr direction;
};

/// The sky, the light that comes from all around, and the haze of a scene.
class Environment : public ActiveComponent<Environment> {
public:
    /// Null shows the camera's background.
    MaterialPtr sky = Material::Make(Shading::Sky);
    /// How bright the ambient light is; it multiplies the two tints.
    Color ambientSkyColor{0.74f, 0.74f, 0.74f};
    Color tintFromAbove{0.95f, 1.00f, 1.14f};
    Color tintFromBelow{0.94f, 0.85f, 0.76f};
    Color lampColor = Color::Hex(0xffdca0);  ///< Of the light maps' lamp light.
    /// Metres from the camera at which the haze begins, and at which it hides everything.
    float hazeStart = 15;
    float hazeEnd = 170;
    /// What `Renderer::lightMapIndex` counts in.
    std::vector<LightMap> lightMaps;

    /// The last to be enabled, or else a spare one that has no sky and no node.
    static Environment& Current();
};
