/*
 * Checks small helpers: angle and layout arithmetic, the question whether a screen point lies on
 * the UI, and components that relay, scale or turn for their node. Each test creates just the
 * nodes it needs. Where a result depends on frames, physics or updates, the test runs them before
 * it looks.
 */
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "game/core/afx_global.h"
#include "game/core/my_helper.h"
#include "game/core/util/collision_relays.h"
#include "game/core/util/component_finder.h"
#include "game/core/util/small_components.h"
#include "tests/support/engine_test.h"

namespace {

using HelpersTest = EngineTest;

TEST_F(HelpersTest, Angles) {
    using namespace AfxGlobal;
    // Each pair is a computed result and the expected one. -370 is first brought to -10 and then
    // clamped; clamped directly it would give -80. Normalizing leaves 360 as it is but takes 725
    // to 5, which is 725 less two full turns.
    const std::pair<float, float> cases[] = {
        {ClampAngle(-370, -80, 80), -10},
        {ClampAngle(100, -80, 80), 80},
        {AngleNormalized(360), 360},
        {AngleNormalized(-30), 330},
        {AngleNormalized(725), 5},
        {AngleAbsolute(270), 90},
        {AngleBetweenVector(axis::kRight, axis::kForward), -90},
    };
    for (const auto& entry : cases)
        EXPECT_NEAR(entry.first, entry.second, 1e-3) << &entry - cases;
    // The point lies at 2, 2 and not at distance 2 from the centre, so the figure is a square, and
    // 45 degrees points at its corner.
    EXPECT_TRUE(IsNear(GetLocalPointInFigure(axis::kForward, 2, 45, 0, false), {2, 0, 2}));
    EXPECT_TRUE(IsNear(MyHelper::Layout_GetLocalPositionInGrid(4, 3, 2, 1, 1), {0, -0.5f, 0}));
}

TEST_F(HelpersTest, AButtonIsOverTheWorldUnlessItsTagLetsInputThrough) {
    CreateNode("camera").Add<Camera>();
    Node& canvas = CreateNode("canvas").Add<Canvas>().GetNode();
    RectTransform& rect = AddRect(canvas, "button",
                                  {.anchorMin = anchor::kCenter,
                                   .anchorMax = anchor::kCenter,
                                   .position = {300, 0},
                                   .sizeDelta = {100, 100}});
    rect.GetNode().Add<Button>();
    RunFrames();

    const Vec3 behind = MyHelper::UGUIToWorldPoint(rect, {0, 0, 5});
    const Vec2 point = MyHelper::WorldToScreenPoint(behind);
    // The button sits 300 canvas units right of the middle, which here come to 200 pixels: 640 +
    // 200 = 840. The depth of 5 is kept.
    EXPECT_TRUE(IsNear({point, behind.z}, {840, 360, 5}, 0.01f));
    EXPECT_TRUE(MyHelper::PointOverGuiExclude(point, TagName::TagAcceptInputOnGUI));
    EXPECT_FALSE(MyHelper::PointOverGui({640, 360}));
    // Starts out non-null to show that a miss sets it back to null.
    Node* hit = &canvas;
    EXPECT_FALSE(MyHelper::RaycastGui({640, 360}, hit));
    EXPECT_EQ(hit, nullptr);
    EXPECT_TRUE(MyHelper::RaycastGui(point, hit));
    EXPECT_EQ(hit, &rect.GetNode());
    // With the excluded tag on the button, the same point no longer counts as being over the UI.
    rect.GetNode().SetTag(TagName::TagAcceptInputOnGUI);
    EXPECT_FALSE(MyHelper::PointOverGuiExclude(point, TagName::TagAcceptInputOnGUI));
}

// Counts trigger entries. It has no collider of its own, so in the test below they can reach it
// only through the detector on its child.
class Bin : public Component, public ContactListener {
public:
    void OnTriggerEnter(Collider&) override { ++entries; }

    int entries = 0;
};

TEST_F(HelpersTest, AColliderApartAnswersAndReportsForItsOwner) {
    Bin& bin = CreateNode("bin").Add<Bin>();
    Node& mouth = bin.GetNode().AddChild("mouth");
    mouth.Add<BoxCollider>().SetTrigger(true);
    mouth.Add<UtilCollisionDetector>()._receiver = bin.GetNode();
    auto& finder = mouth.Add<UtilComponentFinder>();
    // The search does not climb to the parent by itself: until a delegator is set, the mouth finds
    // nothing although its parent has a Bin.
    EXPECT_EQ(UtilComponentFinder::FindComponent<Bin>(&mouth), nullptr);
    finder.Delegator = bin.GetNode();
    EXPECT_EQ(UtilComponentFinder::FindComponent<Bin>(&mouth), &bin);

    Node& litter = CreateNode("litter");
    // Starts above the mouth and falls into it during the second that is run; the entry must be
    // reported exactly once.
    litter.SetPosition({0, 2, 0});
    litter.Add<SphereCollider>(0.2f);
    litter.Add<Rigidbody>();
    RunFor(1);
    EXPECT_EQ(bin.entries, 1);
}

TEST_F(HelpersTest, SmallComponentsScaleTurnAndKeepOutOfThePlayersSight) {
    Node& node = CreateNode("thing");
    // The sizes multiply the scale that the node already has: 0.5, 1 and 3 times 2 give 1, 2 and
    // 6.
    node.SetLocalScale(2);
    node.Add<UtilScaleToMeter>().SetSize({0.5f, 1, 3});
    Node& target = CreateNode("target");
    target.SetPosition({4, 0, 0});
    node.Add<UtilTransformSourceCode>().TurnToLookAtTarget(target);
    // Held as a Ref, since the component is expected to be gone within the second, and a Ref then
    // tests false.
    const Ref<KQFPSDisplay> display = CreateNode("fps").Add<KQFPSDisplay>();
    RunFor(1);
    EXPECT_EQ(node.LocalScale(), Vec3(1, 2, 6));
    EXPECT_TRUE(IsNear(node.Forward(), axis::kRight, 0.02f));
    EXPECT_FALSE(display);
}

}  // namespace
