/*
 * Checks generated geometry by measuring it: volumes, normals, shading, vertex counts, node
 * positions and baked light. Shapes are plain lists of triangle corners; ToMesh joins them into
 * meshes, and Model places pieces that AddModel turns into nodes.
 */
#include "engine/mesh/shapes.h"

#include "engine/mesh/light_baker.h"
#include "engine/render/add_model.h"
#include "tests/support/engine_test.h"

namespace {

using namespace shapes;
using Modelling = EngineTest;

constexpr Color kPaint = Color::White();

/// Right only for a closed shape whose triangles all face outwards.
float Volume(const Shape& shape) {
    // Moved off the origin, because a face in a plane through the origin adds nothing and could be
    // missing unnoticed.
    const Shape moved = shape.At(0.3f, 0.7f, -0.4f);
    float volume = 0;
    for (size_t i = 0; i < moved.corners.size(); i += 3) {
        const auto* corner = &moved.corners[i];
        // The signed volume of the tetrahedron between the origin and the triangle. Faces turned
        // the wrong way subtract.
        volume +=
            glm::dot(corner[0].position, glm::cross(corner[1].position, corner[2].position)) / 6;
    }
    return volume;
}

bool NormalsAgreeWithWinding(const Shape& shape) {
    return std::ranges::equal(shape.corners, shape.Faceted().corners,
                              [](const auto& own, const auto& flat) {
                                  // More than 0.5 means within 60 degrees of the flat face, which
                                  // leaves room for smooth shading.
                                  return glm::dot(own.normal, flat.normal) > 0.5f &&
                                         std::abs(Length(own.normal) - 1) < 1e-3f;
                              });
}

TEST_F(Modelling, SolidsAreClosedAndFaceOutwards) {
    // Two units of area in the upright and one in the foot make 3, and a depth of 2 gives a volume
    // of 6.
    const Outline clockwiseL{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
    const struct {
        const char* name;
        Shape shape;
        float volume;
    } cases[] = {
        {"box", Box({1, 2, 3}, kPaint), 6},
        {"chamfered box", Box({1, 2, 3}, kPaint, 0.1f), 5.88f},
        {"mirrored box", Box({1, 2, 3}, kPaint).Scaled(-2, 1, 1).Turned(10, 20, 30), 12},
        {"tub", Tub({1, 1, 1}, 0.25f, kPaint), 1 - 0.25f * 0.75f},
        {"cylinder", Cylinder(1, 2, kPaint, 32, 0.02f), 2 * kPi},
        {"sphere", Sphere(1, kPaint, 48), 4 * kPi / 3},
        {"bent capsule", Capsule(0.5f, 3, kPaint, 48, 12).TurnedZ(90).Bent(4), 2 * kPi / 3},
        {"torus", Torus(2, 0.5f, kPaint, 48, 32), kPi * kPi},
        {"lump", Lump(1, kPaint), 2.536f},
        {"concave extrusion", Extrude(clockwiseL, 2, kPaint, 0.02f), 6},
        {"upright rod", Rod({0, 0, 0}, {0, 2, 0}, 1, kPaint, 32), 2 * kPi},
        {"sagging tube", Tube(Sagging({0, 0, 0}, {10, 0, 0}, 0.3f), 0.5f, kPaint, 32), 2.5f * kPi},
    };
    for (const auto& [name, shape, volume] : cases) {
        // Round shapes are made of flat sides and fall a little short: a circle of 32 sides lacks
        // about 0.6% of its area.
        EXPECT_NEAR(Volume(shape), volume, volume * 0.015f) << name;
        EXPECT_TRUE(NormalsAgreeWithWinding(shape)) << name;
    }
}

TEST_F(Modelling, ShadingDarkensCreasesAndLeavesOpenFacesAlone) {
    const Shape shaded =
        (Block({4, 0.2f, 4}, kPaint) + Block({1, 2, 1}, kPaint).At(0, 0.2f, 0)).Shaded();
    for (const Shape::Corner& corner : shaded.corners) {
        // The post's top is at 0.2 + 2 = 2.2, out in the open, while corners near its foot lie in
        // a crease.
        if (corner.position.y > 2)
            EXPECT_EQ(corner.color, kPaint);
        else if (std::abs(corner.position.x) < 1)
            EXPECT_LT(corner.color.r, 0.95f);
    }
}

TEST_F(Modelling, MeshesJoinEqualCornersButKeepBonesAndBlendShapesApart) {
    const Shape box = Box({1, 1, 1}, kPaint);
    // Six faces with four corners each. Corners of different faces stay apart because their
    // normals differ.
    EXPECT_EQ(ToMesh(box)->vertices.size(), 24u);
    EXPECT_EQ(ToMesh(box + box.OnBone(3))->vertices.size(), 48u);

    const MeshPtr blending =
        ToMesh(box, {{"Tall", box.Scaled(1, 3, 1)}, {"Wrong", Lump(1, kPaint)}});
    // The lump's corners don't match those of the box, so it is reported instead of blended.
    EXPECT_EQ(Faults().Take().size(), 1u);
    // The bounds include the tall shape: 0.5 * 3 = 1.5.
    EXPECT_FLOAT_EQ(blending->bounds.max.y, 1.5f);
    for (size_t i = 0; i < blending->vertices.size(); ++i)
        EXPECT_FLOAT_EQ(blending->blendShapes[0].positionOffsets[i].y,
                        2 * blending->vertices[i].position.y);
}

TEST_F(Modelling, PiecesAndPointsBecomeNodesWhereTheModelSays) {
    Model model(Box({1, 1, 1}, kPaint));
    model.AddPiece("Lid", Box({1, 9, 1}, kPaint), {.pose = {{0, 1, 0}, Yaw(90)}, .hidden = true});
    model.AddPoints("Knob", {{.position = {0, 0, 2}}}, "Lid");
    // The lid's quarter turn carries the knob from z = 2 to x = 2, and the lid's height adds 1.
    EXPECT_TRUE(IsNear(model.PoseOf("Knob0").position, {2, 1, 0}));
    // The hidden lid, 9 high, doesn't count towards the bounds.
    EXPECT_FLOAT_EQ(model.GetBounds().max.y, 0.5f);

    MeshRenderer& body = AddModel(CreateNode("Root"), "Chest", model, {.position = {10, 0, 0}});
    EXPECT_TRUE(IsNear(PieceOf(body, "Knob0").Position(), {12, 1, 0}));
    EXPECT_FALSE(PieceOf(body, "Knob0").IsActiveInHierarchy());
    PieceOf(body, "Handle");
    EXPECT_EQ(Faults().Take().size(), 1u);
}

TEST_F(Modelling, BakedLightIsDarkestAtTheFootOfThingsAndLitUnderLamps) {
    const Shape things =
        Block({1, 1, 1}, kPaint).At(2.5f, 0, 6) + Block({2, 0.1f, 2}, kPaint).At(7, 3, 6);
    const Bitmap map = BakeGroundLight(
        things, {.area = {{0, 4}, {16, 4}}, .lamps = {{.centre = {14, 0, 6}, .radius = 2}}});
    // The map has eight pixels to the unit and starts at z = 4, so row 16 is z = 6, the line
    // through both blocks and the lamp.
    const auto at = [&](float x) { return map.At(int(x * 8), 16); };
    // 3.1 is right beside the standing block, 7 lies below a slab 3 units up, and 11 is clear of
    // everything.
    EXPECT_LT(at(3.1f).r, at(7).r);
    EXPECT_LT(at(7).r, 240);
    EXPECT_EQ(at(11), Color32{});
    EXPECT_LT(at(14).a, 10);
}

}  // namespace
