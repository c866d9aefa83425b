/*
 * Builds nodes on a canvas, runs frames and checks the pixels that come out. A test calls Shoot to
 * draw and take a screenshot, then reads colours at places given in canvas units. The fixture's
 * blue ground shows wherever nothing covers it, so the red at a point tells how much of a red
 * picture arrived there. Some tests also compare draw counts, or count how often a texture is
 * painted. Colours are read from the last shot, so a change to a node needs another Shoot before
 * it is checked.
 */
#include "engine/mesh/shapes.h"
#include "engine/render/camera.h"
#include "engine/render/icon.h"
#include "engine/render/screenshot.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_particles.h"
#include "tests/engine/ui/ui_test.h"

namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kBlue{0, 0, 1};

/// Draws over a blue ground.
class UiPictureTest : public UiTest {
protected:
    UiPictureTest() { AddBox(AddRect(*screen, "Ground").GetNode(), kBlue); }

    // An image with neither sprite nor box draws nothing, so the box is what makes the colour
    // show.
    static Image& AddBox(Node& area, Color color = kRed, float radius = 0) {
        auto& image = area.Add<Image>();
        image.box = {.radius = radius};
        image.SetColor(color);
        return image;
    }

    void Shoot() {
        RunFrames();
        picture = TakeScreenshot();
    }

    // Takes units from the canvas's centre, with y upwards. Two units are one pixel, and fractions
    // are cut off: (100, -100) reads the pixel (530, 220). The point must lie on the screen.
    Color ColorAt(float x, float y) const {
        return Unpack(picture.At(int(At(x, y).x), int(At(x, y).y)));
    }
    float RedAt(float x, float y) const { return ColorAt(x, y).r; }

    int CountPixels(auto matches) const {
        return int(
            std::ranges::count_if(picture.pixels, [&](Color32 c) { return matches(Unpack(c)); }));
    }

    Bitmap picture;
};

TEST_F(UiPictureTest, FillsShowTheirShare) {
    Image& image = AddBox(AddArea(*screen, {400, 400}));
    // Clockwise from the upper right, the order in which a clockwise fill reaches them; `red`
    // below keeps the same order. A quarter fill reddens the first alone, three quarters all but
    // the upper left.
    const Vec2 quarters[] = {{100, 100}, {100, -100}, {-100, -100}, {-100, 100}};
    const struct {
        Fill fill;
        float amount;
        std::array<float, 4> red;
    } cases[] = {{Fill::FromLeft, 0.5f, {0, 0, 1, 1}},
                 {Fill::FromTop, 0.5f, {1, 0, 0, 1}},
                 {Fill::Clockwise, 0.25f, {1, 0, 0, 0}},
                 {Fill::Clockwise, 0.75f, {1, 1, 1, 0}},
                 {Fill::Clockwise, 0, {0, 0, 0, 0}}};
    for (const auto& c : cases) {
        image.fill = c.fill;
        image.SetFillAmount(c.amount);
        Shoot();
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(RedAt(quarters[i].x, quarters[i].y), c.red[i]) << c.amount << " at " << i;
    }
}

TEST_F(UiPictureTest, MasksAndGroupsHoldForTheirSubtreeOnly) {
    Node& window = AddArea(*screen, {400, 400});
    // The mask keeps x from -200 to 0, so the box, 800 wide, shows at -100 but neither at 100 nor
    // at -300, which lies outside the window.
    window.Add<RectMask>().insets.right = 200;
    window.Add<CanvasGroup>().SetAlpha(0.5f);
    AddBox(AddArea(window, {800, 800}));
    // A sibling of the window, so neither its mask nor its alpha applies. The disc's radius is
    // 100, and (690, 90) is about 127 from its centre.
    AddBox(AddArea(*screen, {200, 200}, {600, 0}), kRed, Box::kRound);
    Shoot();
    EXPECT_NEAR(RedAt(-100, 0), 0.5f, 0.01f);
    EXPECT_EQ(RedAt(100, 0) + RedAt(-300, 0), 0);
    EXPECT_EQ(RedAt(600, 0), 1);
    EXPECT_EQ(RedAt(690, 90), 0);
}

TEST_F(UiPictureTest, AReverseMaskLeavesAHoleOfTheImagesShape) {
    auto& mask = AddRect(*screen, "Mask").GetNode().Add<ReverseMask>();
    mask.SetColor(kRed);
    mask.catchesTouches = true;
    mask.hole = AddBox(AddArea(*screen, {200, 200}, {300, 0}), kRed, Box::kRound);
    mask.hole->SetEnabled(false);
    Shoot();
    EXPECT_EQ(RedAt(300, 0), 0);
    EXPECT_EQ(RedAt(390, 90) + RedAt(0, 0) + RedAt(300, 300), 3);
    EXPECT_FALSE(mask.Catches(At(300, 0)));
    EXPECT_TRUE(mask.Catches(At(0, 0)));
}

