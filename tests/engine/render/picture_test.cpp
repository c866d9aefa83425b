/*
 * Builds small scenes and checks the pictures drawn of them, pixel by pixel, along with the counts
 * of draws and triangles. PictureTest's SetUp makes a camera, a sun and a ground; a test adds its
 * things and asks PixelAt or IsShaded about points given in metres. Each such question draws the
 * scene anew, so it sees whatever was changed just before; a test that needs many points of one
 * moment keeps a single screenshot. Where only the things themselves should be counted, the sun's
 * shadows are turned off first. The icon tests at the end need no scene and read a lazily painted
 * texture.
 */
#include "engine/mesh/shapes.h"
#include "engine/render/camera.h"
#include "engine/render/icon.h"
#include "engine/render/lighting.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/object_outline.h"
#include "engine/render/quality.h"
#include "engine/render/screenshot.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/engine_test.h"

namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};

/// A white ground seen from straight above, 8 m across, with +z up on the screen. The sun stands
/// at 45 degrees, so a thing's shadow lies as far to its right as it is high.
class PictureTest : public EngineTest {
protected:
    // Also called by hand after ReplaceEngine, so it must build everything from nothing and set
    // ground afresh. It puts the screen back to 320 by 320: another size has to be set after it.
    void SetUp() override {
        platform.screenSize = {320, 320};
        Node& eye = CreateNode("Camera");
        eye.SetLocalPose({{0, 10, 0}, Euler(90, 0, 0)});
        eye.Add<Camera>().orthographic = true;
        // Half the height of the view: 8 m over 320 pixels gives 40 pixels to the metre.
        Camera::Main()->orthographicSize = 4;

        Node& light = CreateNode("Sun");
        light.SetEulerAngles({45, 90, 0});
        light.Add<Sun>();
        // Across the ground u runs from 0 at x = -4 to 1 at x = 4, which the light map test relies
        // on.
        const Shape slab = shapes::Block({8, 1, 8}, Color::White()).At(0, -1, 0);
        ground = Place(slab.MappedFromAbove({{-4, -4}, {8, 8}}), {0, 0, 0});
    }

    template <class Kind = MeshRenderer>
    static Kind& Place(const Shape& shape, Vec3 at, MaterialPtr material = nullptr) {
        Node& node = CreateNode("Thing");
        node.SetPosition(at);
        return node.Add<Kind>(ToMesh(shape), std::move(material));
    }
    static Shape Cube(Color color) { return shapes::Box({1, 1, 1}, color); }
    // Unlit colours reach the picture unchanged, so a pixel can be compared with Pack(color)
    // exactly.
    static MaterialPtr Unlit() { return Material::Make(Shading::Unlit); }

    // The point is taken at height 0, but the camera looks straight down without perspective, so
    // the pixel shows whatever covers that x and z. Every call takes a whole screenshot.
    static Color32 PixelAt(float x, float z) {
        const IVec2 pixel = Camera::Main()->WorldToScreenPoint({x, 0, z});
        return TakeScreenshot().At(pixel.x, pixel.y);
    }
    // Meant for points where something white is seen. Green and blue things have no red and count
    // as shaded too; a bright red one does not.
    static bool IsShaded(float x, float z) { return PixelAt(x, z).r < 210; }

    Ref<MeshRenderer> ground;
};

TEST_F(PictureTest, AShadowFallsAwayFromTheSunAtEveryQuality) {
    // The cube reaches from x = -0.5 to 0.5 and from 1.5 to 2.5 in height. A point's shadow lands
    // at its x plus its height, so the shadow covers x from 1 to 3, and z from -0.5 to 0.5.
    Place(Cube(kRed), {0, 2, 0});
    // Level 0 comes again at the end, so that going back is tried as well.
    for (const int level : {0, 1, 2, 0}) {
        Quality::SetLevel(level);
        EXPECT_TRUE(IsShaded(2, 0)) << level;
        EXPECT_FALSE(IsShaded(-2, 0)) << level;
        EXPECT_FALSE(IsShaded(2, 2)) << level;
    }
}

TEST_F(PictureTest, KeptShadowsAndMergedMeshesFollowEveryChange) {
    platform.screenSize = {64, 64};
    for (const bool isStatic : {true, false}) {
        MeshRenderer& cube = Place(Cube(kRed), {0, 2, 0}, nullptr);
        cube.isStatic = isStatic;
        const auto comeToRest = [] {
            for (int i = 0; i < 100; ++i)
                DrawOffscreen();
            // One draw for the ground and one for the cube. In the second pass the first cube is
            // still there but disabled, so it adds none.
            EXPECT_EQ(LastRenderStats().draws, 2) << "the shadows are not drawn again";
        };

        comeToRest();
        cube.GetNode().SetPosition({0, 2, 2});
        EXPECT_TRUE(IsShaded(2, 2));
        EXPECT_FALSE(IsShaded(2, 0));
        // Green tells the cube from the ground here: the red cube has none, the sunlit ground over
        // 200.
        EXPECT_EQ(PixelAt(0, 2).g, 0);

        comeToRest();
        cube.SetEnabled(false);
        EXPECT_FALSE(IsShaded(2, 2));
        EXPECT_GT(PixelAt(0, 2).g, 200);
    }
}

