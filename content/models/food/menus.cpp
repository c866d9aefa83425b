/*
 * Turns one table of recipes into the layers, finished dishes and boxes of the main menus.
 * FindLook picks the row of a menu, LayersOf stacks its ingredients into poses, and MenuShape
 * merges their served forms into one shape. BuildWrapper measures that shape to size the box and
 * its lid around it, so a change to an ingredient's height also changes the box. Sides are not in
 * the table: MenuShape hands them to SideShape, and the other lookups answer them with an empty or
 * neutral value.
 */
#include "content/models/food/menus.h"

#include "content/models/food/looks.h"
#include "engine/core/faults.h"
#include "game/catalog/menu_type_list.h"

namespace models {
namespace {

using namespace palette;
using namespace shapes;
using enum KQMenuType;

constexpr KQType kRoll = KQType::Ingredient_HotDog_Bun;
constexpr KQType kFrank = KQType::Ingredient_HotDog_Sausage;
constexpr KQType kSauce = KQType::Ingredient_HotDog_Ketchup;
constexpr KQType kMelt = KQType::Ingredient_HotDog_Cheese;
constexpr KQType kPickles = KQType::Ingredient_HotDog_Pickle;
constexpr KQType kOnions = KQType::Ingredient_HotDog_Onion;
constexpr KQType kBits = KQType::Ingredient_HotDog_Bacon;
constexpr KQType kShell = KQType::Ingredient_Taco_Tortilla;
constexpr KQType kBeef = KQType::Ingredient_Taco_GroundBeef;
constexpr KQType kChicken = KQType::Ingredient_Taco_GrilledChicken;
constexpr KQType kShreds = KQType::Ingredient_Taco_ShreddedCheese;
constexpr KQType kSalsa = KQType::Ingredient_Taco_Salsa;
constexpr KQType kGuac = KQType::Ingredient_Taco_Guacamole;
constexpr KQType kBottom = KQType::Ingredient_Burger_BunBottom;
constexpr KQType kTop = KQType::Ingredient_Burger_BunTop;
constexpr KQType kMeat = KQType::Ingredient_Burger_Patty;
constexpr KQType kSlice = KQType::Ingredient_Burger_Cheese;
constexpr KQType kSalad = KQType::Ingredient_Burger_Lettuce;
constexpr KQType kTomatoes = KQType::Ingredient_Burger_Tomato;
constexpr KQType kRashers = KQType::Ingredient_Burger_Bacon;

struct MenuLook {
    KQMenuType menu;
    Color band;  ///< Tells its box from the others on a shelf.
    // From the bottom up. Entries that a row leaves out are zero, and LayersOf stops at the first
    // `None`; a row may also fill all seven, as Burger_TrippleBurger does.
    std::array<KQType, 7> layers;
    KQType mark = KQType::None;
};

constexpr MenuLook kMenus[] = {
    {HotDog_Classic, kRed, {kRoll, kFrank, kSauce}},
    {HotDog_Cheese, kMustard, {kRoll, kFrank, kMelt, kSauce}, kMelt},
    {HotDog_PickleCheese, kGreen, {kRoll, kFrank, kMelt, kPickles, kSauce}, kPickles},
    {HotDog_BaconCheese, kBrown, {kRoll, kFrank, kMelt, kBits, kSauce}, kBits},
    {HotDog_DoubleSausage, kPurple, {kRoll, kFrank, kFrank, kOnions, kSauce}, kOnions},
    {Taco_Classic, kTeal, {kShell, kBeef, kSalsa}},
    {Taco_Cheese, kOrange, {kShell, kBeef, kShreds, kSalsa}, kShreds},
    {Taco_Guacamole, kGreen, {kShell, kBeef, kShreds, kGuac}, kGuac},
    {Taco_GrilledChicken, kRed, {kShell, kChicken, kShreds, kSalsa}, kChicken},
    {Taco_Supreme, kPurple, {kShell, kBeef, kChicken, kShreds, kSalsa, kGuac}},
    {Burger_Classic, kNavy, {kBottom, kMeat, kSalad, kTop}},
    {Burger_Cheese, kMustard, {kBottom, kMeat, kSlice, kTomatoes, kTop}, kSlice},
    {Burger_Bacon, kRed, {kBottom, kMeat, kSlice, kRashers, kSalad, kTop}, kRashers},
    {Burger_DoubleBurger, kTeal, {kBottom, kMeat, kSlice, kMeat, kTomatoes, kTop}},
    {Burger_TrippleBurger, kPurple, {kBottom, kMeat, kSlice, kMeat, kRashers, kMeat, kTop}},
};

// Null for a menu without a row, which is the normal answer for a side, so callers have to check
// it.
const MenuLook* FindLook(KQMenuType menu) {
    const auto* look = std::ranges::find(kMenus, menu, &MenuLook::menu);
    return look == std::end(kMenus) ? nullptr : look;
}

/// A flat picture of the dish, about 0.08 across, seen from -z.
Shape Emblem(KQMenuType menu) {
    // Each `layer` moves a part 0.0006 towards the viewer at -z, so that overlapping flat parts do
    // not flicker.
    const auto bar = [](float width, float height, Color color, float y, int layer) {
        return Decal(RoundedRectangle(width, height, height * 0.45f, 1), color)
            .At(0, y, -0.0006f * float(layer));
    };
    const auto dome = [](float radius, Color color, float y, int layer) {
        return Decal(Arc(radius, 0, 180, 5), color).At(0, y, -0.0006f * float(layer));
    };
    if (IsMenuTypeHotDog(menu))
        return bar(0.066f, 0.036f, kBun, 0, 0) + bar(0.084f, 0.015f, kSausage, 0, 1);
    if (IsMenuTypeTaco(menu))
        return dome(0.04f, kLettuce, -0.017f, 0) + dome(0.033f, kTortilla, -0.018f, 1);
    return bar(0.058f, 0.012f, kBun, -0.02f, 0) + dome(0.029f, kBun, -0.001f, 0) +
           bar(0.066f, 0.012f, kPatty, -0.008f, 1);
}

constexpr float kCard = 0.003f;
constexpr float kSlope = 0.008f;

/// It stands on the origin.
Shape WrapperLid(const MenuLook& look, Vec3 size) {
    constexpr float kHalfBand = 0.055f;
    constexpr float kBadgeRadius = 0.047f;
    const float front = -size.z / 2 - 0.001f;
    const Shape badge =
        Decal(Circle(kBadgeRadius, 10), kWhite) + Emblem(look.menu).At(0, 0, -0.001f);

    // The tub is turned upside down and lifted by its own height, so its open side faces down and
    // its walls lean inwards towards the top by `kSlope`. The band on the front has to follow that
    // lean, which is why its upper corners are moved back by the same amount.
    Shape lid =
        Tub(size, kCard, kWhite, kSlope).TurnedX(180).At(0, size.y, 0).Graded(kPaper, kWhite);
    lid += Fleck(2 * kHalfBand, size.z - 2 * kSlope + 0.003f, look.band).At(0, size.y + 0.001f, 0);
    lid += Face({{-kHalfBand, 0, front},
                 {-kHalfBand, size.y + 0.001f, front + kSlope},
                 {kHalfBand, size.y + 0.001f, front + kSlope},
                 {kHalfBand, 0, front}},
                look.band)
               .PairZ();
    lid += badge.TurnedX(90).At(0, size.y + 0.002f, 0);
    // The badge shrinks with a low lid, so that its diameter takes up at most 0.88 of the height:
    // at 0.05 tall the scale is 0.022 / 0.047, or about 0.47. From about 0.107 upwards it keeps
    // its full size. The tilt is the wall's own, about 5.7 degrees for a lid of 0.08.
    lid += badge.Scaled(std::min(1.0f, 0.44f * size.y / kBadgeRadius))
               .TurnedX(std::atan(kSlope / size.y) * kRadToDeg)
               .At(0, size.y / 2, front + kSlope / 2 - 0.001f);
    // A tinted lining under the top, turned inside out so that it shows from below once the lid is
    // open.
    return lid + Fleck(size.x - 0.05f, size.z - 0.05f, Lerp(look.band, kWhite, 0.45f))
                     .InsideOut()
                     .At(0, size.y - kCard - 0.001f, 0);
}

Model BuildWrapper(KQMenuType menu) {
    constexpr float kBase = 0.028f;
    const MenuLook* look = FindLook(menu);
    if (!look) {
        ReportFault("the menu {} has no look in kMenus of content/models/food/menus.cpp",
                    EnumName(menu));
        // From here on `look->menu` is used and not `menu`, so that the food that is measured
        // matches the box that is built.
        look = kMenus;
    }
    const Bounds food = MenuShape(look->menu).GetBounds();
    const bool isTall = IsMenuTypeBurger(look->menu);
    // The shut box ends 0.011 above the food's own height. The lining hangs 0.004 below that and
    // the food stands 0.004 above the ground, which leaves a gap of 0.003. Food 0.1 tall gives a
    // lid of 0.083.
    const Vec3 size{isTall ? 0.19f : 0.275f, food.Size().y + 0.011f - kBase,
                    isTall                       ? 0.18f
                    : IsMenuTypeTaco(look->menu) ? 0.14f
                                                 : 0.125f};
    Model box(Tub({size.x, kBase, size.z}, kCard, look->band, kSlope) +
              Fleck(size.x - 0.024f, size.z - 0.024f, kWhite).At(0, kCard + 0.001f, 0));

    // A tall lid would hide the pans behind the desk, so it opens to the side.
    const Pose hinge =
        isTall ? Pose{{size.x / 2, kBase, 0}, Yaw(90)} : Pose{{0, kBase, size.z / 2}};
    // Moves the lid into its hinge's space, first by the position and then by the inverse
    // rotation, so that the hinge's pose puts it back where it was modelled. The height is left
    // alone because the lid already stands on y = 0 and the hinge lifts it to `kBase`.
    const Shape lid =
        WrapperLid(*look, size).At(-Flat(hinge.position)).Turned(glm::conjugate(hinge.rotation));
    box.AddPoint("Hinge", hinge).AddPiece("Lid", lid, {.parent = "Hinge"});
    // Subtracting the lowest point lets food rest on the liner even where its bounds do not start
    // at 0.
    box.AddPoint("Food", {{0, kCard + 0.001f - food.min.y, 0}});
    return box.SeenWithin(kMenuDrawDistance);
}

Model BuildFinishedMenu(KQMenuType menu) {
    return Model(MenuShape(menu)).SeenWithin(kMenuDrawDistance);
}

}  // namespace

std::vector<Layer> LayersOf(KQMenuType menu) {
    const MenuLook* look = FindLook(menu);
    if (!look)
        return {};
    std::vector<Layer> layers;
    float height = 0;
    // Equal ingredients in a row are merged only for sausages; the patties of a burger simply
    // stack, each raised by the height of what is below it.
    for (const KQType type : look->layers) {
        if (type == KQType::None)
            break;
        // A second sausage lies beside the first, and both ride higher in the bun.
        if (type == kFrank && layers.back().ingredient == kFrank) {
            constexpr float kRise = 0.008f;
            // Refers into `layers`, so it must not be used after the `push_back` below, which may
            // move the elements. The first sausage goes to z = 0.021 and the second takes the same
            // place mirrored to -0.021.
            Vec3& first = layers.back().pose.position;
            first += Vec3{0, kRise, 0.021f};
            layers.push_back({type, {first * Vec3{1, 1, -1}}});
            // The first sausage has already added its full layer height, so the pair counts as one
            // layer plus 0.004 for whatever comes next.
            height += kRise / 2;
            continue;
        }
        layers.push_back({type, {{0, height, 0}}});
        height += Ingredient(type).layerHeight;
    }
    return layers;
}

KQType MarkOf(KQMenuType menu) {
    const MenuLook* look = FindLook(menu);
    return look ? look->mark : KQType::None;
}

Color BandOf(KQMenuType menu) {
    const MenuLook* look = FindLook(menu);
    return look ? look->band : kWhite;
}

// A menu that is neither a side nor in the table has no layers and gives an empty shape.
Shape MenuShape(KQMenuType menu) {
    if (IsMenuTypeSide(menu))
        return SideShape(menu);
    Shape food;
    for (const Layer& layer : LayersOf(menu))
        food += IngredientShape(layer.ingredient, FoodForm::Served).Placed(layer.pose);
    return food;
}

const Model& Wrapper(KQMenuType menu) { return Shared<BuildWrapper>(menu); }
const Model& FinishedMenu(KQMenuType menu) { return Shared<BuildFinishedMenu>(menu); }

}  // namespace models
