#include "engine/render/line_renderer.h"

namespace {

constexpr float kShortestSegment = 0.001f;
/// A sharp corner is cut rather than drawn out to more than this many widths.
constexpr float kLongestMitre = 2;

/// The offset from a corner to the ribbon's left edge, for a half width of 1.
Vec3 Mitre(Vec3 arriving, Vec3 leaving, Vec3 normal) {
    const Vec3 before = Normalized(glm::cross(arriving, normal));
    const Vec3 after = Normalized(glm::cross(leaving, normal));
    const Vec3 between = Normalized(before + after);
    const float narrowing = std::max(glm::dot(between, before), glm::dot(between, after));
    return between / std::max(narrowing, 1 / kLongestMitre);
}

}  // namespace

Bounds LineRenderer::WorldBounds() const {
    Bounds bounds;
    for (const Vec3& point : points)
        bounds.Encapsulate(Bounds::FromCenter(point, Vec3{width * kLongestMitre}));
    return bounds;
}

void LineRenderer::AppendTriangles(const View& view, Mesh& out) const {
    std::vector<Vec3> corners;
    std::ranges::unique_copy(points, std::back_inserter(corners),
                             [](Vec3 a, Vec3 b) { return Distance(a, b) < kShortestSegment; });

    // Measured back from the end, so that the pattern stays put while the start moves.
    float along = 0;
    for (size_t i = corners.size(); i-- > 0;) {
        const bool isLast = i + 1 == corners.size();
        const Vec3 arriving = i > 0 ? corners[i] - corners[i - 1] : Vec3{0};
        const Vec3 leaving = isLast ? Vec3{0} : corners[i + 1] - corners[i];
        const Vec3 normal = liesFlat ? axis::kUp : Normalized(view.eye - corners[i]);
        const Vec3 left = Mitre(arriving, leaving, normal) * (width / 2);
        along -= Length(leaving) / std::max(textureLength, kShortestSegment);

        const auto at = uint32_t(out.vertices.size());
        out.vertices.push_back({corners[i] - left, normal, {along, 0}, Pack(color)});
        out.vertices.push_back({corners[i] + left, normal, {along, 1}, Pack(color)});
        if (!isLast)
            out.indices.insert(out.indices.end(), {at, at + 1, at - 1, at, at - 1, at - 2});
    }
}