// The still things' shadows are drawn anew only round a change, and come out as they would drawn
// whole.
TEST_F(PictureTest, AThingThatComesToRestRedrawsOnlyItsPatchOfTheKeptShadows) {
    ground->isStatic = true;
    constexpr int kFarTriangles = 1000;  // The far sphere has half as many again.
    Place(shapes::Sphere(0.5f, kGreen, 40), {-3, 2, -3}).isStatic = true;
    Place(Cube(kRed), {-1, 2, 0}).isStatic = true;
    MeshRenderer& mover = Place(Cube(kBlue), {0, 2, 0});
    // Gives how many triangles the busiest frame drew beyond the last one, which stands for the
    // state of rest. Were the far sphere drawn again in some frame, its 1500 or so would show in
    // the result and pass the limit of 1000.
    const auto mostTrianglesOverRest = [] {
        int most = 0;
        for (int i = 0; i < 100; ++i) {
            DrawOffscreen();
            most = std::max(most, LastRenderStats().triangles);
        }
        return most - LastRenderStats().triangles;
    };

    // The result is dropped: the first frames draw everything, and the measuring below must start
    // from rest.
    mostTrianglesOverRest();
    // At the second stop the blue cube's shadow, x from 1 to 3, lies over the red one's, x from 0
    // to 2. When it leaves, the red one's part between 1 and 2 has to be put back.
    for (const Vec3& to : {Vec3{1.5f, 2, 2.5f}, Vec3{0, 2, 0}, Vec3{0, 2, -2}}) {
        mover.GetNode().SetPosition(to);
        EXPECT_LT(mostTrianglesOverRest(), kFarTriangles) << "the far sphere is drawn again";
    }
    mover.SetEnabled(false);
    EXPECT_LT(mostTrianglesOverRest(), kFarTriangles);
    mover.SetEnabled(true);
    mostTrianglesOverRest();
    EXPECT_TRUE(IsShaded(2, -2));
    EXPECT_TRUE(IsShaded(1, 0)) << "the red cube's, where the blue one stood";

    const Bitmap patched = TakeScreenshot();
    Node& sun = Sun::Main()->GetNode();
    sun.SetEulerAngles({46, 90, 0});
    // This frame at 46 degrees is needed: without it the sun would be found at 45 degrees as
    // before, and the patched map would be compared with itself.
    DrawOffscreen();
    sun.SetEulerAngles({45, 90, 0});
    EXPECT_EQ(TakeScreenshot().pixels, patched.pixels) << "as the map drawn whole";
}

TEST_F(PictureTest, WhatFacesAwayFromTheSunLooksTheSameMergedOrNot) {
    Sun::Main()->GetNode().SetEulerAngles({-45, 90, 0});  // From below, behind the ground.
    Place(Cube(kRed), {-2, 1, 0}).isStatic = true;
    Place(Cube(kRed), {2, 1, 0});
    const Color32 merged = PixelAt(-2, 0);
    EXPECT_EQ(merged, PixelAt(2, 0));
    // Two black tops would be equal too, so some red must be left in them; the low green rules out
    // the white ground.
    EXPECT_GT(merged.r, 20);
    EXPECT_LT(merged.g, 20);
}

TEST_F(PictureTest, AMovingShadowLeavesNoTraceBesideTheKeptOnes) {
    ground->isStatic = true;
    MeshRenderer& still = Place(Cube(kRed), {-3, 2, -3});
    still.isStatic = true;
    MeshRenderer& mover = Place(Cube(kRed), {0, 2, 2});
    // Moved in every frame, it never comes to rest.
    const auto walk = [&](float fromZ, float toZ) {
        for (int i = 0; i <= 10; ++i) {
            // From 2 to -1.5 each step is 0.35 m. The step at i = 10 lands on toZ itself, where
            // the checks look and the next walk sets out.
            mover.GetNode().SetPosition({0, 2, Lerp(fromZ, toZ, i / 10.0f)});
            DrawOffscreen();
        }
    };

    walk(2, -1.5f);
    EXPECT_TRUE(IsShaded(2, -1.5f));
    EXPECT_FALSE(IsShaded(2, 2)) << "where it was";
    EXPECT_TRUE(IsShaded(-1, -3)) << "the still one's";

    // Its shadow lay at x = -3 + 2 = -1. It must leave the kept shadows even while the other cube
    // goes on moving.
    still.SetEnabled(false);
    walk(-1.5f, 2);
    EXPECT_FALSE(IsShaded(-1, -3));
    EXPECT_FALSE(IsShaded(2, -1.5f));
    EXPECT_TRUE(IsShaded(2, 2));
}

