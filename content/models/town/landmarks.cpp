/*
 * Builds large scenery out of primitive shapes: a part is made about its own origin, coloured,
 * moved into place and joined to the rest with `+`. The order within a chain of calls matters,
 * since a turn or a scale after `At` also carries the part around or away from the origin. Details
 * on a wall stand a few hundredths in front of it, so that two surfaces do not share a plane. Both
 * boats start from one hull, and the bus goes through `WithAxles` to keep its wheels as pieces
 * that can turn.
 */
#include "content/models/town/landmarks.h"

#include "content/models/palette.h"
#include "content/models/town/buildings.h"
#include "content/models/town/street_furniture.h"
#include "content/models/town/traffic.h"
#include "content/models/town/trimmings.h"

namespace models {

using namespace palette;
using namespace shapes;

namespace {

Shape Hull(float length, float beam, Color paint) {
    const float end = length / 2;
    const float side = beam / 2;
    const Outline deck{{-end, -side * 0.8f},      {0, -side}, {end * 0.6f, -side * 0.7f}, {end, 0},
                       {end * 0.6f, side * 0.7f}, {0, side},  {-end, side * 0.8f}};
    return Prism(deck, 1.2f, paint).Scaled(0.8f, 1, 0.8f).Tapered(1.25f).Faceted().At(0, -0.2f, 0) +
           Prism(deck, 0.16f, kWhite).Scaled(1.03f, 1, 1.05f).At(0, 1, 0);
}

}  // namespace

Shape Bandstand() {
    constexpr int kSides = 8;
    Shape stand =
        Lathe({{3.6f, 0}, {3.6f, 0.3f}, {3.2f, 0.3f}, {3.2f, 0.7f}, {0, 0.7f}}, kSandstone, kSides)
            .Faceted();
    // One side of the octagon. Half a side at distance 2.7 is 2.7 * tan(22.5°) = 1.12, so the post
    // stands on the corner shared with the next bay and one post for each bay is enough.
    const Shape bay = Block({0.18f, 3, 0.18f}, kWhite).At(1.12f, 0, -2.7f) +
                      Box({2.24f, 0.09f, 0.07f}, kWhite).Row(2, {0, 0.4f, 0}).At(0, 0.65f, -2.7f) +
                      Valance(2.8f, 4, kWhite, kWhite).At(0, 3, -3.36f) +
                      Bulb(0.12f, kLamplight).At(0, 2.5f, -2.7f);
    stand += bay.Ring(kSides).At(0, 0.7f, 0);
    stand += Lathe({{0, 0}, {3.7f, 0}, {1.5f, 1.1f}, {0.15f, 2.5f}}, kRed, kSides)
                 .Faceted()
                 .PaintedFaces([](Vec3 middle) {
                     // The extra half puts the middle of a colour, not its edge, at yaw 0: yaw 0
                     // gives 8 and white, yaw 45 gives 9 and red.
                     return FloorToInt(YawOf(middle) / 45 + 8.5f) % 2 ? kRed : kWhite;
                 })
                 .At(0, 3.7f, 0);
    return stand + Lump(0.3f, kGold).At(0, 6.35f, 0);
}

// The wheel is made about its hub and lifted last. Its top is at 14 + 10 = 24, and the lowest
// cabin ends 2.3 below its hook, at y = 1.7.
Shape FerrisWheel() {
    constexpr int kCabins = 12;
    constexpr float kRadius = 10;
    constexpr float kAxle = 14;
    constexpr Color kPaints[] = {kRed, kYellow, kTeal, kPink};
    Shape wheel =
        (Torus(kRadius, 0.22f, kWhite, 24, 3) + Torus(kRadius * 0.55f, 0.16f, kCoral, 12, 3))
            .TurnedX(90)
            .Glowing(0.6f);
    wheel += Cylinder(1.1f, 1, kRed, 8).TurnedX(-90).Glowing();
    const Outline rim = Circle(kRadius, kCabins);
    for (size_t i = 0; i < rim.size(); ++i) {
        const Vec3 hook{rim[i], 0};
        // Twelve cabins use the four paints three times over, so the last cabin also differs from
        // the first.
        const Color paint = kPaints[i % std::size(kPaints)];
        wheel += Rod(Vec3(0), hook, 0.12f, kWhite, 3).Glowing(0.6f);
        // Moved but not turned, so a cabin hangs upright wherever it is on the rim, with the tip
        // of its roof level with the hook.
        wheel += (Lathe({{0.6f, -2.3f}, {1.05f, -1.4f}}, paint, 6) +
                  Lathe({{0.9f, -1.4f}, {0.9f, -0.7f}}, kGlass, 6).Backlit() +
                  Lathe({{1.15f, -0.7f}, {0, 0}}, paint, 6))
                     .At(hook - Vec3(0, 0, 0.6f));
    }
    return wheel.At(0, kAxle, 0) + Rod({6, 0, 1}, {0, kAxle, 0.5f}, 0.4f, kTeal, 4).PairX();
}

Shape Hill(float radius, float height, Color color, int seed) {
    // A dome of unit size, roughened before it is scaled, so its bumps grow with the hill. The rim
    // lies at -0.1 of the height: a hill 20 high starts 2 below the ground.
    return Lathe({{1, -0.1f}, {0.72f, 0.5f}, {0.38f, 0.88f}, {0, 1}}, color, 9)
        .Roughened(0.05f, seed)
        .Scaled(radius, height, radius)
        .Graded(color.Shaded(0.9f), Lerp(color, kButter, 0.15f));
}

Shape Lighthouse() {
    constexpr int kBands = 5;
    constexpr float kBand = 2.3f;
    Shape tower;
    // Each band ends at the radius where the next begins, 2.03 for the first two, so the wall has
    // no steps. The fifth ends at 2.2 - 5 * 0.17 = 1.35.
    for (int i = 0; i < kBands; ++i)
        tower += Lathe({{2.2f - 0.17f * float(i), 0}, {2.03f - 0.17f * float(i), kBand}},
                       i % 2 ? kRed : kWhite, 10)
                     .At(0, kBand * float(i), 0);
    // Starts at the tower's top radius but half a metre lower, just inside the wall, which leaves
    // no gap under the gallery.
    Shape lantern = Lathe({{1.35f, -0.5f}, {2.1f, 0}, {2.1f, 0.45f}, {0, 0.45f}}, kNavy, 10);
    lantern += Lathe({{1.1f, 0.45f}, {1.1f, 2.1f}}, kLamplight, 8).Glowing() +
               Cone(1.6f, 0, 1.5f, kRed, 10).At(0, 2.1f, 0);
    Shape lighthouse = (tower + lantern.At(0, kBands * kBand, 0)).At(0, 2, 0);
    // Moved out first and turned afterwards, which spreads the rocks in a ring, 45 degrees apart,
    // around the foot of the tower at y = 2.
    for (int i = 0; i < 8; ++i)
        lighthouse += Lump(2.7f + 0.6f * Scatter(i), i % 2 ? kStone : kGrey)
                          .Roughened(0.4f, i)
                          .Scaled(1.2f, 0.8f, 1.2f)
                          .At(3.2f, 0.4f, 0)
                          .TurnedY(45 * float(i));
    return lighthouse;
}

Shape SailingBoat(Color hull, Color sail) {
    Shape boat = Hull(7, 2.4f, hull) + Rod({0.6f, 1, 0}, {0.6f, 9, 0}, 0.08f, kDarkWood, 4);
    boat += Block({2.2f, 0.5f, 1.3f}, kLightWood).At(-0.6f, 1.1f, 0);
    // Flat pieces in the plane of the mast. They have no thickness, so without `TwoSided` below
    // they would be seen from one side only.
    const Shape canvas = Decal({{0.45f, 2.1f}, {0.45f, 8.6f}, {-3.2f, 2.1f}}, kWhite) +
                         Decal({{0.8f, 1.8f}, {3.4f, 1.6f}, {0.8f, 7.8f}}, sail) +
                         Decal({{0.6f, 9}, {0.6f, 8.6f}, {-0.3f, 8.85f}}, kRed);
    return boat + canvas.TwoSided();
}

Shape FishingBoat(Color hull) {
    Shape boat = Hull(9, 3.2f, hull) + Block({2.8f, 2.1f, 2.0f}, kWhite).At(0.6f, 1.1f, 0) +
                 Block({3.2f, 0.2f, 2.4f}, hull).At(0.6f, 3.2f, 0);
    // The cabin is 2 deep, so panes at 1.02 lie just outside its wall; `PairZ` repeats them on the
    // far side.
    boat += Panel(0.64f, 0.7f, kDarkGlass, 1.02f)
                .Backlit()
                .Row(3, {0.84f, 0, 0})
                .At(0.6f, 2.55f, 0)
                .PairZ();
    boat += Cylinder(0.36f, 1.2f, kMustard, 8).At(0, 3.4f, 0) +
            Cylinder(0.38f, 0.25f, kBlack, 8).At(0, 4.5f, 0);
    boat += Rod({-2.4f, 1, 0}, {-2.4f, 6, 0}, 0.08f, kDarkWood, 4) +
            Bunting({-2.4f, 6, 0}, {2.1f, 3.5f, 0}, 0.2f, {kRed, kWhite, kYellow});
    return boat + LifeRing().At(0.6f, 1.65f, -1.1f) + Crate(0.8f).At(-3.4f, 1.15f, 0);
}

Shape Buoy() {
    return Lathe({{0.6f, 0}, {0.6f, 0.35f}, {0.3f, 0.4f}, {0.12f, 1.5f}}, kRed, 6) +
           Bulb(0.2f, kLamplight).At(0, 1.6f, 0);
}

Shape Gull() {
    // The two faces share the edge at z = 0.45, where the wing bends: it rises to 0.26 there and
    // falls to 0.1 at the tip.
    const Shape wing =
        Face({{0.16f, 0, 0}, {0.12f, 0.26f, 0.45f}, {-0.14f, 0.24f, 0.45f}, {-0.14f, 0, 0}},
             kWhite) +
        Face({{0.12f, 0.26f, 0.45f}, {-0.14f, 0.1f, 1.0f}, {-0.14f, 0.24f, 0.45f}}, kLightGrey);
    return wing.TwoSided().PairZ() +
           Lathe({{0, -0.45f}, {0.12f, 0.1f}, {0, 0.42f}}, kWhite, 4).TurnedZ(-90);
}

Shape Cinema() {
    const Outline front{{-7, 0},       {7, 0},         {7, 10},     {4.5f, 10},
                        {4.5f, 11.5f}, {2, 11.5f},     {2, 13.2f},  {-2, 13.2f},
                        {-2, 11.5f},   {-4.5f, 11.5f}, {-4.5f, 10}, {-7, 10}};
    // `Extrude` centres the block on z = 0, so it is pushed back by half its depth to bring the
    // front to the origin.
    Shape cinema =
        Extrude(front, kBuildingDepth, kCream).Graded(kPeach, kCream).At(0, 0, kBuildingDepth / 2);
    cinema += Panel(14, 3.5f, kWine, 0.03f).At(0, 1.75f, 0);
    cinema += (Block({0.4f, 5.6f, 0.3f}, kTeal).At(4.75f, 4.2f, 0) +
               Block({0.4f, 5.6f, 0.3f}, kTeal).At(6.6f, 4.2f, 0) +
               Panel(0.8f, 1.2f, kGlass, 0.03f)
                   .Graded(kDarkGlass, kGlass)
                   .Backlit()
                   .Row(3, {0, 1.7f, 0})
                   .At(5.68f, 7, 0))
                  .PairX();
    // Glass at 0.09 over gold at 0.06 over the wine-red base at 0.03: each layer needs its own
    // distance to stay visible.
    cinema += (Panel(1.3f, 2.5f, kGold, 0.06f) + Panel(1.06f, 2.2f, kDarkGlass, 0.09f).Backlit())
                  .Row(4, {1.4f, 0, 0})
                  .At(0, 1.25f, 0);
    for (const auto& [x, paper] : {std::pair{-5.0f, kSkyBlue}, std::pair{5.0f, kPurple}})
        cinema += (Panel(1.7f, 2.2f, kGold, 0.06f) + Panel(1.5f, 2.0f, paper, 0.09f) +
                   Decal(Star(0.55f, 0.24f), kYellow).At(0, 0.1f, -0.12f))
                      .Glowing(0.8f)
                      .At(x, 1.75f, 0);

    Shape marquee = Box({10, 1.5f, 1.8f}, kRed, 0.1f);
    marquee += (Panel(9.3f, 0.86f, kWhite, 0.92f) +
                Lettering("The Big Cheese", 0.58f, kCharcoal).At(0, 0, -0.95f))
                   .Glowing();
    // 18 gaps of 0.52 make rows 9.36 long on a 10 m board, 0.58 above and below its middle and so
    // clear of the white panel.
    marquee +=
        Bulb(0.08f, kLamplight).Row(19, {0.52f, 0, 0}).Row(2, {0, 1.16f, 0}).At(0, 0, -0.93f);
    cinema += marquee.At(0, 4.1f, -0.8f);
    cinema += Decal(RoundedRectangle(8.2f, 2.3f, 0.9f), kNavy).At(0, 8.1f, -0.05f) +
              Lettering("Cinema", 1.3f, kYellow).Glowing().At(0, 8.1f, -0.1f);
    return cinema + Decal(Star(1.25f, 0.55f), kRed).Glowing().At(0, 11.2f, -0.05f);
}

Shape WaterTank() {
    return Block({0.14f, 1.8f, 0.14f}, kIron).At(0.8f, 0, 0.8f).Ring(4) +
           Cylinder(1.3f, 2.2f, kWood, 10).At(0, 1.8f, 0) +
           Cone(1.5f, 0, 0.9f, kSlate, 10).At(0, 4, 0);
}

Model Bus() {
    Shape bus = Block({2.4f, 2.6f, 9}, kGreen, 0.2f).At(0, 0.3f, 0) +
                Block({2.2f, 0.2f, 8.6f}, kCream, 0.08f).At(0, 2.82f, 0);
    // Drawn facing -z with the length of the bus along x, then turned onto one long side and
    // mirrored to the other.
    Shape side = Panel(1.1f, 0.95f, kGlass)
                     .Graded(kDarkGlass, kGlass)
                     .Backlit()
                     .Row(6, {1.35f, 0, 0})
                     .At(0, 2.05f, -1.22f);
    side += Panel(8.6f, 0.22f, kCream, 1.22f).At(0, 1.3f, 0);
    const Shape end = Panel(1.9f, 1.05f, kGlass, 4.52f).Graded(kDarkGlass, kGlass).At(0, 2.05f, 0) +
                      Decal(Circle(0.17f, 6), kLamplight).At(0.75f, 0.9f, -4.52f).PairX();
    // The axles lie one wheel radius above the ground, so the wheels touch it at y = 0.
    return WithAxles(Model(bus + side.TurnedY(-90).PairX() + end.PairZ()),
                     RollingWheel(kBusWheelRadius, 0.3f, kChrome, 10), 1.12f,
                     {{0, kBusWheelRadius, -2.7f}, {0, kBusWheelRadius, 2.7f}});
}

}  // namespace models
