#include "content/screens/hud/widgets.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "game/catalog/pool_id_list.h"
#include "game/core/my_helper.h"
#include "game/core/object_pool.h"
#include "game/kitchen/boxes/ad_container_box.h"
#include "game/people/chat_dialog.h"
#include "game/ui/hud/day_and_time.h"
#include "game/ui/hud/panel_passing.h"
#include "game/ui/kit/popups/banners.h"
#include "game/ui/tutorial/direction_line.h"
#include "game/ui/tutorial/gesture_hands.h"
#include "game/ui/tutorial/hand_click.h"
#include "game/ui/tutorial/hand_fit.h"
#include "game/ui/tutorial/marker_band.h"
#include "game/ui/tutorial/overlays.h"
#include "game/ui/tutorial/reverse_mask.h"
#include "game/ui/tutorial/slide_in_panels.h"
#include "game/ui/tutorial/target_indicators.h"
#include "game/ui/tutorial/tutorial_dialogs.h"
#include "game/ui/tutorial/tutorial_drag.h"
#include "game/ui/tutorial/tutorial_tap.h"
#include "tests/game/ui/kit_test.h"

namespace {

constexpr Vec3 kMiddle{640, 360, 0};

/// Of the rectangle, the share that lies within the convex outline; by samples.
float CoveredShare(const Quad& outline, const Rect& rect) {
    constexpr int kSide = 12;
    const auto inside = [&](Vec2 point) {
        int turns = 0;
        for (size_t i = 0; i < outline.size(); ++i) {
            const Vec2 edge = outline[(i + 1) % 4] - outline[i], to = point - outline[i];
            turns += edge.x * to.y - edge.y * to.x > 0 ? 1 : -1;
        }
        return std::abs(turns) == 4;
    };
    int covered = 0;
    for (int i = 0; i < kSide; ++i)
        for (int j = 0; j < kSide; ++j)
            covered += inside(rect.min + rect.size * (Vec2{i, j} + 0.5f) / float(kSide));
    return float(covered) / float(kSide * kSide);
}

class TutorialTest : public KitTest {
protected:
    TutorialTest() { CreateNode("Camera").Add<Camera>(); }

    static Node& PointAt(Vec3 position) {
        Node& point = CreateNode("Point");
        point.SetPosition(position);
        return point;
    }
    struct Guides {
        KQPfUITargetIndicator& edge;
        KQPfTargetIndicator& world;
    };
    /// The arrow at the screen's edge and the one in the world, both to a point 5 m ahead.
    static Guides GuidesToAPointAhead() {
        auto& edge = *Pool().PopupObject<KQPfUITargetIndicator>(PoolId::KQPfUITargetIndicator);
        auto& world = *Pool().PopupObject<KQPfTargetIndicator>(PoolId::KQPfTargetIndicator);
        Node& target = PointAt({0, 0, 5});
        edge.SetTarget(&target);
        world.SetTarget(&target);
        edge.SetWorldArrow(&world);
        return {edge, world};
    }
    Action Count() {
        return {Owner::Forever(), [this] { ++calls; }};
    }

