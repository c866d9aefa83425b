#pragma once

#include "engine/mesh/shape.h"

/// Visits points all over a shape's triangles, edges included, closely enough to fall in every
/// cell of a grid that has this many cells to the metre along each axis (0: any distance).
template <class Visit>
void SampleSurface(const Shape& shape, Vec3 cellsPerMetre, const Visit& visit) {
    const auto stepsAcross = [&](Vec3 from, Vec3 to) {
        return static_cast<int>(1.4f * Length((to - from) * cellsPerMetre)) + 1;
    };
    for (size_t i = 0; i < shape.corners.size(); i += 3) {
        const Vec3 a = shape.corners[i].position;
        const Vec3 b = shape.corners[i + 1].position;
        const Vec3 c = shape.corners[i + 2].position;
        const int rows = std::max(stepsAcross(a, b), stepsAcross(a, c));
        for (int row = 0; row <= rows; ++row) {
            const Vec3 from = glm::mix(a, b, float(row) / float(rows));
            const Vec3 to = glm::mix(a, c, float(row) / float(rows));
            const int steps = stepsAcross(from, to);
            for (int step = 0; step <= steps; ++step)
                visit(glm::mix(from, to, float(step) / float(steps)));
        }
    }
}