TEST_F(PictureTest, LikeThingsShareADrawAndUnseenOnesCostNone) {
    Sun::Main()->castsShadows = false;
    const MeshPtr shared = ToMesh(Cube(kRed));
    // Each round adds three cubes in view and two 50 m away, one of them static and one not, so
    // that both kinds are tried out of view.
    for (int i = 0; i < 50; ++i) {
        Place(Cube(kBlue), {0, 1, 0}).isStatic = true;
        Place(Cube(kBlue), {0, 1, 50}).isStatic = true;
        Place(Cube(kBlue), {0, 1, 50});
        Place<SkinnedMeshRenderer>(Cube(kGreen), {0, 1, 0});
        CreateNode("Copy").Add<MeshRenderer>(shared);
    }
    DrawOffscreen();
    // One for the ground, and one each for the static cubes, the skinned ones and the copies of
    // the shared mesh.
    EXPECT_EQ(LastRenderStats().draws, 4);
    // The bound is 12 for the ground and 12 for each of the 150 cubes in view, 1812 in all. The
    // hundred out of view would add 1200.
    EXPECT_LT(LastRenderStats().triangles, 12 + 3 * 50 * 12);
}

TEST_F(PictureTest, AThingShrinksAwayOverTheLastMetresOfItsDrawDistance) {
    Sun::Main()->castsShadows = false;
    MeshRenderer& rigid = Place(Cube(kRed), {-2, 1, 0}, Unlit());
    auto& skinned = Place<SkinnedMeshRenderer>(Cube(kBlue), {2, 1, 0}, Unlit());
    auto& sprite = CreateNode("Sprite").Add<SpriteRenderer>();
    sprite.GetNode().SetPosition({0, 1, 0});
    sprite.sprite = Sprite::Make(Texture::Make(Bitmap({1, 1}, kRed)));
    sprite.facesCamera = true;
    const Vec3 eye = Camera::Main()->GetNode().Position();

    const struct {
        float beyond;  ///< Of the draw distance past the thing.
        bool middle, rim;
    } cases[] = {{3, true, true}, {1, true, false}, {-0.1f, false, false}};
    for (const auto& [beyond, middle, rim] : cases) {
        // The list's type is spelled out because pointers to three different classes give the loop
        // nothing to deduce. The cube at x = -2 is sqrt(4 + 81) = 9.22 m from the eye, so its draw
        // distance becomes 12.22, 10.22 and 9.12 m in turn.
        for (Renderer* renderer : std::initializer_list<Renderer*>{&rigid, &skinned, &sprite})
            renderer->drawDistance = Distance(eye, renderer->WorldBounds().Center()) + beyond;
        const Bitmap picture = TakeScreenshot();
        const auto shows = [&](float x) {
            const IVec2 pixel = Camera::Main()->WorldToScreenPoint({x, 0, 0});
            return picture.At(pixel.x, pixel.y).g < 128;
        };
        for (const float x : {-2.0f, 0.0f, 2.0f}) {
            EXPECT_EQ(shows(x), middle) << beyond << " m beyond, at " << x;
            // At full size the cubes end 0.5 m from their middle, so this point is covered only
            // while they have hardly shrunk.
            EXPECT_EQ(shows(x + 0.4f), rim) << beyond << " m beyond, at " << x;
        }
    }
}

// The eye looks down from straight above the middle: across the ground it is that far off.
TEST_F(PictureTest, WhatIsHiddenNearTheEyeShowsOnlyFromFartherOff) {
    Sun::Main()->castsShadows = false;
    auto& person = Place<SkinnedMeshRenderer>(Cube(kBlue), {0, 1, 0}, Unlit());
    // Both places are 9 m below the eye. Only if height is left out of the distance is the nearer
    // one, 0.5 m across, within this limit.
    person.hiddenNearerThan = 1;
    for (const auto& [x, shown] : {std::pair{2.0f, true}, std::pair{0.5f, false}}) {
        person.GetNode().SetPosition({x, 1, 0});
        EXPECT_EQ(PixelAt(x, 0) == Pack(kBlue), shown) << x << " m off";
    }
}

