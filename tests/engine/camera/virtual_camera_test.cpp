/*
 * Checks which virtual camera is live and where the brain puts the real camera as it cuts, blends
 * and orbits. The rigs hold poses and priorities; the brain applies them to the eye node when
 * frames run.
 */
#include "engine/camera/camera_brain.h"
#include "engine/render/camera.h"
#include "tests/support/engine_test.h"

namespace {

class VirtualCameraTest : public EngineTest {
protected:
    VirtualCameraTest() {
        // Sixteen of these steps make exactly one second, so eight frames are half of a one-second
        // blend.
        platform.step = 0.0625f;
        eye.Add<CameraBrain>();
    }

    static VirtualCamera& Rig(const Pose& pose, int priority) {
        Node& node = CreateNode("Rig");
        node.SetLocalPose(pose);
        return node.Add<VirtualCamera>(priority);
    }

    Node& eye = CreateNode("Camera");
    Camera& camera = eye.Add<Camera>();
};

TEST_F(VirtualCameraTest, HighestPriorityWinsAndTheLatestAmongEquals) {
    auto& first = Rig({}, 5);
    auto& second = Rig({}, 5);
    auto& low = Rig({}, 0);
    EXPECT_EQ(VirtualCamera::Live(), &second);
    low.SetPriority(5);
    // Setting the priority anew also makes this rig the latest among its equals.
    EXPECT_EQ(VirtualCamera::Live(), &low);
    low.SetPriority(0);
    second.GetNode().SetActive(false);
    EXPECT_EQ(VirtualCamera::Live(), &first);
}

TEST_F(VirtualCameraTest, CutsToTheFirstRigAndBlendsOnWithoutJumpsOrRoll) {
    auto& home = Rig({{0, 2, 0}, Euler(40, 350, 0)}, 1);
    auto& away = Rig({{8, 2, 0}, Euler(40, 110, 0)}, 0);
    away.lens.fieldOfView = 40;
    RunFrames();
    EXPECT_TRUE(IsNear(eye.Position(), {0, 2, 0}));

    away.SetPriority(90);
    RunFrames(8);
    EXPECT_TRUE(IsNear(eye.Position(), {4, 2, 0}));
    // The short way from 350 to 110 degrees is 120 through zero, so halfway is 350 + 60 = 50. A
    // right vector without height means no roll.
    EXPECT_TRUE(IsNear(eye.Right(), Yaw(50) * axis::kRight));
    EXPECT_FLOAT_EQ(camera.fieldOfView, 50);

    // The blend back starts from where the eye is, not from the destroyed rig: from 4 towards 0,
    // halfway is 2.
    away.GetNode().Destroy();
    home.SetPriority(91);
    RunFrames(8);
    EXPECT_TRUE(IsNear(eye.Position(), {2, 2, 0}));
    RunFrames(8);
    EXPECT_TRUE(IsNear(eye.Position(), {0, 2, 0}));
}

TEST_F(VirtualCameraTest, OrbitRigCirclesItsTargetAndNoiseOnlyTurnsIt) {
    Node& target = CreateNode("Target");
    target.SetPositionAndRotation({10, 0, 0}, Yaw(90));
    auto& rig = CreateNode("Rig").Add<FreeLookCamera>();
    rig.follow = rig.lookAt = target;
    RunFrames();
    // The target faces +x, so the rig stands 3 behind it and 2.5 up.
    EXPECT_TRUE(IsNear(eye.Position(), {7, 2.5f, 0}));

    rig.xAxis = 90;
    rig.yAxis = 1;
    RunFrames();
    EXPECT_TRUE(IsNear(eye.Position(), {10, 4.5f, 1.75f}));
    const Vec3 sight = Normalized(target.Position() - eye.Position());
    EXPECT_TRUE(IsNear(eye.Forward(), sight));

    rig.noise = {.amplitudeGain = 2, .frequencyGain = 1};
    RunFrames();
    EXPECT_TRUE(IsNear(eye.Position(), {10, 4.5f, 1.75f}));
    // The noise has to turn the view by at least 0.2, but by no more than 3.
    EXPECT_NEAR(Angle(eye.Forward(), sight), 1.6f, 1.4f);
}

}  // namespace
