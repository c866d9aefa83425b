#include "engine/render/plan/scenery.h"

#include "engine/mesh/shapes.h"
#include "engine/render/mesh_renderer.h"
#include "tests/support/engine_test.h"

#include <glm/gtc/matrix_transform.hpp>

namespace {

/// The sun's map as a box of the world, which it sees along -z.
Frustum MapOver(Vec3 from, Vec3 to) {
    return Frustum(glm::ortho(from.x, to.x, from.y, to.y, -to.z, -from.z));
}

class SceneryTest : public EngineTest {};

TEST_F(SceneryTest, TrianglesThatNoShadowCanDarkenAreDrawnApart) {
    // A cube of 1 m round the origin, lit from above on the right: only its top and right side
    // face the sun.
    const MeshRenderer& cube =
        CreateNode("Cube").Add<MeshRenderer>(ToMesh(shapes::Box({1, 1, 1}, Color::White())));
    const Renderer* renderers[] = {&cube};
    MergedMesh merged(renderers);
    const View view = View::From({0, 0, -10}, Quat{1, 0, 0, 0},
                                 glm::perspectiveLH_NO(1.0f, 1.0f, 0.1f, 100.0f), {100, 100});
    const Vec3 toSun = glm::normalize(Vec3{1, 1, 0});

    const struct {
        const char* shadows;
        std::optional<ShadowReach> reach;
        size_t shadowed;
    } cases[] = {
        {"none", std::nullopt, 12},
        {"over it", ShadowReach{toSun, MapOver(Vec3{-10}, Vec3{10}), 0.05f}, 4},
        {"ending within a step of it",
         ShadowReach{toSun, MapOver({-10, -10, -10}, {-0.52f, 10, 10}), 0.05f}, 4},
        {"beside it", ShadowReach{toSun, MapOver({-10, -10, -10}, {-0.6f, 10, 10}), 0.05f}, 0},
    };
    for (const auto& [shadows, reach, shadowed] : cases) {
        std::vector<uint32_t> indices, unshadowed;
        merged.Select(view, true, reach ? &*reach : nullptr, indices, unshadowed);
        EXPECT_EQ(indices.size() / 3, shadowed) << shadows;
        EXPECT_EQ(unshadowed.size() / 3, 12 - shadowed) << shadows;
    }
}

TEST_F(SceneryTest, TrianglesInAndOutOfARoomAreDrawnApart) {
    // Two cubes 20 m apart, seen from the side; the one on the right stands in a lit room.
    const auto cube = [&](float x) -> const Renderer* {
        auto& renderer =
            CreateNode("Cube").Add<MeshRenderer>(ToMesh(shapes::Box({1, 1, 1}, Color::White())));
        renderer.GetNode().SetPosition({x, 0, 0});
        return &renderer;
    };
    const Renderer* renderers[] = {cube(-10), cube(10)};
    CreateNode("Room").Add<RoomLight>().room = Bounds::FromCenter({10, 0, 0}, {3, 3, 3});
    MergedMesh merged(renderers);
    const View view = View::From({0, 0, -40}, Quat{1, 0, 0, 0},
                                 glm::perspectiveLH_NO(1.0f, 1.0f, 0.1f, 100.0f), {100, 100});

    std::vector<MergedMesh::Selection> selections;
    merged.Select(view, true, nullptr, Daylight::Now(view), selections);
    ASSERT_EQ(selections.size(), 2u);
    std::ranges::sort(selections, {}, &MergedMesh::Selection::rooms);
    EXPECT_EQ(selections[0].rooms, 0u);
    EXPECT_EQ(selections[1].rooms, 1u);
    for (const MergedMesh::Selection& selection : selections)
        EXPECT_EQ(selection.indices.size() / 3, 12u) << selection.rooms;
}

}  // namespace