// Measured from a point that the pose moves, such as the middle of a head, it is the straight
// distance from the eye to that point that counts, wherever the node stands.
TEST_F(PictureTest, WhatIsHiddenAroundAPointShowsOnlyFromFartherOffThatPoint) {
    Sun::Main()->castsShadows = false;
    auto& person = Place<SkinnedMeshRenderer>(Cube(kBlue), {0, 0, 0}, Unlit());
    person.hiddenNearerThan = 1.5f;
    Node& head = person.GetNode().AddChild("Head");
    person.hiddenAround = head;
    // The eye is at (0, 10, 0). The first head is at (2, 8, 0), sqrt(4 + 4) = 2.83 m off and past
    // the limit of 1.5. The second is at (1, 9.5, 0), sqrt(1 + 0.25) = 1.12 m off, and hides the
    // figure.
    const struct {
        Vec3 node, head;  ///< The head in the node's space.
        bool shown;
    } cases[] = {
        {{1, 8, 0}, {1, 0, 0}, true},        // The node is near, its head is not.
        {{2, 9, 0}, {-1, 0.5f, 0}, false},   // The node is far, its head is near.
        {{2.5f, 8.5f, 0}, {0, 0, 0}, true},  // Both are far.
    };
    for (const auto& [at, offset, shown] : cases) {
        person.GetNode().SetPosition(at);
        head.SetLocalPosition(offset);
        // The cube is centred on the node and not on the head, so the pixel is read at the node's
        // x.
        EXPECT_EQ(PixelAt(at.x, 0) == Pack(kBlue), shown) << at.x << " m off, head at " << offset.x;
    }
}

TEST_F(PictureTest, AMirroredMeshShowsItsOutside) {
    for (const bool isStatic : {false, true}) {
        const Shape cube =
            Cube(kRed).PaintedFaces([](Vec3 at) { return at.y > 0.4f ? kGreen : kRed; });
        MeshRenderer& renderer = Place(cube, {isStatic ? 2 : -2, 1, 0}, Unlit());
        renderer.isStatic = isStatic;
        // A negative scale along one axis turns the winding of the triangles round. Were that not
        // allowed for, the eye would look past the green top at the inside of the red bottom.
        renderer.GetNode().SetLocalScale({-1, 1, 1});
        EXPECT_EQ(PixelAt(isStatic ? 2 : -2, 0), Pack(kGreen));
    }
}

TEST_F(PictureTest, AnOutlineRimsTheObjectAndLeavesItsFace) {
    MeshRenderer& cube = Place(Cube(kRed), {0, 1, 0}, Unlit());
    ObjectOutline& outline = cube.GetNode().Add<ObjectOutline>();
    outline.SetColor(kGreen);
    outline.SetWidth(40);
    // This point is 0.1 m, or four pixels, outside the cube's edge, and on the side away from its
    // shadow.
    EXPECT_EQ(PixelAt(-0.6f, 0), Pack(kGreen));
    EXPECT_EQ(PixelAt(0, 0), Pack(kRed));

    outline.SetEnabled(false);
    // A green rim has no red and would count as shaded, so this shows that the rim is gone.
    EXPECT_FALSE(IsShaded(-0.6f, 0));

    const MaterialPtr fill = Material::Make(Shading::OutlineFill);
    fill->SetColor(property::kOutlineColor, kBlue);
    fill->SetFloat(property::kOutlineWidth, 40);
    // The same rim without the component, from two materials put after the cube's own, the mask
    // before the fill. Being blue, it can't be a remnant of the green one.
    cube.materials.insert(cube.materials.end(), {Material::Make(Shading::OutlineMask), fill});
    EXPECT_EQ(PixelAt(-0.6f, 0), Pack(kBlue));
    EXPECT_EQ(PixelAt(0, 0), Pack(kRed));
}

TEST_F(PictureTest, ADepthTestedOutlineShowsOnlyAgainstWhatLiesClearlyBehind) {
    MeshRenderer& cube = Place(Cube(kRed), {0, 1, 0}, Unlit());
    Place(Cube(kBlue), {-1, 1, 0}, Unlit());
    // The plate covers x from -0.3 to 0.3 and z from -1 to -0.4. It hides the rim past the cube's
    // edge at z = -0.5, but not at x = 0.4.
    Place(shapes::Box({0.6f, 0.1f, 0.6f}, kBlue), {0, 3, -0.7f}, Unlit());
    const MaterialPtr fill = Material::Make(Shading::OutlineFill);
    fill->SetColor(property::kOutlineColor, kGreen);
    fill->SetFloat(property::kOutlineWidth, 40);
    fill->SetFloat(property::kZTest, float(DepthTest::LessOrEqual));
    cube.materials.insert(cube.materials.end(), {Material::Make(Shading::OutlineMask), fill});

    EXPECT_EQ(PixelAt(0.6f, 0), Pack(kGreen)) << "against the ground a metre below";
    // The tops of both cubes are level, and LessOrEqual lets equal depths through, so a rim at
    // just that depth would paint over the neighbour.
    EXPECT_EQ(PixelAt(-0.6f, 0), Pack(kBlue)) << "along the seam with the cube that it touches";
    EXPECT_EQ(PixelAt(0, -0.6f), Pack(kBlue)) << "over the plate in front";
    EXPECT_EQ(PixelAt(0.4f, -0.6f), Pack(kGreen)) << "beside the plate";
}

