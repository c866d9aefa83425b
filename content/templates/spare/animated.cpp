// A shop sign that shows each of the frame animators at work.
#include "content/models/palette.h"
#include "engine/mesh/shapes.h"
#include "engine/render/add_model.h"
#include "engine/render/exhibit.h"
#include "game/effects/keyframe_animators.h"

using namespace palette;
using namespace shapes;

namespace {

constexpr float kPostHeight = 1.6f;
constexpr float kArmLength = 1.2f;
/// Where the board hangs from the arm.
constexpr Vec3 kBoardHook{0.6f, kPostHeight - 0.03f, 0};

Model BuildStand() {
    // Blocks and cylinders stand on their origin. The post therefore runs from the foot's top at
    // 0.05 to 1.71, a little above the arm, which spans 1.6 to 1.65. The arm is moved by half its
    // length so that it starts at the post's axis.
    return Model((Cylinder(0.25f, 0.05f, kCharcoal, 16) +
                  Cylinder(0.03f, kPostHeight + 0.06f, kDarkSteel).At(0, 0.05f, 0) +
                  Block({kArmLength, 0.05f, 0.05f}, kDarkSteel).At(kArmLength / 2, kPostHeight, 0))
                     .Shaded());
}

Model BuildBoard() {
    // The origin is the hook, so the board lies below zero, from -0.36 up to 0. The two rods reach
    // up 0.03 from there, which at the hook's height of 1.57 meets the arm's underside at 1.6. The
    // front looks along -z: the cream panel and the lettering are stepped forward in turn, so that
    // neither is buried in what lies behind it.
    return Model((Block({0.9f, 0.36f, 0.04f}, kRed, 0.015f).At(0, -0.36f, 0) +
                  Block({0.8f, 0.26f, 0.01f}, kCream).At(0, -0.31f, -0.02f) +
                  Lettering("OPEN", 0.16f, kRed).At(0, -0.26f, -0.027f) +
                  Rod({-0.3f, 0.03f, 0}, {-0.3f, -0.01f, 0}, 0.006f, kDarkSteel) +
                  Rod({0.3f, 0.03f, 0}, {0.3f, -0.01f, 0}, 0.006f, kDarkSteel))
                     .Shaded());
}

Model BuildStar() {
    Outline star;
    // Ten corners, 36 degrees apart, alternate between tips at 0.16 and notches at 0.07. Sine
    // gives x and cosine y, so corner 0 is a tip straight up at (0, 0.16), and corner 1 a notch
    // near (0.041, 0.057).
    for (int i = 0; i < 10; ++i) {
        const float angle = glm::radians(36.0f * float(i));
        star.push_back(Vec2{std::sin(angle), std::cos(angle)} * (i % 2 ? 0.07f : 0.16f));
    }
    return Model(Extrude(star, 0.04f, kGold, 0.01f).Shaded());
}

Model BuildBulb() {
    return Model(Sphere(0.09f, kWhite, 12) + Cylinder(0.04f, 0.06f, kDarkSteel).At(0, 0.07f, 0));
}

Model BuildPinwheel() {
    Shape wheel = Cylinder(0.02f, 0.04f, kWhite).TurnedX(90);
    const Color colors[] = {kRed, kYellow, kBlue, kGreen};
    // The turn about x must come first: it stands the flat vane up in the wheel's plane. The turn
    // about z then spreads the four vanes to 0, 90, 180 and 270 degrees.
    for (int i = 0; i < 4; ++i)
        wheel += Prism({{0, 0}, {0.16f, 0.02f}, {0.12f, 0.12f}}, 0.008f, colors[i])
                     .TurnedX(90)
                     .TurnedZ(90.0f * float(i));
    return Model(wheel.Shaded());
}

void BuildAnimatedSign(Node& root) {
    AddModel(root, "Stand", Shared<BuildStand>());

    // The board swings gently on its chains, and its line trails behind it.
    Node& board = AddModel(root, "Board", Shared<BuildBoard>(), {kBoardHook}).GetNode();
    auto& bob = board.Add<ObstacleMoveBetweenTwoPoint>();
    // These are whole positions and not offsets, so both ends are built on the hook. A frame from
    // zero would carry the board down to the foot of the post.
    bob.AddFrame({.from = kBoardHook,
                  .to = kBoardHook + Vec3{0, 0.015f, 0},
                  .duration = 0.8f,
                  .pattern = Curve({{0, 0}, {1, 1}})});
    board.Add<KQVerticalLineShake>();

    Node& star =
        AddModel(root, "Star", Shared<BuildStar>(), {{0, kPostHeight + 0.26f, 0}}).GetNode();
    auto& pulse = star.Add<ObstacleScaleByOffset>();
    // The two offsets cancel out, so the star is back at its own size after one second and can
    // repeat in the same direction without growing. Keep the sum at zero when changing either.
    pulse._frameOffset = {{.offset = Vec3{0.25f}, .duration = 0.4f},
                          {.offset = Vec3{-0.25f}, .duration = 0.6f}};
    pulse._isPingPongLoop = false;

    Node& bulb =
        AddModel(root, "Bulb", Shared<BuildBulb>(), {{kArmLength - 0.08f, kPostHeight - 0.14f, 0}})
            .GetNode();
    // It sways a little on its flex as it changes colour.
    bulb.Add<ObstacleMoveByOffset>()._frameOffset = {{.offset = {0.015f, 0, 0}, .duration = 0.6f},
                                                     {.offset = {-0.03f, 0, 0}, .duration = 1.2f},
                                                     {.offset = {0.015f, 0, 0}, .duration = 0.6f}};
    auto& glow = bulb.Add<ObstacleColorChange>();
    // The second frame starts from the orange on which the first ends, so that the colour does not
    // jump between them.
    glow.AddFrame({.from = kYellow, .to = kOrange, .duration = 0.5f});
    glow.AddFrame({.from = kOrange, .to = kPink, .duration = 0.5f});

    // Set 0.05 in front of the post's axis, which is more than the post's radius of 0.03.
    Node& wheel =
        AddModel(root, "Pinwheel", Shared<BuildPinwheel>(), {{0, kPostHeight - 0.35f, -0.05f}})
            .GetNode();
    auto& spin = wheel.Add<ObstacleRotationByOffset>();
    spin._startAtAwake = true;
    spin._isPingPongLoop = false;
    // Three frames of one second make two whole turns. Without the ping-pong the wheel keeps its
    // direction instead of winding back.
    spin._rotationFrame = {{.rotationAnglePerSecond = {0, 0, 240}, .duration = 1}};
}

const ContentModule kAnimated([](Resources& resources) {
    resources.AddTemplate("Spare/AnimatedSign", BuildAnimatedSign);
    AddExhibit(resources, "Spare/AnimatedSign",
               {.build = BuildAnimatedSign, .yaw = 200, .pitch = 10, .seconds = 0.7f});
});

}  // namespace
