/*
 * Builds the delivery cartons, the gift box and the shelf that holds boxes. A carton's type is
 * looked up in kMarkings, which gives the words on its label and the ingredient it holds; the
 * ingredient in turn decides the picture and the ink. IngredientInBox reads the same table, so the
 * label and the reported contents agree. Flaps, the gift's sign and the shelf's slots are separate
 * pieces or points, so that they can be moved or filled without rebuilding the body.
 */
#include "content/models/front/boxes.h"

#include "content/models/kitchen/furniture.h"

namespace models {
namespace {

using namespace palette;
using namespace shapes;
using enum KQType;

constexpr float kWall = 0.008f;

// `ingredient` stays `None` for a box whose contents have no model to print; the label then shows
// a star, or a table and chairs for furniture.
struct Marking {
    KQType box;
    std::string_view text;
    KQType ingredient = None;
};

constexpr Marking kMarkings[] = {
    {ContainerBox_BoxItemSmall, "Fragile"},
    {ContainerBox_BoxFurnitureSmall, "Furniture"},
    {ContainerBox_PizzaDough, "Dough"},
    {ContainerBox_TomatoSauce, "Tomato sauce"},
    {ContainerBox_BBQSauce, "BBQ sauce"},
    {ContainerBox_BuffaloSauce, "Hot sauce"},
    {ContainerBox_Cheese, "Mozzarella"},
    {ContainerBox_Pepperoni, "Pepperoni"},
    {ContainerBox_Mushroom, "Mushrooms"},
    {ContainerBox_BlackOlive, "Olives"},
    {ContainerBox_GreenPepper, "Peppers"},
    {ContainerBox_Chicken, "Chicken"},
    {ContainerBox_HotDog_Bun, "Buns", Ingredient_HotDog_Bun},
    {ContainerBox_HotDog_Sausage, "Sausages", Ingredient_HotDog_Sausage},
    {ContainerBox_HotDog_Ketchup, "Ketchup", Ingredient_HotDog_Ketchup},
    {ContainerBox_HotDog_Cheese, "Cheese", Ingredient_HotDog_Cheese},
    {ContainerBox_HotDog_Pickle, "Pickles", Ingredient_HotDog_Pickle},
    {ContainerBox_HotDog_Onion, "Onions", Ingredient_HotDog_Onion},
    {ContainerBox_HotDog_Bacon, "Bacon bits", Ingredient_HotDog_Bacon},
    {ContainerBox_HotDog_CornDog, "Corn dogs", Ingredient_HotDog_CornDog},
    {ContainerBox_HotDog_CheeseFries, "Fries", Ingredient_HotDog_CheeseFries},
    {ContainerBox_Taco_Tortilla, "Tortillas", Ingredient_Taco_Tortilla},
    {ContainerBox_Taco_GroundBeef, "Beef", Ingredient_Taco_GroundBeef},
    {ContainerBox_Taco_Salsa, "Salsa", Ingredient_Taco_Salsa},
    {ContainerBox_Taco_ShreddedCheese, "Cheese", Ingredient_Taco_ShreddedCheese},
    {ContainerBox_Taco_Guacamole, "Guacamole", Ingredient_Taco_Guacamole},
    {ContainerBox_Taco_GrilledChicken, "Chicken", Ingredient_Taco_GrilledChicken},
    {ContainerBox_Taco_Nachos, "Nachos", Ingredient_Taco_Nachos},
    {ContainerBox_Taco_ChurroBites, "Churros", Ingredient_Taco_ChurroBites},
    {ContainerBox_Burger_BunTop, "Bun tops", Ingredient_Burger_BunTop},
    {ContainerBox_Burger_BunBottom, "Bun bases", Ingredient_Burger_BunBottom},
    {ContainerBox_Burger_Patty, "Patties", Ingredient_Burger_Patty},
    {ContainerBox_Burger_Cheese, "Cheese", Ingredient_Burger_Cheese},
    {ContainerBox_Burger_Lettuce, "Lettuce", Ingredient_Burger_Lettuce},
    {ContainerBox_Burger_Tomato, "Tomatoes", Ingredient_Burger_Tomato},
    {ContainerBox_Burger_Bacon, "Bacon", Ingredient_Burger_Bacon},
    {ContainerBox_Burger_FrenchFries, "Fries", Ingredient_Burger_FrenchFries},
    {ContainerBox_Burger_ChickenNugget, "Nuggets", Ingredient_Burger_ChickenNugget},
};

/// The boxes that are not listed share their templates with others, so their label names nothing.
Marking MarkingOf(KQType boxType) {
    // The first match counts, so each box type should be listed once. A type that is not found
    // keeps its own value in `box` and has no ingredient, so it is drawn with the star.
    const auto* label = std::ranges::find(kMarkings, boxType, &Marking::box);
    return label == std::end(kMarkings) ? Marking{boxType, "Keep cool"} : *label;
}

/// The paint of the truck that uses it.
Color InkOf(const Marking& label) {
    // Takes the first truck whose ingredients include this one. An ingredient that no truck uses
    // falls through to the green below.
    for (const KQFoodTruckKind kind : kTruckKinds)
        if (Contains(IngredientsOf(kind), label.ingredient))
            return KitchenLookOf(kind).paint;
    return kBottleGreen;
}

/// What is inside, pressed flat.
Shape PictureOf(const Marking& label) {
    if (label.box == ContainerBox_BoxFurnitureSmall) {
        // One chair, to the right of the table; PairX mirrors it to the left.
        const Shape chair = Panel(0.014f, 0.11f, kCream).At(0.115f, 0, 0) +
                            Panel(0.05f, 0.014f, kCream).At(0.09f, -0.01f, 0) +
                            Panel(0.014f, 0.045f, kCream).At(0.072f, -0.0325f, 0);
        return Panel(0.13f, 0.018f, kCream).At(0, 0.025f, 0) + chair.PairX() +
               Panel(0.018f, 0.08f, kCream).At(0, -0.015f, 0);
    }
    if (label.ingredient == None)
        return Decal(Star(0.06f, 0.028f), kOrange);
    // The ingredient's whole form must not be empty or flat, as its size is divided by on all
    // three axes below.
    const Shape unit = IngredientShape(label.ingredient, FoodForm::Whole).TurnedX(-35);
    const Bounds bounds = unit.GetBounds();
    // One scale for width and height keeps the proportions, and the tighter limit wins: a unit
    // 0.16 by 0.05 could grow 1.5 times in width and 2.5 times in height, so it grows 1.5 times.
    const float scale = std::min(0.24f / bounds.Size().x, 0.125f / bounds.Size().y);
    // Centred first, because the scaling below works from the origin.
    Shape picture = unit.At(-bounds.Center());
    // Its normals stay as they were, so that it is shaded like a drawing.
    for (Shape::Corner& corner : picture.corners)
        corner.position *= Vec3{scale, scale, 0.008f / bounds.Size().z};
    // The picture is 0.008 deep after the loop. Moving it by half of that puts its back on the
    // label and its front towards the viewer.
    return picture.At(0, 0, -0.004f);
}

// The sheet reaches 0.125 up and down. The ink band covers -0.103 to -0.033, and a picture of the
// greatest height covers about -0.017 to 0.109, so the two do not touch. Each part is 0.002 in
// front of the one behind it, which keeps them from flickering.
Shape PrintedLabel(const Marking& label) {
    return Decal(RoundedRectangle(0.38f, 0.25f, 0.025f, 2), kSlate) +
           (Panel(0.38f, 0.07f, InkOf(label)) +
            FittedLettering(label.text, 0.34f, 0.042f, kWhite).At(0, 0, -0.002f))
               .At(0, -0.068f, -0.002f) +
           PictureOf(label).At(0, 0.046f, -0.002f);
}

/// It reaches along +z from its hinge.
Shape Flap(float width, float reach) {
    return Box({width, kWall, reach}, kCardboard).At(0, 0, reach / 2);
}

Model BuildCarton(KQType boxType) {
    const Marking label = MarkingOf(boxType);
    const Vec3 half = kCartonSize / 2.f;
    // Leaves one thickness of card free, so that the long flaps, lying shut on the rim, end
    // exactly at the carton's full height.
    const float rim = kCartonSize.y - kWall;
    Shape body = Tub({kCartonSize.x, rim, kCartonSize.z}, kWall, kCardboard)
                     .Graded(kCardboard.Shaded(0.86f), kCardboard);
    body += Patch(Rectangle(kCartonSize.x - kWall, kCartonSize.z - kWall), kCardboard.Shaded(0.7f))
                .At(0, kCartonFloor, 0);
    body += PrintedLabel(label).At(0, half.y - 0.005f, -half.z - 0.002f).Ring(2);
    const Shape arrow = Decal({{-0.035f, 0}, {0, 0.045f}, {0.035f, 0}}, kBrown) +
                        Panel(0.024f, 0.05f, kBrown).At(0, -0.025f, 0);
    // These marks belong on the ends of the carton. They are made facing -z, at the distance of
    // half its length, and then turned, which is why `half.x` is used here. The ink panel is 0.09
    // tall and centred 0.045 below the rim, so its top meets the rim.
    body += (arrow.Row(2, {0.09f, 0, 0}).At(0, 0.11f, 0) +
             Panel(0.09f, 0.09f, InkOf(label)).At(0, rim - 0.045f, 0))
                .At(0, 0, -half.x - 0.002f)
                .TurnedY(90)
                .Ring(2);

    // Two long flaps leave a gap of 0.002 where they meet. The ink strip ends at the flap's free
    // edge, so the shut pair shows one band along the seam, as wide as the panels on the ends.
    const Shape longFlap =
        Flap(kCartonSize.x, half.z - 0.001f) + Patch(Rectangle(kCartonSize.x, 0.045f), InkOf(label))
                                                   .At(0, kWall / 2 + 0.002f, half.z - 0.0235f);
    // Narrower than the carton by three thicknesses of card, so that it fits between the long
    // walls with 0.004 to spare on each side.
    const Shape shortFlap =
        Flap(kCartonSize.z - 3 * kWall, 0.14f).Painted(kCardboard.Shaded(0.92f));
    Model model(body);
    // A flap turns in its hinge's space, whichever side that is on.
    const auto addFlap = [&](int index, const Shape& flap, Vec3 hinge, float yaw) {
        const std::string name(kCartonFlaps[index]);
        model.AddPoint(name + "Hinge", {hinge, Yaw(yaw)});
        model.AddPiece(name, flap, {.parent = name + "Hinge", .castsShadow = false});
    };
    addFlap(0, longFlap, {0, rim + kWall / 2, -half.z}, 0);
    addFlap(1, longFlap, {0, rim + kWall / 2, half.z}, 180);
    // The short flaps lie half a thickness below the underside of the long ones, so they have to
    // shut first and open last.
    addFlap(2, shortFlap, {kWall / 2 - half.x, rim - kWall, 0}, 90);
    addFlap(3, shortFlap, {half.x - kWall / 2, rim - kWall, 0}, 270);
    return model;
}

Model BuildGiftBox() {
    Shape gift = Block({0.56f, 0.42f, 0.56f}, kPurple, 0.02f) +
                 Block({0.62f, 0.11f, 0.62f}, kLilac, 0.02f).At(0, 0.38f, 0);
    // The bands are 0.015 deeper than the box and its lid, so they stand out by 0.0075 on each
    // side.
    const Shape ribbon = Block({0.11f, 0.4f, 0.575f}, kYellow) +
                         Block({0.11f, 0.125f, 0.635f}, kYellow).At(0, 0.373f, 0);
    // The second ribbon is raised by 0.001, because the tops of the two would otherwise share a
    // plane where they cross.
    gift += ribbon + ribbon.TurnedY(90).At(0, 0.001f, 0) + Lump(0.06f, kMustard).At(0, 0.53f, 0);
    // One loop of the bow, stretched, tilted and moved aside before PairX mirrors it into the
    // other.
    gift += Torus(0.09f, 0.03f, kYellow, 10, 5)
                .TurnedX(90)
                .Scaled(1.2f, 0.75f, 1.6f)
                .TurnedZ(25)
                .At(0.13f, 0.58f, 0)
                .PairX();

    const Vec3 board = kGiftSignBox.Size();
    const Shape sign = Extrude(RoundedRectangle(board.x, board.y, 0.08f), 0.04f, kBlue, 0.01f) +
                       (Decal({{-0.24f, 0.03f}, {-0.24f, 0.15f}, {-0.14f, 0.09f}}, kWhite) +
                        Lettering("Free", 0.11f, kYellow).At(0.07f, 0.09f, 0))
                           .At(0, 0, -0.024f);
    Model model(gift.Shaded());
    // The sign is drawn facing -z and then turned to face +z.
    model.AddPiece("Sign", sign.TurnedY(180), {.pose = {{0, 1.0f, 0}}});
    // In the space of the turned sign, so its front is at +z here. A depth of 0.026 is just beyond
    // the lettering, which ends up at 0.024.
    return model.AddPoint("Countdown", {{0, -0.09f, 0.026f}, Yaw(180)}, "Sign");
}

Model BuildBoxShelf() {
    constexpr int kBoards = 3;
    constexpr float kPitch = 0.52f;
    Shape shelf = Block({0.05f, 1.6f, 0.05f}, kBlue, 0.01f).At(0.62f, 0, 0.23f).PairX().PairZ();
    std::vector<Pose> slots;
    for (int board = 0; board < kBoards; ++board) {
        // The height of a board's top, at 0.16, 0.68 and 1.2. The board is centred 0.05 lower, so
        // boxes in the slots stand on its surface, with 0.42 free up to the next board.
        const float y = 0.16f + kPitch * float(board);
        shelf += Box({1.26f, 0.1f, 0.5f}, kLightWood, 0.01f).At(0, y - 0.05f, 0);
        // Slots are numbered from the lowest board upwards, and from -x to +x on each, six in
        // total.
        slots.insert(slots.end(), {Pose{{-0.3f, y, 0}}, Pose{{0.3f, y, 0}}});
    }
    return Model(shelf.Shaded()).AddPoints("Slots", slots);
}

}  // namespace

// `None` both for a box that is not listed and for one that is listed without an ingredient.
KQType IngredientInBox(KQType boxType) { return MarkingOf(boxType).ingredient; }
const Model& Carton(KQType boxType) { return Shared<BuildCarton>(boxType); }
const Model& GiftBox() { return Shared<BuildGiftBox>(); }
const Model& BoxShelf() { return Shared<BuildBoxShelf>(); }

}  // namespace models
