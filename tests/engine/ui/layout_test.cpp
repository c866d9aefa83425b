/*
 * Checks where rectangles end up and which of them a ray hits, as the screen size, the parents and
 * the active states change. Canvas units differ from screen pixels by a scale that depends on the
 * screen, and the expected numbers are worked out through that scale. Some results must hold at
 * once and others after a frame, so the places where RunFrames stands or is left out are part of
 * what is tested.
 */
#include "engine/ui/image.h"
#include "engine/ui/linear_layout.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_tweens.h"
#include "tests/engine/ui/ui_test.h"

namespace {

using UiLayoutTest = UiTest;

TEST_F(UiLayoutTest, ACornerStaysInItsCornerOnEveryScreen) {
    auto& corner =
        AddRect(*screen, "Corner",
                {anchor::kTopRight, anchor::kTopRight, anchor::kTopRight, {-30, -30}, {100, 50}});
    // The shared scale is the smaller of width / 1920 and height / 1080. For 1024 by 768 that is
    // 0.533, so the canvas becomes 1920 by 1440 and the margin of 30 shrinks to 16 pixels: 1024 -
    // 16 = 1008.
    const struct {
        IVec2 screen;
        Vec2 canvas;
        Vec3 position;
    } cases[] = {{{1920, 1080}, {1920, 1080}, {1890, 1050, 0}},
                 {{2560, 1080}, {2560, 1080}, {2530, 1050, 0}},
                 {{1024, 768}, {1920, 1440}, {1008, 752, 0}}};
    for (const auto& c : cases) {
        platform.screenSize = c.screen;
        RunFrames();
        EXPECT_TRUE(IsNear({screen->Get<RectTransform>()->Size(), 0}, {c.canvas, 0}, 0.01f));
        EXPECT_TRUE(IsNear(corner.GetNode().Position(), c.position, 0.01f));
        EXPECT_EQ(corner.Size(), Vec2(100, 50));
    }
}

TEST_F(UiLayoutTest, ACanvasMayWeighTheWidthAgainstTheHeightInsteadOfTheSharedScale) {
    auto& own = *CreateNode("Own").Add<Canvas>().GetNode().Get<RectTransform>();
    // A match of 0 goes by the width and 1 by the height. In between, the two ratios are blended
    // by their logarithms: for 2560 by 1080 they are 1.333 and 1, so 0.5 gives a scale of 1.1547
    // and a width of 2560 / 1.1547 = 2217.
    const struct {
        float match;
        IVec2 screen;
        Vec2 canvas;
    } cases[] = {{0, {1024, 768}, {1920, 1440}},
                 {1, {1024, 768}, {1440, 1080}},
                 {0.5f, {2560, 1080}, {2217.03f, 935.31f}},
                 {0.69f, {2520, 1080}, {2316.27f, 992.69f}}};
    for (const auto& c : cases) {
        own.GetNode().Get<Canvas>()->MatchWidthOrHeight(c.match);
        platform.screenSize = c.screen;
        RunFrames();
        EXPECT_NEAR(own.Size().x, c.canvas.x, 0.1f) << c.match;
        EXPECT_NEAR(own.Size().y, c.canvas.y, 0.1f) << c.match;
    }
    // Takes effect without a frame, which the next line relies on.
    own.GetNode().Get<Canvas>()->KeepSharedScale();
    EXPECT_EQ(own.Size(), screen->Get<RectTransform>()->Size());
}

TEST_F(UiLayoutTest, AStretchedChildFollowsAtOnceAndSaysSo) {
    auto& parent = *AddArea(*screen, {400, 200}).Get<RectTransform>();
    // Stretched over the parent by default, so sizeDelta is what it has less than the parent: 40
    // in width and 20 in height.
    auto& child = AddRect(parent.GetNode(), "Child", {.sizeDelta = {-40, -20}});
    int resizes = 0;
    child.onResized.Add(Owner::Forever(), [&] { ++resizes; });

    // Moving the parent leaves the child's size alone, so no resize is reported.
    parent.SetAnchoredPosition({50, 0});
    EXPECT_EQ(resizes, 0);
    // The child's width becomes 600 - 40. Its height would be 10 - 20, which is cut to 0. Both
    // change together and are reported once.
    tween::SizeDelta(parent, {600, 10}, 0);
    RunFrames();
    EXPECT_EQ(child.Size(), Vec2(560, 0));
    EXPECT_EQ(resizes, 1);
}

TEST_F(UiLayoutTest, AnchoredLocalAndScreenPositionsAreOneThing) {
    auto& rect = AddRect(*screen, "Rect", {anchor::kBottomLeft, anchor::kBottomLeft});
    // The canvas is 1920 by 1080 on a screen of half that size, so pixel (100, 50) is (200, 100)
    // from the lower left corner. Local positions count from the canvas's middle: 200 - 960 = -760
    // and 100 - 540 = -440.
    rect.GetNode().SetPosition({100, 50, 0});
    EXPECT_EQ(rect.AnchoredPosition(), Vec2(200, 100));
    EXPECT_EQ(rect.GetNode().LocalPosition(), Vec3(-760, -440, 0));
}

TEST_F(UiLayoutTest, ACanvasIgnoresPosesButFollowsItsParentsLife) {
    Node& machine = CreateNode("Machine");
    // A position, turn and scale that would throw the canvas far off if it followed its parent's
    // pose.
    machine.SetLocalPose({{5, 1, 7}, Yaw(90), Vec3{3}});
    Node& area = AddArea(*screen, {100, 100});
    area.Add<Image>().catchesTouches = true;
    screen->SetParent(&machine);
    screen->SetLocalPose({});
    EXPECT_EQ(GetUi().Raycast(At(0, 0)), &area);

    machine.SetActive(false);
    EXPECT_EQ(GetUi().Raycast(At(0, 0)), nullptr);
    machine.SetActive(true);
    machine.Destroy();
    RunFrames();
    EXPECT_EQ(GetUi().Raycast(At(0, 0)), nullptr);
}

TEST_F(UiLayoutTest, AColumnSkipsInactiveChildrenAndLeavesMovedOnesAlone) {
    Node& column = AddArea(*screen, {200, 0});
    column.Add<LinearLayout>(LinearLayout::Settings{
        .axis = Axis::Vertical, .spacing = 10, .align = anchor::kLeft, .fitLength = true});
    Node& first = AddArea(column, {100, 40});
    Node& second = AddArea(column, {100, 60});
    Node& third = AddArea(column, {100, 80});
    second.SetActive(false);
    // Lays the column out without waiting for a frame. With the second child skipped, its length
    // is 40 + 10 + 80 = 130. The top is at 65, so the first child is centred at 45 and the third
    // at -25.
    RebuildLayoutNow(*screen);
    EXPECT_EQ(column.Get<RectTransform>()->Size(), Vec2(200, 130));
    EXPECT_EQ(first.LocalPosition(), Vec3(-50, 45, 0));
    EXPECT_EQ(third.LocalPosition(), Vec3(-50, -25, 0));

    // Moving a child by hand does not cause a new layout, so the position stays until something
    // else does.
    third.SetLocalPosition({7, 7, 0});
    RunFrames();
    EXPECT_EQ(third.LocalPosition(), Vec3(7, 7, 0));
    // A child that appears does cause one. The column is now 200 long, which puts the third child
    // at 100 - 40 - 10 - 60 - 10 - 40 = -60.
    second.SetActive(true);
    RunFrames();
    EXPECT_EQ(third.LocalPosition(), Vec3(-50, -60, 0));
}

TEST_F(UiLayoutTest, RaysMeetWhatCatchesFromFrontToBack) {
    const auto addCatcher = [](Node& parent) -> Node& {
        Node& area = AddArea(parent, {400, 400});
        area.Add<Image>().catchesTouches = true;
        return area;
    };
    Node& above = CreateNode("Above");
    above.Add<Canvas>().SetSortOrder(1);
    Node& top = addCatcher(above);
    Node& back = addCatcher(*screen);
    Node& window = AddArea(*screen, {100, 100});
    window.Add<RectMask>();
    Node& masked = addCatcher(window);
    // Lies in front of everything else on this canvas, but its image does not catch touches, so it
    // is missing from the hits.
    AddArea(*screen, {400, 400}).Add<Image>();

    std::vector<Node*> hits;
    GetUi().Raycast(At(0, 0), hits);
    EXPECT_EQ(hits, (std::vector{&top, &masked, &back}));
    EXPECT_EQ(top.Layer(), kUiLayer);

    // Shrunk to nothing, this one can no longer be hit, while the one turned to show its back
    // still can.
    top.SetLocalScale(0);
    back.SetLocalEulerAngles({0, 180, 0});
    // The masked area reaches this point, but its window ends at 50, so the mask keeps it out. The
    // same vector is passed again and holds just the new hit, so Raycast does not append to old
    // results.
    GetUi().Raycast(At(150, 0), hits);
    EXPECT_EQ(hits, std::vector{&back});
}

}  // namespace