TEST_F(PictureTest, ALightMapIsReadByIndexAndScaleOffset) {
    const auto darkLeft = [](Vec2 uv) { return uv.x < 0.5f ? Color::Black() : Color::White(); };
    // Entry 0 has no texture, so the dark half shows only if index 1 is really the one read.
    Environment::Current().lightMaps = {{}, {Texture::Make(Bitmap::Paint({16, 16}, darkLeft))}};
    ground->lightMapIndex = 1;
    EXPECT_TRUE(IsShaded(-2, 0));
    EXPECT_FALSE(IsShaded(2, 0));

    // The first two numbers scale and the last two shift: at x = -2, u is 0.25 * 0.25 + 0.7 =
    // 0.76, in the white half.
    ground->lightMapScaleOffset = {0.25f, 1, 0.7f, 0};
    EXPECT_FALSE(IsShaded(-2, 0));
    // With this put back, index 1 would be dark at x = -2 again. Index 7 lies past the two
    // entries, and the ground must then look as if it had no light map.
    ground->lightMapScaleOffset = {1, 1, 0, 0};
    ground->lightMapIndex = 7;
    EXPECT_FALSE(IsShaded(-2, 0));
}

TEST_F(PictureTest, InTheEveningOnlyRoomsAndWhatGlowsStayBright) {
    Place(Cube(Color::White()).Glowing(), {-2, 1, 0});
    Place(Cube(Color::White()), {0, 1, 0});
    // The room is measured from its node, so one centred on zero lies round this cube at x = 2 and
    // leaves out the one at x = 0.
    Place(Cube(Color::White()), {2, 1, 0}).GetNode().Add<RoomLight>().room =
        Bounds::FromCenter({0, 0, 0}, {2, 2, 2});
    Sun::Main()->intensity = 0;
    Environment::Current().ambientSkyColor = {0.3f, 0.3f, 0.3f};

    EXPECT_FALSE(IsShaded(-2, 0));
    EXPECT_TRUE(IsShaded(0, 0));
    EXPECT_FALSE(IsShaded(2, 0));
}

// Shadows stay on once the sun is down, so that the evening needs no programs of its own: they
// must darken nothing then.
TEST_F(PictureTest, ASunThatHasGoneDownCastsNoShadowThatShows) {
    Place(Cube(kRed), {0, 2, 0});
    Place(Cube(Color::White()), {2, 1, 0}).GetNode().Add<RoomLight>().room =
        Bounds::FromCenter({2, 0, 0}, {2, 2, 2});
    Sun::Main()->intensity = 0;
    const Bitmap shadowed = TakeScreenshot();
    Sun::Main()->castsShadows = false;
    EXPECT_EQ(TakeScreenshot().pixels, shadowed.pixels);
}

TEST_F(PictureTest, BlendedThingsGoByOrderThenFarToNearAndShowEdits) {
    const auto addSprite = [](Color color, float height) -> SpriteRenderer& {
        auto& renderer = CreateNode("Sprite").Add<SpriteRenderer>();
        renderer.GetNode().SetPosition({0, height, 0});
        renderer.sprite = Sprite::Make(Texture::Make(Bitmap({1, 1}, color)));
        renderer.facesCamera = true;
        return renderer;
    };
    addSprite(kRed, 2);
    // Made later but farther from the eye: drawn in the order of making, it would cover the red
    // one.
    SpriteRenderer& far = addSprite(kBlue, 1);
    EXPECT_EQ(PixelAt(0, 0), Pack(kRed));
    far.sortingOrder = 1;
    EXPECT_EQ(PixelAt(0, 0), Pack(kBlue));
    // The texture has been drawn already, so the edit has to reach what is drawn and not just the
    // bitmap.
    far.sprite->texture->Edit().At(0, 0) = Pack(kGreen);
    EXPECT_EQ(PixelAt(0, 0), Pack(kGreen));
}

TEST_F(PictureTest, WorldCanvasesThatNothingComesBetweenShareADraw) {
    Sun::Main()->castsShadows = false;
    // A square sign lying flat, 1 m across, at that height above the middle.
    const auto addSign = [](Color color, float height) {
        Node& node = CreateNode("Sign");
        // At a scale of 0.01 the canvas's 100 units come to 1 m.
        node.SetLocalPose({{0, height, 0}, Euler(90, 0, 0), Vec3{0.01f}});
        node.Add<Canvas>(Canvas::Space::World).GetRect().SetSize({100, 100});
        auto& face = AddRect(node, "Face").GetNode().Add<Image>();
        face.box = Box{};
        face.SetColor(color);
    };
    const auto draws = [this] {
        RunFrames();
        DrawOffscreen();
        return LastRenderStats().draws;
    };
    // The count without signs, so that the checks below tell only what the signs add.
    const int alone = draws();
    for (int i = 0; i < 20; ++i)
        addSign(kBlue, 1 + 0.01f * float(i));
    addSign(kRed, 3);
    EXPECT_EQ(draws(), alone + 1);
    EXPECT_EQ(PixelAt(0, 0), Pack(kRed)) << "the nearest is drawn last";

    auto& between = CreateNode("Sprite").Add<SpriteRenderer>();
    between.GetNode().SetPosition({0, 2, 0});
    between.sprite = Sprite::Make(Texture::Make(Bitmap({1, 1}, kGreen)));
    between.facesCamera = true;
    // The sprite at 2 m has to come after the blue signs and before the red one at 3 m, which
    // splits their shared draw: blue, sprite, red.
    EXPECT_EQ(draws(), alone + 3);
    EXPECT_EQ(PixelAt(0, 0), Pack(kRed));
}

