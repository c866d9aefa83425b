/*
 * Starts tweens on a node at the origin, advances the engine by a set time and compares the node's
 * pose with values worked out by hand. A shared counting action shows whether a tween completed,
 * and how often. The last tests cover a cart on a spline path and the curves behind the easing.
 */
#include "engine/tween/tween.h"

#include "engine/tween/spline_path.h"
#include "tests/support/engine_test.h"

namespace {

class TweenTest : public EngineTest {
protected:
    float X() const { return node->LocalPosition().x; }

    // The base class is built before this member, so the engine is there when the node is created.
    Ref<Node> node = CreateNode("target");
    int completions = 0;
    // Owned by Forever and not by the node, so a completion that wrongly fires after the node has
    // ended would still be counted.
    Action count = {Owner::Forever(), [this] { ++completions; }};
};

TEST_F(TweenTest, EasesOutByDefaultAndLandsExactly) {
    tween::MoveLocal(*node, {8, 0, 0}, 1).OnComplete(count);
    tween::Scale(*node, Vec3{3}, 0.5f);
    RunFor(0.5f);
    // Halfway through, the default ease has covered 1 - 0.5 * 0.5 = 0.75 of the way, and 0.75 * 8
    // is 6.
    EXPECT_NEAR(X(), 6, 1e-3);
    EXPECT_EQ(node->LocalScale(), Vec3{3});
    RunFor(0.5f);
    EXPECT_EQ(X(), 8);
    // Time beyond the end must not complete the tween a second time.
    RunFor(1);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, AFromValueShowsDuringTheDelayAndOtherwiseTheStartIsReadAfterIt) {
    tween::Scale(*node, Vec3{1}, 1).From(Vec3{0}).SetDelay(1);
    tween::MoveLocalX(*node, 10, 1).SetDelay(1).SetEase(Ease::Linear);
    EXPECT_EQ(node->LocalScale(), Vec3{0});
    RunFor(0.5f);
    // Moves the node during the delay. The start is read when the delay ends, so half a second
    // later x is midway from 4 to 10, at 7. A start read at creation would give 5.
    node->SetLocalPosition({4, 0, 0});
    RunFor(1);
    EXPECT_NEAR(X(), 7, 1e-3);
}

TEST_F(TweenTest, AYoyoComesBackAndOnlyUnscaledTweensRunWhilePaused) {
    Time::SetScale(0);
    tween::MoveLocalY(*node, 1, 0.1f);
    tween::MoveLocalX(*node, 4, 1).SetLoops(2, Loop::Yoyo).SetEase(Ease::Linear).SetUnscaled();
    // One second takes x to 4 and a quarter of the way back leaves 3. The y tween uses scaled
    // time, which stands still, so y stays 0.
    RunFor(1.25f);
    EXPECT_TRUE(IsNear(node->LocalPosition(), {3, 0, 0}, 1e-3f));
    RunFor(1);
    EXPECT_EQ(X(), 0);
}

TEST_F(TweenTest, RotationTakesTheShortestWay) {
    node->SetLocalEulerAngles({0, 350, 0});
    // From 350 to 30 is 40 degrees through zero, so the middle is 10. The long way round would
    // pass 190.
    tween::RotateLocal(*node, Yaw(30), 1).SetEase(Ease::Linear);
    RunFor(0.5f);
    EXPECT_NEAR(node->LocalEulerAngles().y, 10, 0.01);
}

TEST_F(TweenTest, KillingOrEndingTheTargetNeverCompletes) {
    tween::MoveLocalX(*node, 1, 1).OnComplete(count);
    tween::Kill(node);
    EXPECT_FALSE(tween::IsRunningOn(node));

    tween::MoveLocalX(*node, 1, 1).OnComplete(count);
    // The callback starts another tween on the node and then destroys it, while the x tween is
    // still under way. All of them must end without completing.
    tween::Scale(*node, Vec3{0}, 0.1f).OnComplete({node, [this] {
                                                       tween::MoveLocalY(*node, 1, 0.1f);
                                                       node->Destroy();
                                                   }});
    RunFor(2);
    EXPECT_FALSE(node);
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, ACartGoesRoundALoopedPathAtItsSpeed) {
    auto& path = CreateNode("path").Add<SplinePath>();
    path.SetWaypoints({{5, 0, 0}, {0, 0, 5}, {-5, 0, 0}, {0, 0, -5}}, true);
    auto& cart = node->Add<SplineCart>();
    cart._path = path;
    // A speed equal to the length means one round a second. After 1.5 rounds the cart is halfway
    // along a symmetrical loop, at the third waypoint, heading for the fourth along -z.
    cart._speed = path.Length();
    RunFor(1.5f);
    EXPECT_TRUE(IsNear(node->Position(), {-5, 0, 0}, 0.01f));
    EXPECT_TRUE(IsNear(node->Forward(), {0, 0, -1}, 0.15f));
}

TEST(Curves, PassThroughTheirKeysAndStayFlatOutsideThem) {
    const Curve ramp = Curve::Linear({{0, 1}, {2, 5}, {3, 0}});
    // At 0.5 the first segment is a quarter done: 1 + 0.25 * 4 = 2. Times before the first key and
    // after the last give those keys' values.
    for (const auto& [time, value] : {std::pair{-1.f, 1.f}, {0.5f, 2.f}, {2.5f, 2.5f}, {9.f, 0.f}})
        EXPECT_FLOAT_EQ(ramp.Evaluate(time), value) << time;
    // A parabola with its peak of 2 in the middle gives 4 * 2 * 0.25 * 0.75 = 1.5 here. OutBack is
    // past its target at 0.58 and has yet to settle back to 1.
    EXPECT_FLOAT_EQ(Curve::Arc(2).Evaluate(0.25f), 1.5f);
    EXPECT_NEAR(Eased(Ease::OutBack, 0.58f), 1.1f, 1e-3);
}

}  // namespace
