#include "tools/robot/screen_layers.h"

#include "content/templates/tutorial/hands.h"
#include "engine/ui/canvas.h"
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

}  // namespace
