#include "tools/robot/screen_layers.h"

#include "content/templates/tutorial/hands.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "game/catalog/pool_id_list.h"
#include "game/core/object_pool.h"
#include "game/people/chat_dialog.h"
#include "game/ui/hud/game_tip.h"
#include "game/ui/kit/title_band.h"
#include "game/ui/tutorial/hand_click.h"
#include "game/ui/tutorial/hand_fit.h"
#include "game/ui/tutorial/target_indicators.h"
#include "tests/game/ui/kit_test.h"

namespace {

constexpr Vec2 kLabel{640, 360};

/// A caption in the middle of the screen and a hint hand that the test moves by hand, frame by
/// frame, while the layer check watches.
class ScreenLayersTest : public KitTest {
protected:
    ScreenLayersTest() {
        Show([this](Node& root) -> auto& {
            kit::AddLabel(root, kit::at::Center({260, 60}), kit::style::kHud, "Storage");
            hand = &AddHand(root);
            return *hand;
        });
    }

    /// Moves the fingertip from `from` to `to` at a steady speed, in pixels a second, and then
    /// keeps it there for `stay` seconds; the check looks at every frame.
    void Glide(Vec2 from, Vec2 to, float speed, float stay) {
        const float seconds = Distance(from, to) / speed;
        for (float t = 0; t < seconds + stay; t += platform.step) {
            hand->SetPosition({Lerp(from, to, std::min(t / seconds, 1.0f)), 0});
            RunFrames();
            watch.Look(played += platform.step);
        }
        hand->SetPosition({-1000, -1000, 0});
        RunFrames();
        watch.Look(played += platform.step);
    }

