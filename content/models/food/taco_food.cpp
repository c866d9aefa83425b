/*
 * Models the taco truck's ingredients in their raw, cut, cooked and served forms, and gathers them
 * in TacoLooks. Most builders take their colours as arguments, so that one arrangement serves for
 * both the raw and the cooked form. The tortilla goes furthest: it is built flat in strips,
 * spotted, and for serving bent by Fold, which depends on where those strips and spots lie.
 */
#include "content/models/food/looks.h"

namespace models {
namespace {

using namespace palette;
using namespace shapes;
using enum KQType;

constexpr float kTortillaRadius = 0.088f;
constexpr float kTortillaThickness = 0.007f;

/// A thin lens in strips along x, so that it can be folded.
Shape Tortilla(Color middle, Color edge) {
    // The strips are cut closer together near the middle, where Fold curls the sheet. With its
    // growth of 1.25 the bend ends at about 0.31 of the radius, so the edges at 0.12 and 0.28
    // shape the curve and those from 0.64 outwards lie in the straight walls.
    static constexpr float kStrips[] = {-1,    -0.9f, -0.64f, -0.28f, -0.12f,
                                        0.12f, 0.28f, 0.64f,  0.9f,   1};
    constexpr int kRows = std::size(kStrips) - 1;
    const auto pointAt = [](float u, float v) {
        // `v` runs from 0 to 1 in `kRows` steps; rounding turns it back into an index without an
        // error from the division.
        const float z = kStrips[RoundToInt(v * kRows)];
        // Follows a circle, but keeps 0.18 of the radius at both ends, so that they are short
        // edges and not points.
        const float halfWidth = std::max(0.18f, std::sqrt(1 - z * z));
        // Only the middle column is raised, and not at the ends. The rim stays at y = 0, where the
        // mirrored lower half meets it. The exact comparison works because the sheet has two
        // columns, which puts the middle at exactly one half.
        const bool inside = u == 0.5f && std::abs(z) < 1;
        return Vec3{kTortillaRadius * halfWidth * (2 * u - 1), inside ? kTortillaThickness / 2 : 0,
                    kTortillaRadius * z};
    };
    const Shape top =
        Sheet(2, kRows, pointAt, middle).PaintedCorners([&](const Shape::Corner& corner) {
            return Lerp(middle, edge, Length(corner.position) / kTortillaRadius);
        });
    return (top + top.Scaled(1, -1, 1)).At(0, kTortillaThickness / 2, 0);
}

// The spots are built around the tortilla's middle plane, so that half a turn about x puts the
// same set on the underside, and are then lifted with it. They sit 0.0005 above the thickest part.
// They also keep at least 0.029 from the x axis, beyond the bend of Fold, so that each flat patch
// ends up on a straight wall.
Shape Spotted(const Shape& tortilla, Color color) {
    constexpr float kMiddle = kTortillaThickness / 2;
    Shape spots;
    for (const Vec2& at :
         Outline{{-0.04f, 0.04f}, {0.012f, 0.046f}, {0.046f, 0.036f}, {-0.012f, 0.067f}})
        spots += Patch(Circle(0.007f, 4), color).At(at.x, kMiddle + 0.0005f, at.y);
    spots += spots.TurnedY(180);
    return tortilla + (spots + spots.TurnedX(180)).At(0, kMiddle, 0);
}

Shape ToastedTortilla() {
    return Spotted(Tortilla(Lerp(kTortilla, kButter, 0.6f), kFried), kCrust);
}

/// Curls a flat tortilla into a shell. It also grows, as a tray has no room for it at that size.
Vec3 Fold(Vec3 flat) {
    constexpr float kGrowth = 1.25f;
    constexpr float kBend = 0.03f;
    constexpr float kWallAngle = 66 * kDegToRad;
    // Measures the distance from the fold line along the sheet. Up to 66 degrees it is used up by
    // an arc of radius `kBend`, and the rest continues straight up the wall. The outer end at z =
    // 0.088 gives 0.11, of which 0.035 goes into the arc and 0.075 into the wall, so it ends about
    // 0.088 high and 0.055 to the side.
    const float along = std::abs(flat.z) * kGrowth;
    const float angle = std::min(along / kBend, kWallAngle);
    const float wall = along - angle * kBend;
    // A point on the upper face lies nearer to the centre of the bend and gets a smaller radius,
    // which keeps the shell's thickness. On the fold line itself the height does not change, so
    // the shell still rests on the ground.
    const float radius = kBend - flat.y;
    return {flat.x * kGrowth, kBend - radius * std::cos(angle) + wall * std::sin(angle),
            std::copysign(radius * std::sin(angle) + wall * std::cos(angle), flat.z)};
}

Shape Mince(Color dark, Color light) {
    const Shape crumb = Lathe({{0, -0.013f}, {0.019f, 0}, {0, 0.013f}}, light, 4).Smoothed(110);
    Shape mince;
    // The scatter depends on the index and a fixed seed but not on the colours, so raw and cooked
    // mince have their crumbs in the same places.
    for (int i = 0; i < 13; ++i) {
        // Two rows below, and a shorter one on top of them.
        const bool above = i >= 10;
        const Vec3 place =
            above ? Vec3{0.04f * float(i - 11), 0.029f, 0}
                  : Vec3{0.0155f * (float(i) - 4.5f), 0.014f, i % 2 ? 0.016f : -0.016f};
        mince += crumb.Graded(dark, Lerp(dark, light, 0.75f + 0.25f * Scatter(i)))
                     .Turned(25 * Scatter(i, 1), 45 * Scatter(i, 2), 25 * Scatter(i, 3))
                     .At(place + Vec3{0.003f * Scatter(i, 4), 0, 0.006f * Scatter(i, 5)});
    }
    return mince;
}

Shape Fillet() {
    const Shape fillet = Loaf(0.135f, 0.038f, kPeach).Warped([](Vec3 point) {
        // Flattens the loaf, tapers it and curves it. The width factor falls from about 1.36 at
        // one end to 0.34 at the other; it has to stay above 0 over the whole length, or the thin
        // end would turn inside out.
        return point * Vec3{1, 0.42f, 0.85f - 7.5f * point.x} + Vec3{0, 0, 3 * point.x * point.x};
    });
    return Resting(Browned(fillet, Lerp(kPeach, kRawMeat, 0.6f), Lerp(kPeach, kPink, 0.35f)));
}

Shape ChickenStrips() {
    const Shape strip =
        Browned(Lathe({{0, -0.034f}, {0.016f, -0.02f}, {0.016f, 0.02f}, {0, 0.034f}}, kCrumb, 4)
                    .TurnedX(90)
                    .Scaled(1.25f, 0.8f, 1)
                    .Smoothed(100),
                kCrumb, kFried) +
        GrillMarks(2, 0.028f, 0.026f, 0.0096f).TurnedY(90).Scaled(1, 1, 0.65f);
    // The lower grill marks are 0.0096 below the centre, which the stretch of 1.35 makes 0.013, so
    // this lift sets them on the ground.
    return strip.Scaled(1, 1.35f, 1.05f).TurnedY(-35).At(0, 0.013f, 0).Row(4, {0.04f, 0, 0});
}

Shape CheeseWedge() {
    const Shape hole = Decal(Circle(0.009f, 6), kCheddar.Shaded(0.9f));
    return Prism({{-0.06f, -0.035f}, {0.055f, -0.035f}, {0.06f, 0.005f}, {0.04f, 0.04f}}, 0.05f,
                 kCheese) +
           hole.At(-0.02f, 0.032f, -0.036f) + hole.At(0.025f, 0.018f, -0.036f) +
           hole.TurnedX(90).At(0.025f, 0.051f, -0.005f);
}

Shape Shreds() {
    // Each layer has its own seed, so that the flecks of one do not repeat those below. They are
    // 0.01 apart and 0.038 long, so neighbours overlap and leave few gaps.
    const auto layer = [](Color color, float y, int seed) {
        return Strewn(Fleck(0.038f, 0.0075f, color), 11, {0.055f, 0.002f, 0.011f}, seed)
            .At(0, y, 0);
    };
    return layer(kCheddar, 0.002f, 5) + layer(kCheese, 0.006f, 11) + layer(kButter, 0.009f, 17);
}

// The lump is roughened after it is scaled, so that the bumps have the same size on each axis;
// before it, a flat dollop would squash them as well.
Shape Dollop(Vec3 size, Color color) {
    return Lump(1, color, true)
        .Scaled(size)
        .Roughened(0.0016f)
        .Smoothed(80)
        .At(0, size.y * 0.4f, 0);
}

Shape Salsa() {
    const auto dice = [](Color color, int count, int seed) {
        return Strewn(Box(Vec3{0.0095f}, color), count, {0.045f, 0.001f, 0.009f}, seed)
            .At(0, 0.012f, 0);
    };
    return Dollop({0.058f, 0.01f, 0.018f}, kKetchup) + dice(kTomato, 5, 1) + dice(kLeaf, 4, 7) +
           dice(kWhite, 3, 13);
}

Shape Guacamole() {
    const Shape mash = Dollop({0.05f, 0.014f, 0.021f}, kGuacamole) +
                       Dollop({0.026f, 0.012f, 0.015f}, kGuacamole).At(0.004f, 0.009f, 0);
    // Grading both lumps together gives them one run of colour. The flecks are added afterwards to
    // keep their own.
    return mash.Graded(kPickle, Lerp(kGuacamole, kButter, 0.25f)) +
           Strewn(Fleck(0.008f, 0.005f, kDarkLeaf), 4, {0.048f, 0, 0.004f}, 3).At(0, 0.0185f, 0);
}

// The jar is open at the top, and the lid overlaps its rim by 0.002 to close it.
Shape SealedJar(Color sauce) { return Jar(sauce) + JarLid().At(0, kJarHeight - 0.002f, 0); }

Shape Chips(Color dark, Color light) {
    const Shape chip = Prism(Circle(0.04f, 3), 0.004f, light);
    Shape chips;
    for (int i = 0; i < 4; ++i) {
        chips += chip.Painted(Lerp(dark, light, i % 2 ? 1 : 0.3f))
                     .TurnedY(47.0f * float(i))
                     .TurnedZ(18)
                     .At(0.022f * (float(i) - 1.5f), 0, 0.008f * Scatter(i));
    }
    // The tilt pushes corners below the ground, so the whole pile is lifted at the end.
    return Resting(chips);
}

Shape ChurroBites(Color groove, Color ridge) {
    const Shape bite = Extrude(Star(0.02f, 0.012f, 5), 0.065f, ridge)
                           .PaintedCorners([&](const Shape::Corner& corner) {
                               // The star's points are at 0.02 from the axis and its notches at
                               // 0.012, so the limit of 0.016 between them separates ridge from
                               // groove. The axis must still be z here, so the painting comes
                               // before the turns.
                               return Length(Vec2(corner.position)) > 0.016f ? ridge : groove;
                           });
    return Resting(bite.TurnedY(20).At(-0.024f, 0, 0) + bite.TurnedY(-12).At(0.024f, 0, 0));
}

}  // namespace

std::vector<IngredientLook> TacoLooks() {
    return {
        {.type = Ingredient_Taco_Tortilla,
         .whole = Spotted(Tortilla(kWhite, kSandstone), kButter),
         .cooked = ToastedTortilla(),
         .served = Translucent(ToastedTortilla().Warped(Fold)),
         .spreading = Spreading::BlendShape,
         .layerHeight = 0.038f},
        {.type = Ingredient_Taco_GroundBeef,
         .whole = Mince(kMince.Shaded(0.85f), kRawMeat),
         .cooked = Mince(kPatty.Shaded(0.85f), kCinnamon),
         .layerHeight = 0.034f},
        {.type = Ingredient_Taco_GrilledChicken,
         .whole = Fillet(),
         .cooked = ChickenStrips(),
         .layerHeight = 0.026f},
        {.type = Ingredient_Taco_ShreddedCheese,
         .whole = CheeseWedge(),
         .sliced = Shreds(),
         .layerHeight = 0.009f},
        {.type = Ingredient_Taco_Salsa,
         .whole = SealedJar(kKetchup),
         .served = Salsa(),
         .spreading = Spreading::Ladling,
         .layerHeight = 0.011f},
        {.type = Ingredient_Taco_Guacamole,
         .whole = SealedJar(kGuacamole),
         .served = Guacamole(),
         .spreading = Spreading::Ladling,
         .layerHeight = 0.018f},
        {.type = Ingredient_Taco_Nachos,
         .whole = Chips(kDough.Shaded(0.9f), kDough),
         .cooked = Chips(kOrange, kMustard)},
        {.type = Ingredient_Taco_ChurroBites,
         .whole = ChurroBites(kDough.Shaded(0.85f), kDough),
         .cooked = ChurroBites(kCinnamon.Shaded(0.8f), kBun)},
    };
}

}  // namespace models
