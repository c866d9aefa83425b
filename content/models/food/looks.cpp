/*
 * Builds the bottles, jars and shape helpers from which the food sources put together their
 * ingredients and dishes. Each function returns a new Shape and keeps no state between calls.
 * Helpers such as Browned and Translucent work from the normals they are given, so any smoothing
 * has to come before them.
 */
#include "content/models/food/looks.h"

namespace models {

using namespace palette;
using namespace shapes;

Shape Bottle(Color sauce) {
    const Shape body = Lathe({{0.03f, 0}, {0.03f, 0.078f}, {0.018f, 0.098f}}, sauce, 7);
    const Shape cap = Lathe({{0.021f, 0.096f}, {0.019f, 0.11f}, {0, 0.112f}}, kWhite, 7);
    return body.Smoothed(70).Graded(sauce.Shaded(0.8f), sauce) + cap +
           Lathe({{0.01f, 0.11f}, {0, 0.145f}}, sauce, 4) +
           Lathe({{0.031f, 0.026f}, {0.031f, 0.056f}}, kCream, 7);
}

Shape Jar(Color sauce) {
    return Lathe({{0, 0}, {kJarRadius, 0}, {kJarRadius, 0.07f}, {0.034f, kJarHeight}}, sauce, 7) +
           Lathe({{kJarRadius + 0.001f, 0.02f}, {kJarRadius + 0.001f, 0.05f}}, kCream, 7);
}

Shape JarLid() { return Lathe({{0.039f, 0}, {0.039f, 0.014f}, {0, 0.014f}}, kGold, 7); }

Shape Resting(const Shape& shape) { return shape.At(0, -shape.GetBounds().min.y, 0); }

Shape Browned(const Shape& shape, Color side, Color top) {
    return shape.PaintedCorners(
        [&](const Shape::Corner& corner) { return Lerp(side, top, std::abs(corner.normal.y)); });
}

// Works on its own copy. The factor is above 1 so that a normal pointing straight down still ends
// up 0.1 upwards; at exactly 1 it would cancel to zero and could not be normalized.
Shape Translucent(Shape shape) {
    for (Shape::Corner& corner : shape.corners)
        corner.normal = Normalized(corner.normal + 1.1f * axis::kUp);
    return shape;
}

// The straight part lies between the two full-radius rings, so `length` must be at least 2.2 times
// `radius` or they cross. For 0.135 and 0.038 the rings are at -0.0257 and 0.0257.
Shape Loaf(float length, float radius, Color color) {
    const float end = length / 2;
    return Lathe({{0, -end},
                  {0.68f * radius, 0.3f * radius - end},
                  {radius, 1.1f * radius - end},
                  {radius, end - 1.1f * radius},
                  {0.68f * radius, end - 0.3f * radius},
                  {0, end}},
                 color, 6)
        .TurnedZ(90)
        .Smoothed(80);
}

Shape Coin(float radius, float height, Color skin, Color flesh, int sides) {
    return Prism(Circle(radius, sides), height, skin).Without(-axis::kUp) +
           Patch(Circle(radius * 0.8f, sides), flesh).At(0, height + 0.0006f, 0);
}

Shape Fleck(float length, float width, Color color) {
    return Patch(Rectangle(length, width), color);
}

Shape GrillMarks(int count, float spacing, float length, float height) {
    const Shape marks =
        Fleck(0.009f, length, kChar).TurnedY(25).At(0, height, 0).Row(count, {spacing, 0, 0});
    return marks + marks.TurnedX(180);
}

Shape Strewn(const Shape& bit, int count, Vec3 reach, int seed) {
    Shape all;
    for (int i = 0; i < count; ++i) {
        // Even steps along x and alternating sides in z: four copies get x at -0.75, -0.25, 0.25
        // and 0.75 of `reach.x`.
        const Vec3 place{2 * (float(i) + 0.5f) / float(count) - 1, Scatter(i, seed),
                         (i % 2 ? 1 : -1) * (0.6f + 0.4f * Scatter(i, seed + 1))};
        all += bit.Turned(14 * Scatter(i, seed + 2), 80 * Scatter(i, seed + 3),
                          14 * Scatter(i, seed + 4))
                   .At(place * reach);
    }
    return all;
}

Shape Zigzag(float length, float swing, int turns, Color color) {
    constexpr float kRadius = 0.0058f;
    constexpr int kStepsPerTurn = 3;
    Path path;
    // A turn is half a wave in three steps, so 6 turns give 19 points. `turns` divides the length
    // and must not be 0.
    for (int i = 0; i <= turns * kStepsPerTurn; ++i) {
        const float side = std::cos(kPi * float(i) / kStepsPerTurn);
        path.emplace_back(length * (float(i) / float(turns * kStepsPerTurn) - 0.5f),
                          kRadius - 0.003f * side * side, swing * side);
    }
    return Tube(path, kRadius, color, 5);
}

}  // namespace models
