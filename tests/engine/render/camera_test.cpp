/*
 * Checks that the camera's conversions between world, screen, viewport and ray agree with each
 * other and with the matrix that draws the picture. It also checks which camera counts as the main
 * one as cameras come and go.
 */
#include "engine/render/camera.h"

#include "tests/support/engine_test.h"

namespace {

using RenderCameraTest = EngineTest;

TEST_F(RenderCameraTest, ScreenPointsArePixelsFromTheBottomLeftWithDepth) {
    Camera& camera = CreateNode("Camera").Add<Camera>();
    camera.fieldOfView = 90;

    EXPECT_TRUE(IsNear(camera.WorldToScreenPoint({0, 0, 4}), {640, 360, 4}));
    // At 90 degrees, a depth of 4 shows 4 units above the middle in 360 pixels, so a unit is 90
    // pixels: 640 + 2 * 90 = 820 and 360 + 4 * 90 = 720.
    EXPECT_TRUE(IsNear(camera.WorldToScreenPoint({2, 4, 4}), {820, 720, 4}, 0.01f));
    EXPECT_LT(camera.WorldToScreenPoint({0, 0, -4}).z, 0);
    // This point lies beside the eye at depth 0, where a plain perspective division would be by
    // zero.
    EXPECT_TRUE(std::isfinite(camera.WorldToScreenPoint({1, 0, 0}).x));
}

TEST_F(RenderCameraTest, ConversionsRaysAndThePictureAgree) {
    Node& node = CreateNode("Camera");
    node.SetLocalPose({{3, 2, -1}, Euler(20, 130, 5), Vec3{2}});
    Camera& camera = node.Add<Camera>();
    // Given along the camera's own axes, so it stays in front of the camera in spite of the turned
    // pose.
    const Vec3 point = node.Position() + node.Rotation() * Vec3{1, -0.5f, 6};

    for (const bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        const Vec3 screen = camera.WorldToScreenPoint(point);
        EXPECT_TRUE(IsNear(camera.ScreenToWorldPoint(screen), point, 1e-3f));

        const Ray ray = camera.ScreenPointToRay(screen);
        EXPECT_TRUE(IsNear(ray.At(Distance(ray.origin, point)), point, 1e-3f));

        const Vec4 clip = camera.GetView().viewProjection * Vec4(point, 1);
        // Clip space runs from -1 to 1 after the division by w, and the viewport from 0 to 1.
        EXPECT_TRUE(IsNear({Vec2(clip) / clip.w * 0.5f + 0.5f, screen.z},
                           camera.WorldToViewportPoint(point)));
    }
}

TEST_F(RenderCameraTest, TheLastEnabledIsTheMainOne) {
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera& first = CreateNode("First").Add<Camera>();
    Camera& second = CreateNode("Second").Add<Camera>();
    EXPECT_EQ(Camera::Main(), &second);

    second.GetNode().Destroy();
    RunFrames();
    EXPECT_EQ(Camera::Main(), &first);
}

}  // namespace
