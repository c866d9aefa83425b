#pragma once

#include <vector>

#include "engine/core/math.h"

/// Points in a plane: a closed outline, or a lathe's profile.
using Outline = std::vector<Vec2>;
/// Points in space, in order.
using Path = std::vector<Vec3>;

/// Outlines and paths to extrude, turn and sweep. All are centred on the origin.
namespace shapes {

Outline Rectangle(float width, float height);
/// Each corner is `steps` straight lines.
Outline RoundedRectangle(float width, float height, float radius, int steps = 3);
Outline Circle(float radius, int sides = 12);
/// `steps` + 1 points; angles run from +x towards +y.
Outline Arc(float radius, float fromDegrees, float toDegrees, int steps = 6, Vec2 centre = {0, 0});
/// Its first point is up.
Outline Star(float radius, float innerRadius, int points = 5);
/// The outline with every corner rounded off, starting `radius` before it.
Outline Rounded(const Outline& outline, float radius, int steps = 3);

/// A smooth curve through the points, with `steps` lines between each two.
Path Spline(const Path& points, int steps = 4);
/// A rope between two points that hangs `sag` lower in the middle.
Path Sagging(Vec3 from, Vec3 to, float sag, int steps = 8);

/// A number in -1..1 that is always the same for the same arguments. Models vary by this, never
/// by the game's random generator.
float Scatter(int index, int seed = 0);

}  // namespace shapes
