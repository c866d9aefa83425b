/*
 * Builds plants, street fittings and a car from low-polygon primitives joined with `+`. Trees,
 * bushes and planters share one foliage lump, whose bumps, tilt and turn come from `Scatter` on
 * the seed; the extra number passed to it keeps those values from moving together. Parts are
 * mostly made at the origin, moved out and then turned, which spreads them around the vertical
 * axis. Several profiles have points that exist to give a painted band its own faces, so a profile
 * and the heights tested in its paint function have to change together.
 */
#include "content/models/town/street_furniture.h"

#include "content/models/palette.h"
#include "content/models/town/traffic.h"
#include "content/models/town/trimmings.h"

namespace models {

using namespace palette;
using namespace shapes;

namespace {

// The roughness is a share of the radius, so small bushes are as lumpy as large crowns. Turning
// comes before the flattening and the gradient: done later, it would tilt the flat shape and its
// light top.
Shape Foliage(float radius, Color leaves, int seed, bool fine) {
    return Lump(radius, leaves, fine)
        .Roughened(radius * (fine ? 0.06f : 0.1f), seed)
        .Turned(25 * Scatter(seed, 1), 180 * Scatter(seed, 2), 0)
        .Scaled(1, 0.86f, 1)
        .Graded(leaves.Shaded(0.82f), Lerp(leaves, kButter, 0.22f));
}

// Seeds that follow each other pick petals that follow each other, and the sign is dropped: 7 and
// -7 both give index 2, white.
Shape Flower(int seed) {
    constexpr Color kPetals[] = {kPink, kYellow, kWhite, kCoral, kLilac};
    return Lathe({{0, -0.06f}, {0.1f, 0.02f}, {0, 0.06f}},
                 kPetals[size_t(std::abs(seed)) % std::size(kPetals)], 4)
        .TurnedY(45 * Scatter(seed));
}

/// A post with no ends, which are never seen.
Shape Post(float radius, float topRadius, float height, Color color, int sides) {
    // A top radius of 0 closes it to a point, which is how `FarFir` gets its cones.
    return Lathe({{radius, 0}, {topRadius, height}}, color, sides);
}

}  // namespace

Shape RoundTree(Color leaves, int seed) {
    Shape tree = Lathe({{0.32f, 0}, {0.2f, 0.5f}, {0.16f, 3.2f}}, kDarkWood, 6);
    tree += Foliage(1.75f, leaves, seed, true).At(0, 4.3f, 0);
    for (int i = 0; i < 3; ++i) {
        // The branch leans 48 degrees and ends at about (1.04, 2.94) for the first bough, well
        // inside the leaves centred on (1.3, 3.3), so its open end is hidden.
        const Shape bough =
            Foliage(1.12f + 0.15f * Scatter(i, seed), leaves.Shaded(0.95f), seed + i, false)
                .At(1.3f, 3.3f + 0.3f * float(i), 0) +
            Post(0.1f, 0.07f, 1.4f, kDarkWood, 4).TurnedZ(-48).At(0, 2.0f + 0.2f * float(i), 0);
        // The random part is the same for the three boughs, which keeps them 120 degrees apart.
        tree += bough.TurnedY(120 * float(i) + 180 * Scatter(seed));
    }
    return tree.Scaled(1 + 0.1f * Scatter(seed, 4));
}

Shape PalmTree(int seed) {
    constexpr int kJoints = 6;
    const float height = 5.6f + 0.7f * Scatter(seed);
    // The trunk's curve for t from 0 to 1. It starts upright and bends more with height, to lean
    // 0.7 at the top.
    const auto along = [&](float t) { return Vec3(0.7f * t * t, height * t, 0); };
    Shape palm;
    for (int i = 0; i < kJoints; ++i) {
        const float t = float(i) / kJoints;
        // Each joint is 0.06 longer than its share, to overlap the next, and its top is wider than
        // the next one's foot (0.26 against 0.19 at the bottom), which makes the rings of the
        // trunk. The tilt follows the curve: its slope at the top is 1.4 / 5.6, or 14 degrees, and
        // the extra degree allows for the middle of the joint.
        palm += Post(0.2f - 0.07f * t, 0.26f - 0.08f * t, height / kJoints + 0.06f,
                     i % 2 ? kWood : kLightWood.Shaded(0.9f), 6)
                    .TurnedZ(-14 * t - 1)
                    .At(along(t));
    }
    const auto frond = [](float rise, Color color) {
        return Sheet(
                   4, 2,
                   [=](float u, float v) {
                       // The width follows a sine that starts at 0.08 of its half wave and ends at
                       // the whole: a narrow stalk at u = 0, a point at u = 1.
                       const float across =
                           (v - 0.5f) * 1.05f * std::sin(kPi * (0.08f + 0.92f * u));
                       // Rises, then droops: with a rise of 1.3 the tip ends 0.8 below the stalk,
                       // with 2.4 it ends 0.3 above. The last term folds the edges down from the
                       // middle, which is why the sheet needs two steps across.
                       return Vec3(2.5f * u, rise * u - 2.1f * u * u - 0.45f * std::abs(across),
                                   across);
                   },
                   color)
            .Faceted()
            .TwoSided();
    };
    palm += (frond(1.3f, kDarkLeaf).Ring(5) + frond(2.4f, kLeaf).Ring(4).TurnedY(30)).At(along(1));
    palm += Lump(0.17f, kBrown).At(0.2f, -0.15f, 0).Ring(2).At(along(1));
    return palm.TurnedY(180 * Scatter(seed, 1));
}

Shape FarTree(Color leaves, int seed) {
    // Four sides of two triangles make 8, which leaves 20 of the 28 for the coarse lump; the fine
    // one would break that count.
    return Post(0.3f, 0.2f, 2.6f, kDarkWood, 4) + Foliage(2.4f, leaves, seed, false).At(0, 3.8f, 0);
}

Shape FarFir(Color needles) {
    // Three sides give 6 triangles and three cones of six sides give 18, 24 in all. The cones are
    // 3.2 high and 1.6 apart, so each hides the open foot of the one above.
    Shape fir = Post(0.3f, 0.3f, 1.4f, kDarkWood, 3);
    for (int i = 0; i < 3; ++i)
        fir += Post(2.2f - 0.5f * float(i), 0, 3.2f, needles, 6)
                   .Graded(needles.Shaded(0.8f), needles)
                   .At(0, 1.2f + 1.6f * float(i), 0);
    return fir.Faceted();
}

Shape Bush(float radius, Color leaves, int seed) {
    // The lump is flattened to 0.86 of its radius and raised by 0.5, so its lower part is sunk in
    // the ground.
    return Foliage(radius, leaves, seed, false).At(0, radius * 0.5f, 0);
}

Shape TreeBed(Color stone, int seed) {
    Shape bed =
        Lathe({{0.85f, 0}, {0.85f, 0.24f}, {0.68f, 0.24f}, {0.68f, 0.18f}}, stone, 8).Faceted();
    bed += Lathe({{0.68f, 0.18f}, {0, 0.26f}}, kGrass, 8);
    // At 0.48 from the middle the flowers leave room for a trunk, which is 0.32 in radius at the
    // foot of `RoundTree`.
    for (int i = 0; i < 4; ++i)
        bed += Flower(seed + i).At(0.48f, 0.28f, 0).TurnedY(90 * float(i) + 25 * Scatter(i, seed));
    return bed;
}

Shape Planter(float length, Color box, int seed) {
    // The bottom rests on the ground and the top is covered by the rim, so neither face is kept.
    Shape planter = Block({length - 0.1f, 0.42f, 0.7f}, box)
                        .Graded(box.Shaded(0.85f), box)
                        .Without(-axis::kUp)
                        .Without(axis::kUp);
    planter += Block({length, 0.1f, 0.8f}, Lerp(box, kWhite, 0.25f)).At(0, 0.42f, 0);
    planter += Patch(Rectangle(length - 0.2f, 0.6f), kSoil).At(0, 0.53f, 0);
    // A length of 3 gives 4 bushes, at x = -1.05, -0.35, 0.35 and 1.05. A very short planter still
    // gets one, in the middle.
    const int count = std::max(1, RoundToInt(length / 0.7f));
    for (int i = 0; i < count; ++i) {
        const float x = (length - 0.2f) * ((float(i) + 0.5f) / float(count) - 0.5f);
        planter += Bush(0.42f + 0.05f * Scatter(i, seed), i % 2 ? kLeaf : kDarkLeaf, seed + i)
                       .At(x, 0.5f, 0);
        // The seeds differ by one so that the two flowers at a bush have different colours.
        planter += Flower(seed + i).At(x + 0.12f, 0.92f, -0.26f) +
                   Flower(seed + i + 1).At(x - 0.14f, 1.0f, 0.14f);
    }
    return planter;
}

Shape Bench(Color slats, Color frame) {
    Shape bench = Box({1.8f, 0.06f, 0.22f}, slats).Row(2, {0, 0, 0.25f}).At(0, 0.45f, -0.02f);
    bench += Box({1.8f, 0.18f, 0.05f}, slats).Row(2, {0, 0.23f, 0}).TurnedX(12).At(0, 0.76f, 0.24f);
    // The frame from the side, with -x as the front until `TurnedY` brings it to -z. Its seat edge
    // at 0.42 meets the underside of the slats, which are 0.06 thick and centred at 0.45.
    const Outline end{{-0.26f, 0},    {-0.18f, 0},   {-0.14f, 0.32f}, {0.16f, 0.32f},
                      {0.24f, 0},     {0.32f, 0},    {0.28f, 0.42f},  {0.37f, 0.95f},
                      {0.31f, 0.95f}, {0.2f, 0.42f}, {-0.26f, 0.42f}};
    return bench + Extrude(end, 0.08f, frame).TurnedY(-90).At(0.7f, 0, 0).PairX();
}

Shape LampPost(Color paint) {
    constexpr float kTop = kLampPostHeight;
    Shape post = Lathe({{0.2f, 0},
                        {0.2f, 0.2f},
                        {0.12f, 0.35f},
                        {0.11f, 0.95f},
                        {0.065f, 1.05f},
                        {0.055f, kTop},
                        {0.17f, kTop + 0.12f}},
                       paint, 6);
    // Lantern and cap are stacked on `kTop`: the lantern starts where the post ends, at +0.12, and
    // is 0.5 high, so the cap starts at +0.62.
    post += Post(0.16f, 0.28f, 0.5f, kLamplight, 6).Faceted().Glowing().At(0, kTop + 0.12f, 0);
    return post + Lathe({{0, 0}, {0.38f, 0}, {0.07f, 0.24f}, {0, 0.42f}}, paint, 6)
                      .Faceted()
                      .At(0, kTop + 0.62f, 0);
}

Shape Railing(float length, Color paint, float postSpacing) {
    // The spacing is a wish: it is adjusted so that posts fall exactly on both ends. A length of
    // 10 at 1.5 gives 7 gaps of 1.43 and 8 posts.
    const int gaps = std::max(1, RoundToInt(length / postSpacing));
    const Shape post = Lathe({{0.08f, 0}, {0.08f, 1.0f}, {0, 1.12f}}, paint, 4);
    return post.Row(gaps + 1, {length / float(gaps), 0, 0}) +
           Box({length, 0.09f, 0.05f}, paint).Row(2, {0, 0.38f, 0}).At(0, 0.64f, 0);
}

Shape Bollard(Color paint) {
    // The points at 0.55 and 0.68 bound the white band, whose faces have their middle at 0.615.
    return Lathe({{0.12f, 0}, {0.1f, 0.55f}, {0.1f, 0.68f}, {0.1f, 0.78f}, {0, 0.86f}}, paint, 6)
        .PaintedFaces(
            [&](Vec3 middle) { return middle.y > 0.55f && middle.y < 0.68f ? kWhite : paint; });
}

Shape Hydrant() {
    return Lathe({{0.2f, 0},
                  {0.14f, 0.1f},
                  {0.14f, 0.55f},
                  {0.19f, 0.58f},
                  {0.12f, 0.74f},
                  {0, 0.8f}},
                 kRed, 8) +
           Rod({-0.24f, 0.42f, 0}, {0.24f, 0.42f, 0}, 0.07f, kChrome);
}

Shape PostBox() {
    Outline side = Arc(0.3f, 0, 180, 5, {0, 1.05f});
    // The arc ends on the left, so the left foot comes first; the other order would make the
    // outline cross itself.
    side.insert(side.end(), {{-0.3f, 0.25f}, {0.3f, 0.25f}});
    return Extrude(side, 0.55f, kBlue) +
           Block({0.07f, 0.25f, 0.5f}, kNavy).At(0.24f, 0, 0).PairX() +
           Panel(0.38f, 0.07f, kBlack, 0.285f).At(0, 1.05f, 0) +
           Panel(0.3f, 0.2f, kWhite, 0.285f).At(0, 0.68f, 0);
}

SignboardParts Signboard(std::string_view text, Color paint, float height) {
    constexpr float kPostSpacing = 2.3f;
    Shape face = Decal(RoundedRectangle(3.1f, 0.72f, 0.2f, 2), kCream).At(0, 0, -0.07f);
    face += FittedLettering(text, 2.75f, 0.42f, paint).At(0, 0, -0.085f);
    // The face is turned, not mirrored, for the back, so the text reads correctly from both sides.
    const Shape board = Extrude(RoundedRectangle(3.34f, 0.96f, 0.3f, 2), 0.12f, paint) +
                        (face + face.TurnedY(180)).Glowing(0.5f);
    // Reaches 0.03 into the board, whose lower edge is 0.48 below its middle.
    const Shape post = Block({0.14f, height - 0.45f, 0.1f}, kDarkWood);
    return {board.At(0, height, 0),
            {post.At(-kPostSpacing / 2, 0, 0), post.At(kPostSpacing / 2, 0, 0)}};
}

Shape Barrel() {
    const Outline staves{{0.3f, 0},     {0.36f, 0.2f}, {0.37f, 0.27f}, {0.37f, 0.63f},
                         {0.36f, 0.7f}, {0.3f, 0.9f},  {0, 0.88f}};
    return Lathe(staves, kWood, 8).PaintedFaces([](Vec3 middle) {
        // True between 0.2 and 0.27 and between 0.63 and 0.7, the two hoops: a face at 0.235 is
        // iron, one at 0.45 is wood.
        return std::abs(std::abs(middle.y - 0.45f) - 0.215f) < 0.035f ? kIron : kWood;
    });
}

Shape Crate(float size) {
    const Shape side =
        Panel(0.74f, 0.74f, kWood, 0.51f) + Panel(1.0f, 0.13f, kLightWood, 0.52f).TurnedZ(45);
    // Made at unit size, so the scale also fits the small offsets of the panels, and raised first
    // so that it stands on the ground at any size.
    return (Box({1, 1, 1}, kLightWood) + side.Ring(4)).At(0, 0.5f, 0).Scaled(size);
}

Shape LifeRing() {
    // Painted while it lies flat, since yaw is measured around the vertical axis; only then is it
    // stood up. Yaw 20 gives 8 and white, yaw 50 gives 9 and red.
    return Torus(0.28f, 0.09f, kWhite, 8, 4)
        .TurnedY(22.5f)
        .PaintedFaces(
            [](Vec3 middle) { return FloorToInt(YawOf(middle) / 45 + 8) % 2 ? kRed : kWhite; })
        .TurnedX(90);
}

Model Car(Color paint) {
    // Takes a side view with the nose at +x; the turn brings the nose to +z.
    const auto across = [](const Outline& side, float width, Color color, float chamfer) {
        return Extrude(side, width, color, chamfer).TurnedY(-90);
    };
    Shape car = across({{-1.9f, 0.25f},
                        {1.9f, 0.25f},
                        {1.9f, 0.8f},
                        {1.6f, 0.98f},
                        {-1.7f, 1.02f},
                        {-1.9f, 0.85f}},
                       1.76f, paint, 0.09f);
    car += across({{-1.55f, 0.98f}, {1.0f, 0.98f}, {0.48f, 1.64f}, {-1.2f, 1.64f}}, 1.56f, kWhite,
                  0.06f);
    const auto glazed = [](const Shape& pane) { return pane.Graded(kDarkGlass, kGlass); };
    car += glazed(Face({{0.62f, 1.08f, 0.94f},
                        {0.62f, 1.56f, 0.56f},
                        {-0.62f, 1.56f, 0.56f},
                        {-0.62f, 1.08f, 0.94f}},
                       kGlass));
    // The corners start from -x here and from +x in the windscreen, so that both panes face
    // outwards.
    car += glazed(Face({{-0.6f, 1.12f, -1.49f},
                        {-0.6f, 1.54f, -1.27f},
                        {0.6f, 1.54f, -1.27f},
                        {0.6f, 1.12f, -1.49f}},
                       kGlass));
    Shape side =
        glazed(Decal({{-1.32f, 1.08f}, {-0.36f, 1.08f}, {-0.36f, 1.52f}, {-1.1f, 1.52f}}, kGlass) +
               Decal({{-0.26f, 1.08f}, {0.74f, 1.08f}, {0.4f, 1.52f}, {-0.26f, 1.52f}}, kGlass))
            .At(0, 0, -0.79f);
    // The arches are centred on the wheels, 1.15 to either side of the middle and 0.37 high, and
    // leave 0.09 around them. They have to move with the axles given below.
    side += Decal(Arc(0.46f, -5, 185, 5), kBlack).Row(2, {2.3f, 0, 0}).At(0, 0.37f, -0.89f);
    car += side.TurnedY(-90).PairX();
    car += Box({1.7f, 0.16f, 4.0f}, kChrome).At(0, 0.36f, 0);
    // Decals face -z, so the headlamps are turned inside out to be seen from the front.
    car += Decal(Circle(0.14f, 8), kLamplight).InsideOut().At(0.55f, 0.64f, 1.91f).PairX();
    car += Panel(0.26f, 0.14f, kKetchup, 1.91f).At(0.58f, 0.7f, 0).PairX();
    return WithAxles(Model(car), RollingWheel(kCarWheelRadius, 0.24f, kChrome, 10), 0.82f,
                     {{0, kCarWheelRadius, -1.15f}, {0, kCarWheelRadius, 1.15f}});
}

}  // namespace models