    int calls = 0;
};

TEST_F(TutorialTest, TheButtonHandFollowsItsPointAbovePanelsAndComesBackUnflipped) {
    auto& button = Show([](Node& root) -> auto& {
        return kit::AddButton(root, kit::at::Center(kit::kButtonSize), {});
    });
    button.OnClick(Owner::Forever(), Count());
    Lease<KQPfUIHandClick> hand;
    PointHandAt(hand, button.GetCenterPoint(), &button.GetNode(), true);
    RunFor(0.3f);
    Time::SetScale(0);
    button.SetPosition({300, 200, 0});
    RunFrames();
    EXPECT_TRUE(FingertipIsOn(hand->_pivot->Position(), button.GetNode()));
    EXPECT_EQ(hand->GetNode().Get<Canvas>()->SortOrder(), kit::order::kHints);
    Tap(hand->_imageHand->GetRect().WorldCenter() * 0.3f + button.Position() * 0.7f);
    EXPECT_EQ(calls, 1);

    ReturnToPool(hand);
    hand = Pool().PopupObject<KQPfUIHandClick>(PoolId::KQPfUIHandClick);
    RunFrames(2);
    EXPECT_FALSE(hand->_imageHand->GetNode().IsActiveInHierarchy());
    EXPECT_TRUE(IsNear(hand->_pivot->Right(), axis::kRight));
}

TEST_F(TutorialTest, AHandStartedAFrameLaterPulsesOnItsPointAtOnceThen) {
    auto& button = Show([](Node& root) -> auto& {
        return kit::AddButton(root, kit::at::Center(kit::kButtonSize), {});
    });
    const Ref hand = Pool().PopupObject<KQPfUIHandClick>(PoolId::KQPfUIHandClick);
    hand->StartHandClickAfterAFrame(&button.GetCenterPoint());
    EXPECT_FALSE(hand->_imageHand->GetNode().IsActiveInHierarchy());
    RunFrames(2);
    EXPECT_TRUE(hand->_imageHand->GetNode().IsActiveInHierarchy());
    EXPECT_TRUE(FingertipIsOn(hand->_pivot->Position(), button.GetNode()));
    RunFor(0.25f);
    EXPECT_LT(hand->_pivot->LocalScale().x, 1);
}

TEST_F(TutorialTest, ATapHandShrinksWhileItTouches) {
    const Ref hand = ShowTapHand(PointAt({0, 0, 5}), {.inWorld = true});
    for (const auto [touching, scale] : {std::pair{true, 0.8f}, {false, 1.0f}}) {
        hand->_SetHandShapeTouch(touching);
        EXPECT_FLOAT_EQ(hand->_moveObject->LocalScale().x, scale);
    }
}

TEST_F(TutorialTest, TheTapHandAppearsOnItsTargetTapsThreeTimesAndStopsWithoutAnExit) {
    Node& target = PointAt({3, 0, 5});
    const Ref hand = ShowTapHand(target, {.inWorld = true, .invisibleTime = 1, .onExit = Count()});
    RunFor(0.9f);
    EXPECT_FALSE(hand->_moveObject->IsActiveInHierarchy());
    target.SetPosition({0, 0, 5});
    RunFor(0.15f);
    EXPECT_TRUE(hand->_moveObject->IsActiveInHierarchy());
    EXPECT_TRUE(IsNear(hand->_moveObject->Position(), kMiddle, 20));
    RunFor(4.9f);
    EXPECT_TRUE(hand->IsVisible());
    RunFor(0.4f);
    EXPECT_FALSE(hand->IsVisible());
    Tap(kMiddle);
    EXPECT_TRUE(hand);
    EXPECT_EQ(calls, 0);
}

TEST_F(TutorialTest, AHintIgnoresPressesDuringItsDelayAndThenEndsOnOne) {
    const Ref hand = Pool().PopupObject<KQPfUITutorialTap>(PoolId::KQPfUITutorialTap);
    hand->OnExit = Count();
    hand->StartTutorial(1);
    Tap(kMiddle);
    RunFor(0.6f);
    hand->StartTutorial(1);
    RunFor(0.5f);
    ASSERT_TRUE(hand->IsStarted());
    Tap(kMiddle);
    EXPECT_FALSE(hand);
    EXPECT_EQ(calls, 1);
}

TEST_F(TutorialTest, AHintWhoseTimeEndsInTheFrameOfAPressReportsOneExit) {
    const Ref hand = ShowTapHand(PointAt(kMiddle), {.onExit = Count()});
    hand->_autoDestroyTime = platform.step / 2;
    Tap(kMiddle);
    EXPECT_FALSE(hand);
    EXPECT_EQ(calls, 1);
}

TEST_F(TutorialTest, TheDragHandSlidesFromOneEndToTheOtherAndStartsOver) {
    auto& hand = *Pool().CreateObject<KQPfUITutorialDrag>(PoolId::KQPfUITutorialDrag);
    hand.SetIsTargetInWorld(false);
    hand.SetDragTarget(Vec3{100, 50, 0}, Vec3{400, 50, 0});
    hand.StartTutorial(0);
    for (const auto& [wait, x] : {std::pair{0.2f, 100}, {1.75f, 250}, {2, 400}, {0.85f, 100}}) {
        RunFor(wait);
        EXPECT_NEAR(hand._moveObject->Position().x, x, 8);
    }
    EXPECT_TRUE(RunUntil([&] { return !hand.IsStarted(); }));
}

TEST_F(TutorialTest, TheJoystickHandRunsItsPathByLengthAndFinishesOnce) {
    const Ref hand = Instantiate({"Hand",
                                  [](Node& root) {
                                      auto& made = root.Add<PfUITutorialMoveJoystick>();
                                      made._handRoot = root.AddChild("Hand");
                                      made._pathRoot = root.AddChild("Path");
                                      for (const Vec3& point : {Vec3{0}, {10, 0, 0}, {10, 90, 0}})
                                          made._pathRoot->AddChild("Point", {point});
                                      made._autoStartTutorial = true;
                                  }})
                         .Get<PfUITutorialMoveJoystick>();
    hand->OnTutorialFinished = Count();
    RunFor(3);
    EXPECT_TRUE(IsNear(hand->_handRoot->Position(), {10, 40, 0}, 2));
    RunFor(3.1f);
    EXPECT_FALSE(hand);
    EXPECT_EQ(calls, 1);
}

TEST_F(TutorialTest, TheEdgeArrowShowsOnlyForATargetOutOfSight) {
    auto& indicator = *Pool().PopupObject<KQPfUITargetIndicator>(PoolId::KQPfUITargetIndicator);
    const Node& arrow = indicator._arrowImage->GetNode();
    const struct {
        Vec3 target;
        std::optional<Vec3> arrowAt;
    } cases[] = {{{0, 0, 5}, std::nullopt},
                 {{50, 0, 5}, Vec3{1280 - 32, 360, 0}},
                 {{0, 50, 5}, Vec3{640, 720 - 32, 0}},
                 // behind: off the side that is the shorter turn, as low as the target lies, not
                 // mirrored through a corner
                 {{0, 0, -5}, Vec3{32, 360, 0}},
                 {{3, -1, -5}, Vec3{1280 - 32, 238.4f, 0}},
                 {{-3, -1, -5}, Vec3{32, 238.4f, 0}},
                 // far off to the side and a little low: low on the side, not in the corner
                 {{50, -3, 5}, Vec3{1280 - 32, 323.5f, 0}}};
    for (const auto& [target, arrowAt] : cases) {
        indicator.SetTarget(&PointAt(target));
        RunFor(3);
        EXPECT_EQ(arrow.IsActiveSelf(), arrowAt.has_value());
        EXPECT_TRUE(!arrowAt || IsNear(arrow.Position(), *arrowAt, 1)) << arrow.Position().x;
    }
}

TEST_F(TutorialTest, TheEdgeArrowSlidesAlongTheEdgeOffTheControlsBeneathIt) {
    auto& button = Show([](Node& root) -> auto& {
        return kit::AddButton(root, kit::at::Right({200, 400}, {0, 0}), {.title = "GO"});
    });
    auto& indicator = *Pool().PopupObject<KQPfUITargetIndicator>(PoolId::KQPfUITargetIndicator);
    indicator.SetTarget(&PointAt({50, 0, 5}));
    RunFor(3);
    const Node& arrow = indicator._arrowImage->GetNode();
    const Rect buttonRect = ScreenRectOf(button.GetNode());
    EXPECT_NEAR(arrow.Position().x, 1280 - 32, 1);
    EXPECT_GT(std::abs(arrow.Position().y - 360), buttonRect.size.y / 2);
    const Rect footprint = marker_band::FootprintOf(arrow, 0);
    const Rect marker{Vec2(arrow.Position()) + footprint.min, footprint.size};
    EXPECT_TRUE(marker.min.y >= buttonRect.Max().y || marker.Max().y <= buttonRect.min.y)
        << marker.min.y << " " << marker.Max().y;
}

// A target under the stick or a button is out of sight: the arrow at the edge shows where it is.
TEST_F(TutorialTest, TheEdgeArrowShowsForATargetUnderAControl) {
    auto& button = Show([](Node& root) -> auto& {
        return kit::AddButton(root, kit::at::Center({400, 400}), {.title = "GO"});
    });
    auto& indicator = *Pool().PopupObject<KQPfUITargetIndicator>(PoolId::KQPfUITargetIndicator);
    indicator.SetTarget(&PointAt({0, 0, 5}));
    RunFor(3);
    const Node& arrow = indicator._arrowImage->GetNode();
    ASSERT_TRUE(arrow.IsActiveSelf());
    const Rect footprint = marker_band::FootprintOf(arrow, 0);
    const Rect marker{Vec2(arrow.Position()) + footprint.min, footprint.size};
    const Rect buttonRect = ScreenRectOf(button.GetNode());
    EXPECT_TRUE(marker.min.y >= buttonRect.Max().y || marker.Max().y <= buttonRect.min.y ||
                marker.min.x >= buttonRect.Max().x || marker.Max().x <= buttonRect.min.x);

    button.GetNode().SetActive(false);
    RunFor(3);
    EXPECT_FALSE(arrow.IsActiveSelf()) << "in plain sight";
}

/// Where the edge arrow is drawn now, in screen pixels, as it is turned.
Rect DrawnMarker(const Node& arrow) {
    const Rect footprint = marker_band::FootprintOf(arrow, arrow.EulerAngles().z);
    return {Vec2(arrow.Position()) + footprint.min, footprint.size};
}

bool Overlaps(const Rect& a, const Rect& b) {
    return a.min.x < b.Max().x && b.min.x < a.Max().x && a.min.y < b.Max().y && b.min.y < a.Max().y;
}

// As at the store's top right, where the counters fill the top and a column of buttons and cards
// the right side: the arrow finds room well inside rather than lie over them in the corner.
TEST_F(TutorialTest, TheEdgeArrowFindsRoomInsideACornerThatTheHudFillsBothWays) {
    std::vector<Node*> buttons;
    Show([&](Node& root) -> auto& {
        for (int column = 0; column < 6; ++column)
            buttons.push_back(
                &kit::AddButton(root, kit::at::TopRight({160, 240}, {column * 160.0f, 0}), {})
                     .GetNode());
        for (int row = 1; row < 5; ++row)
            for (int column = 0; column < 3; ++column)
                buttons.push_back(
                    &kit::AddButton(
                         root, kit::at::TopRight({200, 210}, {column * 200.0f, row * 210.0f}), {})
                         .GetNode());
        return *buttons.back();
    });
    auto& indicator = *Pool().PopupObject<KQPfUITargetIndicator>(PoolId::KQPfUITargetIndicator);
    indicator.SetTarget(&PointAt({50, 50, 5}));
    RunFor(3);
    const Node& arrow = indicator._arrowImage->GetNode();
    ASSERT_TRUE(arrow.IsActiveSelf());
    for (const Node* button : buttons)
        EXPECT_FALSE(Overlaps(DrawnMarker(arrow), ScreenRectOf(*button)))
            << arrow.Position().x << ", " << arrow.Position().y;
}

// Led from one side of a button to the other, the arrow hops over it rather than slide across.
TEST_F(TutorialTest, TheEdgeArrowHopsOverAControlOnItsWayAlongTheEdge) {
    auto& button = Show([](Node& root) -> auto& {
        return kit::AddButton(root, kit::at::Right({200, 400}, {0, 0}), {.title = "GO"});
    });
    const Rect buttonRect = ScreenRectOf(button.GetNode());
    auto& indicator = *Pool().PopupObject<KQPfUITargetIndicator>(PoolId::KQPfUITargetIndicator);
    const Node& arrow = indicator._arrowImage->GetNode();
    for (const float height : {12.0f, -12.0f, 12.0f}) {
        indicator.SetTarget(&PointAt({50, height, 5}));
        for (int frame = 0; frame < 90; ++frame) {
            RunFrames();
            EXPECT_FALSE(Overlaps(DrawnMarker(arrow), buttonRect))
                << height << " in frame " << frame << " at " << arrow.Position().y;
        }
        EXPECT_EQ(arrow.Position().y > buttonRect.Center().y, height > 0);
    }
}

// A hint's hand on a button beside the edge arrow lies clear of the arrow, as of other controls.
TEST_F(TutorialTest, AHandKeepsOffTheEdgeArrowBesideItsTarget) {
    auto& button = Show([](Node& root) -> auto& {
        return kit::AddButton(root, kit::at::Right({200, 112}, {150, 150}), {});
    });
    auto& indicator = *Pool().PopupObject<KQPfUITargetIndicator>(PoolId::KQPfUITargetIndicator);
    indicator.SetTarget(&PointAt({50, 0, 5}));
    RunFor(1);
    const Node& arrow = indicator._arrowImage->GetNode();
    ASSERT_TRUE(arrow.IsActiveSelf());
    ASSERT_LT(arrow.Position().y, ScreenRectOf(button.GetNode()).min.y) << "below the button";

    const Ref hand = ShowTapHand(button.GetCenterPoint(), {.endsOnPress = false});
    RunFor(0.6f);
    const Node* glove = hand->GetNode().FindDescendant("Glove");
    ASSERT_TRUE(glove);
    for (const Quad& part : OutlineOfGlove(*glove))
        EXPECT_LT(CoveredShare(part, DrawnMarker(arrow)), 0.02f);
}

// One guide for one target: the arrow in the world, in sight, is enough.
TEST_F(TutorialTest, TheEdgeArrowStaysAwayWhileTheWorldArrowOverItsTargetIsInSight) {
    Show([](Node& root) -> auto& {
        return kit::AddButton(root, kit::at::Center({400, 400}), {.title = "GO"});
    });
    auto [indicator, worldArrow] = GuidesToAPointAhead();
    const Node& arrow = indicator._arrowImage->GetNode();
    const struct {
        Vec3 worldArrowOffset;
        bool shown;
        bool edgeArrow;
    } cases[] = {{{0, 1.5f, 0}, true, false},  // above the button, in sight
                 {{0, 0, 0}, true, true},      // under the button with its target
                 {{0, 1.5f, 0}, false, true},  // hidden
                 {{0, 9, 0}, true, true}};     // off the screen
    for (const auto& [offset, shown, edgeArrow] : cases) {
        worldArrow.SetTargetOffset(offset);
        worldArrow.ShowObject(shown, false);
        RunFor(3);
        EXPECT_EQ(arrow.IsActiveSelf(), edgeArrow) << offset.y << " " << shown;
    }
}

// An arrow in the world that a control would cover stands back, until the view leaves it clear of
// the control again; meanwhile the screen's arrow points at the target, in sight, from close by.
TEST_F(TutorialTest, TheWorldArrowUnderAControlGivesWayToTheEdgeArrow) {
    auto& button = Show([](Node& root) -> auto& {
        return kit::AddButton(root, kit::at::Center({400, 200}, {0, 400}), {.title = "GO"});
    });
    auto [indicator, worldArrow] = GuidesToAPointAhead();
    const Node& edgeArrow = indicator._arrowImage->GetNode();
    const Rect buttonRect = ScreenRectOf(button.GetNode());
    const struct {
        float height;  ///< Metres of the world arrow over the target.
        bool covered;
    } cases[] = {{0.4f, false}, {2, true}, {0.4f, false}};
    for (const auto& [height, covered] : cases) {
        worldArrow.SetTargetOffset({0, height, 0});
        RunFor(1);
        ASSERT_TRUE(worldArrow.PlaceOnScreen());
        EXPECT_EQ(worldArrow.PlaceOnScreen()->Max().y > buttonRect.min.y, covered) << height;
        EXPECT_EQ(worldArrow.ShownOnScreen().has_value(), !covered) << height;
        EXPECT_EQ(edgeArrow.IsActiveSelf(), covered) << height;
        if (!covered)
            continue;
        const Vec2 target = Vec2(MyHelper::WorldToScreenPoint({0, 0, 5}));
        const Vec2 at = Vec2(edgeArrow.Position());
        const float turn = edgeArrow.EulerAngles().z * kDegToRad;
        EXPECT_LT(Distance(at, target), 100 * Canvas::ScaleFactor()) << at.x << ", " << at.y;
        EXPECT_GT(glm::dot(Vec2{std::cos(turn), std::sin(turn)}, glm::normalize(target - at)),
                  0.95f);
        EXPECT_FALSE(Overlaps(DrawnMarker(edgeArrow), buttonRect));
    }
}

// A target in sight with controls all round it, as the delivered box at the screen's edge beside
// the hand button: with no clear room beside it, the arrow keeps to a clear place on the edge
// rather than lie over one of them.
TEST_F(TutorialTest, TheEdgeArrowLiesOverNoControlWhereThereIsNoRoomBesideItsTarget) {
    std::vector<const Node*> buttons;
    Show([&](Node& root) -> auto& {
        const KQPfUISimpleButton* last = nullptr;
        for (const Vec2& offset : {Vec2{-170, 0}, {170, 0}, {0, 170}, {0, -170}}) {
            last = &kit::AddButton(root, kit::at::Center({300, 300}, offset), {});
            buttons.push_back(&last->GetNode());
        }
        return *last;
    });
    auto [indicator, worldArrow] = GuidesToAPointAhead();
    worldArrow.SetTargetOffset({0, 0.8f, 0});
    RunFor(1);
    const Node& edgeArrow = indicator._arrowImage->GetNode();
    ASSERT_TRUE(edgeArrow.IsActiveSelf()) << "the world arrow lies under the button above";
    for (const Node* button : buttons)
        EXPECT_FALSE(Overlaps(DrawnMarker(edgeArrow), ScreenRectOf(*button)))
            << edgeArrow.Position().x << ", " << edgeArrow.Position().y;
}

// A customer's words that would show under a card of the HUD at the top come down below it, and
// words clear of it stay over the head.
TEST_F(TutorialTest, ASpeechBubbleComesDownBelowTheHud) {
    auto& card = Show([](Node& root) -> auto& {
        return kit::AddButton(root, kit::at::Center({400, 120}, {0, 300}), {.title = "DAY 02"});
    });
    const Rect cardRect = ScreenRectOf(card.GetNode());
    const auto balloonOnScreen = [](const KQPfCustomerChatDialog& bubble) {
        Vec2 min{kInfinity}, max{-kInfinity};
        for (const Vec3& corner : bubble._rootTalk->Get<RectTransform>()->WorldCorners()) {
            min = glm::min(min, Vec2(MyHelper::WorldToScreenPoint(corner)));
            max = glm::max(max, Vec2(MyHelper::WorldToScreenPoint(corner)));
        }
        return Rect::FromCorners(min, max);
    };
    const struct {
        float head;  ///< Metres up, 5 m ahead.
        bool underTheCard;
    } cases[] = {{0.2f, false}, {1.05f, true}};
    for (const auto& [head, underTheCard] : cases) {
        Node& speaker = PointAt({0, head, 5});
        auto& bubble = *PopChatDialog(speaker, {});
        bubble.ShowChatDialogTalk("I'm too hungry to wait!", nullptr, nullptr, 0);
        RunFor(1);
        const Rect balloon = balloonOnScreen(bubble);
        EXPECT_LE(balloon.Max().y, cardRect.min.y + 1) << head;
        EXPECT_EQ(bubble._pivot->LocalPosition().y < 0, underTheCard) << head;
        bubble.DestroySelf();
    }
}

// Somebody at the side of the view speaks: the balloon moves aside until it is whole on the screen,
// its tail still over the speaker, on any screen from 4:3 to 21:9; one far beyond the side moves
// by no more than its width.
TEST_F(TutorialTest, ASpeechBubbleAtTheScreensSideMovesWholeOntoIt) {
    const auto screenX = [](Vec3 world) { return MyHelper::WorldToScreenPoint(world).x; };
    const struct {
        IVec2 screen;
        float speakerFromTheSide;  ///< Screen pixels in from the right side; below 0, beyond it.
        bool mirrored;             ///< At the left side instead.
        bool whole;
    } cases[] = {
        {{960, 720}, 40, false, true},     {{1280, 720}, 20, false, true},
        {{1680, 720}, 60, false, true},    {{1600, 740}, 10, true, true},
        {{1280, 720}, -500, false, false},
    };
    for (const auto& c : cases) {
        platform.screenSize = c.screen;
        RunFrames();
        // Screen x is linear in world x at a fixed depth: find the x that shows at the wanted
        // pixel.
        const float width = float(c.screen.x);
        const float wanted = c.mirrored ? c.speakerFromTheSide : width - c.speakerFromTheSide;
        const float at0 = screenX({0, 0.2f, 5}), perMetre = screenX({1, 0.2f, 5}) - at0;
        Node& speaker = PointAt({(wanted - at0) / perMetre, 0.2f, 5});
        auto& bubble = *PopChatDialog(speaker, {});
        bubble.ShowChatDialogTalk("Two hot dogs, please!", nullptr, nullptr, 0);
        RunFor(1);
        const std::string what = fmt::format("{}x{} at {}", c.screen.x, c.screen.y, wanted);
        const Rect balloon = *bubble.ShownOnScreen();
        EXPECT_EQ(balloon.min.x >= 0 && balloon.Max().x <= width, c.whole) << what;
        if (c.whole) {
            const Vec3 tail = bubble._tails.back()->WorldCenter();
            // As near as the balloon's rounded corner lets it.
            EXPECT_NEAR(screenX(tail), wanted, balloon.size.x / 4) << what;
        } else {
            const auto corners = bubble._rootTalk->Get<RectTransform>()->WorldCorners();
            EXPECT_LE(Distance(bubble._pivot->Position(), speaker.Position()),
                      Distance(corners[0], corners[3]) + 1e-3f)
                << what << ": it left its speaker behind";
        }
        bubble.DestroySelf();
        speaker.Destroy();
    }
}

// A customer speaks beside a card that stands at the screen's side, as the offer of a hand: the
// balloon moves aside from the card rather than lie under it.
TEST_F(TutorialTest, ASpeechBubbleMovesAsideFromACardAtTheScreensSide) {
    auto& card = Show([](Node& root) -> auto& {
        return kit::AddButton(root, kit::at::Right({220, 340}, {-10, 0}), {.title = "HIRE"});
    });
    const Rect cardRect = ScreenRectOf(card.GetNode());
    const auto screenX = [](Vec3 world) { return MyHelper::WorldToScreenPoint(world).x; };
    const float wanted = cardRect.min.x + 40;
    const float at0 = screenX({0, 0.2f, 5}), perMetre = screenX({1, 0.2f, 5}) - at0;
    Node& speaker = PointAt({(wanted - at0) / perMetre, 0.2f, 5});
    auto& bubble = *PopChatDialog(speaker, {});
    bubble.ShowChatDialogTalk("So busy! It must be good.", nullptr, nullptr, 0);
    RunFor(1);
    const Rect balloon = *bubble.ShownOnScreen();
    ASSERT_TRUE(balloon.min.y < cardRect.Max().y && cardRect.min.y < balloon.Max().y)
        << "the card stands at the balloon's height";
    EXPECT_LE(balloon.Max().x, cardRect.min.x) << "it lies under the card";
    EXPECT_GE(balloon.min.x, 0);
}

// Two customers side by side, or one behind the other, talk at once: the one who spoke first keeps
// their balloon where it was, and the other's moves up clear of it, or aside where up is the HUD.
// One that has room neither way stays below the HUD.
TEST_F(TutorialTest, SpeechBubblesThatWouldOverlapEndApart) {
    auto& card = Show([](Node& root) -> auto& {
        return kit::AddButton(root, kit::at::Center({400, 120}, {0, 300}), {.title = "DAY 02"});
    });
    const Rect cardRect = ScreenRectOf(card.GetNode());
    enum class Way : int32_t { Up, Aside, Nowhere };
    const struct {
        const char* what;
        Vec3 first, second;  ///< Where they speak from, in metres.
        Way way;             ///< Where the second balloon goes.
    } cases[] = {
        {"side by side", {-0.2f, 0.05f, 5}, {0.2f, 0.05f, 5}, Way::Up},
        {"one behind the other", {0, 0.1f, 4}, {0.1f, 0.3f, 6}, Way::Up},
        {"side by side below the HUD", {-0.2f, 0.72f, 5}, {0.2f, 0.72f, 5}, Way::Aside},
        {"one over the other below the HUD", {0, 0.72f, 5}, {0, 0.67f, 5}, Way::Nowhere},
    };
    for (const auto& c : cases) {
        Node& first = PointAt(c.first);
        auto& earlier = *PopChatDialog(first, {});
        earlier.ShowChatDialogTalk("So busy! It must be good.", nullptr, nullptr, 0);
        RunFor(1);
        const Rect alone = *earlier.ShownOnScreen();
        Node& second = PointAt(c.second);
        auto& later = *PopChatDialog(second, {});
        later.ShowChatDialogTalk("I'm too hungry to wait!", nullptr, nullptr, 0);
        RunFor(1);
        const Rect kept = *earlier.ShownOnScreen(), moved = *later.ShownOnScreen();
        EXPECT_NEAR(Distance(kept.min, alone.min), 0, 1) << c.what << ": the first one moved";
        EXPECT_FALSE(Overlaps(moved, cardRect)) << c.what;
        EXPECT_EQ(Overlaps(kept, moved), c.way == Way::Nowhere) << c.what;
        if (c.way != Way::Nowhere)
            EXPECT_EQ(moved.min.y >= kept.Max().y, c.way == Way::Up) << c.what;
        later.DestroySelf();
        earlier.DestroySelf();
        second.Destroy();
        first.Destroy();
        RunFrames();
    }
}

// Somebody who stands at the player's shoulder speaks: their balloon, turned to the eye, reaches
// past it and would be smeared over the screen's edge and its buttons, so it is not drawn until
// they are in view again.
TEST_F(TutorialTest, ASpeechBubbleThatReachesBehindTheEyeIsNotDrawn) {
    Node& speaker = PointAt({-0.9f, 0.2f, 0.2f});
    auto& bubble = *PopChatDialog(speaker, {});
    bubble.ShowChatDialogTalk("I like your style. Care for an investment?", nullptr, nullptr, 0);
    const auto drawn = [&] { return bubble._rootTalk->IsActiveInHierarchy(); };
    RunFor(1);
    EXPECT_FALSE(drawn()) << "beside the eye";
    speaker.SetPosition({0, 0.2f, 5});
    RunFor(0.1f);
    EXPECT_TRUE(drawn()) << "ahead";
    EXPECT_TRUE(bubble.ShownOnScreen());
    speaker.SetPosition({-0.9f, 0.2f, 0.2f});
    RunFor(0.1f);
    bubble.Cleanup();
    EXPECT_TRUE(drawn()) << "back in the pool, ready for its next speaker";
}

// On a laptop's screen a customer's words are read as large as the smallest text of the HUD,
// however far off the customer stands; one nearby speaks at the balloon's own size.
TEST_F(TutorialTest, ASpeechBubblesTextIsNeverSmallerThanTheHudsSmallest) {
    platform.screenSize = {1366, 768};
    for (const float ahead : {2.0f, 8.0f, 25.0f}) {
        auto& bubble = *PopChatDialog(PointAt({0, 0.2f, ahead}), {});
        bubble.ShowChatDialogTalk("So busy! It must be good.", nullptr, nullptr, 0);
        RunFor(0.5f);
        const auto& balloon = *bubble._rootTalk->Get<RectTransform>();
        const std::optional<Rect> shown = bubble.ShownOnScreen();
        ASSERT_TRUE(shown) << ahead;
        const float text = bubble._textTalks.back()->Layout().fontSize * shown->size.y /
                           balloon.Size().y / Canvas::ScaleFactor();
        EXPECT_GE(text, kit::kSmallestText - 0.5f) << ahead << " m ahead";
        if (ahead < 3)
            EXPECT_GT(text, kit::kSmallestText + 1) << "grown nearby";
        bubble.DestroySelf();
    }
}

// A customer who stands behind a card at the screen's side, farther in than the balloon may move
// from them, is not spoken for under the card: the balloon hides until they come out.
TEST_F(TutorialTest, ASpeechBubbleHidesWhileItsSpeakerIsBehindACardAtTheScreensSide) {
    auto& card = Show([](Node& root) -> auto& {
        return kit::AddButton(root, kit::at::Right({300, 400}, {-10, 0}), {.title = "HIRE"});
    });
    const Rect cardRect = ScreenRectOf(card.GetNode());
    const auto screenX = [](Vec3 world) { return MyHelper::WorldToScreenPoint(world).x; };
    const float at0 = screenX({0, 0.2f, 5}), perMetre = screenX({1, 0.2f, 5}) - at0;
    const auto metresAt = [&](float x) { return (x - at0) / perMetre; };
    Node& speaker = PointAt({metresAt(cardRect.Max().x - 20), 0.2f, 5});
    auto& bubble = *PopChatDialog(speaker, {});
    bubble.ShowChatDialogTalk("So busy! It must be good.", nullptr, nullptr, 0);
    RunFor(1);
    EXPECT_FALSE(bubble.ShownOnScreen());
    EXPECT_EQ(bubble._veil->Alpha(), 0);

    speaker.SetPosition({metresAt(cardRect.min.x - 300), 0.2f, 5});
    RunFor(0.1f);
    ASSERT_TRUE(bubble.ShownOnScreen());
    EXPECT_LE(bubble.ShownOnScreen()->Max().x, cardRect.min.x);
    EXPECT_EQ(bubble._veil->Alpha(), 1);
}

// The gift's countdown, or a visitor's offer, stands in the world under the close and phone
// buttons: it is not drawn there, and shows again once the view has turned it clear of them.
TEST_F(TutorialTest, ASignInTheWorldIsNotDrawnUnderTheHud) {
    auto& buttons = Show([](Node& root) -> auto& {
        return kit::AddButton(root, kit::at::TopRight({400, 180}, {20, 140}), {.title = "PHONE"});
    });
    const Rect buttonsRect = ScreenRectOf(buttons.GetNode());
    auto& gift = *Pool().PopupObject<KQPfADContainerBox>(PoolId::KQPfADContainerBoxItem);
    gift.ShowBox(KQType::ContainerBox_HotDog_Bun, 1);
    gift.SetRemainedTime(120);
    const Node& sign = *gift._frameAD;
    // With the sign at that point of the screen.
    const auto placeAt = [&](Vec2 screen) {
        const Ray ray = Camera::Main()->ScreenPointToRay(screen);
        gift.SetPosition(ray.origin + ray.direction * 6.0f - (sign.Position() - gift.Position()));
    };
    placeAt(buttonsRect.Center());
    RunFrames(2);
    EXPECT_FALSE(sign.IsActiveInHierarchy()) << "drawn under the buttons";
    placeAt(Vec2(platform.ScreenSize()) / 2.0f);
    RunFrames(2);
    EXPECT_TRUE(sign.IsActiveInHierarchy()) << "hidden in the middle of the view";
    gift.DestroySelf();
}

// The day's card at the top left is drawn, not tapped: somebody who speaks under it, or beyond the
// screen's left side at its height, as one who stands past the truck's window post, is not spoken
// for under the card. The balloon comes down clear of it, or hides.
TEST_F(TutorialTest, ASpeechBubbleNeverShowsUnderTheDaysCard) {
    platform.screenSize = {1600, 740};
    KQPfUIDayAndTime& clock = Show([](Node& root) -> auto& { return hud::AddFrame(root).clock; });
    clock._ShowUI(false);
    RunFrames();
    ASSERT_TRUE(clock._pivot->IsActiveInHierarchy());
    const Rect cardRect = ScreenRectOf(*clock.GetNode().Parent());
    const Rect card{cardRect.min + Vec2{3}, cardRect.size - Vec2{6}};  // Less a sliver.
    const struct {
        const char* where;
        float x;      ///< Screen pixels where the speaker stands.
        float depth;  ///< Metres ahead.
    } cases[] = {{"under the card", cardRect.Center().x, 5},
                 {"beyond the left side", -60, 5},
                 {"close by, beyond the left side", -60, 1.6f}};
    for (const auto& [where, x, depth] : cases)
        for (float y = cardRect.min.y - 160; y < cardRect.Max().y; y += 20) {
            // At a fixed depth, the screen's x and y are linear in the world's.
            const Vec3 at0 = MyHelper::WorldToScreenPoint({0, 0, depth});
            const Vec3 perMetre = MyHelper::WorldToScreenPoint({1, 1, depth}) - at0;
            const Vec3 head{(x - at0.x) / perMetre.x, (y - at0.y) / perMetre.y, depth};
            Node& speaker = PointAt(head);
            auto& bubble = *PopChatDialog(speaker, {});
            bubble.ShowChatDialogTalk("I like your style. Care for an investment?", nullptr,
                                      nullptr, 0);
            RunFor(0.5f);
            const std::optional<Rect> shown = bubble.ShownOnScreen();
            if (shown)
                EXPECT_FALSE(Overlaps(*shown, card)) << where << ", the head at " << y;
            else
                EXPECT_GE(y, cardRect.min.y) << where << ": a head below the card is spoken for";
            bubble.DestroySelf();
            speaker.Destroy();
        }
}

// The view moves after the frame's hooks have run, as the player looks up or steps: a balloon kept
// just below a card along the top is placed where the view is drawn from in this frame, not where
// it was in the last, or it rises into the card by as much as the view moves in a frame.
TEST_F(TutorialTest, ASpeechBubbleKeepsClearOfTheHudWhileTheViewMoves) {
    auto& card = Show([](Node& root) -> auto& {
        return kit::AddButton(root, kit::at::Top({600, 120}), {.title = "DAY 02"});
    });
    const Rect cardRect = ScreenRectOf(card.GetNode());
    const Rect inside{cardRect.min + Vec2{1}, cardRect.size - Vec2{2}};
    Node& eye = Camera::Main()->GetNode();
    const float pixelsAMetre =
        MyHelper::WorldToScreenPoint({0, 1, 5}).y - MyHelper::WorldToScreenPoint({0, 0, 5}).y;
    Node& speaker = PointAt({0, (cardRect.min.y - 360 - 40) / pixelsAMetre, 5});
    auto& bubble = *PopChatDialog(speaker, {});
    bubble.ShowChatDialogTalk("So busy! It must be good.", nullptr, nullptr, 0);
    RunFor(0.5f);
    ASSERT_TRUE(bubble.ShownOnScreen());
    // Down by 5 pixels a frame at the speaker's depth, which carries them up the screen.
    Engine::Current().On(Phase::Cameras).Add(Callback<void()>(&eye, [&] {
        eye.SetPosition(eye.Position() - Vec3{0, 5 / pixelsAMetre, 0});
    }));
    for (int frame = 0; frame < 20; ++frame) {
        RunFrames();
        if (const std::optional<Rect> shown = bubble.ShownOnScreen())
            EXPECT_FALSE(Overlaps(*shown, inside))
                << "frame " << frame << ": " << shown->Max().y << " over " << cardRect.min.y;
    }
}

// A panel that stands open below the top band, as the till's, is drawn over the world: somebody
// who speaks from just above it has their balloon raised off it, and one who stands behind it is
// not spoken for under it.
TEST_F(TutorialTest, ASpeechBubbleNeverShowsUnderAnOpenPanel) {
    Node& panel = Show([](Node& root) -> auto& {
        return kit::AddPlate(root, kit::at::Center({500, 400}, {0, -200})).GetNode();
    });
    const Rect panelRect = ScreenRectOf(panel);
    const Rect inside{panelRect.min + Vec2{1}, panelRect.size - Vec2{2}};
    const float pixelsAMetre =
        MyHelper::WorldToScreenPoint({0, 1, 5}).y - MyHelper::WorldToScreenPoint({0, 0, 5}).y;
    const auto metresUp = [&](float y) { return (y - 360) / pixelsAMetre; };
    Node& speaker = PointAt({0, metresUp(panelRect.Max().y + 200), 5});
    auto& bubble = *PopChatDialog(speaker, {});
    bubble.ShowChatDialogTalk("So busy! It must be good.", nullptr, nullptr, 0);
    RunFor(0.5f);
    ASSERT_TRUE(bubble.ShownOnScreen());
    const float footAboveHead = bubble.ShownOnScreen()->min.y - (panelRect.Max().y + 200);
    const struct {
        const char* where;
        float foot;  ///< Screen pixels where the balloon's foot would be.
        bool shown;
    } cases[] = {{"well above it", panelRect.Max().y + 40, true},
                 {"its foot on it", panelRect.Max().y - 10, true},
                 {"behind it", panelRect.Center().y, false}};
    for (const auto& [where, foot, shown] : cases) {
        speaker.SetPosition({0, metresUp(foot - footAboveHead), 5});
        RunFor(0.2f);
        const std::optional<Rect> balloon = bubble.ShownOnScreen();
        ASSERT_EQ(balloon.has_value(), shown) << where;
        if (balloon)
            EXPECT_FALSE(Overlaps(*balloon, inside)) << where << ": the foot at " << balloon->min.y;
    }
}

/// A keypad's keys, 60 by 40 pixels with gaps of 8, each with a digit in its middle, round the
/// middle one.
HandSurroundings KeysRound(const Rect& middle) {
    HandSurroundings keys;
    for (int column = -1; column <= 1; ++column)
        for (int row = -1; row <= 1; ++row) {
            const Rect key{middle.min + Vec2{column * 68, row * 48}, middle.size};
            keys.texts.push_back({key.Center() - Vec2{6, 10}, {12, 20}});
            if (column != 0 || row != 0)
                keys.controls.push_back(key);
        }
    return keys;
}

TEST_F(TutorialTest, AHandTouchesItsTargetsEdgeWithItsBodyOffAllElseAndOnTheScreen) {
    const Rect screen{{0, 0}, {1280, 720}};
    const Rect button{{500, 300}, {200, 80}};
    const Rect key{{600, 340}, {60, 40}};
    const struct {
        Rect target;
        HandSurroundings around;
    } cases[] = {
        {button, {{{{520, 320}, {160, 40}}}, {}}},                           // its own caption
        {button, {{{{520, 320}, {160, 40}}, {{500, 180}, {200, 40}}}, {}}},  // and the row below
        // Between the buttons beside and below, as an undo button between the clear button and
        // the pieces of money.
        {button, {{}, {{{720, 300}, {200, 80}}, {{500, 200}, {200, 80}}}}},
        {{{1180, 20}, {100, 80}}, {}},                                  // in a corner
        {{{1100, 600}, {180, 120}}, {{{{1110, 620}, {160, 60}}}, {}}},  // at the top right
        {{{600, 340}, {40, 40}}, {{{{660, 260}, {120, 30}}, {{660, 400}, {120, 30}}}, {}}},
        {key, KeysRound(key)},  // the middle key of a keypad
    };
    for (const auto& [target, around] : cases) {
        const HandPose pose = FitHand(target, around, screen, 2.0f / 3);
        const Rect edge{target.min + 6.0f, target.size - 12.0f};
        EXPECT_TRUE(target.Contains(pose.fingertip))
            << pose.fingertip.x << ", " << pose.fingertip.y;
        if (around.controls.empty())
            EXPECT_FALSE(edge.Contains(pose.fingertip)) << "well inside its target";
        for (const Quad& part : HandOutline(pose, 2.0f / 3)) {
            for (const Vec2& corner : part)
                EXPECT_TRUE(screen.Contains(corner)) << corner.x << ", " << corner.y;
            for (const Rect& text : around.texts)
                EXPECT_LT(CoveredShare(part, text), 0.05f) << text.min.x << ", " << text.min.y;
            for (const Rect& control : around.controls)
                EXPECT_LT(CoveredShare(part, control), 0.05f)
                    << control.min.x << ", " << control.min.y;
        }
    }
}

/// Pixels of a 1600 by 740 screen, y up, as canvas units from its lower right corner.
Rect FromLowerRight(float left, float bottom, float right, float top) {
    constexpr float kWide = 1600, kScale = 740.0f / 1080;
    return Rect::FromCorners(Vec2{left - kWide, bottom} / kScale,
                             Vec2{right - kWide, top} / kScale);
}

/// What lies round a button at the lower right corner of a wide screen, in canvas units from that
/// corner.
struct CornerScreen {
    const char* name;
    Rect target;
    std::vector<Rect> texts, controls;
};

/// The change tray's OK, with CLEAR and undo beside it, columns of notes and coins above and LEAVE
/// below; and the garage's Restock, under the list of ingredients, with the total beside it.
const CornerScreen kCornerScreens[] = {
    {"the change tray's OK",
     FromLowerRight(1401, 138, 1565, 200),
     {FromLowerRight(1309, 472, 1370, 500), FromLowerRight(1309, 410, 1370, 438),
      FromLowerRight(1313, 349, 1366, 376), FromLowerRight(1318, 287, 1362, 315),
      FromLowerRight(1322, 226, 1357, 253), FromLowerRight(1483, 473, 1540, 498),
      FromLowerRight(1483, 412, 1540, 436), FromLowerRight(1486, 350, 1537, 375),
      FromLowerRight(1492, 289, 1532, 313), FromLowerRight(1495, 228, 1527, 252),
      FromLowerRight(1299, 163, 1366, 182), FromLowerRight(1487, 160, 1523, 184),
      FromLowerRight(1463, 53, 1547, 77)},
     {FromLowerRight(1185, 453, 1393, 512), FromLowerRight(1185, 392, 1393, 450),
      FromLowerRight(1185, 330, 1393, 389), FromLowerRight(1185, 268, 1393, 327),
      FromLowerRight(1185, 207, 1393, 266), FromLowerRight(1401, 453, 1565, 512),
      FromLowerRight(1401, 392, 1565, 450), FromLowerRight(1401, 330, 1565, 389),
      FromLowerRight(1401, 268, 1565, 327), FromLowerRight(1401, 207, 1565, 266),
      FromLowerRight(1185, 138, 1263, 200), FromLowerRight(1272, 138, 1393, 200),
      FromLowerRight(1364, 19, 1581, 104)}},
    {"the garage's Restock",
     FromLowerRight(1278, 48, 1538, 116),
     {FromLowerRight(1428, 422, 1500, 444), FromLowerRight(1216, 422, 1314, 444),
      FromLowerRight(1286, 272, 1322, 294), FromLowerRight(1459, 270, 1514, 296),
      FromLowerRight(1285, 176, 1323, 198), FromLowerRight(1445, 174, 1515, 200),
      FromLowerRight(1371, 71, 1497, 100), FromLowerRight(1097, 68, 1264, 96)},
     {FromLowerRight(1353, 403, 1538, 458), FromLowerRight(1155, 403, 1340, 458),
      FromLowerRight(812, 127, 1538, 393), FromLowerRight(1212, 254, 1270, 312),
      FromLowerRight(1338, 254, 1396, 312), FromLowerRight(1212, 158, 1270, 216),
      FromLowerRight(1338, 158, 1396, 216)}},
};

// At the lower right corner of any screen from 4:3 to 21:9, with controls above, beside and below,
// the hand shrinks rather than reach off the edge; so too while the panel slides in and its button
// still lies a little nearer the edge.
TEST_F(TutorialTest, AHandOnAButtonInTheLowerRightCornerStaysWholeOnTheScreen) {
    const Vec2 screens[] = {{1024, 768}, {1280, 720}, {1600, 740}, {2520, 1080}};
    constexpr float kSliding = 8;  ///< Canvas units short of where the panel comes to rest.
    constexpr float kSliver = 2;   ///< Pixels that the edge may cut, as good as none.
    for (const Vec2& size : screens)
        for (const CornerScreen& corner : kCornerScreens)
            for (const float nearer : {0.0f, kSliding}) {
                const float scale = std::min(size.x / 1920, size.y / 1080);
                const auto place = [&](const Rect& rect) {
                    return Rect{Vec2{size.x, 0} + (rect.min + Vec2{nearer, 0}) * scale,
                                rect.size * scale};
                };
                HandSurroundings around;
                std::ranges::transform(corner.texts, std::back_inserter(around.texts), place);
                std::ranges::transform(corner.controls, std::back_inserter(around.controls), place);
                const Rect screen{{0, 0}, size}, onScreen{Vec2{-kSliver}, size + 2 * kSliver};
                const HandPose pose = FitHand(place(corner.target), around, screen, scale);
                for (const Quad& part : HandOutline(pose, scale)) {
                    for (const Vec2& point : part)
                        EXPECT_TRUE(onScreen.Contains(point))
                            << corner.name << " on " << size.x << " by " << size.y << ", " << nearer
                            << " nearer: " << point.x << ", " << point.y;
                    for (const Rect& control : around.controls)
                        EXPECT_LT(CoveredShare(part, control), 0.05f) << corner.name;
                }
            }
}

// A target that glides a little in each frame, as while the view turns to a station, carries the
// hand along, and brings what lies on its way under the hand's body: the hand looks for its place
// again once its target has gone a short way, not only every quarter of a second.
TEST_F(TutorialTest, AHandOnAGlidingTargetMovesOffATextThatComesUnderIt) {
    Show([](Node& root) -> auto& {
        return kit::AddLabel(root, kit::at::Center({160, 50}), kit::style::kHud, "Bun");
    });
    const std::vector<Rect> texts = TextsOnScreen(false);
    ASSERT_EQ(texts.size(), 1U);
    const Rect text = texts[0];
    const float scale = Canvas::ScaleFactor();
    constexpr float kSecondsAFrame = 1.0f / 60;
    constexpr float kStep = 11;  ///< Pixels a frame: just short of what makes a new look at once.

    HandFitter fitter;
    Rect target{text.Center() + Vec2{250, 0} - 16.0f, {32, 32}};
    const HandPose start = fitter.Follow(target, kSecondsAFrame, false);
    const Quad palm = HandOutline(start, scale)[1];
    const Vec2 palmFromTarget = (palm[0] + palm[2]) / 2.0f - target.Center();
    // Carried along unchanged, the body would end over the text.
    const Vec2 glide = text.Center() - palmFromTarget - target.Center();
    const int steps = int(std::ceil(Length(glide) / kStep));
    int covering = 0, longest = 0;
    for (int frame = 0; frame < steps + 20; ++frame) {
        if (frame < steps)
            target.min += glide / float(steps);
        const HandPose pose = fitter.Follow(target, kSecondsAFrame, false);
        float share = 0;
        for (const Quad& part : HandOutline(pose, scale))
            share = std::max(share, CoveredShare(part, text));
        covering = share > 0.2f ? covering + 1 : 0;
        longest = std::max(longest, covering);
    }
    EXPECT_LE(longest, 1) << "frames in a row with the text under the hand";
}

TEST_F(TutorialTest, OneHintHandShowsAtATimeAndTheNextWaitsWhileItShows) {
    auto& first = Show([](Node& root) -> auto& {
        return kit::AddButton(root, kit::at::Left(kit::kButtonSize, {100, 0}), {});
    });
    auto& second = Show([](Node& root) -> auto& {
        return kit::AddButton(root, kit::at::Right(kit::kButtonSize, {100, 0}), {});
    });
    Lease<KQPfUIHandClick> earlier, later;
    PointHandAt(earlier, first.GetCenterPoint(), &first.GetNode());
    RunFrames(2);
    PointHandAt(later, second.GetCenterPoint(), &second.GetNode());
    RunFor(0.5f);
    const auto shows = [](const Lease<KQPfUIHandClick>& hand) {
        return hand && hand->GetNode().Get<Canvas>()->IsEnabled() &&
               hand->_imageHand->GetNode().IsActiveInHierarchy();
    };
    EXPECT_TRUE(shows(earlier));
    EXPECT_FALSE(shows(later));
    earlier->ShowObject(false, false);
    RunFrames(2);
    EXPECT_TRUE(shows(later));
    earlier->ShowObject(true, false);
    RunFrames(2);
    EXPECT_FALSE(shows(later));
    ReturnToPool(earlier);
    RunFrames(2);
    EXPECT_TRUE(shows(later));
}

// As on a list that slides in: the hand keeps on the row that it points at in every frame.
TEST_F(TutorialTest, ATapHandOnAControlMovesWithItWithoutLagging) {
    auto& button = Show([](Node& root) -> auto& {
        return kit::AddButton(root, kit::at::Center(kit::kButtonSize, {0, -400}), {});
    });
    const Ref hand = ShowTapHand(button.GetCenterPoint(), {.endsOnPress = false});
    RunFor(0.6f);
    for (int frame = 0; frame < 10; ++frame) {
        button.SetPosition(button.Position() + Vec3{0, 40, 0});
        RunFrames();
        EXPECT_TRUE(FingertipIsOn(hand->_moveObject->Position(), button.GetNode())) << frame;
    }
}

// A hand on the HUD, and one in the world, stand back while a dialog's dim lies over them, and
// one in the dialog shows meanwhile.
TEST_F(TutorialTest, HandsUnderADialogHideWhileItShowsAndComeBackAfter) {
    auto& onHud = Show([](Node& root) -> auto& {
        return kit::AddButton(root, kit::at::Left(kit::kButtonSize, {100, 0}), {});
    });
    Lease<KQPfUIHandClick> hudHand;
    PointHandAt(hudHand, onHud.GetCenterPoint(), &onHud.GetNode());
    const Ref worldHand = ShowTapHand(PointAt({0, 0, 5}), {.inWorld = true, .endsOnPress = false});
    RunFor(0.6f);
    const auto shows = [](const Node& hand) {
        const auto* glove = hand.FindDescendant("Glove");
        return hand.Get<Canvas>()->IsEnabled() && glove && glove->IsActiveInHierarchy();
    };
    ASSERT_TRUE(shows(hudHand->GetNode()));

    Node* inDialog = nullptr;
    const Ref dialog = Instantiate(
        {"Dialog", [&](Node& root) {
             kit::AddCanvas(root, kit::order::kDialog);
             kit::AddBox(root, kit::at::Fill(), kit::color::kDim);
             inDialog =
                 &kit::AddButton(root, kit::at::Center(kit::kButtonSize), {}).GetCenterPoint();
         }});
    Lease<KQPfUIHandClick> dialogHand;
    PointHandAt(dialogHand, *inDialog, inDialog->Parent());
    RunFor(0.6f);
    EXPECT_FALSE(shows(hudHand->GetNode()));
    EXPECT_FALSE(worldHand->GetNode().Get<Canvas>()->IsEnabled());
    EXPECT_TRUE(shows(dialogHand->GetNode()));

    ReturnToPool(dialogHand);
    dialog->Destroy();
    RunFor(0.6f);
    EXPECT_TRUE(shows(hudHand->GetNode()));
}

TEST_F(TutorialTest, TheDirectionLineNeedsANearTargetAheadInPlainView) {
    auto& line = *Pool().PopupObject<KQPfUITutorialDirectionToTarget>(
        PoolId::KQPfUITutorialDirectionToTarget);
    Node& target = PointAt({});
    line.ShowLineToTarget({}, &PointAt({}), &target, 5);
    const auto showsFor = [&](Vec3 position) {
        target.SetPosition(position);
        RunFrames();
        return line._pivot->IsActiveSelf();
    };
    EXPECT_TRUE(showsFor({3, 0, 4}));
    EXPECT_TRUE(IsNear(line._imageLineToTarget->GetRect().WorldCenter(),
                       (kMiddle + MyHelper::WorldToOverlayPoint({3, 0, 4})) / 2.0f, 0.1f));
    EXPECT_FALSE(showsFor({0, 0, 5.1f}));
    EXPECT_FALSE(showsFor({0, 0, -2}));
    Node& wall = PointAt({0, 0, 2});
    wall.SetLayer(TagName::LayerObstacle);
    wall.Add<BoxCollider>();
    EXPECT_FALSE(showsFor({0, 0, 4}));
    line.SetCanShow(false);
    EXPECT_FALSE(showsFor({3, 0, 4}));
}

TEST_F(TutorialTest, TheMenuButtonHintTakesAPressOnlyOnceItHasGrownAndLandsOnItsButton) {
    const Ref hint =
        Pool().CreateObject<KQPfUITutorialMenuButton>(PoolId::KQPfUITutorialMenuButton);
    Pose landed;
    hint->StartTutorial({50, 60, 0}, {Owner::Forever(), [&] {
                                          landed = {hint->_icon->GetNode().Position(),
                                                    {},
                                                    hint->_icon->GetNode().LocalScale()};
                                      }});
    Tap(kMiddle);
    RunFor(2);
    ASSERT_TRUE(hint);
    Tap(kMiddle);
    RunFor(1);
    EXPECT_FALSE(hint);
    EXPECT_TRUE(IsNear(landed.position, {50, 60, 0}, 0.01f));
    EXPECT_TRUE(IsNear(landed.scale, Vec3{1}));
}

TEST_F(TutorialTest, ALessonLetsTouchesThroughAndReportsItsEndOnce) {
    for (const PoolId id :
         {PoolId::KQPfUITutorialInputControlMove, PoolId::KQPfUITutorialInputControlRotate}) {
        auto& lesson = *Pool().CreateObject<KQPfUITutorialDialogBase>(id);
        EXPECT_FALSE(lesson.ShowTutorial(true, nullptr));
        EXPECT_TRUE(lesson.ShowTutorial(false, Count()));
        EXPECT_FALSE(GetUi().Raycast(lesson._pivot->Position()));
        lesson.DestroySelf();
        lesson.DestroySelf();
    }
    EXPECT_EQ(calls, 2);
}

// The name of what the reticle is on shows in the hint banner, under the reticle.
TEST_F(TutorialTest, TheLessonsLeaveTheReticleAndItsNameInView) {
    KQPfUIWhatToDo::Instance()->ShowWhatToDoUntilHidden("Pantry");
    RunFor(0.5f);
    const Rect name = ScreenRectOf(KQPfUIWhatToDo::Instance()->_textWhatToDo->GetNode());
    const Vec2 reticle = Vec2(GetPlatform().ScreenSize()) / 2.0f;
    const auto overlap = [](const Rect& a, const Rect& b) {
        return a.min.x < b.Max().x && b.min.x < a.Max().x && a.min.y < b.Max().y &&
               b.min.y < a.Max().y;
    };
    for (const PoolId id :
         {PoolId::KQPfUITutorialInputControlMove, PoolId::KQPfUITutorialInputControlRotate}) {
        auto& lesson = *Pool().CreateObject<KQPfUITutorialDialogBase>(id);
        lesson.ShowTutorial(false, nullptr);
        RunFor(0.5f);
        const Rect plate = ScreenRectOf(*lesson._pivot);
        EXPECT_FALSE(overlap(plate, name)) << int(id);
        EXPECT_FALSE(plate.Contains(reticle)) << int(id);
        lesson.DestroySelf();
        RunFrames(1);
    }
}

TEST_F(TutorialTest, TheMaskLetsOnlyItsHoleBeTapped) {
    const Ref mask =
        Pool().PopupObject<KQPfUITutorialReverseMask>(PoolId::KQPfUITutorialReverseMask);
    mask->SetDestroyOnMouseTouch(false);
    mask->OnTutorialButtonClicked = Count();
    mask->SetUnmaskPositionInUGUI({200, 200, 0});
    mask->StartTutorial(5);
    RunFor(1.1f);
    EXPECT_TRUE(mask->_imageHandFrame->IsActiveInHierarchy());
    EXPECT_TRUE(GetUi().Raycast(kMiddle));
    Tap(kMiddle);
    Tap({200, 200});
    EXPECT_FALSE(mask);
    EXPECT_EQ(calls, 1);
}

TEST_F(TutorialTest, TheLeaveButtonReportsItsInteractionFirstAndWorksAgainFromThePool) {
    for (const bool handlerReturnsIt : {false, true, false}) {
        Lease panel = Pool().PopupObject<KQPfUIQueryExitFacility>(PoolId::KQPfUIQueryExitFacility);
        std::string log;
        panel->ShowDialogBox(KQInteractionType::Machine_Unoccupy, 7,
                             {Owner::Forever(), [&](auto&) { log += " exit"; }});
        panel->OnButtonExitFacility = {Owner::Forever(), [&](KQInteractionType type, Value value) {
                                           log += fmt::format("{} {}", EnumName(type), value.Or(0));
                                           if (handlerReturnsIt)
                                               panel->DestroySelf();
                                       }};
        EXPECT_TRUE(panel->TryToShowTutorialHandClick());
        EXPECT_FALSE(panel->TryToShowTutorialHandClick());
        RunFor(0.6f);
        EXPECT_FALSE(GetUi().Raycast(kMiddle));
        TapOn(panel->_btnExitFacility);
        EXPECT_EQ(log, handlerReturnsIt ? "Machine_Unoccupy 7" : "Machine_Unoccupy 7 exit");
        EXPECT_FALSE(panel);
        EXPECT_FALSE(GetScenes().Find<KQPfUITutorialTap>());
    }
}

// The player turns a phone, or resizes the window, between two visits to a station: each time the
// button rests in the screen's bottom right corner, as it did the first time.
TEST_F(TutorialTest, TheLeaveButtonKeepsItsCornerWhenTheScreenChangesShape) {
    std::optional<Vec2> first;
    for (const IVec2& size : {IVec2{1366, 768}, {900, 1000}, {1366, 768}}) {
        platform.screenSize = size;
        RunFrames(2);
        Lease panel = Pool().PopupObject<KQPfUIQueryExitFacility>(PoolId::KQPfUIQueryExitFacility);
        panel->ShowDialogBox(KQInteractionType::Machine_Unoccupy, 7,
                             {Owner::Forever(), [](auto&) {}});
        RunFor(1);
        const Rect button = ScreenRectOf(panel->_btnExitFacility->GetNode());
        const Vec2 gap = Vec2{float(size.x) - button.Max().x, button.min.y} / Canvas::ScaleFactor();
        first = first.value_or(gap);
        EXPECT_NEAR(gap.x, first->x, 1) << size.x << "x" << size.y;
        EXPECT_NEAR(gap.y, first->y, 1) << size.x << "x" << size.y;
        panel->DestroySelf();
    }
}

// It rests whole on the screen, and stays there while a panel slides in above it.
TEST_F(TutorialTest, TheLeaveButtonRestsWholeAndStaysWhileAPanelSlides) {
    Lease panel = Pool().PopupObject<KQPfUIQueryExitFacility>(PoolId::KQPfUIQueryExitFacility);
    panel->ShowDialogBox(KQInteractionType::Machine_Unoccupy, 7, {Owner::Forever(), [](auto&) {}});
    RunFor(1);
    const Node& button = panel->_btnExitFacility->GetNode();
    const Rect screen{{0, 0}, Vec2(platform.ScreenSize())};
    const Rect atRest = ScreenRectOf(button);
    ASSERT_TRUE(screen.Contains(atRest.min) && screen.Contains(atRest.Max()));

    panel_passing::Begin(0.5f);
    for (float played = 0; played < 1; played += platform.step) {
        RunFrames();
        ASSERT_TRUE(panel->_btnExitFacility->IsVisible()) << "hidden after " << played << " s";
        ASSERT_NEAR(ScreenRectOf(button).Center().x, atRest.Center().x, 1)
            << "moved after " << played << " s";
    }
    panel->DestroySelf();
}

TEST_F(TutorialTest, TheCloseStorePanelShowsItsHandOnlyTheFirstTime) {
    for (const bool expectsHand : {true, false}) {
        Pool()
            .PopupObject<KQPfUIQueryCloseStore>(PoolId::KQPfUIQueryCloseStore)
            ->ShowDialogBox(false, Count());
        EXPECT_EQ(GetScenes().Find<KQPfUITutorialTap>() != nullptr, expectsHand);
        Relaunch();
    }
}

}  // namespace
