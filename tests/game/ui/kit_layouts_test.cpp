/*
 * Checks where the kit's layout components put their children, and how the safe area, the event
 * system singleton and the on/off pair behave. ShowLayout builds an area on a fresh canvas, runs a
 * frame and hands back the layout; PlaceOf then reads a child's local position. Child 1 is
 * switched off, so most expected numbers hold only if the layout skips it.
 */
#include "game/ui/kit/layout/layout_helper.h"
#include "game/ui/kit/layout/layouts.h"
#include "game/ui/kit/utilities.h"
#include "tests/game/ui/kit_test.h"

namespace {

using namespace kit;

class KitLayoutsTest : public KitTest {
protected:
    /// 420 by 100, with children of 50 by 50 of which the second is inactive.
    template <class Layout>
    Layout& ShowLayout(int children) {
        return Show([&](Node& root) -> Layout& {
            Node& area = AddGroup(root, "Area", at::Center({420, 100}));
            // The layout is added after its children, so they are already there when it first
            // runs. With one child, nothing is inactive.
            for (int i = 0; i < children; ++i)
                AddGroup(area, "Child", at::Size({50, 50})).SetActive(i != 1);
            return area.Add<Layout>();
        });
    }

    // The index counts the inactive child too: in an area of three, child 2 is the second one that
    // is laid out.
    static Vec3 PlaceOf(const Component& layout, int child) {
        return layout.GetNode().Child(child).LocalPosition();
    }
};

TEST_F(KitLayoutsTest, AFitRowSharesWhatItsSpacesLeave) {
    auto& fit = Show([](Node& root) -> auto& {
        auto& made = AddGroup(root, "Row", at::Center({430, 100})).Add<KQUILayoutFit>();
        made._spaceLeft = 20;
        made._gap = 10;
        made._layoutOptions = {{1, 1, RectOf(AddGroup(made, "A"))},
                               {3, 0.5f, RectOf(AddGroup(made, "B"))}};
        return made;
    });
    // Of 430, 20 is left free and 10 goes to the gap, so 400 is shared 1 to 3 as 100 and 300. The
    // row starts at -215 + 20 = -195, which centres A at -145 and B at -85 + 150 = 65. B takes
    // half the height and sits against the top, hence y = 25.
    EXPECT_EQ(PlaceOf(fit, 0), Vec3(-145, 0, 0));
    EXPECT_EQ(PlaceOf(fit, 1), Vec3(65, 25, 0));
    EXPECT_EQ(fit._layoutOptions[1].ChildRectTransform->Size(), Vec2(300, 50));
}

TEST_F(KitLayoutsTest, AGridCountsOnlyTheCellsItUses) {
    EXPECT_EQ(ShowLayout<KQUILayoutGrid>(4).GetLayoutSize(), Vec2(416, 128));
    auto& grid = ShowLayout<KQUILayoutGrid>(8);
    // Seven active children fill a row of six and start a second. The sizes fit cells of 128 with
    // gaps of 16: 6 * 128 + 5 * 16 = 848 and 2 * 128 + 16 = 272.
    EXPECT_EQ(grid.GetLayoutSize(), Vec2(848, 272));
    EXPECT_EQ(PlaceOf(grid, 0), Vec3(-360, 208, 0));
    EXPECT_EQ(PlaceOf(grid, 7), Vec3(-360, 64, 0));
}

TEST_F(KitLayoutsTest, AColumnIsCentredOnItsOrigin) {
    auto& column = ShowLayout<KQUILayoutVertical>(3);
    column.RefreshLayout();
    // Two active children of 50 stand 82 apart, a gap of 32, and so lie 41 either side of the
    // origin.
    EXPECT_EQ(PlaceOf(column, 0), Vec3(0, 41, 0));
    EXPECT_EQ(PlaceOf(column, 2), Vec3(0, -41, 0));
}

TEST_F(KitLayoutsTest, ThingsAreSetOutInAGridOrInACircleFacingItsCentre) {
    auto& helper = ShowLayout<KQUtilLayoutHelper>(5);
    helper.LayoutRectangle(3, 1, 1, 1, true, true);
    EXPECT_EQ(PlaceOf(helper, 4), Vec3(-1, 0, 0));
    EXPECT_EQ(PlaceOf(helper, 0), Vec3(0));

    helper._layoutMethod = KQUtilLayoutHelper::KQLayoutMethod::Layout_SpreadCircle;
    helper._circleSpreadRadius = 2;
    helper.DoLayout();
    EXPECT_TRUE(IsNear(PlaceOf(helper, 0), {0, 0, 2}));
    // Four active children stand a quarter turn apart, so child 2, the second of them, is at -x
    // and has to look along +x to face the centre.
    EXPECT_TRUE(IsNear(PlaceOf(helper, 2), {-2, 0, 0}));
    EXPECT_TRUE(IsNear(helper.GetNode().Child(2).Forward(), axis::kRight));
}

TEST_F(KitLayoutsTest, TheSafeAreaAvoidsTheNotchWithinLimits) {
    const RectTransform& safe = RectOf(Show([](Node& root) -> Node& { return AddSafeArea(root); }));
    const struct {
        Vec2 free;
        ScreenOrientation orientation;
        Vec2 anchors;
    } cases[] = {{{0, 1}, ScreenOrientation::LandscapeLeft, {0, 1}},
                 {{0.1f, 1}, ScreenOrientation::LandscapeLeft, {0.06f, 1}},
                 {{0, 0.9f}, ScreenOrientation::LandscapeLeft, {0, 0.94f}},
                 {{0.05f, 0.95f}, ScreenOrientation::LandscapeRight, {0, 0.95f}},
                 {{0.05f, 0.95f}, ScreenOrientation::LandscapeLeft, {0.05f, 1}}};
    for (const auto& c : cases) {
        platform.safeArea = Rect::FromCorners({c.free.x * 1280, 30}, {c.free.y * 1280, 720});
        platform.orientation = c.orientation;
        RunFrames();
        EXPECT_TRUE(
            IsNear({safe.AnchorMin().x, safe.AnchorMax().x, safe.AnchorMin().y}, {c.anchors, 0}));
    }
}

TEST_F(KitLayoutsTest, OnlyTheFirstEventSystemStaysAndAPairShowsOneOfTwo) {
    const Ref<Component> first = CreateNode("Events").Add<KQEventSystemSingleton>();
    const Ref<Component> second = CreateNode("Events").Add<KQEventSystemSingleton>();
    auto& pair = ShowLayout<KQUtilObjectOnOff>(2);
    // ShowLayout has run a frame by now. Refs are used because the second component is expected to
    // be gone, and a plain reference to it would dangle.
    EXPECT_TRUE(first && !second);

    pair._on = pair.GetNode().Child(0);
    pair._off = pair.GetNode().Child(1);
    pair.SetIsOn(false);
    EXPECT_TRUE(pair._off->IsActiveSelf() && !pair._on->IsActiveSelf());
}

}  // namespace