// A sign under a roof is hidden by it, unless it is drawn over the world; of two drawn over it, the
// nearer covers the other.
TEST_F(PictureTest, AWorldCanvasDrawnOverTheWorldShowsThroughWhatStandsBeforeIt) {
    Sun::Main()->castsShadows = false;
    const auto addSign = [](Color color, Vec3 at) -> Canvas& {
        Node& node = CreateNode("Sign");
        node.SetLocalPose({at, Euler(90, 0, 0), Vec3{0.01f}});
        auto& canvas = node.Add<Canvas>(Canvas::Space::World);
        canvas.GetRect().SetSize({100, 100});
        auto& face = AddRect(node, "Face").GetNode().Add<Image>();
        face.box = Box{};
        face.SetColor(color);
        return canvas;
    };
    Place(shapes::Box({8, 0.2f, 1}, kGreen), {0, 3, 0}, Unlit());
    addSign(kRed, {-2, 1, 0});
    addSign(kBlue, {2, 1, 0}).drawnOverWorld = true;
    // This sign covers x from 1.7 to 2.7 and the blue one from 1.5 to 2.5, so 1.6 is the blue
    // one's alone and 2.4 lies in both.
    addSign(kRed, {2.2f, 1.5f, 0}).drawnOverWorld = true;
    RunFrames();
    EXPECT_EQ(PixelAt(-2, 0), Pack(kGreen)) << "the roof hides a plain sign";
    EXPECT_EQ(PixelAt(1.6f, 0), Pack(kBlue))
        << "a sign drawn over the world shows through the roof";
    EXPECT_EQ(PixelAt(2.4f, 0), Pack(kRed)) << "the nearer sign is drawn last";
}

TEST_F(PictureTest, ALinesTextureFlowsWithItsOffset) {
    auto& line = CreateNode("Line").Add<LineRenderer>();
    // The first point comes twice: a stretch of no length must not spoil the line.
    line.points = {{-3, 0.1f, 0}, {-3, 0.1f, 0}, {2, 0.1f, 0}};
    line.textureLength = 2;
    const auto halves = [](Vec2 uv) { return uv.x < 0.5f ? kRed : kBlue; };
    line.OwnMaterial().SetTexture(Texture::Make(Bitmap::Paint({16, 1}, halves), {.repeats = true}));
    EXPECT_EQ(PixelAt(0.5f, 0), Pack(kRed));

    // Half a repeat swaps the red and blue halves at a point that stays put.
    line.OwnMaterial().SetTextureOffset(property::kBaseMap, {-0.5f, 0});
    EXPECT_EQ(PixelAt(0.5f, 0), Pack(kBlue));
    // What is set through OwnMaterial must stay with that line and not turn up in the material
    // that others share.
    EXPECT_FALSE(CreateNode("Other").Add<LineRenderer>().SharedMaterial()->GetTexture());
}

TEST_F(PictureTest, BonesBlendShapesAndDistanceShapeASkinnedMesh) {
    auto& figure = Place<SkinnedMeshRenderer>({}, {-1, 1, 0}, Unlit());
    const Shape cube = Cube(kRed).OnBone(1);
    figure.mesh = ToMesh(cube, {{"Shifted", cube.At(0, 0, 2)}});
    // The bone stands 1 m along z, yet the cube is expected at z = 0: where a bone is when handed
    // to SetBones moves nothing, only its later movement does.
    Node& bone = figure.GetNode().AddChild("Bone", {{0, 5, 1}});
    figure.SetBones({nullptr, bone});
    EXPECT_EQ(PixelAt(-1, 0), Pack(kRed));

    // Nothing else moves the bone, so the shift shows that onPose has run. The bone adds 2 to x =
    // -1, and the blend shape at its full weight of 100 adds 2 to z, which gives (1, 2).
    figure.onPose = {bone, [&] { bone.SetLocalPosition({2, 5, 1}); }};
    figure.SetBlendShapeWeight(0, 100);
    EXPECT_EQ(PixelAt(1, 2), Pack(kRed));

    // This mesh has no blend shape, so it shows at z = 0 again. The eye is some 9 m off, past the
    // 5 m set below.
    figure.midMesh = ToMesh(cube.Painted(kGreen));
    figure.midDistance = 5;
    EXPECT_EQ(PixelAt(1, 0), Pack(kGreen));
    figure.farMesh = ToMesh(cube.Painted(kBlue));
    figure.farDistance = 5;
    EXPECT_EQ(PixelAt(1, 0), Pack(kBlue)) << "the far mesh goes before the middle one";
}