    Node* hand = nullptr;
    screen_layers::Watch watch;
    double played = 0;
};

TEST_F(ScreenLayersTest, AHandIsJudgedWhereItComesToRestNotWhereItPasses) {
    const struct {
        const char* what;
        Vec2 from, to;
        float speed, stay;
        bool fault;
    } cases[] = {
        // Slowly across the caption without a stop: longer over it than a panel takes to slide.
        {"passes over", kLabel - Vec2{400, 0}, kLabel + Vec2{400, 0}, 250, 0, false},
        {"stops on it briefly", kLabel - Vec2{400, 0}, kLabel, 1200, 0.3f, true},
        {"stops beside it", kLabel - Vec2{400, 0}, kLabel - Vec2{300, 200}, 1200, 1, false},
    };
    for (const auto& c : cases) {
        watch = {};
        Glide(c.from, c.to, c.speed, c.stay);
        EXPECT_EQ(!watch.Seen().empty(), c.fault) << c.what;
    }
}

TEST_F(ScreenLayersTest, APulsingHandIsMeasuredAtItsFullest) {
    hand->SetPosition({kLabel, 0});
    const auto handBounds = [] {
        for (const screen_layers::Piece& piece : screen_layers::Pieces())
            if (piece.kind == screen_layers::Kind::Hand)
                return piece.bounds;
        return Rect{};
    };
    RunFrames();
    const Rect full = handBounds();
    hand->SetLocalScale(0.8f);
    RunFrames();
    const Rect pulsed = handBounds();
    EXPECT_GT(full.size.x, 0);
    EXPECT_TRUE(IsNear({pulsed.min, 0}, {full.min, 0}, 0.5f));
    EXPECT_TRUE(IsNear({pulsed.size, 0}, {full.size, 0}, 0.5f));
}

/// Whether any fault names this, and that too.
bool Finds(std::string_view what, std::string_view andThat = {}) {
    return std::ranges::any_of(screen_layers::Faults(), [&](const screen_layers::Fault& fault) {
        return fault.what.find(what) != std::string::npos &&
               fault.what.find(andThat) != std::string::npos;
    });
}

TEST_F(ScreenLayersTest, AHandMayLieOnlyOverItsOwnTargetAndUnderAnyDialog) {
    auto& target = Show([](Node& root) -> auto& {
        return kit::AddButton(root, kit::at::Center(kit::kButtonSize, {-400, -200}), {});
    });
    auto& other = Show([](Node& root) -> auto& {
        return kit::AddButton(root, kit::at::Center(kit::kButtonSize, {400, -200}), {});
    });
    hand->SetPosition({-1000, -1000, 0});
    Lease<KQPfUIHandClick> pointing;
    PointHandAt(pointing, target.GetCenterPoint(), &target.GetNode());
    RunFor(0.5f);
    EXPECT_FALSE(Finds("lies over")) << "over its own target";

    // The bare hand points into the world, so it must keep off every control.
    ReturnToPool(pointing);
    hand->SetPosition(other.GetNode().Position());
    RunFrames();
    EXPECT_TRUE(Finds("(Screen/Hand/Glove)", "the control"));

    hand->SetPosition({kLabel + Vec2{0, 250}, 0});
    Instantiate({"Dialog", [](Node& root) {
                     kit::AddCanvas(root, kit::order::kDialog);
                     kit::AddBox(root, kit::at::Fill(), kit::color::kDim);
                 }});
    RunFrames();
    EXPECT_FALSE(Finds("drawn over a dialog"));
    hand->GetInParent<Canvas>()->SetSortOrder(kit::order::kDialog + 1);
    RunFrames();
    EXPECT_TRUE(Finds("drawn over a dialog"));
}

TEST_F(ScreenLayersTest, AHintLineThatShowsUnderADialogIsAFault) {
    auto& tip = Show([](Node& root) -> auto& {
        Node& line = kit::AddGroup(root, "Tip", kit::at::Top({660, 60}, {0, 168}));
        auto& tip = line.Add<KQPfUIGameTip>();
        tip._textGameTip = kit::AddLabel(line, kit::at::Fill(), kit::style::kHudNote);
        return tip;
    });
    tip.SetCurrentGameTipType(KQTipType::CloseStoreAndReview);
    Instantiate({"Dialog", [](Node& root) {
                     kit::AddCanvas(root, kit::order::kDialog);
                     kit::AddBlocker(root);
                 }});
    RunFrames();
    EXPECT_TRUE(Finds("hint line"));
    tip.SetCoveredByDialog(true);
    RunFrames();
    EXPECT_FALSE(Finds("hint line"));
}

// The arrow over a task's target is no help under a button; beside one, or under a corner of it,
// it is.
TEST_F(ScreenLayersTest, AnArrowInTheWorldUnderAControlIsAFault) {
    CreateNode("Camera").Add<Camera>();
    auto& arrow = *Pool().PopupObject<KQPfTargetIndicator>(PoolId::KQPfTargetIndicator);
    arrow.SetPosition({0, -1.5f, 5});
    auto& button = Show([](Node& root) -> auto& {
        return kit::AddButton(root, kit::at::Center(kit::kButtonSize, {0, -300}), {});
    });
    RunFrames();
    ASSERT_TRUE(arrow.ShownOnScreen());
    const Rect shown = *arrow.ShownOnScreen();
    const struct {
        Vec2 buttonAt;
        bool fault;
    } cases[] = {{shown.Center(), true},
                 {shown.Center() + Vec2{400, 0}, false},
                 {shown.Max() + ScreenRectOf(button.GetNode()).size * 0.45f, false}};
    for (const auto& [at, fault] : cases) {
        button.SetPosition({at, 0});
        RunFrames();
        EXPECT_EQ(Finds("lies over the arrow in the world"), fault) << at.x << ", " << at.y;
    }
}

// Somebody's words under a button can't be read; beside one, under a corner of it, or along the
// top, below which the bubble comes down, they can. A card that is only read, such as the day's,
// cuts them off wherever it meets the bubble.
TEST_F(ScreenLayersTest, ASpeechBubbleUnderAControlOrACardIsAFault) {
    CreateNode("Camera").Add<Camera>();
    Node& speaker = CreateNode("Speaker");
    auto& bubble = *PopChatDialog(speaker, {});
    bubble.ShowChatDialogTalk("Is anyone taking orders?", nullptr, nullptr, 0);
    Node& button = Show([](Node& root) -> auto& {
        return kit::AddButton(root, kit::at::Center({400, 120}), {.title = "DAY 02"}).GetNode();
    });
    Node& card = Show([](Node& root) -> auto& {
        Image& plate = kit::AddPlate(root, kit::at::Center({400, 120}));
        kit::AddLabel(plate, kit::at::Fill(), kit::style::kHud, "DAY 02");
        return plate.GetNode();
    });
    const struct {
        const char* what;
        float head;  ///< Metres up, 5 m ahead.
        /// From the balloon's middle to the cover's, in shares of the distance at which they meet.
        Vec2 coverAt;
        bool underTheButton, underTheCard;  ///< Whether it is a fault.
    } cases[] = {
        {"over its middle", -0.5f, {0, 0}, true, true},
        {"beside it", -0.5f, {2, 0}, false, false},
        {"over a corner", -0.5f, {0.8f, 0.8f}, false, true},
        {"along the top", 1.0f, {0, 0.5f}, false, false},
    };
    for (Node* cover : {&button, &card}) {
        const Vec2 coverSize = ScreenRectOf(*cover).size;
        for (const auto& c : cases) {
            button.SetPosition({-1000, -1000, 0});
            card.SetPosition({-1000, -1000, 0});
            speaker.SetPosition({0, c.head, 5});
            RunFor(0.5f);
            const Rect balloon = *bubble.ShownOnScreen();
            cover->SetPosition(
                {balloon.Center() + c.coverAt * (balloon.size + coverSize) / 2.0f, 0});
            // Along the top the bubble comes down below it; elsewhere it is judged at once, before
            // it has a frame in which to move off a card.
            if (c.head > 0)
                RunFrames();
            EXPECT_EQ(Finds("lies over the speech bubble"),
                      cover == &card ? c.underTheCard : c.underTheButton)
                << cover->Name() << ", " << c.what;
        }
    }
}

// A marker at the screen's edge that lies under a card drawn over it, as a lesson's, shows nobody
// where to go; over a card of the HUD beneath it, it does.
TEST_F(ScreenLayersTest, AMarkerUnderACardIsAFault) {
    CreateNode("Camera").Add<Camera>();
    auto& marker = *Pool().PopupObject<KQPfUITargetIndicator>(PoolId::KQPfUITargetIndicator);
    Node& target = CreateNode("Target");
    target.SetPosition({50, 0, 5});
    marker.SetTarget(&target);
    RunFor(3);
    const Node& arrow = marker._arrowImage->GetNode();
    ASSERT_TRUE(arrow.IsActiveInHierarchy());
    for (const int order : {kit::order::kHud, kit::order::kLessonCards}) {
        Node& card = Instantiate({"Card", [&](Node& root) {
                                      kit::AddCanvas(root, order);
                                      kit::AddPlate(root, kit::at::BottomLeft({200, 200}))
                                          .GetNode()
                                          .SetPosition(arrow.Position());
                                  }});
        RunFrames();
        EXPECT_EQ(Finds("lies over the marker"), order > kit::order::kHints) << order;
        card.Destroy();
        RunFrames();
    }
}

// The words on a panel's title band are its title and its buttons' captions; a figure that floats
// onto it, as a money figure sinking from its counter, covers the title or reads as part of it.
TEST_F(ScreenLayersTest, AnotherTextOverATitleBandIsAFault) {
    Label* figure = nullptr;
    Show([&](Node& root) -> auto& {
        Image& panel = kit::AddPanel(root, kit::at::Bottom({900, 400}, {0, 20}));
        kit::AddTitleBand(panel, "Garage");
        kit::AddButton(panel, kit::at::TopRight(kit::kButtonSize, {10, 10}), {.title = "OK"});
        figure = &kit::AddLabel(root, kit::at::Center({200, 60}), kit::style::kHud, "-$85.2");
        return panel;
    });
    hand->SetPosition({-1000, -1000, 0});
    const Rect band = ScreenRectOf(GetScenes().Find<TitleBand>()->GetNode());
    const struct {
        const char* where;
        Vec2 at;
        bool fault;
    } cases[] = {{"beside the title", {band.min.x + band.size.x * 0.2f, band.Center().y}, true},
                 {"under the band", {band.Center().x, band.min.y - 100}, false}};
    for (const auto& c : cases) {
        figure->GetNode().SetPosition({c.at, 0});
        RunFrames();
        EXPECT_EQ(Finds("\"-$85.2\"", "the title band"), c.fault) << c.where;
    }
    EXPECT_FALSE(Finds("\"Garage\"")) << "its own title";
    EXPECT_FALSE(Finds("\"OK\"")) << "a button's caption";
}

TEST_F(ScreenLayersTest, AControlThatTheScreensEdgeCutsIsAFault) {
    auto& button = Show([](Node& root) -> auto& {
        return kit::AddButton(root, kit::at::Center(kit::kButtonSize), {});
    });
    RunFrames();
    EXPECT_FALSE(Finds("cut off"));
    button.SetPosition({float(platform.ScreenSize().x), 360, 0});
    RunFrames();
    EXPECT_TRUE(Finds("cut off by the screen's edge"));
}

}  // namespace
