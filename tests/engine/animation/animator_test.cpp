/*
 * Plays a two-layer animation graph whose clips write marker poses, so that a bone's position
 * tells what is going on: x identifies the clip, y is its time and z the ground speed it was
 * given. The fixture builds a figure and runs it briefly before the test body begins. Tests then
 * set parameters, let time pass and read a bone through Posed.
 */
#include "engine/animation/animator.h"

#include "tests/support/engine_test.h"

namespace {

using enum AnimationParameter::Kind;
enum { kBody, kArm };

/// Puts both bones at `x`, and shows the clip's time as y and the ground speed as z.
AnimationClip Marker(float x, bool loops = true, BoneMask mask = kAllBones) {
    const auto sample = [x](ClipMoment moment, std::span<Pose> bones) {
        for (Pose& bone : bones)
            bone.position = {x, moment.time, moment.groundSpeed};
    };
    return {.length = 2, .loops = loops, .sample = sample, .mask = mask};
}

AnimationGraphPtr MakeGraph() {
    const Skeleton skeleton{{{.name = "Body"}, {.name = "Arm", .parent = kBody}}};
    AnimationClip gait = Marker(5);
    // At a ground speed of 2 the clip's time advances at 2 / 4 = 0.5 of the normal pace.
    gait.paceAt = [](float groundSpeed) { return groundSpeed / 4; };
    return std::make_shared<AnimationGraph>(AnimationGraph{
        .skeleton = skeleton,
        .parameters = {{"Body"}, {"Upper"}, {"Speed", Float, 1}, {"Jump", Trigger}},
        .layers = {
            {"Body",
             {{.name = "Idle", .clip = Marker(0), .value = 1},
              {.name = "Work", .clip = Marker(10), .value = 2, .speedParameter = "Speed"},
              {.name = "Walk", .clip = gait, .value = 3},
              {.name = "Jump", .clip = Marker(20, false), .trigger = "Jump", .next = "Idle"}}},
            {"Upper",
             {{.name = "Free", .value = 0},
              {.name = "Hold", .clip = Marker(7, true, skeleton.Branch(kArm)), .value = 1}}}}});
}

class AnimatorTest : public EngineTest {
protected:
    // The members are built before this body runs, so these frames already update the animator.
    AnimatorTest() { RunFrames(); }

    Vec3 Posed(int bone) {
        // Bones are posed on request here, because frames alone don't move them while no socket
        // holds anything.
        animator.PoseBones();
        return animator.Bones()[bone]->LocalPosition();
    }

    Node& node = CreateNode("Figure");
    Animator& animator = node.Add<Animator>(MakeGraph());
};

TEST_F(AnimatorTest, AFadeThatIsInterruptedGoesOnWithoutAJump) {
    animator.SetInteger("Body", 2);
    RunFor(0.1f);
    // Idle sits at 0 and Work at 10, so 5 is half a fade.
    const float midway = Posed(kBody).x;
    EXPECT_NEAR(midway, 5, 2);

    animator.SetInteger("Body", 1);
    RunFrames();
    EXPECT_NEAR(Posed(kBody).x, midway, 2);
    RunFor(0.25f);
    EXPECT_EQ(Posed(kBody).x, 0);
}

TEST_F(AnimatorTest, TheUpperLayerTakesOnlyItsBonesAndGivesThemBack) {
    animator.SetInteger("Body", 2);
    animator.SetInteger("Upper", 1);
    RunFor(0.3f);
    EXPECT_EQ(Posed(kBody).x, 10);
    EXPECT_EQ(Posed(kArm).x, 7);

    animator.SetInteger("Upper", 0);
    RunFor(0.3f);
    EXPECT_EQ(Posed(kArm).x, 10);
}

TEST_F(AnimatorTest, ATriggerIsUsedUpAndItsStateLeadsOn) {
    animator.SetTrigger("Jump");
    // Jump lasts 2 s and doesn't loop: 1.9 s is just before its end, 2.1 s just after.
    RunFor(1.9f);
    EXPECT_EQ(animator.StateName(), "Jump");
    EXPECT_FALSE(animator.IsTriggerSet("Jump"));
    RunFor(0.2f);
    EXPECT_EQ(animator.StateName(), "Idle");
}

TEST_F(AnimatorTest, AStateRunsAtItsSpeedAndIsNotRestartedByItsOwnValue) {
    animator.SetFloat("Speed", 3);
    animator.SetInteger("Body", 2);
    RunFor(0.5f);
    // No state has the value 99, so Work plays on. One second at speed 3 gives 3 s, which wraps to
    // 1 in a clip of 2; a restart on the second 2 would leave about 1.5.
    animator.SetInteger("Body", 99);
    RunFrames();
    animator.SetInteger("Body", 2);
    RunFor(0.5f);
    EXPECT_NEAR(Posed(kBody).y, 1.05f, 0.12f);
}

TEST_F(AnimatorTest, AGaitFollowsTheGroundSpeedButNotATeleport) {
    animator.SetInteger("Body", 3);
    for (int frame = 0; frame < 60; ++frame) {
        // Frame 58 leaps 30 units at once, a speed that must not reach the clip.
        node.SetPosition(node.Position() + Vec3{frame == 58 ? 30 : 2 * Time::Delta(), 0, 0});
        RunFrames();
    }
    EXPECT_NEAR(Posed(kBody).z, 2, 0.01f);
    EXPECT_NEAR(Posed(kBody).y, 30 * Time::Delta(), 0.06f);
}

TEST_F(AnimatorTest, BonesAreLeftAloneUnlessASocketHoldsSomething) {
    Node& cup = animator.AddSocket(kArm, "Hand").AddChild("Cup");
    cup.SetActive(false);
    animator.SetInteger("Body", 2);
    RunFor(0.3f);
    EXPECT_EQ(cup.Position().x, 0);

    cup.SetActive(true);
    RunFrames();
    // The arm is a child of the body and Work puts both at 10, so the cup in the arm's socket is
    // at 10 + 10.
    EXPECT_EQ(cup.Position().x, 20);
}

TEST_F(AnimatorTest, ReactivationStartsAfreshWithWhatWasSetMeanwhile) {
    animator.SetInteger("Upper", 1);
    RunFor(0.3f);
    animator.SetTrigger("Jump");
    node.SetActive(false);
    animator.SetInteger("Body", 2);
    node.SetActive(true);

    // Jump would show 20 and Hold 7, so 10 at time 0 means that Work began at once, without a
    // fade.
    EXPECT_TRUE(IsNear(Posed(kArm), {10, 0, 0}));
    EXPECT_EQ(animator.GetInteger("Upper"), 0);
}

TEST_F(AnimatorTest, AParameterThatTheGraphLacksIsAFault) {
    // Speed exists, but as a Float, so setting it as an integer is a fault too.
    animator.SetInteger("Speed", 1);
    animator.SetTrigger("Sneeze");
    EXPECT_EQ(Faults().Take().size(), 2u);
}

}  // namespace
