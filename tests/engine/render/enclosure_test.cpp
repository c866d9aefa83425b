/*
 * Checks when a thing inside an enclosure is left out of the picture, by placing the camera,
 * drawing one box offscreen and looking at the draw count. The room and its window are set up once
 * for each test, and each case then adds its own box.
 */
#include "engine/render/enclosure.h"

#include "engine/mesh/shapes.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screenshot.h"
#include "tests/support/engine_test.h"

namespace {

/// A room 4 m across and 3 m high round the origin, with a window in its +x wall.
class EnclosureTest : public EngineTest {
protected:
    void SetUp() override {
        platform.screenSize = {160, 90};
        CreateNode("Camera").Add<Camera>();
        auto& walls = CreateNode("Room").Add<Enclosure>();
        walls.room = {{-2, 0, -2}, {2, 3, 2}};
        walls.openings = {{{2, 1, -0.5f}, {2.1f, 2, 0.5f}}};
    }

    // The camera looks straight at the thing in the cases below, so a missing draw is not due to
    // looking away. The box is switched off after its draw, or it would be counted in the next
    // case too.
    static bool IsDrawn(Vec3 eye, Vec3 target, Vec3 thing, float size) {
        Node& camera = Camera::Main()->GetNode();
        camera.SetPosition(eye);
        camera.LookAt(target);
        Node& node = CreateNode("Thing");
        node.SetPosition(thing);
        node.Add<MeshRenderer>(ToMesh(shapes::Box(Vec3{size}, Color::White())));
        DrawOffscreen();
        node.SetActive(false);
        return LastRenderStats().draws > 0;
    }
};

TEST_F(EnclosureTest, WhatIsInsideShowsOnlyThroughAnOpeningOrToAnEyeInside) {
    // An eye 0.3 m outside the wall still sees in. The last box is centred at 2.5 m and pokes
    // through the 3 m top, so it is drawn from above where the small one is not.
    const struct {
        const char* view;
        Vec3 eye;
        Vec3 thing;
        float size;
        bool drawn;
    } cases[] = {
        {"through the window", {8, 1.5f, 0}, {0, 1.5f, 0}, 0.5f, true},
        {"at the wall beside the window", {8, 1.5f, 6}, {0, 1.5f, 1.5f}, 0.5f, false},
        {"from behind, with the window beyond it", {-8, 1.5f, 0}, {0, 1.5f, 0}, 0.5f, false},
        {"from above", {0, 10, 0.1f}, {0, 1.5f, 0}, 0.5f, false},
        {"from inside", {1, 1.5f, 1}, {0, 1.5f, 0}, 0.5f, true},
        {"from just outside the wall", {-2.3f, 1.5f, 0}, {0, 1.5f, 0}, 0.5f, true},
        {"reaching out through the roof", {0, 10, 0.1f}, {0, 2.5f, 0}, 2, true},
    };
    for (const auto& [view, eye, thing, size, drawn] : cases)
        EXPECT_EQ(IsDrawn(eye, thing, thing, size), drawn) << view;
}

}  // namespace
