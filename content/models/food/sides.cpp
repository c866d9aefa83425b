/*
 * Builds the fried sides, each as a carton with food in it and either a topping or a flap. A
 * function per side arranges copies of the cooked ingredient into a SideLook, and LookOf chooses
 * among them. BuildSide then splits the look into pieces that can be shown or moved on their own,
 * while SideShape merges the same parts into one shape, so both show the same dish. The sauces
 * take their colour from ToppingColor, which also serves callers outside.
 */
#include "content/models/food/looks.h"
#include "content/models/food/menus.h"
#include "engine/core/faults.h"
#include "game/catalog/menu_type_list.h"

namespace models {
namespace {

using namespace palette;
using namespace shapes;
using enum KQMenuType;

// A side fills in `topping` or `flap` and leaves the other empty; BuildSide relies on this to tell
// them apart.
struct SideLook {
    Shape carton;
    Shape food;
    Shape topping;
    Shape flap;  ///< Where it is when shut; it is hinged at its lowest edge.
};

const Shape& Fried(KQType type) { return IngredientShape(type, FoodForm::Cooked); }

Shape Boat(Vec3 size, Color paint) {
    constexpr float kFlare = 0.014f;
    // The stripe's foot is `kFlare` further in than its top, to match the leaning wall of the tub.
    // Moved out by half the depth and 0.001 more, it lies just in front of the paint, and PairZ
    // repeats it on the back.
    const Shape stripe =
        Face({{-0.009f, 0, kFlare}, {-0.009f, size.y, 0}, {0.009f, size.y, 0}, {0.009f, 0, kFlare}},
             kWhite);
    return Tub(size, 0.004f, paint, kFlare) +
           Fleck(size.x - 0.036f, size.z - 0.036f, kPaper).At(0, 0.005f, 0) +
           stripe.At(0, 0, -size.z / 2 - 0.001f).Row(5, {size.x / 6, 0, 0}).PairZ();
}

// Flattens a lump into a puddle: a radius of 0.028 becomes about 0.035 along x and 0.011 upwards.
// Smoothing comes last because the squashing changes the angles between the faces.
Shape Pool(float radius, Color color) {
    return Lump(radius, color).Scaled(1.25f, 0.38f, 1).Smoothed(80);
}

SideLook CornDog() {
    // Applied last to both the food and the sauce, so that the sauce keeps its place on the tilted
    // corn dog.
    const Pose leaning{{0, 0.012f, 0}, Euler(0, 0, -5)};
    return {.carton = Boat({0.25f, 0.034f, 0.11f}, kRed),
            .food = Fried(KQType::Ingredient_HotDog_CornDog)
                        .Scaled(1.15f)
                        .At(-0.008f, 0, 0)
                        .Placed(leaning),
            .topping = Zigzag(0.12f, 0.011f, 6, ToppingColor(HotDogSide_CornDog))
                           .At(0.032f, 0.055f, 0)
                           .Placed(leaning)};
}

SideLook CheeseFries() {
    const Shape& wedges = Fried(KQType::Ingredient_HotDog_CheeseFries);
    const Shape pool = Pool(0.028f, ToppingColor(HotDogSide_CheeseFries));
    return {
        .carton = Boat({0.2f, 0.04f, 0.135f}, kRed),
        .food = wedges.TurnedY(70).At(-0.042f, 0.014f, 0) +
                wedges.TurnedY(115).At(0.042f, 0.014f, 0) + wedges.At(0, 0.036f, 0) +
                wedges.TurnedY(170).At(0, 0.02f, 0),
        .topping =
            pool.At(0, 0.062f, 0) + pool.TurnedZ(14).At(-0.028f, 0.056f, -0.012f) +
            pool.TurnedZ(-14).At(0.028f, 0.056f, 0.01f) +
            Strewn(Fleck(0.009f, 0.005f, kDarkLeaf), 4, {0.018f, 0, 0.008f}, 1).At(0, 0.072f, 0)};
}

SideLook Nachos() {
    const Shape& chips = Fried(KQType::Ingredient_Taco_Nachos);
    const Shape pepper = Coin(0.011f, 0.004f, kDarkLeaf, kLime, 6);
    return {.carton = Boat({0.2f, 0.04f, 0.145f}, kTeal),
            .food = chips.TurnedX(-50).At(0, 0.05f, 0.045f).Row(2, {0.06f, 0.002f, 0.004f}) +
                    chips.TurnedX(-12).At(0, 0.028f, -0.018f).Row(2, {0.06f, 0.002f, 0.004f}),
            .topping = Pool(0.034f, ToppingColor(TacoSide_Nachos)).At(0, 0.058f, -0.005f) +
                       Strewn(pepper, 3, {0.034f, 0, 0.012f}, 2).At(0, 0.069f, -0.005f)};
}

SideLook Churros() {
    // Shifts the pair down to bring its axis near the origin before it is stood on end; otherwise
    // it would end up off centre in z.
    const Shape upright = Fried(KQType::Ingredient_Taco_ChurroBites)
                              .At(0, -0.018f, 0)
                              .TurnedX(-90)
                              .Scaled(1, 1.35f, 1);
    // Used for the churros and for their coating alike, so the two cannot drift apart when the
    // arrangement changes.
    const auto inCup = [](const Shape& pair) {
        return pair.TurnedX(-14).At(0, 0.08f, -0.022f) + pair.TurnedX(10).At(0, 0.095f, 0.022f);
    };
    // The coating is the churros' own upper end, cut at y = 0.032 and made slightly larger so that
    // it encloses the surface that it covers.
    const Shape tips = upright.Clipped({0, 0.032f, 0}, axis::kUp).Scaled(1.03f, 1.03f, 1.08f);
    const Shape dipped = inCup(tips.Painted(ToppingColor(TacoSide_ChurroBites)));
    // The white band is 0.001 wider than the cup at the same height: at y = 0.025 the wall has a
    // radius of 0.0487 and the band 0.0497. Both need changing together.
    return {.carton = Lathe({{0, 0}, {0.042f, 0}, {0.062f, 0.075f}, {0.058f, 0.075f}, {0, 0.05f}},
                            kOrange, 10) +
                      Lathe({{0.0497f, 0.025f}, {0.0563f, 0.05f}}, kWhite, 10),
            .food = Translucent(inCup(upright)),
            .topping = dipped};
}

Shape Flap(float width, float height, float z, Color paint, Color star) {
    return (Block({width, height, 0.003f}, paint) +
            Decal(Star(height * 0.36f, height * 0.17f), star).At(0, height / 2, -0.0025f))
        .At(0, 0.002f, z);
}

SideLook FrenchFries() {
    const Shape upright =
        Translucent(Fried(KQType::Ingredient_Burger_FrenchFries).TurnedZ(90).TurnedY(-90));
    return {.carton = Tub({0.125f, 0.08f, 0.075f}, 0.003f, kRed, 0.012f),
            .food = upright.TurnedZ(10).At(-0.018f, 0.078f, 0) +
                    upright.TurnedZ(-11).At(0.018f, 0.08f, 0.003f) + upright.At(0, 0.096f, 0.028f),
            .flap = Flap(0.1f, 0.074f, -0.04f, kRed, kYellow)};
}

SideLook Nuggets() {
    const Shape& nuggets = Fried(KQType::Ingredient_Burger_ChickenNugget);
    return {.carton = Tub({0.165f, 0.045f, 0.125f}, 0.003f, kBlue, 0.008f) +
                      Block({0.165f, 0.045f, 0.003f}, kYellow).TurnedX(12).At(0, 0.045f, 0.061f),
            .food = nuggets.Scaled(1.15f).At(0, 0.012f, -0.016f) +
                    nuggets.Scaled(1.15f).TurnedY(180).At(0, 0.012f, 0.016f) +
                    nuggets.TurnedX(-15).At(0, 0.038f, 0.008f),
            .flap = Flap(0.15f, 0.04f, -0.065f, kBlue, kYellow)};
}

SideLook LookOf(KQMenuType menu) {
    switch (menu) {
    case HotDogSide_CornDog: return CornDog();
    case HotDogSide_CheeseFries: return CheeseFries();
    case TacoSide_Nachos: return Nachos();
    case TacoSide_ChurroBites: return Churros();
    case BurgerSide_FrenchFries: return FrenchFries();
    case BurgerSide_ChickenNugget: return Nuggets();
    // Reports the fault and still returns a complete look, so that BuildSide and SideShape have
    // something to build.
    default: ReportFault("the menu {} is not a side", EnumName(menu)); return CornDog();
    }
}

Model BuildSide(KQMenuType menu) {
    const SideLook look = LookOf(menu);
    Model side(look.carton);
    side.AddPiece("Food", look.food).AddPoint("Drop", {{0, 0.02f, 0}});
    // A look with a flap gets a lid and no topping piece, so a topping set beside a flap would not
    // show up here, though SideShape would include it.
    if (look.flap.IsEmpty()) {
        side.AddPiece("Topping", look.topping);
    } else {
        // The flap's lowest edge on its +z side. Moving the flap by `-hinge` and posing the piece
        // at `hinge` cancel out while it is shut, and make it turn about that edge when it opens.
        const Vec3 hinge{0, look.flap.GetBounds().min.y, look.flap.GetBounds().max.z};
        side.AddPiece("Lid", look.flap.At(-hinge), {.pose = {hinge}});
    }
    return side.SeenWithin(kMenuDrawDistance);
}

}  // namespace

const Model& SideDish(KQMenuType menu) { return Shared<BuildSide>(menu); }

// Any menu other than the two named here gets yellow, including the sides that have no topping.
Color ToppingColor(KQMenuType menu) {
    return menu == TacoSide_ChurroBites ? kPatty
           : menu == TacoSide_Nachos    ? Lerp(kYellow, kButter, 0.5f)
                                        : kYellow;
}

Shape SideShape(KQMenuType menu) {
    const SideLook look = LookOf(menu);
    return look.carton + look.food + look.topping + look.flap;
}

}  // namespace models
