/*
 * Shapes the burger truck's ingredients and gathers them in BurgerLooks. A function that takes two
 * colours makes both the raw and the cooked form, so the two keep much the same outline. An entry
 * names only the forms that its ingredient has, and IngredientShape falls back to an earlier form
 * for the rest. The list's order matters, because IngredientsOf hands it on as the order of the
 * storage bins.
 */
#include "content/models/food/looks.h"

namespace models {
namespace {

using namespace palette;
using namespace shapes;
using enum KQType;

constexpr float kRadius = 0.071f;
// Serves as both the patty's thickness and its layerHeight, so that whatever is stacked on it
// meets the mesh.
constexpr float kPattyHeight = 0.024f;
constexpr int kSides = 10;

Shape BottomBun() {
    return Lathe({{0.06f, 0}, {kRadius, 0.012f}, {0.067f, 0.028f}}, kBun, kSides)
               .Smoothed(70)
               .Graded(kCrust, kBun) +
           Lathe({{0.067f, 0.028f}, {0, 0.028f}}, kCrumb, kSides);
}

Shape TopBun() {
    const Outline profile{
        {0.064f, 0}, {kRadius, 0.012f}, {0.06f, 0.035f}, {0.035f, 0.05f}, {0, 0.055f}};
    // Seeds are tilted to the slope of the dome under them: from (0.06, 0.035) to (0.035, 0.05)
    // the profile falls at about 31 degrees, and near the crown at about 8. A change to the
    // profile needs new tilts and heights here.
    const Shape seed = Patch({{-0.0065f, 0}, {0, 0.0034f}, {0.0065f, 0}, {0, -0.0034f}}, kSesame);
    return Lathe(profile, kBun, kSides).Smoothed(70).Graded(Lerp(kBun, kCrumb, 0.3f), kCrust) +
           seed.TurnedY(40).TurnedX(9).At(0, 0.0535f, 0.019f).Ring(3) +
           seed.TurnedY(-35).TurnedX(31).At(0, 0.0445f, 0.046f).Ring(7);
}

Shape Patty(Color dark, Color light) {
    constexpr float kHalf = kPattyHeight / 2;
    const Outline profile{{0, -kHalf}, {0.064f, -kHalf}, {0.074f, 0}, {0.064f, kHalf}, {0, kHalf}};
    return Browned(Lathe(profile, light, kSides).Smoothed(70), dark, light);
}

Shape RawPatty() {
    const Shape fat =
        Strewn(Fleck(0.02f, 0.005f, kMince), 8, {0.045f, 0, 0.035f}, 4).Scaled(1, 0.01f, 1);
    return Resting(Patty(kMince.Shaded(0.85f), Lerp(kRawMeat, kMince, 0.3f)) +
                   fat.At(0, kPattyHeight / 2 + 0.0008f, 0));
}

Shape GrilledPatty() {
    return Resting(Patty(kPatty, Lerp(kPatty, kCinnamon, 0.45f)) +
                   GrillMarks(3, 0.03f, 0.08f, kPattyHeight / 2 + 0.0008f));
}

// BurgerLooks warps this same sheet with Melt for the served form, so that the blend between the
// two has matching corners.
Shape CheeseSlice() {
    const auto pointAt = [](float u, float v) { return Vec3{u - 0.5f, 0, v - 0.5f} * 0.128f; };
    return Sheet(4, 4, pointAt, kCheese)
        .PaintedCorners([](const Shape::Corner& corner) {
            return Lerp(kYellow, kCheddar, Length(corner.position) / 0.11f);
        })
        .At(0, 0.005f, 0);
}

/// Turns a corner to the front, and lets all four hang over the patty.
Vec3 Melt(Vec3 flat) {
    // Only what lies more than 0.063 m from the middle sinks. A corner of the slice is 0.064 *
    // sqrt(2) = 0.0905 m out, so it drops 0.8 * 0.0275 = 0.022 m.
    const float overhang = std::max(0.0f, Length(Flat(flat)) - 0.063f);
    return Yaw(45) * flat - Vec3{0, 0.8f * overhang, 0};
}

Shape LettuceHead() {
    const Shape leaves = Lathe({{0.02f, 0}, {0.055f, 0.022f}, {0.062f, 0.055f}}, kLeaf, 7)
                             .Roughened(0.007f)
                             .Graded(kDarkLeaf, kLettuce);
    return Resting(
        leaves.TwoSided() +
        Lump(0.05f, kLime).Graded(kLettuce, Lerp(kLime, kButter, 0.4f)).At(0, 0.046f, 0));
}

Shape LettuceLeaf() {
    constexpr int kPleats = 20;
    const auto pointAt = [](float u, float v) {
        // Even columns are crests and odd ones troughs. kPleats has to be even, so that the last
        // column, at 360 degrees, falls on the first.
        const bool crest = RoundToInt(u * kPleats) % 2 == 0;
        const Vec3 edge{0, crest ? 0.006f : -0.007f, crest ? 0.074f : 0.084f};
        return Yaw(-360 * u) * edge * v + Vec3{0, 0.008f, 0};
    };
    return Sheet(kPleats, 1, pointAt, kLettuce)
        .TwoSided()
        .PaintedCorners([](const Shape::Corner& corner) {
            const float out = Length(Flat(corner.position));
            return out < 0.01f ? Lerp(kLime, kWhite, 0.5f) : out < 0.08f ? kLettuce : kLeaf;
        });
}

Shape WholeTomato() {
    const Outline profile{
        {0.02f, 0}, {0.047f, 0.022f}, {0.046f, 0.052f}, {0.024f, 0.072f}, {0, 0.069f}};
    return Lathe(profile, kTomato, 8).Smoothed(80).Graded(kKetchup, kTomato) +
           Patch(Star(0.027f, 0.008f), kDarkLeaf).At(0, 0.073f, 0);
}

Shape TomatoSlice() {
    // The layers are kept apart in height: the coin ends at 0.012, the chamber lies at 0.0134 and
    // its seed at 0.014, which is also the slice's layerHeight.
    const Shape chamber =
        Patch({{0, 0.013f}, {-0.019f, 0.042f}, {0, 0.049f}, {0.019f, 0.042f}}, kKetchup) +
        Patch(Circle(0.005f, 3), kButter).At(0, 0.0006f, 0.034f);
    return Coin(0.072f, 0.012f, kTomato, Lerp(kTomato, kCoral, 0.7f), kSides) +
           chamber.At(0, 0.0134f, 0).Ring(5);
}

Shape Rashers(Color meat, Color fat, float wave) {
    const auto pointAt = [wave](float u, float v) {
        // Two full waves over four columns, so that the columns fall exactly on peaks and troughs:
        // 1, -1, 1, -1, 1.
        const float ripple = std::cos(u * 4 * kPi);
        return Vec3{0.165f * (u - 0.5f), wave * ripple, 0.042f * (v - 0.5f) + wave * ripple / 2};
    };
    const Shape rasher = Sheet(4, 3, pointAt, meat).PaintedFaces([&](Vec3 middle) {
        // Taking off half the height undoes the sideways ripple. The three strips then have their
        // middles at -0.014, 0 and 0.014, and only the middle one is fat.
        return std::abs(middle.z - middle.y / 2) < 0.007f ? fat : meat;
    });
    return Resting(rasher.TwoSided().Row(2, {0, 0, 0.07f})).At(0, 0.001f, 0);
}

Shape Fries(Color dark, Color light) {
    const Shape fry = Block({0.115f, 0.013f, 0.013f}, light).Without(-axis::kUp);
    Shape fries;
    for (int i = 0; i < 6; ++i) {
        // Four fries lie side by side and the last two on top, one fry's thickness up. The sixth
        // is 1 mm higher still, so that the two can cross without their faces coinciding.
        const bool above = i >= 4;
        fries += fry.Painted(Lerp(dark, light, 0.6f + 0.4f * Scatter(i, 1)))
                     .TurnedY((above ? 20 : 6) * Scatter(i, 2))
                     .At(0.008f * Scatter(i), above ? 0.013f + 0.001f * float(i - 4) : 0,
                         above ? 0.024f * (float(i) - 4.5f) : 0.017f * (float(i) - 1.5f));
    }
    return fries;
}

Shape Nuggets(Color dark, Color light) {
    Shape nuggets;
    for (int i = 0; i < 3; ++i) {
        nuggets += Lump(0.028f, light)
                       .Scaled(1.1f, 0.6f, 0.85f)
                       .Roughened(0.003f, i)
                       .Smoothed(80)
                       .TurnedY(70.0f * float(i))
                       .At(0.034f * float(i - 1), 0, i == 1 ? 0.016f : -0.016f);
    }
    return Resting(nuggets.Graded(dark, light));
}

}  // namespace

// Here layerHeight follows the form that goes into the menu: the lettuce's 0.013 spans the leaf,
// from 0.001 to 0.014, and not the head.
std::vector<IngredientLook> BurgerLooks() {
    return {
        {.type = Ingredient_Burger_BunBottom, .whole = BottomBun(), .layerHeight = 0.028f},
        {.type = Ingredient_Burger_Patty,
         .whole = RawPatty(),
         .cooked = GrilledPatty(),
         .layerHeight = kPattyHeight},
        {.type = Ingredient_Burger_BunTop, .whole = TopBun(), .layerHeight = 0.055f},
        {.type = Ingredient_Burger_Cheese,
         .whole = CheeseSlice(),
         .served = CheeseSlice().Warped(Melt),
         .spreading = Spreading::BlendShape,
         .layerHeight = 0.006f},
        {.type = Ingredient_Burger_Lettuce,
         .whole = LettuceHead(),
         .sliced = LettuceLeaf(),
         .layerHeight = 0.013f},
        {.type = Ingredient_Burger_Tomato,
         .whole = WholeTomato(),
         .sliced = TomatoSlice(),
         .layerHeight = 0.014f},
        {.type = Ingredient_Burger_Bacon,
         .whole = Rashers(kRawMeat, kWhite, 0.002f),
         .cooked = Rashers(kBacon, kBun, 0.005f),
         .layerHeight = 0.011f},
        {.type = Ingredient_Burger_FrenchFries,
         .whole = Fries(kDough.Shaded(0.9f), kDough),
         .cooked = Fries(kFried, kYellow)},
        {.type = Ingredient_Burger_ChickenNugget,
         .whole = Nuggets(kPeach, kDough),
         .cooked = Nuggets(kCinnamon, kFried)},
    };
}

}  // namespace models
