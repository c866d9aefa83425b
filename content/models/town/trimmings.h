#pragma once

#include "engine/mesh/shapes.h"

/// Small things that trucks, shops and the garage all wear. Like a `Decal`, each is seen from -z.
namespace models {

/// A flat rectangle, centred, `lift` in front of z = 0.
Shape Panel(float width, float height, Color color, float lift = 0);
/// Upright stripes of two colours in turn, hanging from y = 0; both sides show.
Shape Stripes(float width, float height, int count, Color first, Color second);
/// The scalloped edge of an awning, hanging from y = 0; both sides show.
Shape Valance(float width, int count, Color first, Color second);
/// Lettering that is made smaller where it would be wider than `width`.
Shape FittedLettering(std::string_view text, float width, float height, Color color);
/// A tyre with its hub cap, centred on its axle, which runs along z.
Shape Wheel(float radius, float width, Color hub, int sides);
/// The same with spokes across its hub, for one that is seen to roll.
Shape RollingWheel(float radius, float width, Color hub, int sides);
/// A bulb of 8 triangles that glows in the evening.
Shape Bulb(float radius, Color color);
/// Bulbs on a cable, or pennants on a cord, between two points.
Shape StringOfBulbs(Vec3 from, Vec3 to, float sag);
Shape Bunting(Vec3 from, Vec3 to, float sag, const std::vector<Color>& colors);

/// The dishes that ride on the trucks' roofs: about 2.5 m long, along x, standing on the origin.
Shape GiantHotDog();
Shape GiantTaco();
Shape GiantBurger();

}  // namespace models
