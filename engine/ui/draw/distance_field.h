#pragma once

#include "engine/render/sprite.h"

/// A distance field's alpha is 0.5 on the edge, and reaches 0 and 1 this many texels from it.
inline constexpr int kFieldSpread = 12;

/// Flat figures to make white icons from, within the square from -1 to 1, y up.
namespace figure {

/// The distance of a point from the figure's edge, negative inside.
struct Figure {
    std::function<float(Vec2)> distance;

    Figure Moved(Vec2 by) const;
    /// Anticlockwise about the origin.
    Figure Turned(float degrees) const;
    /// Thicker all round, which rounds its corners.
    Figure Grown(float by) const;
    /// A line of that width along its edge.
    Figure Outline(float width) const;
};

Figure operator+(Figure a, Figure b);
/// `a` with `b` cut out.
Figure operator-(Figure a, Figure b);

Figure Disc(float radius, Vec2 center = {0, 0});
Figure RoundedBox(Vec2 size, float radius, Vec2 center = {0, 0});
Figure Polygon(std::vector<Vec2> corners);
/// A line through the points, with round ends and joints.
Figure Stroke(std::vector<Vec2> points, float width);
/// Angles are degrees anticlockwise from +x.
Figure Arc(float radius, float from, float to, float width, Vec2 center = {0, 0});

/// A sprite that an Image draws sharp at any size, in its colour, and can outline. The square from
/// -1 to 1 fills the image's rectangle. It is painted when it is first drawn.
SpritePtr MakeSprite(Figure figure);

}  // namespace figure
