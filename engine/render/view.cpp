/*
 * Builds a view's matrices and tells which boxes and sizes show in it.
 */
#include "engine/render/view.h"

#include <glm/gtc/matrix_transform.hpp>

Frustum::Frustum(const Mat4& viewProjection) {
    const Mat4 rows = glm::transpose(viewProjection);
    for (int i = 0; i < 3; ++i) {
        // Clip space holds -w <= x <= w, so the last row plus or minus another is positive inside.
        _planes[2 * i] = rows[3] + rows[i];
        _planes[2 * i + 1] = rows[3] - rows[i];
    }
}

bool Frustum::Sees(const Bounds& box) const {
    const Vec3 center = box.Center();
    const Vec3 extents = box.Extents();
    return !box.IsEmpty() && std::ranges::all_of(_planes, [&](const Vec4& plane) {
        const Vec3 normal = plane;
        // This is the corner farthest along the normal; only the sign counts, so planes need no
        // unit length.
        return glm::dot(normal, center) + glm::dot(glm::abs(normal), extents) + plane.w >= 0;
    });
}

float View::PixelsPerMetre(Vec3 point) const {
    // With a projection[1][1] of 1, a height of 1000 and a distance of 10, a metre spans 50
    // pixels.
    const float distance = IsOrthographic() ? 1 : std::max(Distance(eye, point), 0.01f);
    return projection[1][1] * float(size.y) / 2 / distance;
}

View View::From(Vec3 eye, Quat rotation, const Mat4& projection, IVec2 size) {
    const Mat4 viewProjection =
        projection * glm::translate(glm::mat4_cast(glm::conjugate(rotation)), -eye);
    return {eye, rotation, projection, viewProjection, Frustum(viewProjection), size};
}
