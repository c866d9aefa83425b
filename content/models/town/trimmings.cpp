/*
 * Builds small dressings and three giant dishes as `Shape` values out of engine primitives,
 * keeping nothing between calls. `Stripes` and `Valance` each shape a single stripe and leave its
 * repetition and colouring to `InTurn`; `RollingWheel` adds to `Wheel`, and `StringOfBulbs` hangs
 * a `Bulb` at the inner points of its cable. The dishes are stacked piece by piece, and toppings
 * go through the same bends, tilts or scales as the surface they lie on.
 */
#include "content/models/town/trimmings.h"

#include "content/models/palette.h"

namespace models {

using namespace palette;
using namespace shapes;

namespace {

Shape InTurn(const Shape& stripe, float width, int count, Color first, Color second) {
    return stripe.Row(count, {width / float(count), 0, 0})
        .PaintedFaces([&](Vec3 middle) {
            // The colour follows from where a face's middle lies across a row centred on x = 0.
            // With `width` 4 and `count` 4, a middle at -1.5 gives 0.5, floor 0, `first`; one at
            // -0.5 gives 1.5, floor 1, `second`.
            return FloorToInt((middle.x / width + 0.5f) * float(count)) % 2 == 0 ? first : second;
        })
        .TwoSided();
}

/// A disc whose rim goes up and down, such as a lettuce leaf.
Shape Frill(float radius, float ripple, Color color) {
    constexpr int kSides = 20;
    return Lathe({{0, -0.04f}, {radius, -0.05f}, {radius, 0.01f}, {0, 0.08f}}, color, kSides)
        .Warped([&](Vec3 point) {
            // Ten waves to the round. The lift grows with the distance from the axis, so the
            // middle stays where it is and only the rim gets the full `ripple`.
            const float wave = std::sin(std::atan2(point.z, point.x) * kSides / 2);
            return point + Vec3(0, ripple * wave * Length(Flat(point)) / radius, 0);
        })
        .Faceted();
}

}  // namespace

Shape Panel(float width, float height, Color color, float lift) {
    return Decal(Rectangle(width, height), color).At(0, 0, -lift);
}

Shape Stripes(float width, float height, int count, Color first, Color second) {
    return InTurn(Panel(width / float(count), height, first).At(0, -height / 2, 0), width, count,
                  first, second);
}

Shape Valance(float width, int count, Color first, Color second) {
    const float half = width / float(count) / 2;
    Outline scallop = Arc(half, 180, 360, 4, {0, -0.06f});
    // The arc is the lower half circle, centred 0.06 below the top; these two corners close it
    // with a straight upper edge at y = 0. With `width` 2 and `count` 4, `half` is 0.25 and the
    // scallop hangs 0.31.
    scallop.insert(scallop.end(), {{half, 0}, {-half, 0}});
    return InTurn(Decal(scallop, first), width, count, first, second);
}

Shape FittedLettering(std::string_view text, float width, float height, Color color) {
    const Shape letters = Lettering(text, height, color);
    // The cap of 1 means short words are never stretched. Lettering 3 wide in a `width` of 2 is
    // scaled by 2/3, in height as well.
    return letters.Scaled(std::min(1.0f, width / letters.GetBounds().Size().x));
}

Shape Wheel(float radius, float width, Color hub, int sides) {
    const float face = width / 2;
    // Each of the three profiles starts at the radius and depth where the one before ends, so
    // tyre, white ring and hub meet without a gap. Change such a pair together.
    Shape wheel = Lathe({{radius, -face},
                         {radius, face - radius * 0.12f},
                         {radius * 0.86f, face},
                         {radius * 0.58f, face}},
                        kRubber, sides);
    wheel +=
        Lathe({{radius * 0.58f, face}, {radius * 0.34f, face - radius * 0.05f}}, kWhite, sides);
    wheel +=
        Lathe({{radius * 0.34f, face - radius * 0.05f}, {0, face + radius * 0.14f}}, hub, sides);
    // The lathe's axis is y; this lays it along z, with the hub towards -z.
    return wheel.TurnedX(-90);
}

Shape RollingWheel(float radius, float width, Color hub, int sides) {
    // Spokes across the hub, so that it is seen to turn.
    const float face = width / 2 + radius * 0.15f;
    // The bars lie at 0.15 of the radius beyond the tyre's face, just past the hub's tip at 0.14,
    // and so aren't buried in it.
    const Shape spoke =
        Box({radius * 0.1f, radius * 0.62f, radius * 0.06f}, kRubber).At(0, 0, -face);
    return Wheel(radius, width, hub, sides) + spoke + spoke.TurnedZ(90);
}

Shape Bulb(float radius, Color color) {
    return Lathe({{0, -radius}, {radius, -radius * 0.2f}, {0, radius * 1.3f}}, color, 4)
        .Smoothed(100)
        .Glowing();
}

Shape StringOfBulbs(Vec3 from, Vec3 to, float sag) {
    constexpr Color kColors[] = {kLamplight, kButter, kPeach};
    // One span for about 0.9 m, so 9 m asks for 10, and never fewer than 2, however close the ends
    // are.
    const Path cable = Sagging(from, to, sag, std::max(2, RoundToInt(Distance(from, to) / 0.9f)));
    Shape string = Tube(cable, 0.018f, kCharcoal, 3);
    // The first and last points are the fixings and get no bulb. A bulb's tip reaches 0.117 above
    // its middle, so hanging it 0.11 down still lets it touch the cable.
    for (size_t i = 1; i + 1 < cable.size(); ++i)
        string += Bulb(0.09f, kColors[i % std::size(kColors)]).At(cable[i] - Vec3(0, 0.11f, 0));
    return string;
}

Shape Bunting(Vec3 from, Vec3 to, float sag, const std::vector<Color>& colors) {
    const Path cord = Sagging(from, to, sag, std::max(2, RoundToInt(Distance(from, to) / 0.45f)));
    Shape flags;
    for (size_t i = 1; i < cord.size(); ++i) {
        const Vec3 tip = (cord[i - 1] + cord[i]) / 2.0f - Vec3(0, 0.48f, 0);
        // The pennant's upper edge is the span of cord itself. `colors` must not be empty, since
        // its size is the divisor here.
        flags += Face({cord[i - 1], cord[i], tip}, colors[i % colors.size()]);
    }
    return flags.TwoSided();
}

Shape GiantHotDog() {
    Shape dish = Capsule(0.36f, 2.5f, kBun, 10)
                     .TurnedZ(90)
                     .Scaled(1, 1.15f, 0.8f)
                     .TurnedX(18)
                     .At(0, 0.42f, 0.26f)
                     .Graded(kBun.Shaded(0.9f), Lerp(kBun, kCrumb, 0.45f))
                     .PairZ();
    const auto curved = [](const Shape& straight) { return straight.Bent(7).At(0, 0.86f, 0); };
    dish += curved(Capsule(0.3f, 3.1f, Lerp(kSausage, kKetchup, 0.4f), 10, 4).TurnedZ(90));
    Path mustard;
    for (int i = 0; i <= 20; ++i) {
        // A full swing takes 5 steps, so the 20 steps make four waves. At 0.31 from the axis the
        // line runs just over the sausage's 0.3.
        const float angle = std::sin(float(i) * kPi / 2.5f) * 0.95f;
        mustard.emplace_back(-1.1f + 0.11f * float(i), 0.31f * std::cos(angle),
                             0.31f * std::sin(angle));
    }
    // The mustard is laid on a straight sausage and then goes through the same `curved`, which
    // keeps it on the skin.
    return dish + curved(Tube(mustard, 0.075f, kYellow, 5));
}

Shape GiantTaco() {
    constexpr float kRadius = 1.25f;
    Shape dish = Extrude(Arc(kRadius, 0, 180, 10), 0.1f, kTortilla, 0.03f)
                     .TurnedX(7)
                     .At(0, 0.1f, 0.17f)
                     .PairZ();
    dish += Rod({-kRadius, 0.16f, 0}, {kRadius, 0.16f, 0}, 0.23f, kTortilla, 8);
    constexpr Color kFillings[] = {kLettuce, kTomato, kLettuce, kCheese, kLettuce, kTomato};
    const Outline rim = Arc(kRadius, 16, 164, 10);
    for (int i = 0; i < std::ssize(rim); ++i) {
        dish += Lump(0.27f, kPatty).At(Vec3(rim[i] * 0.88f, 0) + Vec3(0, 0.1f, 0));
        dish += Lump(0.25f, kFillings[i % 6])
                    .Roughened(0.04f, i)
                    .At(Vec3(rim[i] * 1.04f, i % 2 ? 0.08f : -0.08f) + Vec3(0, 0.1f, 0));
    }
    for (int i = 0; i < 9; ++i) {
        const Shape speck = Decal(Circle(0.05f, 5), kBun)
                                .At(0.2f * float(i - 4), 0.42f + 0.26f * Scatter(i, 5), -0.055f);
        // Repeats the tilt and shift of the shell's half at -z, so the specks lie on its outer
        // face; `PairZ` gives the other half its own.
        dish += speck.TurnedX(-7).At(0, 0.1f, -0.17f).PairZ();
    }
    // The rod along the fold reaches down to 0.16 - 0.23 = -0.07, so this sets the taco on the
    // ground.
    return dish.At(0, 0.07f, 0);
}

Shape GiantBurger() {
    constexpr int kSides = 14;
    Shape dish = Cylinder(1.0f, 0.34f, kBun, kSides, 0.12f);
    dish += Cylinder(1.08f, 0.3f, kPatty, kSides, 0.1f).At(0, 0.34f, 0);
    // Four sides make the lathe's disc a square slice, whose corners, at 1.3, droop beyond the
    // patty's 1.08.
    dish += Lathe({{1.3f, -0.14f}, {1.05f, 0.05f}, {0, 0.06f}}, kCheese, 4)
                .TwoSided()
                .TurnedY(45)
                .At(0, 0.64f, 0);
    dish += Cylinder(0.98f, 0.17f, kTomato, kSides).At(0, 0.68f, 0);
    dish += Frill(1.16f, 0.05f, kLettuce).At(0, 0.92f, 0);
    const Vec3 crown{1.04f, 0.78f, 1.04f};
    dish += Dome(1, kBun, kSides + 2)
                .Scaled(crown)
                .At(0, 0.96f, 0)
                .Graded(Lerp(kBun, kCrumb, 0.3f), kBun);
    for (int i = 0; i < 22; ++i) {
        // Turning 137.5 degrees from seed to seed spreads them in a spiral without rows, while the
        // tilt goes from 22 to 68.2 degrees.
        const Quat onCrown = Euler(22 + 2.2f * float(i), 137.5f * float(i), 0);
        // Each seed is placed on a ball of radius 1, then squashed and raised exactly as the dome
        // was. Scaling before the turn instead would leave seeds off the crown.
        dish += Cone(0.07f, 0, 0.04f, kSesame, 4)
                    .Scaled(0.7f, 1, 1.3f)
                    .At(0, 0.98f, 0)
                    .Turned(onCrown)
                    .Scaled(crown)
                    .At(0, 0.96f, 0);
    }
    return dish;
}

}  // namespace models
