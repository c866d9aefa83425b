/*
 * Darkens the corners of a shape that sit in creases, by testing how much lies close in front of
 * them. Shaded picks a cell size, fills a SurfaceGrid from samples of the whole surface, and then
 * has Enclosure walk rays through that grid for the corners it paints. The grid is finished before
 * the first ray and only read after that.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "engine/mesh/surface_sampling.h"

namespace {

constexpr int kCellsPerReach = 6;
constexpr float kMaxCellsPerSide = 160;

/// The cells of space that a shape's surface passes through.
class SurfaceGrid {
public:
    // _counts takes the whole cells plus one, so that the far sides have a cell as well. _filled
    // gets its size from _counts and must stay declared after it.
    SurfaceGrid(const Shape& shape, float cellSize)
        : _origin(shape.GetBounds().min),
          _cellSize(cellSize),
          _counts(glm::ivec3(shape.GetBounds().Size() / cellSize) + 1),
          _filled(static_cast<size_t>(_counts.x) * _counts.y * _counts.z) {
        SampleSurface(shape, Vec3(1 / cellSize), [&](Vec3 point) {
            if (const int index = _IndexOf(point); index >= 0)
                _filled[index] = 1;
        });
    }

    bool IsFilled(Vec3 point) const {
        const int index = _IndexOf(point);
        return index >= 0 && _filled[index];
    }

private:
    int _IndexOf(Vec3 point) const {
        // The nudge keeps a point that rounding has put just under a cell's edge, such as one on
        // the lowest side, out of the cell before.
        const glm::ivec3 cell{glm::floor((point - _origin) / _cellSize + 1e-3f)};
        if (glm::any(glm::lessThan(cell, glm::ivec3(0))) ||
            glm::any(glm::greaterThanEqual(cell, _counts)))
            return -1;
        return (cell.z * _counts.y + cell.y) * _counts.x + cell.x;
    }

    Vec3 _origin;
    float _cellSize;
    glm::ivec3 _counts;
    std::vector<uint8_t> _filled;
};

/// The share of the view from a corner that other surfaces close off, near ones counting most.
float Enclosure(const SurfaceGrid& grid, const Shape::Corner& corner, float cellSize) {
    constexpr std::array<Vec2, 8> kFan{{{2, 0},
                                        {-2, 0},
                                        {0, 2},
                                        {0, -2},
                                        {0.6f, 0.6f},
                                        {-0.6f, 0.6f},
                                        {0.6f, -0.6f},
                                        {-0.6f, -0.6f}}};
    const Vec3 normal = corner.normal;
    // The helper axis changes for a normal near y, since the cross product of parallel vectors is
    // zero and cannot be normalized.
    const Vec3 u = glm::normalize(
        glm::cross(std::abs(normal.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(1, 0, 0), normal));
    const Vec3 v = glm::cross(normal, u);
    // Far enough out to be clear of the cells of the corner's own surface.
    const Vec3 start = corner.position + normal * cellSize * 1.4f;
    float closed = 0;
    for (const Vec2& lean : kFan) {
        const Vec3 stride = glm::normalize(normal + u * lean.x + v * lean.y) * cellSize;
        for (int step = 1; step <= kCellsPerReach; ++step) {
            if (grid.IsFilled(start + stride * float(step))) {
                // Only the first hit on a ray counts: 1 at step 1, down to 1 - 0.5 * 5 / 6 = 0.58
                // at step 6.
                closed += 1 - 0.5f * float(step - 1) / kCellsPerReach;
                break;
            }
        }
    }
    return closed / float(kFan.size());
}

}  // namespace

Shape Shape::Shaded(float strength, float reach) const {
    const Vec3 size = GetBounds().Size();
    const float longest = std::max({size.x, size.y, size.z});
    if (longest <= 0)
        return *this;
    // With longest 7 and no reach, a cell is 7 / 7 / 6 = 0.17. A reach of 0.1 asks for 0.017, but
    // the limit holds the cell at 7 / 160 = 0.044, and six steps then go 0.26 far.
    const float cellSize =
        std::max((reach > 0 ? reach : longest / 7) / kCellsPerReach, longest / kMaxCellsPerSide);
    const SurfaceGrid grid(*this, cellSize);
    return PaintedCorners([&](const Corner& corner) {
        return corner.color.Shaded(
            1 - strength * std::min(1.0f, 1.4f * Enclosure(grid, corner, cellSize)));
    });
}
