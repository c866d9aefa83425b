#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/mesh/mesh.h"

/// Coloured triangles being modelled. Start from the forms of shapes.h, change them by chained
/// calls, and add them up:
///
///     Shape stool = Cylinder(0.2f, 0.05f, kRed).At(0, 0.45f, 0);
///     stool += Rod({0.18f, 0, 0}, {0.1f, 0.45f, 0}, 0.02f, kSteel).Ring(3);
///
/// Every call returns a changed copy, so one shape can be placed many times. Metres and degrees.
class [[nodiscard]] Shape {
public:
    struct Corner {
        Vec3 position{0};
        Vec3 normal{0};
        Color color;
        Vec2 uv{0};
        float glow = 0;
        bool backlit = false;
        int bone = 0;
    };

    /// Three to a triangle, clockwise seen from outside.
    std::vector<Corner> corners;

    int TriangleCount() const { return static_cast<int>(corners.size() / 3); }
    bool IsEmpty() const { return corners.empty(); }
    Bounds GetBounds() const;

    Shape& operator+=(const Shape& other);
    friend Shape operator+(Shape a, const Shape& b) { return std::move(a += b); }

    // Placing. Turning and scaling are about the origin, so they come before `At`.
    Shape At(Vec3 offset) const;
    Shape At(float x, float y, float z) const { return At({x, y, z}); }
    Shape Turned(Quat rotation) const;
    Shape Turned(float x, float y, float z) const { return Turned(Euler(x, y, z)); }
    /// +90 takes +y to +z.
    Shape TurnedX(float degrees) const { return Turned(degrees, 0, 0); }
    /// +90 takes +z to +x.
    Shape TurnedY(float degrees) const { return Turned(0, degrees, 0); }
    /// +90 takes +x to +y.
    Shape TurnedZ(float degrees) const { return Turned(0, 0, degrees); }
    /// A negative factor mirrors it.
    Shape Scaled(Vec3 factors) const;
    Shape Scaled(float x, float y, float z) const { return Scaled({x, y, z}); }
    Shape Scaled(float factor) const { return Scaled(Vec3(factor)); }
    Shape Placed(const Pose& pose) const;

    // Repeating.
    /// Itself and its mirror image across x = 0 (`PairX`) or z = 0 (`PairZ`).
    Shape PairX() const { return *this + Scaled(-1, 1, 1); }
    Shape PairZ() const { return *this + Scaled(1, 1, -1); }
    /// `count` copies, `step` apart, the row's middle where the shape is.
    Shape Row(int count, Vec3 step) const;
    /// `count` copies turned evenly about the y axis.
    Shape Ring(int count) const;

    // Colouring.
    Shape Painted(Color color) const;
    /// Asks for each triangle's colour by its middle: stripes, patches, grill marks.
    Shape PaintedFaces(const std::function<Color(Vec3 middle)>& colorAt) const;
    /// Asks for each corner's colour, which blends across the triangles.
    Shape PaintedCorners(const std::function<Color(const Corner&)>& colorOf) const;
    /// From `bottom` at its lowest point to `top` at its highest.
    Shape Graded(Color bottom, Color top) const;
    /// Darkens creases and undersides by up to `strength`, wherever other triangles of this shape
    /// lie within `reach` (0: a seventh of its size). Call it once, on the finished thing.
    Shape Shaded(float strength = 0.35f, float reach = 0) const;
    /// Makes it shine in its own colour as evening falls, by `amount` (0..1): windows, bulbs.
    Shape Glowing(float amount = 1) const;
    /// Makes it shine in the lamps' colour instead, like a window of a lit room.
    Shape Backlit() const;
    /// Texture coordinates that run 0..1 over an area of x and z, as a light map needs.
    Shape MappedFromAbove(const Rect& area) const;

    // Reshaping. Only corners move, so what is to curve needs enough of them.
    /// Moves every corner where `move` says; the normals follow.
    Shape Warped(const std::function<Vec3(Vec3)>& move) const;
    /// Narrows (or widens) it in x and z, to `topScale` at its highest point.
    Shape Tapered(float topScale) const;
    /// Curves the x axis into an arc of this radius, the ends going up (down when negative).
    Shape Bent(float radius) const;
    /// Moves corners by up to `amount`, the same way for the same seed: foliage, rocks, mince.
    Shape Roughened(float amount, int seed = 0) const;
    /// One normal for each triangle.
    Shape Faceted() const;
    /// Rounds off the shading across edges that bend by less than this.
    Shape Smoothed(float degrees = 60) const;
    Shape InsideOut() const;
    Shape TwoSided() const { return *this + InsideOut(); }
    /// Drops the triangles that face this way, such as a building's underside.
    Shape Without(Vec3 facing) const;
    /// Keeps what lies on the side of the plane that `normal` points to. The cut stays open.
    Shape Clipped(Vec3 point, Vec3 normal) const;

    /// Makes it follow one bone of a skeleton, rigidly.
    Shape OnBone(int bone) const;
};

/// Another form of a shape that it can blend into. It has the same corners in the same order:
/// make it by reshaping the base, or by the same calls with other numbers.
struct ShapeTarget {
    std::string name;
    Shape shape;
};

/// Joins equal corners into an indexed mesh. A target of another size is a content fault, and
/// blends into nothing.
MeshPtr ToMesh(const Shape& shape, const std::vector<ShapeTarget>& targets = {});
