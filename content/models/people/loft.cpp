/*
 * Turns rings and rows of points into shapes with smooth normals. Egg makes rings for Through,
 * which makes rows for Stitch, where the mesh is built. Rows run from the bottom up and need equal
 * lengths, and nothing caps a tube: an end is closed only if its ring has no width.
 */
#include "content/models/people/loft.h"

#include "content/models/people/rig.h"

namespace loft {
namespace {

void SetNormals(std::vector<Row>& rows, bool closed) {
    const int lastRow = int(rows.size()) - 1;
    const int columns = int(rows.front().size());
    const auto at = [&](int row, int column) {
        // Column -1 wraps to the last one of a closed row, while an open row repeats its end,
        // which gives a one-sided slope there.
        const int index = closed ? (column + columns) % columns : Clamp(column, 0, columns - 1);
        return rows[Clamp(row, 0, lastRow)][index].position;
    };
    for (int row = 0; row <= lastRow; ++row) {
        for (int column = 0; column < columns; ++column) {
            const Vec3 here = at(row, column);
            const Vec3 across = Normalized(at(row, column + 1) - at(row, column - 1));
            const Vec3 up =
                Normalized(at(row + 1, column) - here) + Normalized(here - at(row - 1, column));
            // Where a row shrinks to one point there is no direction across, so the first row
            // faces down and any other up.
            const Vec3 pole{0, row == 0 ? -1 : 1, 0};
            rows[row][column].normal =
                across == Vec3{0} ? pole : Normalized(glm::cross(across, up));
        }
    }
}

void AddTriangle(Shape& shape, const Shape::Corner& a, const Shape::Corner& b,
                 const Shape::Corner& c) {
    // Drops triangles without area, such as one of the two in a quad that touches a pole.
    if (LengthSquared(glm::cross(b.position - a.position, c.position - a.position)) > 1e-14f)
        shape.corners.insert(shape.corners.end(), {a, b, c});
}

}  // namespace

Shape Stitch(std::vector<Row> rows, bool closed) {
    SetNormals(rows, closed);
    Shape shape;
    for (size_t level = 1; level < rows.size(); ++level) {
        const Row& low = rows[level - 1];
        // A copy, since it is recoloured: a band takes its lower row's colour throughout, and the
        // next band still needs this row's own.
        Row high = rows[level];
        for (size_t i = 0; i < low.size(); ++i)
            high[i].color = low[i].color;
        for (size_t i = 0; i < low.size() - (closed ? 0 : 1); ++i) {
            const size_t next = (i + 1) % low.size();
            // The diagonals of the two halves mirror each other, as a face does.
            const bool rising = low[i].position.x + low[next].position.x > 0;
            AddTriangle(shape, low[i], low[next], rising ? high[next] : high[i]);
            AddTriangle(shape, rising ? low[i] : low[next], high[next], high[i]);
        }
    }
    return shape;
}

Vec3 Ring::PointAt(float degrees) const {
    const float angle = degrees * kDegToRad;
    return {halfWidth * std::sin(angle), y, z + halfDepth * std::cos(angle)};
}

Shape Through(const std::vector<Ring>& rings, int sides, Detail detail) {
    std::vector<Row> rows;
    for (const Ring& ring : rings) {
        if (ring.nearOnly && detail == Detail::Far)
            continue;
        Row& row = rows.emplace_back();
        for (int i = 0; i < sides; ++i) {
            row.push_back({.position = ring.PointAt(360.0f * float(i) / float(sides)),
                           .color = ring.color,
                           .bone = ring.bone});
        }
    }
    return Stitch(std::move(rows), true);
}

Shape Egg(Vec3 radii, Color color, int sides, int bands) {
    std::vector<Ring> rings;
    for (int i = 0; i <= bands; ++i) {
        const float angle = kPi * float(i) / float(bands);
        // The sine of a rounded pi is not quite 0, and SetNormals recognises a pole only if its
        // points coincide exactly.
        const float width = i == bands ? 0 : std::sin(angle);
        rings.push_back({-radii.y * std::cos(angle), radii.x * width, radii.z * width, color});
    }
    return Through(rings, sides);
}

Shape BothSides(const Shape& right) {
    Shape left = right.Scaled(-1, 1, 1);
    // Mirroring moves the corners only; each one also needs the bone of the other side.
    for (Shape::Corner& corner : left.corners)
        corner.bone = rig::Mirrored(corner.bone);
    return right + left;
}

}  // namespace loft
