/*
 * Models a red two-flavour drink machine on a side-station cupboard, with its lever and a small
 * chrome cup as separate models. The machine is one merged shape, and its named points mark where
 * cups, drinks, lever, shot cup and camera belong. The lever and the cup have "Spout" points of
 * their own, so a pour can start at the right place whatever their pose.
 */
#include "content/models/kitchen/furniture.h"
#include "content/models/kitchen/stations.h"

namespace models {
namespace {

using namespace palette;
using namespace shapes;
using truck_plan::kWorktop;

Model BuildDrinkMachine() {
    // Tray and spouts are both measured from the worktop, which leaves 0.26 - 0.04 = 0.22 m for a
    // cup between them.
    constexpr float kTray = kWorktop + 0.04f;
    constexpr float kSpout = kWorktop + 0.26f;
    Shape body = Cupboard(truck_plan::kSideStation, kRed);
    body += Span({-0.4f, kWorktop, 0.02f}, {0.4f, kSpout + 0.1f, 0.4f}, kDarkSteel);
    body += Span({-0.42f, kSpout + 0.04f, -0.2f}, {0.42f, kSpout + 0.5f, 0.42f}, kRed, 0.03f);
    body += Span({-0.4f, kWorktop, -0.22f}, {0.4f, kTray, 0.02f}, kCharcoal, 0.01f);
    body += Lettering("Drinks", 0.09f, kWhite).At(0, kSpout + 0.39f, -0.204f);

    std::vector<Pose> cups;
    std::vector<Pose> spouts;
    // One pass places a nozzle, its badge and one pose in both lists at the same x, so "Cups" and
    // "Spouts" match by index: 0 is at x -0.24, 1 at x 0.24.
    for (const auto& [x, flavour] : {std::pair{-0.24f, kPatty}, {0.0f, kLime}}) {
        body += Cone(0.018f, 0.035f, 0.045f, kChrome, 8).At(x, kSpout, -0.1f);
        body += (Decal(Circle(0.085f), kWhite) + Decal(Circle(0.068f), flavour).At(0, 0, -0.003f))
                    .At(x, kSpout + 0.19f, -0.204f);
        cups.push_back({{x, kTray, -0.1f}});
        spouts.push_back({{x, kSpout, -0.1f}});
    }
    Model machine(body);
    machine.AddPoints("Cups", cups).AddPoints("Spouts", spouts);
    machine.AddPoint("Lever", {{0.24f, kSpout + 0.12f, -0.2f}})
        .AddPoint("ShotCup", {{0.52f, kWorktop, -0.2f}});
    return machine.AddPoint("Camera", {{0, 1.6f, -1.5f}, Euler(16, 0, 0)});
}

Model BuildDrinkLever() {
    Model lever(Box({0.06f, 0.06f, 0.08f}, kChrome, 0.01f).At(0, 0, -0.04f) +
                Cone(0.012f, 0.02f, 0.05f, kChrome, 8).At(0, -0.08f, -0.05f));
    // The handle's origin is its foot, on top of the 0.06 m box, so turning the piece swings it
    // about that joint.
    lever.AddPiece(
        "Handle",
        Cone(0.008f, 0.016f, 0.12f, kCharcoal, 8) + Sphere(0.026f, kYellow, 8).At(0, 0.13f, 0),
        {.pose = {{0, 0.03f, -0.05f}}});
    return lever.AddPoint("Spout", {{0, -0.08f, -0.05f}}).AddPoint("Centre", {{0, 0.08f, -0.05f}});
}

Model BuildShotCup() {
    // The outline runs up the outside and back down the inside, which leaves a hollow cup with a 6
    // mm floor. It pours from the rim opposite the ring.
    return Model(Lathe({{0, 0},
                        {0.024f, 0},
                        {0.032f, 0.06f},
                        {0.028f, 0.06f},
                        {0.021f, 0.006f},
                        {0, 0.006f}},
                       kChrome, 10) +
                 Torus(0.016f, 0.004f, kChrome, 8, 4).TurnedX(90).At(0.044f, 0.032f, 0))
        .AddPoint("Spout", {{-0.032f, 0.06f, 0}});
}

}  // namespace

const Model& DrinkMachine() { return Shared<BuildDrinkMachine>(); }
const Model& DrinkLever() { return Shared<BuildDrinkLever>(); }
const Model& ShotCup() { return Shared<BuildShotCup>(); }

}  // namespace models