TEST_F(PictureTest, ASkinnedMeshCastsTheShadowOfItsFarMeshEvenNearby) {
    auto& figure = Place<SkinnedMeshRenderer>(Cube(kRed), {-1, 1, 0});
    // Set 2 m aside so that its shadow can be told from the near mesh's. From a height of 1 m at x
    // = -1, it falls on x from -1 to 1 round z = 2.
    figure.farMesh = ToMesh(Cube(kRed).At(0, 0, 2));
    figure.farDistance = 50;
    EXPECT_LT(PixelAt(-1, 0).g, 100) << "the near mesh is seen";
    EXPECT_GT(PixelAt(-1, 2).g, 100);
    EXPECT_TRUE(IsShaded(0.5f, 2));
    EXPECT_FALSE(IsShaded(0.5f, 0));
}

TEST_F(PictureTest, FillAndLiquidMaterialsFollowTheirProperties) {
    Material& jar = Place(Cube(kRed), {-2, 1, 0}, Material::Make(Shading::Filled)).OwnMaterial();
    Material& tap =
        Place(Cube(kRed).At(0, -0.5f, 0), {2, 2, 0}, Material::Make(Shading::Liquid)).OwnMaterial();
    EXPECT_EQ(PixelAt(-2, 0).g, 0);
    EXPECT_EQ(PixelAt(2, 0).g, 0);

    // The cube's lowest point is at -0.5, so a level just under it leaves nothing to see but the
    // ground.
    jar.SetFloat(property::kFillAmount, -0.51f);
    tap.SetFloat(property::kLiquidState, 1);
    EXPECT_GT(PixelAt(-2, 0).g, 0);
    EXPECT_GT(PixelAt(2, 0).g, 0);
}

TEST_F(PictureTest, AScreenThatHidesWhatIsUnderItDrawsNeitherTheWorldNorTheCanvasesBelow) {
    const MeshRenderer& ball = Place(shapes::Sphere(1, kRed), {0, 1, 0});
    int paints = 0;
    Node& hud = CreateNode("Hud");
    hud.Add<Canvas>();
    AddRect(hud, "Badge")
        .GetNode()
        .Add<Image>()
        .SetSprite(Sprite::Make(Texture::MakeLazy({8, 8}, [&] {
            ++paints;
            return Bitmap({8, 8}, kGreen);
        })));
    Node& cover = CreateNode("Cover");
    auto& canvas = cover.Add<Canvas>();
    canvas.SetSortOrder(1);
    auto& colour = AddRect(cover, "Colour").GetNode().Add<Image>();
    colour.box = Box{};
    colour.SetColor(kBlue);
    canvas.hidesWhatIsUnder = true;
    RunFrames();

    const Bitmap covered = TakeScreenshot();
    const int coveredTriangles = LastRenderStats().triangles;
    EXPECT_EQ(paints, 0);
    EXPECT_EQ(covered.At(160, 160), Pack(kBlue));

    canvas.hidesWhatIsUnder = false;
    EXPECT_TRUE(TakeScreenshot().pixels == covered.pixels) << "what was hidden is still hidden";
    EXPECT_EQ(paints, 1);
    // At least the ball's own triangles must come back; the ground and the HUD add more.
    EXPECT_GE(LastRenderStats().triangles - coveredTriangles, int(ball.mesh->indices.size() / 3));
}

// Under the cover, the HUD's and the world's canvases still take their cells on the UI's sheet,
// unpainted, so that the cover's pictures lie where they would over them: a picture read at
// another place on a sheet of another height rounds otherwise here and there.
TEST_F(PictureTest, AScreenThatHidesWhatIsUnderItLooksAsItWouldOverIt) {
    int paints = 0;
    // The painter runs after this lambda has returned, so it keeps its own copy of size, while
    // paints is the test's counter.
    const auto lazy = [&paints](IVec2 size) {
        return Sprite::Make(Texture::MakeLazy(size, [&paints, size] {
            ++paints;
            return Bitmap(size, kGreen);
        }));
    };
    // A chequer, drawn smaller than it is and at no whole pixel, as a loading screen's logo is.
    const TexturePtr chequer = Texture::Make(Bitmap::Paint({1024, 1024}, [](Vec2 uv) {
        const IVec2 texel(uv * 1024.0f);
        return (texel.x + texel.y) % 2 ? Color::White() : kBlue;
    }));
    const auto build = [&](bool hides) {
        // Set on each build, because SetUp has put the size back by the second one.
        platform.screenSize = {640, 640};
        Node& hud = CreateNode("Hud");
        hud.Add<Canvas>();
        AddRect(hud, "Badge").GetNode().Add<Image>().SetSprite(lazy({1024, 240}));
        // Laid out after the screen, it grows the sheet.
        Node& sign = CreateNode("Sign");
        sign.SetLocalPose({{0, 1, 0}, Euler(90, 0, 0), Vec3{0.01f}});
        sign.Add<Canvas>(Canvas::Space::World).GetRect().SetSize({100, 100});
        AddRect(sign, "Face").GetNode().Add<Image>().SetSprite(lazy({1024, 300}));

        Node& cover = CreateNode("Cover");
        auto& canvas = cover.Add<Canvas>();
        canvas.SetSortOrder(1);
        canvas.hidesWhatIsUnder = hides;
        auto& ground = AddRect(cover, "Ground").GetNode().Add<Image>();
        ground.box = Box{};
        ground.SetColor(kBlue);
        const Placement middle{.anchorMin = anchor::kCenter,
                               .anchorMax = anchor::kCenter,
                               .position = {3.3f, -7.1f},
                               .sizeDelta = {1720, 1720}};
        AddRect(cover, "Logo", middle).GetNode().Add<Image>().SetSprite(Sprite::Make(chequer));
    };

    build(false);
    RunFrames();
    const Bitmap over = TakeScreenshot();
    ReplaceEngine();
    SetUp();
    // The first run painted the pictures under the cover, so the count starts again.
    paints = 0;
    build(true);
    RunFrames();
    EXPECT_TRUE(TakeScreenshot().pixels == over.pixels);
    EXPECT_EQ(paints, 0) << "what is hidden is laid out, not painted";
}

