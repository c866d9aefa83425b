/*
 * Builds small scenes of nodes and colliders and checks ray and overlap queries, the walking
 * capsule, rigid bodies and triggers against positions worked out from the sizes given. Moves and
 * switches must show in queries at once, while destroyed nodes, falling bodies and trigger reports
 * are given frames to come about. A listener on a node keeps its contacts as strings, so that a
 * test can compare their order and number. Changing a box or an offset shifts the numbers expected
 * further down in the same test.
 */
#include "engine/physics/physics.h"

#include "engine/physics/character_controller.h"
#include "engine/physics/rigidbody.h"
#include "tests/support/engine_test.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Hears the contacts of the node it is added to and notes the other node's name, in order of
// arrival. Nodes that share a name, such as two crates, cannot be told apart in it.
class Recorder : public Component, public ContactListener {
public:
    std::vector<std::string> events;
    // Switches off whatever enters from within the callback, so that a node vanishes while its own
    // contact is being reported.
    bool swallows = false;

    void OnTriggerEnter(Collider& other) override {
        events.push_back("enter " + other.GetNode().Name());
        if (swallows)
            other.GetNode().SetActive(false);
    }
    void OnTriggerExit(Collider& other) override {
        events.push_back("exit " + other.GetNode().Name());
    }
    void OnCollisionEnter(const Collision& collision) override {
        events.push_back("hit " + collision.other.GetNode().Name());
    }
};

class PhysicsTest : public EngineTest {
protected:
    static Node& NodeAt(std::string name, Vec3 position) {
        Node& node = CreateNode(std::move(name));
        node.SetPosition(position);
        return node;
    }
    static BoxCollider& Box(std::string name, Vec3 position, Vec3 size = Vec3{1}) {
        return NodeAt(std::move(name), position).Add<BoxCollider>(size);
    }
    // The centre is at -0.5 and the box is 1 high, so its top lies at y = 0 and heights in the
    // tests are heights above ground.
    static BoxCollider& Ground() { return Box("Ground", {0, -0.5f, 0}, {100, 1, 100}); }
    /// Half a metre a side, with its origin on its underside.
    static Rigidbody& Crate(Vec3 position) {
        Node& node = NodeAt("Crate", position);
        node.Add<BoxCollider>(Vec3{0.5f}, Vec3{0, 0.25f, 0});
        return node.Add<Rigidbody>();
    }
    // Splits the way into equal moves, as if made over many frames; steps must be above zero. {3,
    // -0.5, 3} in 60 steps is 0.05 along x and z each time.
    static void Walk(CharacterController& walker, Vec3 way, int steps) {
        for (int i = 0; i < steps; ++i)
            walker.Move(way / float(steps));
    }
};

TEST_F(PhysicsTest, RaysHitEveryShapeInOrderWithinMaskAndLength) {
    // The upper cap has its centre at y = -0.8 + 1 - 0.5 = -0.3. The ray at y = 0 meets it 0.3
    // higher, and with a radius of 0.5 the normal's y is 0.3 / 0.5 = 0.6.
    NodeAt("Capsule", {0, -0.8f, 6}).Add<CapsuleCollider>(0.5f, 2).GetNode().SetLayer(9);
    // The scale doubles the radius to 0.5, so the near side is at z = 3.5.
    NodeAt("Sphere", {0, 0, 4}).Add<SphereCollider>(0.25f).GetNode().SetLocalScale(2);
    Box("Trigger", {0, 0, 2}).SetTrigger(true);
    NodeAt("Around", {0, 0, 0}).Add<CapsuleCollider>();
    Box("Ignored", {0, 0, 1}).GetNode().SetLayer(Physics::kIgnoreRaycastLayer);

    const auto hits = Physics::RaycastAll({});
    // Three of the five: the trigger counts, but not the capsule the ray starts inside, nor the
    // box on the ignored layer.
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_NEAR(hits[0].distance, 1.5f, 1e-4f);
    EXPECT_TRUE(IsNear(hits[0].normal, {0, 0, -1}));
    EXPECT_TRUE(IsNear(hits[1].point, {0, 0, 3.5f}));
    EXPECT_TRUE(IsNear(hits[2].normal, {0, 0.6f, -0.8f}));
    EXPECT_EQ(Physics::Raycast({}, 9, MaskOf(9))->collider->GetNode().Name(), "Capsule");
    // The nearest face is the trigger's, at 2 - 0.5 = 1.5, just out of reach.
    EXPECT_FALSE(Physics::Raycast({}, 1.49f));
    EXPECT_FALSE(Physics::Raycast({.direction = {}}));
}

