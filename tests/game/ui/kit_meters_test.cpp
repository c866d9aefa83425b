/*
 * Runs the kit's counters, stars, bars, gauges, gradient painters and sprite animation through
 * their real builders or hand-wired components. Each test sets a value, lets a chosen time or
 * number of frames pass, and compares the text, fill, size or pixels that result. Values checked
 * in mid-motion get a tolerance, while end values are mostly compared exactly, so a glide has to
 * land on its target and not just come near it.
 */
#include "engine/render/mesh_renderer.h"
#include "game/ui/kit/sprite_animation.h"
#include "tests/game/ui/kit_test.h"

namespace {

using namespace kit;
using KitMetersTest = KitTest;

constexpr Placement kBar = at::Center({200, 40});
constexpr Color kRed{1, 0, 0};
constexpr Color kBlue{0, 0, 1};

TEST_F(KitMetersTest, ACounterWritesChangesAndItsPulseNeverSticks) {
    auto& counter = Show([](Node& root) -> auto& {
        return AddCounter(root, at::Center(kCounterSize), emoji::kMoney, true);
    });
    counter.SetMoney(150000);
    EXPECT_EQ(counter._textMoney->Text(), "150K");
    counter.SetMoneyText("MAX");
    // The amount equals the last one set, so nothing is written and the custom text survives.
    counter.SetMoney(150000);
    EXPECT_EQ(counter._textMoney->Text(), "MAX");

    const Node& icon = counter.ImageMoneyIcon()->GetNode();
    for (int pulse = 0; pulse < 3; ++pulse) {
        counter.ShowMoneyEarningEffect();
        RunFor(0.15f);
        // Each pulse starts while the icon is still enlarged by the one before. The peak stays at
        // 1.3 only if a pulse grows from the resting scale; growing from the current scale would
        // add up.
        EXPECT_NEAR(icon.LocalScale().x, 1.3f, 0.02f);
    }
    // Switching the counter off in mid-pulse cuts the effect short. The icon must be back at scale
    // 1 without a frame being run.
    counter.GetNode().SetActive(false);
    counter.GetNode().SetActive(true);
    EXPECT_EQ(icon.LocalScale(), Vec3(1));

    int adds = 0;
    counter.OnButtonAdd = {Owner::Forever(), [&] { ++adds; }};
    TapOn(counter._buttonAdd);
    EXPECT_EQ(adds, 1);
    EXPECT_EQ(counter._textMoney->Text(), "150K");
}

TEST_F(KitMetersTest, StarsFillOneAfterTheOther) {
    auto& stars = Show([](Node& root) -> auto& { return AddStars(root, kBar); });
    const auto total = [&] {
        float sum = 0;
        for (const Image* star : stars._images)
            sum += star->FillAmount();
        return sum;
    };
    stars.ShowProgress(3.4f, 0.5f);
    RunFor(0.75f);
    // At 0.5 seconds a star, 0.75 seconds is one full star and half of the second.
    EXPECT_NEAR(stars._images[1]->FillAmount(), 0.5f, 0.1f);
    RunFor(2);
    EXPECT_FLOAT_EQ(total(), 3.4f);
    stars.ShowProgress(5, 0);
    RunFrames(2);
    // The sum drops from 3.4 to 3, so a new run begins with empty stars. Even with no time per
    // star, the filling is spread over frames and is not finished after two.
    EXPECT_EQ(total(), 3);
    stars.ShowProgress(0, 0);
    RunFrames(5);
    EXPECT_EQ(total(), 0);
    // An index past the end gives the position of the last star.
    EXPECT_EQ(stars.GetImageItemPosition(99), stars._images.back()->GetNode().Position());
}

TEST_F(KitMetersTest, ABarGlidesOnGameTimeAndEndsOnItsTarget) {
    auto& bar = Show([](Node& root) -> auto& { return AddBar(root, kBar); });
    // 1.5 is clamped to 1, which is where the glide to 0.25 starts.
    bar.SetValue(1.5f, false);
    bar.SetValue(0.25f, true);
    bar.SetSecondValue(1, false);
    Time::SetScale(0);
    // The glide follows scaled time, so a whole second at scale 0 leaves the fill at 1.
    RunFor(1);
    EXPECT_EQ(bar._imageFill->FillAmount(), 1);
    EXPECT_EQ(bar.GetSecondValue(), 0);
    Time::SetScale(1);
    RunFrames(5);
    // The distance left shrinks exponentially. Five frames bring it from 0.75 down to 0.75 / e,
    // about 0.276, for a fill of about 0.526.
    EXPECT_NEAR(bar._imageFill->FillAmount(), 0.25f + 0.75f * std::exp(-1.0f), 0.001f);
    RunFor(0.5f);
    EXPECT_EQ(bar._imageFill->FillAmount(), 0.25f);
}

TEST_F(KitMetersTest, AMaskBarCoversOneSideAndFollowsItsSize) {
    using Type = KQPfUIProgressBarMaskFill::_KQProgressBarType;
    auto& bar = Show([](Node& root) -> auto& { return AddMaskBar(root, kBar); });
    // The mask covers the empty three quarters from the far side: 150 of the width of 200, or 30
    // of the height of 40.
    const std::pair<Type, Insets> cases[] = {{Type::LeftToRight, {.right = 150}},
                                             {Type::RightToLeft, {.left = 150}},
                                             {Type::BottomToTop, {.top = 30}},
                                             {Type::TopToBottom, {.bottom = 30}}};
    for (const auto& [type, insets] : cases) {
        bar._barType = type;
        bar.SetValue(0.25f, false);
        EXPECT_EQ(bar._maskFill.maskFill->insets, insets);
    }
    RectOf(bar).SetSize({200, 80});
    // The last case, TopToBottom at 0.25, is still in force. A height of 80 gives 60 with no new
    // SetValue call, so the bar has to react to the resize itself.
    EXPECT_EQ(bar._maskFill.maskFill->insets.bottom, 60);
}

TEST_F(KitMetersTest, ASliderBarGlidesItsSlider) {
    auto& bar = Show([](Node& root) -> auto& {
        auto& made = root.Add<KQPfUIProgressBarExSlider>();
        made._slider = AddSlider(root, kBar);
        made._pivot = made._slider->GetNode();
        made._textCustom = AddLabel(root, kBar, style::kText);
        return made;
    });
    bar.SetValue(0.5f, true);
    // An animated value leaves the slider alone until frames have run.
    EXPECT_EQ(bar._slider->Value(), 0);
    RunFor(0.5f);
    EXPECT_EQ(bar._slider->Value(), 0.5f);
}

TEST_F(KitMetersTest, AGaugeGrowsFromItsStartWithinItsInsideAndMarksRecords) {
    auto& gauge =
        Show([](Node& root) -> auto& { return AddGauge(root, at::Center({48, 208}), 1); });
    gauge._useCustomColorGradient = true;
    gauge.SetValue(0.25f);
    // The inside is 40 by 200, 4 less than the gauge on every side. A quarter of it is 50 high
    // and, standing on the bottom edge, has its centre at -100 + 25 = -75.
    EXPECT_EQ(gauge._imgGuage->GetRect().Size(), Vec2(40, 50));
    EXPECT_EQ(gauge._imgGuage->GetNode().LocalPosition(), Vec3(0, -75, 0));
    EXPECT_EQ(gauge._imgGuage->GetColor(), (Color{0.75f, 0.25f, 0}));
    gauge.SetRecordValue(0, 1);
    gauge.SetRecordValue(1, 0);
    // Record marks are measured on the full height of 208, so a record of 1 lies at 104 and not at
    // the inside's 100. Setting record 1 must not move the mark of record 0.
    EXPECT_EQ(gauge._imgRecordIndicator[0]->GetNode().LocalPosition(), Vec3(0, 104, 0));
}

TEST_F(KitMetersTest, AGradientKeepsTheShapeOfItsImageAndCanBeTakenBack) {
    auto& gauge = Show([](Node& root) -> auto& { return AddGauge(root, kBar); });
    const SpritePtr original = gauge._imgBackgroundInside->GetSprite();
    gauge.MakeBackgroundGradient({{{0, kRed}, {0.5f, kBlue}}});
    const Bitmap painted = gauge._imgBackgroundInside->GetSprite()->texture->Pixels();
    // Colours form bands instead of one long blend: red holds until just before the key at 0.5,
    // and the change takes only a few pixels around x = 64. The clear corner shows that the
    // image's own alpha is kept.
    EXPECT_EQ(painted.At(60, 64), Pack(kRed));
    EXPECT_NEAR(painted.At(64, 64).b, 128, 1);
    EXPECT_EQ(painted.At(68, 64), Pack(kBlue));
    EXPECT_EQ(painted.At(0, 0).a, 0);
    gauge.RevertBackgroundGradient();
    EXPECT_EQ(gauge._imgBackgroundInside->GetSprite(), original);
}

TEST_F(KitMetersTest, AMeshGetsItsGradientAsAStrip) {
    auto& painter = CreateNode("Drink").Add<KQTextureGradientMakerMesh>();
    painter._renderer = painter.GetNode().Add<MeshRenderer>();
    painter.ApplyGradient({{{0.25f, kRed}, {0.5f, kBlue}, {0.75f, kRed}}},
                          KQTextureGradientMakerBase::KQShaderKind::ShaderToon, true);
    const Bitmap& strip = painter._renderer->SharedMaterial()->GetTexture()->Pixels();
    ASSERT_EQ(strip.size, IVec2(1, 256));
    EXPECT_EQ(strip.At(0, 0), Pack(Color::White()));
    // Row 160 is at about 0.63, between the keys at 0.5 and 0.75, and has the colour of the
    // earlier one. Row 0 comes before the first key and is white.
    EXPECT_EQ(strip.At(0, 160), Pack(kBlue));
    EXPECT_EQ(strip.At(0, 255), Pack(kRed));
}

TEST_F(KitMetersTest, ASpriteAnimationPausesBetweenCyclesAndEndsOnItsLastFrame) {
    auto& flip = Show([](Node& root) -> auto& { return root.Add<KQUISpriteAnimation>(); });
    flip._imageSprite = AddIcon(flip, kBar);
    flip._sprites = {Icon(Symbol::Up), Icon(Symbol::Right), Icon(Symbol::Down), Icon(Symbol::Left)};
    flip._iteration = 2;
    flip.StartAnimation();
    // Pairs of frames to run and the sprite expected then. The frames add up: the checks fall at
    // 5, 7, 13, 28, 33 and 153. The last sprite is held through the pause, the first one returns
    // for the second cycle, and the last one stays at the end.
    const std::pair<int, int> steps[] = {{5, 0}, {2, 1}, {6, 3}, {15, 3}, {5, 0}, {120, 3}};
    for (const auto& [frames, sprite] : steps) {
        RunFrames(frames);
        EXPECT_EQ(flip._imageSprite->GetSprite(), flip._sprites[sprite]) << frames;
    }
}

}  // namespace
