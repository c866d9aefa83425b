#pragma once

#include <string_view>

#include "engine/mesh/outlines.h"
#include "engine/mesh/shape.h"

/// The forms that models start from. Boxes, spheres, rings and extrusions are centred on the
/// origin; blocks, prisms and whatever is turned on a lathe stand on it.
namespace shapes {

/// 12 triangles, or 44 with a chamfer (which is cut back to fit the box).
Shape Box(Vec3 size, Color color, float chamfer = 0);
/// A box that stands on the origin.
Shape Block(Vec3 size, Color color, float chamfer = 0);
/// A box between two opposite corners, given in any order.
Shape Span(Vec3 from, Vec3 to, Color color, float chamfer = 0);
/// A standing box with no lid and walls this thick: a tray, a bin, a crate. `flare` widens the rim.
Shape Tub(Vec3 size, float wall, Color color, float flare = 0);

/// Turns a profile of {radius, height} points about the y axis. List it from the bottom centre
/// outwards and up (and, for a bowl, down the inside). Bends of under 40 degrees shade smoothly.
Shape Lathe(const Outline& profile, Color color, int sides = 12);
Shape Cylinder(float radius, float height, Color color, int sides = 12, float chamfer = 0);
/// A cone, cut off unless `topRadius` is 0.
Shape Cone(float radius, float topRadius, float height, Color color, int sides = 12);
/// `sides` × (`sides` - 2) triangles. Scale it for an egg or a head.
Shape Sphere(float radius, Color color, int sides = 10);
/// The upper half of a sphere, closed below.
Shape Dome(float radius, Color color, int sides = 12);
/// Centred, along y; `length` includes the round ends. `segments` divides the middle for `Bent`.
Shape Capsule(float radius, float length, Color color, int sides = 8, int segments = 1);
/// A ring that lies flat; `radius` is to the middle of its tube.
Shape Torus(float radius, float tubeRadius, Color color, int sides = 12, int tubeSides = 6);
/// A faceted ball of 20 triangles (80 with `fine`): foliage, stones, crumbs.
Shape Lump(float radius, Color color, bool fine = false);

/// An outline in x and y, made `depth` thick along z. It may be concave, and run either way.
Shape Extrude(const Outline& outline, float depth, Color color, float chamfer = 0);
/// An outline in x and z, raised to `height`.
Shape Prism(const Outline& outline, float height, Color color, float chamfer = 0);

/// Draws a closed section along a path, capped at both ends. Along +z, the section's x and y are
/// the model's. `scales` has one factor for each point of the path, or is empty.
Shape Sweep(const Outline& section, const Path& path, Color color,
            const std::vector<float>& scales = {});
/// A round sweep: a pipe, a handle, a line of sauce.
Shape Tube(const Path& path, float radius, Color color, int sides = 6);
Shape Rod(Vec3 from, Vec3 to, float radius, Color color, int sides = 6);

/// One-sided, seen from where its corners run clockwise. It must be convex.
Shape Face(const Path& corners, Color color);
/// A flat outline in x and y, seen from -z (looking along +z, x runs to the right).
Shape Decal(const Outline& outline, Color color);
/// A flat outline in x and z, seen from above.
Shape Patch(const Outline& outline, Color color);
/// A smooth one-sided surface through `pointAt(u, v)`, both 0..1; it faces up when u runs along
/// +x and v along +z.
Shape Sheet(int columns, int rows, const std::function<Vec3(float u, float v)>& pointAt,
            Color color);

/// One centred line of rounded capitals, digits and "&'!.-+$", flat like a `Decal`, about 16
/// triangles a letter. `weight` is the stroke's share of the height. Other characters are spaces.
Shape Lettering(std::string_view text, float height, Color color, float weight = 0.2f);
/// The same letters as round tubes, for a logo or a neon sign; about 900 triangles a letter.
Shape RaisedLettering(std::string_view text, float height, Color color, float weight = 0.2f);

}  // namespace shapes
