#pragma once

#include "engine/mesh/shape.h"

/// Smooth skins whose corners may follow different bones, so that they stretch over a joint.
namespace loft {

/// A person is modelled three times: to be talked to, to be seen a few steps off, and to be seen
/// across the square. The middle one has all that the near one shows, on fewer sides.
enum class Detail : int32_t { Near, Mid, Far };

/// The middle form takes the mean.
constexpr int Sides(Detail detail, int near, int far) {
    return detail == Detail::Near ? near : detail == Detail::Mid ? (near + far + 1) / 2 : far;
}

using Row = std::vector<Shape::Corner>;

/// Joins rows of equal length and works out the normals. It faces +z when the rows run along +x
/// and follow each other upwards. A band has the colours of the row below it.
Shape Stitch(std::vector<Row> rows, bool closed);

/// A level ellipse.
struct Ring {
    float y;
    float halfWidth;
    float halfDepth;
    Color color;
    int bone = 0;
    float z = 0;
    bool nearOnly = false;

    /// `degrees` run from the front (+z) towards +x.
    Vec3 PointAt(float degrees) const;
};

/// A limb or a trunk through rings given from the bottom up. One of no width closes an end.
Shape Through(const std::vector<Ring>& rings, int sides, Detail detail = Detail::Near);

/// An ellipsoid of `sides` around and `bands` from pole to pole.
Shape Egg(Vec3 radii, Color color, int sides, int bands);

/// A shape of the right side and its mirror image, on the left side's bones.
Shape BothSides(const Shape& right);

}  // namespace loft