TEST_F(PhysicsTest, QueriesSeeChangesOfTheSameFrame) {
    Node& shelf = NodeAt("Shelf", {9, 0, 0});
    auto& item = shelf.AddChild("Item").Add<BoxCollider>(Vec3{2, 0.1f, 0.1f});
    const auto isHit = [] { return Physics::Raycast({}, 5, MaskOf(0)).has_value(); };
    EXPECT_FALSE(isHit());
    // Only the parent moves, and the child's collider must follow: 2 long, it now spans x from
    // -0.2 to 1.8 and crosses the ray at x = 0.
    shelf.SetPosition({0.8f, 0, 3});
    EXPECT_TRUE(isHit());
    shelf.SetLocalScale(0);
    EXPECT_FALSE(isHit());
    shelf.SetLocalScale(1);
    item.SetEnabled(false);
    EXPECT_FALSE(isHit());
    // Bounds can be asked for while the collider is off.
    EXPECT_TRUE(IsNear(item.WorldBounds().Size(), {2, 0.1f, 0.1f}));
    item.SetEnabled(true);
    EXPECT_TRUE(isHit());
    item.GetNode().SetLayer(3);
    EXPECT_FALSE(isHit());

    shelf.SetRotation(Yaw(45));
    EXPECT_THAT(Physics::OverlapBox({1.3f, 0, 2.5f}, Vec3{0.1f}), ElementsAre(&item));
    EXPECT_THAT(Physics::OverlapBox({1.3f, 0, 3.5f}, Vec3{0.1f}), IsEmpty());
    // The centre is 0.71 from the turned bar. The box reaches it because its sizes are half
    // extents: 1 each way along its length, where 0.5 would fall short.
    EXPECT_THAT(Physics::OverlapBox({1.3f, 0, 3.5f}, {0.1f, 0.1f, 1}, Yaw(45)), ElementsAre(&item));
    shelf.Destroy();
    RunFrames();
    EXPECT_THAT(Physics::OverlapBox({}, Vec3{20}), IsEmpty());
}

TEST_F(PhysicsTest, CapsuleSlidesAlongAWallAndStopsInACorner) {
    Ground();
    Box("Thin wall", {0, 1, 2}, {20, 2, 0.02f});
    Box("End wall", {5, 1, 0}, {0.2f, 2, 20});
    Box("Trigger", {1, 1, 1}).SetTrigger(true);
    auto& walker = NodeAt("Walker", {}).Add<CharacterController>();

    Walk(walker, {3, -0.5f, 3}, 60);
    // The thin wall's near face is at 2 - 0.01 = 1.99 and the capsule stops 0.3 before it. The way
    // along the wall is kept in full, so x still reaches 3, and the trigger on the path does not
    // block.
    EXPECT_TRUE(IsNear(walker.GetNode().Position(), {3, 0, 1.69f}, 0.01f));
    // One long move must not jump a wall 0.02 thick. The end wall's face at 4.9 leaves x at 4.6.
    walker.Move({10, 0, 10});
    EXPECT_TRUE(IsNear(walker.GetNode().Position(), {4.6f, 0, 1.69f}, 0.01f));

    walker.SetEnabled(false);
    walker.GetNode().SetPosition({0, 0, 5});
    // Has no effect while the controller is off, so x is still 0 at the end.
    walker.Move({1, 0, 0});
    walker.SetEnabled(true);
    walker.Move({0, 0, 1});
    EXPECT_TRUE(IsNear(walker.GetNode().Position(), {0, 0, 6}, 0.01f));
}

