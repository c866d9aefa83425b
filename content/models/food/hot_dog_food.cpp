/*
 * Shapes the hot-dog truck's ingredients and lists them in HotDogLooks, where raw and cooked forms
 * come from one function given different colours. BunHalf is public because ingredients.cpp also
 * builds the two opening bun pieces from it; OpenBun shows the same half already opened.
 */
#include "content/models/food/looks.h"

namespace models {
namespace {

using namespace palette;
using namespace shapes;
using enum KQType;

constexpr float kSausageRadius = 0.023f;

// The half turns about its lower cut edge, which lies on the x axis, before PairZ mirrors it, so
// the mirrored half opens the other way.
Shape OpenBun() { return BunHalf().Turned(Euler(kBunTopOpenAngles)).PairZ(); }

Shape Sausage(Color side, Color top) {
    return Browned(Loaf(0.245f, kSausageRadius, top), side, top);
}

Shape GrilledSausage() {
    return Sausage(kSausage.Shaded(0.85f), Lerp(kSausage, kCinnamon, 0.55f)) +
           GrillMarks(5, 0.038f, 0.026f, kSausageRadius * 0.9f);
}

Shape CheddarSlice() {
    // The holes are darker patches 1 mm above the slab, not openings.
    const Shape hole = Patch(Circle(0.011f, 6), kCheddar.Shaded(0.82f));
    return Block({0.15f, 0.008f, 0.08f}, kCheddar).Without(-axis::kUp) +
           Strewn(hole, 3, {0.06f, 0, 0.02f}, 1).Scaled(1, 0.01f, 1).At(0, 0.009f, 0);
}

/// It hangs down both sides of a sausage whose top is at the origin.
Shape MeltedCheese() {
    const auto pointAt = [](float u, float v) {
        // This goes from 0.45 at either tip to 1 about 9% of the way in, while drip swings four
        // times between 0.5 and 1. At u = 0.5 both are 1, so the edges reach 1.35 radians, about
        // 77 degrees, down each side.
        const float ends = std::min(1.0f, 0.45f + 6 * std::min(u, 1 - u));
        const float drip = 0.75f + 0.25f * std::cos(u * 8 * kPi);
        const float angle = (2 * v - 1) * 1.35f * ends * drip;
        constexpr float kRadius = kSausageRadius + 0.005f;
        // Subtracting 1 from the cosine puts the circle's centre kSausageRadius below the origin,
        // on the sausage's axis, with the cheese 5 mm outside the sausage.
        return Vec3{0.17f * (u - 0.5f), 0.005f + kRadius * (std::cos(angle) - 1),
                    kRadius * std::sin(angle)};
    };
    return Browned(Sheet(16, 6, pointAt, kCheese), kCheddar, kCheese);
}

Shape WholePickle() {
    return Resting(Browned(Loaf(0.14f, 0.027f, kPickle), kPickle.Shaded(0.75f), kPickle) +
                   Strewn(Fleck(0.008f, 0.006f, kLime), 5, {0.05f, 0, 0.009f}, 2).At(0, 0.025f, 0));
}

Shape PickleSlices() {
    // The slices are 0.048 m wide but only 0.042 m apart, so they overlap, and the tilt lets each
    // lie over its neighbour's edge.
    return Coin(0.024f, 0.006f, kPickle.Shaded(0.8f), Lerp(kLime, kButter, 0.3f), 7)
        .TurnedZ(9)
        .At(0, 0.003f, 0)
        .Row(4, {0.042f, 0, 0});
}

Shape WholeOnion() {
    const Outline profile{
        {0.016f, 0}, {0.042f, 0.022f}, {0.038f, 0.052f}, {0.01f, 0.072f}, {0, 0.1f}};
    return Lathe(profile, kOnion, 8)
        .Smoothed(80)
        .Graded(kOnion.Shaded(0.75f), Lerp(kOnion, kPink, 0.5f));
}

Shape OnionRings() {
    const Shape ring = Lathe({{0.027f, 0}, {0.024f, 0.007f}}, kOnion, 7) +
                       Lathe({{0.024f, 0.007f}, {0.016f, 0.006f}}, Lerp(kWhite, kLilac, 0.25f), 7);
    return ring.Scaled(1.15f).TurnedZ(9).At(0, 0.004f, 0).Row(3, {0.052f, 0, 0});
}

Shape BaconBits() {
    const Shape bit = Block({0.03f, 0.008f, 0.023f}, kBacon).Without(-axis::kUp) +
                      Fleck(0.03f, 0.008f, kPeach).At(0, 0.0086f, 0);
    return Strewn(bit, 7, {0.075f, 0.001f, 0.017f}, 3).At(0, 0.001f, 0);
}

Shape CornDog(Color side, Color top) {
    // The stick spans -0.11 to -0.03 and the loaf starts at -0.0375, so the stick is sunk 7.5 mm
    // into it and the whole is nearly centred on x.
    return Resting(Browned(Loaf(0.145f, 0.028f, top), side, top).At(0.035f, 0, 0) +
                   Box({0.08f, 0.008f, 0.009f}, kLightWood).At(-0.07f, 0, 0));
}

Shape Wedges(Color skin, Color flesh) {
    const Path path{{-0.05f, 0.008f, 0}, {0, 0, 0}, {0.05f, 0.008f, 0}};
    const Shape wedge =
        Sweep({{-0.015f, -0.008f}, {0.015f, -0.008f}, {0, 0.016f}}, path, flesh, {0.35f, 1, 0.35f})
            .Faceted()
            .Graded(skin, flesh);
    return Resting(wedge.At(0.012f, 0, 0) + wedge.TurnedY(-16).At(0, 0, 0.026f).PairZ());
}

}  // namespace

Shape BunHalf() {
    constexpr float kMiddle = 0.029f;
    // The outline starts and ends at x = 0, so the cut face between those points stays flat
    // however the sweep narrows the tips.
    const Outline section{{0, -kMiddle},     {-0.028f, -0.023f}, {-0.039f, 0.004f},
                          {-0.022f, 0.028f}, {-0.006f, kMiddle}, {0, 0.02f}};
    const Path path{
        {-0.108f, kMiddle, 0}, {-0.086f, kMiddle, 0}, {0.086f, kMiddle, 0}, {0.108f, kMiddle, 0}};
    return Sweep(section, path, kBun, {0.55f, 1, 1, 0.55f})
        .Smoothed(75)
        .PaintedCorners([](const Shape::Corner& corner) {
            // Corners on the cut face are crumb. The test on the normal leaves out the end caps,
            // which face along x and take the crust's colours.
            if (corner.position.z < 0.001f && std::abs(corner.normal.x) < 0.7f)
                return kCrumb;
            return Lerp(Lerp(kCrumb, kBun, 0.6f), Lerp(kBun, kCrust, 0.7f),
                        corner.position.y / (2 * kMiddle));
        });
}

// The bun has to stay first: LookOf falls back to the first entry of this list for a type that no
// truck has. LooksOf also returns this list for any kind that it doesn't name.
std::vector<IngredientLook> HotDogLooks() {
    return {
        {.type = Ingredient_HotDog_Bun,
         .whole = BunHalf().PairZ(),
         .served = OpenBun(),
         .spreading = Spreading::Hinges,
         .layerHeight = 0.02f},
        {.type = Ingredient_HotDog_Sausage,
         .whole = Resting(Sausage(kRawMeat, Lerp(kRawMeat, kPeach, 0.4f))),
         .cooked = Resting(GrilledSausage()),
         .layerHeight = 0.041f},
        {.type = Ingredient_HotDog_Ketchup,
         .whole = Bottle(kKetchup),
         .served = Zigzag(0.18f, 0.012f, 8, kKetchup),
         .spreading = Spreading::Squeezing,
         .layerHeight = 0.008f},
        {.type = Ingredient_HotDog_Cheese,
         .whole = CheddarSlice(),
         .served = MeltedCheese(),
         .spreading = Spreading::Melting,
         .layerHeight = 0.004f},
        {.type = Ingredient_HotDog_Pickle,
         .whole = WholePickle(),
         .sliced = PickleSlices(),
         .layerHeight = 0.011f},
        {.type = Ingredient_HotDog_Onion,
         .whole = WholeOnion(),
         .sliced = OnionRings(),
         .layerHeight = 0.012f},
        {.type = Ingredient_HotDog_Bacon, .whole = BaconBits(), .layerHeight = 0.009f},
        {.type = Ingredient_HotDog_CornDog,
         .whole = CornDog(kDough.Shaded(0.93f), kDough),
         .cooked = CornDog(kFried, kCrust)},
        {.type = Ingredient_HotDog_CheeseFries,
         .whole = Wedges(kCardboard, kDough),
         .cooked = Wedges(kCinnamon, kFried)},
    };
}

}  // namespace models
