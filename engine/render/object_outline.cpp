/*
 * Builds outline materials whose depth test passes everywhere, and smooths normals by grouping
 * vertices that share a position.
 */
#include "engine/render/object_outline.h"

#include <numeric>
#include <tuple>

MaterialPtr ObjectOutline::_MakeMaterial(Shading shading) {
    MaterialPtr material = Material::Make(shading);
    material->SetFloat(property::kZTest, float(DepthTest::Always));
    return material;
}

std::vector<Vec3> SmoothedNormals(std::span<const Vertex> vertices) {
    std::vector<uint32_t> byPosition(vertices.size());
    std::iota(byPosition.begin(), byPosition.end(), 0);
    // Sorting indices puts equal positions side by side. The index as last key fixes the order of
    // summing, so rounding comes out the same each time.
    std::ranges::sort(byPosition, {}, [&](uint32_t index) {
        const Vec3& position = vertices[index].position;
        return std::tuple(position.x, position.y, position.z, index);
    });

    std::vector<Vec3> normals(vertices.size());
    for (auto first = byPosition.begin(); first != byPosition.end();) {
        Vec3 sum = vertices[*first].normal;
        auto end = first + 1;
        while (end != byPosition.end() && vertices[*end].position == vertices[*first].position)
            sum += vertices[*end++].normal;
        // Leaves `first` at `end`, where the next group starts.
        for (const Vec3 normal = Normalized(sum); first != end; ++first)
            normals[*first] = normal;
    }
    return normals;
}