TEST_F(PhysicsTest, CapsuleStepsOntoALowFloorButNotOntoACrate) {
    Ground();
    Box("Floor", {0, 0.05f, 3}, {4, 0.1f, 4});
    Box("Crate", {0, 0.225f, 4}, {2, 0.25f, 1});
    auto& walker = NodeAt("Walker", {}).Add<CharacterController>();
    Walk(walker, {0, 0, 6}, 100);
    // The floor's top at 0.1 is stepped onto, the crate's, 0.25 higher, is not. The crate's face
    // at z = 3.5 holds the capsule at 3.2.
    EXPECT_TRUE(IsNear(walker.GetNode().Position(), {0, 0.1f, 3.2f}, 0.02f));
}

TEST_F(PhysicsTest, ThrownBoxComesToRestTheSameWayEveryTime) {
    const auto throwBox = [this] {
        Ground();
        Rigidbody& crate = Crate({0, 1.2f, 0});
        Node& node = crate.GetNode();
        node.AddChild("Contents", {.position = {0, 0.2f, 0}}).Add<BoxCollider>(Vec3{0.2f});
        auto& recorder = node.Add<Recorder>();
        crate.SetKinematic(true);
        RunFor(0.5f);
        EXPECT_EQ(node.Position().y, 1.2f);

        crate.SetKinematic(false);
        crate.AddForce({0, 94.9f, 284.6f});
        RunFor(6);
        EXPECT_EQ(recorder.events.at(0), "hit Ground");
        EXPECT_NEAR(node.Get<Collider>()->WorldBounds().min.y, 0, 0.01f);
        const uint32_t resting = node.PoseVersion();
        // A body at rest must leave the pose version alone, not just stay about where it is.
        RunFor(1);
        EXPECT_EQ(node.PoseVersion(), resting);
        return node.Position();
    };
    const Vec3 first = throwBox();
    EXPECT_GT(first.z, 3);
    EXPECT_LT(first.z, 8);
    ReplaceEngine();
    // Compared without a tolerance: the same throw in a fresh engine must end in the very same
    // place.
    EXPECT_EQ(throwBox(), first);
}

TEST_F(PhysicsTest, SleepingBoxFallsWhenItsSupportIsTakenOrItIsTeleported) {
    Ground();
    Rigidbody& lower = Crate({0, 0, 0});
    Node& upper = Crate({0, 0.5f, 0}).GetNode();
    RunFor(4);
    EXPECT_NEAR(upper.Position().y, 0.5f, 0.01f);

    // The upper crate has had four seconds to settle, so losing its support has to wake it.
    lower.GetNode().Get<Collider>()->SetEnabled(false);
    RunFor(4);
    EXPECT_NEAR(upper.Position().y, 0, 0.01f);

    upper.SetPosition({5, 1, 0});
    RunFor(2);
    EXPECT_TRUE(IsNear(upper.Position(), {5, 0, 0}, 0.05f));
}

TEST_F(PhysicsTest, TriggersReportEntryAndExitButNoExitOnSwitchingOff) {
    Box("Door", {0, 0, 3}).SetTrigger(true);
    Node& detector = NodeAt("Detector", {});
    auto& sphere = detector.Add<SphereCollider>();
    auto& recorder = detector.Add<Recorder>();
    // The door spans z from 2.5 to 3.5. Going on from 2.2 to 3.0 adds no second entry; only
    // leaving for 5.0 and coming back does.
    for (const float z : {0.0f, 2.2f, 3.0f, 5.0f, 3.0f}) {
        detector.SetPosition({0, 0, z});
        RunFrames(2);
    }
    // Done while inside the door, where an exit would be noted if switching off counted as
    // leaving.
    sphere.SetEnabled(false);
    RunFrames(2);
    EXPECT_THAT(recorder.events, ElementsAre("enter Door", "exit Door", "enter Door"));
}

TEST_F(PhysicsTest, ListenerMayRemoveWhatFallsIntoIt) {
    auto& bin = Box("Bin", {});
    bin.SetTrigger(true);
    auto& recorder = bin.GetNode().Add<Recorder>();
    recorder.swallows = true;
    // The two are 0.5 wide with centres 0.6 apart, so they fall side by side without touching and
    // arrive together. Removing one during the reports must not lose the other's entry.
    Crate({-0.3f, 2, 0});
    Crate({0.3f, 2, 0});
    RunFor(2);
    EXPECT_THAT(recorder.events, ElementsAre("enter Crate", "enter Crate"));
}

}  // namespace