TEST_F(UiPictureTest, SpritesAreSlicedMirroredGreyedAndTiled) {
    // Red in its left quarter.
    const TexturePtr texture = Texture::Make(
        Bitmap::Paint({64, 64}, [](Vec2 uv) { return uv.x < 0.25f ? kRed : Color::Black(); }));
    auto& image = AddArea(*screen, {800, 100}).Add<Image>();
    // Red fills 16 of the 64 texels, within the border of 20 that slicing keeps at its size. So 6
    // units in from the left edge is red and 30 is not; stretched whole, the red would reach 200
    // units in.
    image.SetSprite(Sprite::Make(texture, Vec4{20}));
    auto& tiles = AddArea(*screen, {800, 100}, {0, 300}).Add<RawImage>();
    tiles.texture = texture;
    // u runs from -0.5 to 1.5 over 800 units, so x = -150 and x = 250 land on 0.125 and 1.125,
    // both in a tile's red quarter, and x = 0 on 0.5, in the black.
    tiles.uvRect = {{-0.5f, 0}, {2, 1}};
    Shoot();
    EXPECT_EQ(RedAt(-394, 0) - RedAt(-370, 0), 1);
    EXPECT_EQ(RedAt(-150, 300) + RedAt(250, 300) - RedAt(0, 300), 2);

    image.GetNode().SetLocalEulerAngles({0, 180, 0});
    image.SetGrayScale(true);
    texture->Edit().pixels.assign(size_t{64} * 64, Pack(kRed));
    Shoot();
    EXPECT_NEAR(ColorAt(0, 0).g, 0.3f, 0.01f);
    EXPECT_EQ(RedAt(0, 300), 1);
}

TEST_F(UiPictureTest, NothingShowsOfANullSpriteOrAZeroScale) {
    AddArea(*screen, {400, 400}).Add<Image>().SetColor(kRed);
    Node& flat = AddArea(*screen, {400, 400});
    flat.Add<RectMask>();
    AddBox(AddArea(flat, {400, 400}), kRed, 20);
    flat.SetLocalScale({1, 0, 1});
    Shoot();
    EXPECT_EQ(CountPixels([](Color color) { return color != kBlue; }), 0);
}

TEST_F(UiPictureTest, ALabelsAlphaMultipliesItsTagsAndItsOutline) {
    auto& label = AddArea(*screen, {400, 400}).Add<Label>();
    label.SetFontSize(300);
    label.SetText("<#ff0000>I</color>");
    label.backings = {{.color = {0, 1, 0}, .grow = 0.1f}};
    Shoot();
    EXPECT_EQ(ColorAt(0, 0), kRed);
    EXPECT_EQ(ColorAt(36, 0), (Color{0, 1, 0}));
    label.SetAlpha(0.5f);
    Shoot();
    EXPECT_NEAR(RedAt(0, 0), 0.5f, 0.01f);
    EXPECT_NEAR(ColorAt(36, 0).g, 0.5f, 0.01f);
}

TEST_F(UiPictureTest, MoreOnTheScreenCostsNoDrawAlsoAfterTheAtlasHasFilledUp) {
    AddArea(*screen, {400, 100}, {0, 300}).Add<Label>().SetText("12 🌭");
    Shoot();
    const int emptyDraws = LastRenderStats().draws;
    AddArea(*screen, {0, 0}, {500, 0})
        .Add<UiParticles>(
            ParticleSettings{.burst = 1, .speed = {0}, .colors = {kRed}, .size = {50}})
        .Play();
    auto& image = AddArea(*screen, {200, 200}).Add<Image>();
    for (int i = 1; i <= 12; ++i) {
        const float red = float(i) / 12;
        image.SetSprite(Sprite::Make(Texture::Make(Bitmap({600, 600}, {red, 0, 0}))));
        Shoot();
        EXPECT_NEAR(RedAt(0, 0), red, 0.01f);
    }
    EXPECT_EQ(LastRenderStats().draws, emptyDraws);
    EXPECT_EQ(RedAt(500, 0), 1);
}

TEST_F(UiPictureTest, BoxesAndPicturesInTurnsKeepTheirOrderAndShareTheirDraws) {
    const auto plain = [](Color color) {
        return Sprite::Make(Texture::Make(Bitmap({8, 8}, color)));
    };
    constexpr Color kYellow{1, 1, 0};
    constexpr Color kGreen{0, 1, 0};
    // Each on the one before: a box, a picture, a box, a picture.
    Node* under = &*screen;
    for (const auto& [size, color, picture] : {std::tuple{800.0f, kRed, false},
                                               {600.0f, kGreen, true},
                                               {400.0f, kYellow, false},
                                               {200.0f, Color::White(), true}}) {
        under = &AddArea(*under, {size, size});
        if (picture)
            under->Add<Image>().SetSprite(plain(color));
        else
            AddBox(*under, color);
    }
    Shoot();
    const int stackDraws = LastRenderStats().draws;
    EXPECT_EQ(ColorAt(0, 0), Color::White());
    EXPECT_EQ(ColorAt(150, 0), kYellow);
    EXPECT_EQ(ColorAt(250, 0), kGreen);
    EXPECT_EQ(ColorAt(350, 0), kRed);

    // Boxes and pictures apart from the stack join its draws.
    for (const float y : {-300.0f, 0.0f, 300.0f}) {
        // These span 525 to 775 units from the centre, clear of the stack, which ends at 400. As
        // nothing overlaps, they can join earlier draws without changing what lies on top.
        AddBox(AddArea(*screen, {250, 250}, {650, y}), kYellow);
        AddArea(*screen, {250, 250}, {-650, y}).Add<Image>().SetSprite(plain(kGreen));
    }
    Shoot();
    EXPECT_EQ(LastRenderStats().draws, stackDraws);
    EXPECT_EQ(ColorAt(650, 300), kYellow);
    EXPECT_EQ(ColorAt(-650, -300), kGreen);
    EXPECT_EQ(ColorAt(0, 0), Color::White());
}

