#include "engine/render/plan/batch.h"

#include "engine/mesh/shapes.h"
#include "engine/render/mesh_renderer.h"
#include "tests/support/engine_test.h"

#include <glm/gtc/matrix_transform.hpp>

namespace {

class BatchTest : public EngineTest {};

TEST_F(BatchTest, ALargeOneSidedMeshTakesOnlyTheTrianglesThatFaceTheEye) {
    const MeshPtr ball = ToMesh(shapes::Sphere(1, Color::White(), 16));
    ASSERT_GE(ball->TriangleCount(), 200);
    const Vec3 eye{0, 0, -10};
    const View view = View::From(eye, Quat{1, 0, 0, 0},
                                 glm::perspectiveLH_NO(1.0f, 1.0f, 0.1f, 100.0f), {100, 100});

    const struct {
        const char* pose;
        Vec3 position;
        Vec3 degrees;
        Vec3 scale;
    } cases[] = {
        {"as modelled", {0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
        {"moved and turned", {2, 1, 0}, {30, 70, 0}, {1, 1, 1}},
        {"mirrored", {0, 0, 0}, {0, 0, 0}, {-1, 1, 1}},
        {"stretched", {0, -1, 2}, {0, 45, 0}, {3, 1, 0.5f}},
    };
    for (const auto& [pose, position, degrees, scale] : cases) {
        Node& node = CreateNode(pose);
        node.SetPosition(position);
        node.SetEulerAngles(degrees);
        node.SetLocalScale(scale);
        const auto& renderer = node.Add<MeshRenderer>(ball);
        BatchList list;
        list.AddOneSided(renderer, {}, view, EyeOf(view));
        ASSERT_EQ(list.Batches().size(), 1u) << pose;
        const Batch& batch = *list.Batches()[0];

        // Of a ball seen from 10 times its radius, a little less than half faces the eye.
        const size_t kept = batch.subset.size() / 3;
        EXPECT_GT(kept, size_t(ball->TriangleCount()) * 30 / 100) << pose;
        EXPECT_LE(kept, size_t(ball->TriangleCount()) / 2) << pose;
        // Just those that would be drawn, worked out in the world, where a mirror turns the corners
        // the other way round.
        const Mat4& world = node.WorldMatrix();
        const float turn = glm::determinant(glm::mat3(world)) < 0 ? -1.0f : 1.0f;
        std::vector<uint32_t> facing;
        for (size_t i = 0; i < ball->indices.size(); i += 3) {
            std::array<Vec3, 3> corners;
            for (size_t corner = 0; corner < 3; ++corner)
                corners[corner] =
                    world * Vec4(ball->vertices[ball->indices[i + corner]].position, 1);
            const Vec3 normal = glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
            if (turn * glm::dot(normal, eye - corners[0]) > 0)
                facing.insert(facing.end(), &ball->indices[i], &ball->indices[i] + 3);
        }
        EXPECT_EQ(batch.subset, facing) << pose;
    }
}

// Each pick takes a draw of its own, which costs a software renderer more than the back faces of a
// mesh with few vertices do.
TEST_F(BatchTest, CopiesOfAOneSidedMeshShareADrawWherePickingThemApartDoesNotPay) {
    const View view = View::From({0, 0, -10}, Quat{1, 0, 0, 0},
                                 glm::perspectiveLH_NO(1.0f, 1.0f, 0.1f, 100.0f), {100, 100});
    const Vec4 towardsSun{glm::normalize(Vec3{0.3f, 1, -0.2f}), 0};
    const MeshPtr few = ToMesh(shapes::Sphere(1, Color::White(), 16));
    const MeshPtr many = ToMesh(shapes::Sphere(1, Color::White(), 40));
    ASSERT_LT(few->vertices.size(), 500u);
    ASSERT_GT(many->vertices.size(), 600u);

    const struct {
        const char* what;
        const MeshPtr& mesh;
        Vec4 eye;
        float secondTurn;  ///< Degrees about y of the second and third copies.
        size_t draws;
        bool picked;
    } cases[] = {
        {"few vertices, from the eye", few, EyeOf(view), 0, 1, false},
        {"many vertices, from the eye", many, EyeOf(view), 0, 3, true},
        {"from the sun, turned alike", few, towardsSun, 0, 1, true},
        {"from the sun, turned apart", few, towardsSun, 90, 1, false},
        {"many vertices, from the sun, turned apart", many, towardsSun, 90, 2, true},
    };
    for (const auto& [what, mesh, eye, secondTurn, draws, picked] : cases) {
        BatchList list;
        for (int copy = 0; copy < 3; ++copy) {
            Node& node = CreateNode("Ball");
            node.SetPosition({float(copy) * 3 - 3, 0, 0});
            node.SetEulerAngles({0, copy == 0 ? 0 : secondTurn, 0});
            list.AddOneSided(node.Add<MeshRenderer>(mesh), {}, view, eye);
        }
        ASSERT_EQ(list.Batches().size(), draws) << what;
        size_t instances = 0;
        for (const Batch* batch : list.Batches()) {
            instances += batch->instances.size();
            EXPECT_EQ(batch->mesh, mesh) << what;
            EXPECT_EQ(!batch->subset.empty(), picked) << what;
        }
        EXPECT_EQ(instances, 3u) << what;
    }
}

TEST_F(BatchTest, APersonIsBuiltWithOnlyTheTrianglesThatFaceTheEyeOrTheSun) {
    const View view = View::From({0, 0, -10}, Quat{1, 0, 0, 0},
                                 glm::perspectiveLH_NO(1.0f, 1.0f, 0.1f, 100.0f), {100, 100});
    const Vec4 towardsSun{glm::normalize(Vec3{0.3f, 1, -0.2f}), 0};
    for (const bool mirrored : {false, true}) {
        Node& node = CreateNode("Person");
        node.SetLocalScale({mirrored ? -1.0f : 1.0f, 1, 1});
        const auto& person =
            node.Add<SkinnedMeshRenderer>(ToMesh(shapes::Sphere(1, Color::White(), 16)));
        Mesh whole;
        person.AppendTriangles(view, whole);

        for (const Vec4& eye : {EyeOf(view), towardsSun}) {
            BatchList list;
            list.AddOneSided(person, {}, view, eye);
            ASSERT_EQ(list.Batches().size(), 1u);
            const Mesh& built = list.Batches()[0]->loose;
            // Built in the world, where the front of a triangle is the side its normal points to.
            std::vector<uint32_t> facing;
            for (size_t i = 0; i < whole.indices.size(); i += 3) {
                const auto corner = [&](size_t k) {
                    return whole.vertices[whole.indices[i + k]].position;
                };
                const Vec3 normal = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
                const Vec3 toEye = eye.w == 0 ? Vec3(eye) : Vec3(eye) - corner(0);
                if (glm::dot(normal, toEye) > 0)
                    facing.insert(facing.end(), &whole.indices[i], &whole.indices[i] + 3);
            }
            EXPECT_FALSE(facing.empty());
            EXPECT_LT(facing.size(), whole.indices.size());
            EXPECT_EQ(built.indices, facing) << mirrored << " " << eye.w;
        }
    }
}

// The shadow map puts back only the texels that a moving caster covered, so the box must hold all
// of its pose, and no other caster's.
TEST_F(BatchTest, APersonAddedGivesTheBoxOfTheirOwnPose) {
    const View view = View::From({0, 0, -10}, Quat{1, 0, 0, 0},
                                 glm::perspectiveLH_NO(1.0f, 1.0f, 0.1f, 100.0f), {100, 100});
    BatchList list;
    for (const Vec3& at : {Vec3{0, 0, 0}, Vec3{5, 0, 2}}) {
        Node& node = CreateNode("Person");
        node.SetPosition(at);
        const auto& person =
            node.Add<SkinnedMeshRenderer>(ToMesh(shapes::Sphere(1, Color::White(), 16)));
        Mesh whole;
        person.AppendTriangles(view, whole);
        Bounds posed;
        for (const Vertex& vertex : whole.vertices)
            posed.Encapsulate(vertex.position);

        const Bounds given = list.AddOneSided(person, {}, view, EyeOf(view));
        EXPECT_EQ(given.min, posed.min) << at.x;
        EXPECT_EQ(given.max, posed.max) << at.x;
        EXPECT_LT(given.Size().x, person.WorldBounds().Size().x);
    }
}

// A list keeps its memory from frame to frame, so that a large draw is not built anew each time,
// but a place that a large draw once took, and that has since held only small ones, lets it go.
TEST_F(BatchTest, APlaceThatLongHoldsLittleLetsGoOfWhatALargeDrawLeftInIt) {
    const View view = View::From({0, 0, -10}, Quat{1, 0, 0, 0},
                                 glm::perspectiveLH_NO(1.0f, 1.0f, 0.1f, 100.0f), {100, 100});
    const auto& large = CreateNode("Crowd").Add<SkinnedMeshRenderer>(
        ToMesh(shapes::Sphere(1, Color::White(), 128)));
    const auto& small =
        CreateNode("Person").Add<SkinnedMeshRenderer>(ToMesh(shapes::Sphere(1, Color::White(), 4)));
    BatchList list;
    const auto held = [&](const SkinnedMeshRenderer& person) {
        list.Clear();
        list.AddOneSided(person, {}, view, EyeOf(view));
        return list.Batches()[0]->loose.vertices.capacity();
    };
    const size_t largeSize = held(large);
    ASSERT_GT(largeSize * sizeof(Vertex), 200'000u);

    // Now and then a large draw: its place keeps room for it.
    for (int round = 0; round < 300; ++round)
        EXPECT_GE(held(round % 100 == 99 ? large : small), largeSize) << round;
    // Only small ones for a few seconds: it lets go.
    size_t last = 0;
    for (int round = 0; round < 200; ++round)
        last = held(small);
    EXPECT_LT(last, largeSize / 10);
}

}  // namespace