TEST_F(PictureTest, ANewEngineDrawsTheSamePicture) {
    const Bitmap first = TakeScreenshot();
    ReplaceEngine();
    EXPECT_EQ(TakeScreenshot().At(0, 0), Pack(Color::Black())) << "no camera";
    SetUp();
    EXPECT_TRUE(TakeScreenshot().pixels == first.pixels);
}

TEST(IconTest, IsMadeOnlyWhenReadAndShowsTheModelsFront) {
    int builds = 0;
    const auto model = [&] {
        ++builds;
        return ToMesh(
            shapes::Sphere(3, kRed).PaintedFaces([](Vec3 at) { return at.z > 0 ? kRed : kBlue; }));
    };
    const SpritePtr icon = MakeIcon(model, {.size = 64});
    EXPECT_EQ(icon->Size(), Vec2(64, 64));
    EXPECT_EQ(builds, 0);

    const Bitmap& pixels = icon->texture->Pixels();
    EXPECT_GT(pixels.At(32, 32).r, 150);
    EXPECT_EQ(pixels.At(32, 32).b, 0);
    EXPECT_EQ(pixels.At(32, 56).a, 255);
    EXPECT_EQ(pixels.At(2, 2).a, 0);
    // A model that yields no mesh gives an empty picture.
    EXPECT_EQ(MakeIcon([] { return MeshPtr{}; })->texture->Pixels().At(96, 96).a, 0);

    // Once drawn, it lets its pixels go and paints the same ones when they are asked for again;
    // an edit is kept.
    const std::vector<Color32> painted = pixels.pixels;
    icon->texture->LetPixelsGo();
    EXPECT_TRUE(icon->texture->Pixels().pixels == painted);
    EXPECT_EQ(builds, 2);
    icon->texture->Edit().At(0, 0) = Pack(kRed);
    // The model can't give the edited pixel back, so these pixels must stay, and the count of
    // builds with them.
    icon->texture->LetPixelsGo();
    EXPECT_EQ(icon->texture->Pixels().At(0, 0), Pack(kRed));
    EXPECT_EQ(builds, 2);
}

TEST(IconTest, PaintsEveryPixelOfAFanOfThinSlicesAndNoneBeyondIt) {
    // A disc of many narrow slices, each across a wide box of pixels, painted large, in bands of
    // rows: a pixel of a slice that is skipped would show as a hole.
    constexpr int kSize = 512;
    const SpritePtr icon =
        MakeIcon([] { return ToMesh(shapes::Decal(shapes::Circle(1, 180), kRed)); },
                 {.size = kSize, .yaw = 180, .pitch = 0, .rimWidth = 0});
    const Bitmap& pixels = icon->texture->Pixels();
    const Vec2 middle{kSize / 2.0f};
    const float radius = kSize * 0.48f;  // The margin is 2% of the size on each side.
    int inside = 0;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // Measured from the middle of the pixel. Those within 1.5 pixels of the edge are not
            // judged, as the edge may cover them in part.
            const float distance = Distance(Vec2(x, y) + 0.5f, middle);
            const uint8_t alpha = pixels.At(x, y).a;
            if (distance < radius - 1.5f) {
                ++inside;
                // ASSERT ends the test at the first hole instead of reporting each of a great
                // many.
                ASSERT_EQ(alpha, 255) << x << ", " << y;
            } else if (distance > radius + 1.5f) {
                ASSERT_EQ(alpha, 0) << x << ", " << y;
            }
        }
    }
    // Makes sure that the loop judged a real disc: about 187,000 of the 262,144 pixels lie inside.
    EXPECT_GT(inside, kSize * kSize / 2);
}

}  // namespace