TEST_F(UiPictureTest, ARimIsDrawnWholeAndOnceAroundAnUntouchedMiddle) {
    Image& rim = AddBox(AddArea(*screen, {600, 400}), kRed.WithAlpha(0.5f), 60);
    rim.box->stroke = 40;
    Shoot();
    EXPECT_EQ(ColorAt(0, 0), kBlue);
    // Half red over blue, along the left side and on the top and bottom: a pixel drawn twice or
    // left out where the rim's pieces meet would show.
    const Color once = ColorAt(-290, 0);
    EXPECT_NEAR(once.r, 0.5f, 0.01f);
    // With a radius of 60 the sides are straight up to y = ±140 and x = ±240. Two units are one
    // pixel, so the loops pass over none. Drawn twice, the red would be 0.75 instead of 0.5.
    for (float y = -140; y <= 140; y += 2)
        ASSERT_EQ(ColorAt(-290, y), once) << y;
    for (float x = -240; x <= 240; x += 2) {
        ASSERT_EQ(ColorAt(x, -190), once) << x;
        ASSERT_EQ(ColorAt(x, 190), once) << x;
    }
}

TEST_F(UiPictureTest, AnIconThatLetItsPixelsGoIsPaintedAgainWhenTheAtlasRefills) {
    int paints = 0;
    const SpritePtr icon = MakeIcon(
        [&] {
            ++paints;
            return ToMesh(shapes::Sphere(3, kRed));
        },
        {.size = 64, .rimWidth = 0});
    AddArea(*screen, {200, 200}).Add<Image>().SetSprite(icon);
    Shoot();
    EXPECT_GT(RedAt(0, 0), 0.5f);
    EXPECT_EQ(paints, 1);

    // Large pictures, one after another, fill the sheet until it starts anew.
    auto& filler = AddArea(*screen, {100, 100}, {500, 0}).Add<Image>();
    // The icon is on the screen in every shot, so it must show even in the frame in which the
    // sheet starts anew. Its pixels are gone by then, which is why it takes a second painting.
    for (int i = 0; i < 12; ++i) {
        filler.SetSprite(Sprite::Make(Texture::Make(Bitmap({600, 600}, kBlue))));
        Shoot();
        EXPECT_GT(RedAt(0, 0), 0.5f) << i;
    }
    EXPECT_EQ(paints, 2) << "painted again once, when the sheet started anew";
}

TEST_F(UiPictureTest, PicturesOfManyHeightsThatFitOnTheSheetArePaintedOnce) {
    // A large one and others each of its own height: stacked in shelves of one height each they
    // would overrun the sheet, which would then start anew every frame.
    std::vector<int> paints;
    const float sizes[] = {1024, 200, 300, 400, 100, 60};
    for (size_t i = 0; i < std::size(sizes); ++i) {
        const IVec2 size{int(sizes[i])};
        // The painter finds its counter by index, since adding to the vector may move the
        // elements. The counter is added after the texture is made, so the painter must not run
        // before the first shot.
        const TexturePtr texture = Texture::MakeRepaintable(size, [&paints, i, size] {
            ++paints[i];
            return Bitmap(size, kRed);
        });
        paints.push_back(0);
        AddArea(*screen, {40, 40}, {-900 + 100 * float(i), 0})
            .Add<Image>()
            .SetSprite(Sprite::Make(texture));
    }
    for (int frame = 0; frame < 3; ++frame)
        Shoot();
    for (size_t i = 0; i < std::size(sizes); ++i) {
        EXPECT_EQ(paints[i], 1) << sizes[i];
        EXPECT_GT(RedAt(-900 + 100 * float(i), 0), 0.9f) << sizes[i];
    }
}

TEST_F(UiPictureTest, TextInTheWorldFollowsTheCamera) {
    screen->Destroy();
    Node& eye = CreateNode("Camera").Add<Camera>().GetNode();
    auto& text = CreateNode("Sign").Add<Text3D>();
    text.GetNode().SetPosition({0, 0, 2});
    text.SetFontSize(1);
    text.SetColor(kRed);
    text.SetText("I");
    Shoot();
    EXPECT_EQ(ColorAt(0, 0), kRed);
    // The sign stands 2 units ahead; a turn by 20 degrees puts it about 0.7 units beside the line
    // of sight, so the letter leaves the middle.
    eye.SetRotation(Yaw(20));
    Shoot();
    EXPECT_NE(ColorAt(0, 0), kRed);
}

}  // namespace
