/*
 * Turns a decoration type into a model: a framed painting, a laden wall shelf or a potted plant.
 * Paintings are thin layers of flat outlines, or a flattened dish, set into a common frame. Plants
 * are modelled from the soil upwards and then put into a pot, and the plant shelf reuses them at a
 * smaller scale. One switch picks the picture or shelf, and whatever it doesn't name goes on to
 * the plants by number.
 */
#include "content/models/food/menus.h"
#include "content/models/front/dining.h"
#include "content/models/palette.h"
#include "content/models/town/trimmings.h"
#include "game/catalog/menu_type_list.h"

namespace models {
namespace {

using namespace palette;
using namespace shapes;
using enum KQType;

constexpr Vec2 kCanvas{0.5f, 0.38f};

/// A flat piece of a painting, in front of those of lower layers.
Shape Paint(const Outline& outline, Color color, int layer, Vec2 at = {0, 0}) {
    // The viewer is on the -z side, so higher layers get a more negative z. Steps of 0.002 keep
    // the sheets from flickering against each other; pieces on the same layer shouldn't overlap.
    return Decal(outline, color).At(at.x, at.y, -0.002f * float(layer));
}

/// The lower part of a painting, up to `height`.
Shape Ground(float height, Color color, int layer) {
    // Centred so that its lower edge meets the canvas edge at -0.19. A height of 0.09 gives a
    // middle of -0.145 and an upper edge at -0.1.
    return Paint(Rectangle(kCanvas.x, height), color, layer, {0, (height - kCanvas.y) / 2});
}

Shape Framed(const Shape& painting, Color ground, Color frame) {
    // The frame is 0.04 deep and centred at -0.02, so its back touches the wall at z = 0. The
    // canvas sits at -0.042, just clear of the frame's front.
    return Box({kCanvas.x + 0.08f, kCanvas.y + 0.08f, 0.04f}, frame, 0.012f).At(0, 0, -0.02f) +
           (Panel(kCanvas.x, kCanvas.y, ground) + painting).At(0, 0, -0.042f);
}

/// A dish in relief.
Shape StillLife(KQMenuType menu) {
    const Shape dish = MenuShape(menu).TurnedX(-25);
    const Bounds bounds = dish.GetBounds();
    // The smaller ratio wins, so that the dish fits 0.4 by 0.28 without distortion: one of 0.2 by
    // 0.1 gets min(2, 2.8) = 2. Depth is squashed to a fifth whatever the scale. The dish must be
    // centred before it is scaled, and must have some width and height, as both are divisors.
    const float scale = std::min(0.4f / bounds.Size().x, 0.28f / bounds.Size().y);
    return dish.At(-bounds.Center()).Scaled(scale, scale, 0.2f).At(0, 0, -0.02f);
}

Shape Mountains() {
    // The lower corners of the snow cap lie on the slopes of the mountain: at y = 0.07 these are
    // at x = -0.121 and -0.037. Moving the peak means working them out again. The grass reaches up
    // to -0.1 and covers the feet of both mountains at -0.12.
    return Paint(Circle(0.05f), kYellow, 1, {0.16f, 0.11f}) +
           Paint({{-0.25f, -0.12f}, {-0.08f, 0.13f}, {0.1f, -0.12f}}, kSlate, 1) +
           Paint({{-0.121f, 0.07f}, {-0.08f, 0.13f}, {-0.037f, 0.07f}}, kWhite, 2) +
           Paint({{-0.02f, -0.12f}, {0.12f, 0.03f}, {0.25f, -0.12f}}, kDenim, 2) +
           Ground(0.09f, kGrass, 3);
}

Shape SailingBoat() {
    // The sea is one layer above the sun and reaches up to y = -0.06, which hides the sun's lower
    // part and makes it set.
    return Paint(Circle(0.07f), kButter, 1, {-0.14f, -0.04f}) + Ground(0.13f, kDeepWater, 2) +
           Paint({{-0.04f, -0.06f}, {0.19f, -0.06f}, {0.15f, -0.11f}, {0, -0.11f}}, kRed, 3) +
           Paint({{0.06f, -0.045f}, {0.06f, 0.15f}, {0.18f, -0.045f}}, kWhite, 3) +
           Paint({{-0.02f, -0.045f}, {0.045f, 0.1f}, {0.045f, -0.045f}}, kCream, 3);
}

Shape NightSky() {
    // The navy disc covers part of the moon and leaves a crescent. This works only on a ground of
    // the same navy, which DecorationShape passes to Framed.
    Shape sky = Paint(Circle(0.09f, 16), kButter, 1, {-0.1f, 0.03f}) +
                Paint(Circle(0.08f, 16), kNavy, 2, {-0.06f, 0.05f});
    for (const Vec2& at : {Vec2{0.08f, 0.11f}, {0.18f, 0.02f}, {0.07f, -0.08f}, {-0.18f, -0.13f}})
        sky += Paint(Star(0.035f, 0.016f), kYellow, 3, at);
    return sky;
}

constexpr float kSoilHeight = 0.2f;

// The profile runs up the outside, over the rim at 0.22 and down the inside to the soil. The
// soil's radius of 0.13 exceeds the inner 0.125, so no gap is left at the wall.
Shape Potted(const Shape& plant, Color pot) {
    return Lathe({{0.1f, 0},
                  {0.135f, 0.17f},
                  {0.15f, 0.17f},
                  {0.15f, 0.22f},
                  {0.125f, 0.22f},
                  {0.125f, kSoilHeight}},
                 pot, 10) +
           Patch(Circle(0.13f, 10), kSoil).At(0, kSoilHeight, 0) + plant.At(0, kSoilHeight, 0);
}

/// `count` leaves that lean outwards by `lean` degrees.
Shape Leaves(int count, float length, float width, float lean, Color color) {
    // A sphere of radius 0.5 is one unit across, so the scale factors are the leaf's real width
    // and length. It is raised to stand on the origin before it leans; otherwise it would turn
    // about its middle and the foot would leave the soil.
    return Sphere(0.5f, color, 6)
        .Scaled(width, length, 0.025f)
        .At(0, length / 2, 0)
        .TurnedX(lean)
        .Ring(count);
}

Shape Cactus() {
    const Shape arm =
        Tube({{0, 0, 0}, {0.1f, 0.01f, 0}, {0.125f, 0.06f, 0}, {0.125f, 0.12f, 0}}, 0.034f, kLeaf) +
        Sphere(0.034f, kLeaf, 6).At(0.125f, 0.12f, 0);
    // The second arm is turned to the other side and set lower, at 0.09 instead of 0.16, so that
    // the cactus isn't symmetrical.
    return Capsule(0.062f, 0.44f, kLeaf).At(0, 0.17f, 0) + arm.At(0, 0.16f, 0) +
           arm.TurnedY(180).At(0, 0.09f, 0) + Lump(0.03f, kPink).At(0, 0.4f, 0);
}

Shape Tulips() {
    Shape tulips = Leaves(5, 0.24f, 0.06f, 30, kLeaf);
    const Color colors[] = {kRed, kYellow, kPink};
    for (int i = 0; i < 3; ++i) {
        // Heads stand at 40, 160 and 280 degrees and at heights of 0.28, 0.31 and 0.34. The stem
        // runs to the same point, so flower and stem can't come apart.
        const Vec3 head = Yaw(120 * float(i) + 40) * Vec3{0, 0.28f + 0.03f * float(i), 0.08f};
        tulips += Rod({}, head, 0.008f, kDarkLeaf, 4) +
                  Sphere(0.045f, colors[i], 8).Scaled(1, 1.3f, 1).At(head);
    }
    return tulips;
}

Shape Sunflower() {
    const Shape bloom = Extrude(Star(0.15f, 0.095f, 12), 0.015f, kYellow) +
                        Sphere(0.07f, kBrown, 8).Scaled(1, 1, 0.4f);
    return Rod({}, {0, 0.42f, 0}, 0.012f, kDarkLeaf) +
           Leaves(3, 0.2f, 0.1f, 55, kLeaf).At(0, 0.08f, 0) +
           bloom.TurnedX(15).At(0, 0.43f, -0.025f);
}

Shape LemonTree() {
    // Lemons are centred about 0.18 from the middle of the crown, whose radius is 0.19, so roughly
    // half of each one sticks out of the leaves.
    return Rod({}, {0, 0.3f, 0}, 0.018f, kDarkWood) + Lump(0.19f, kLeaf, true).At(0, 0.42f, 0) +
           Lump(0.035f, kYellow).At(0, 0.38f, 0.18f).Ring(5) +
           Lump(0.035f, kYellow).At(0.14f, 0.53f, 0).Ring(3);
}

Shape Shelved(const Shape& things) {
    const Shape bracket = Extrude({{0, 0}, {0.15f, 0}, {0, -0.14f}}, 0.03f, kDarkWood).TurnedY(90);
    // The board's upper side is at y = 0 and its back at z = 0, so things modelled to stand on
    // their origin need only be moved out to the middle of its depth.
    return Box({0.8f, 0.035f, 0.22f}, kWood, 0.01f).At(0, -0.0175f, -0.11f) +
           bracket.At(0.28f, -0.035f, 0).PairX() + things.At(0, 0, -0.11f);
}

Shape Books() {
    const Color covers[] = {kRed, kNavy, kMustard, kTeal, kWine, kBlue, kGreen};
    Shape books;
    for (int i = 0; i < 7; ++i) {
        const float height = 0.24f + 0.04f * Scatter(i);
        // Books are 0.065 wide at a pitch of 0.07, from x = -0.32 to 0.1. The count in the loop
        // has to match the list of covers.
        books += (Block({0.065f, height, 0.17f}, covers[i], 0.006f) +
                  Panel(0.045f, 0.03f, kCream, 0.087f).At(0, height * 0.72f, 0))
                     .At(0.07f * float(i) - 0.32f, 0, 0);
    }
    // Leaning by 22 degrees lowers one bottom corner by 0.03 * sin 22 = 0.011, which the lift
    // makes up for, so the book rests on the shelf.
    return books + Block({0.06f, 0.24f, 0.17f}, kOrange, 0.006f).TurnedZ(22).At(0.26f, 0.011f, 0);
}

Shape PlantShape(int index) {
    switch (index) {
    case 0: return Potted(Cactus(), kTerracotta);
    case 1: return Potted(Tulips(), kSkyBlue);
    case 2:
        return Potted(Leaves(5, 0.52f, 0.08f, 12, kDarkLeaf) + Leaves(4, 0.36f, 0.08f, 24, kLime),
                      kWhite);
    case 3:
        return Potted(Leaves(7, 0.36f, 0.13f, 55, kDarkLeaf) + Leaves(5, 0.4f, 0.13f, 25, kLeaf),
                      kMustard);
    case 4: return Potted(Sunflower(), kTeal);
    // Number 5 arrives here, and so does any number outside 0 to 4.
    default: return Potted(LemonTree(), kCoral);
    }
}

Shape DecorationShape(KQType type) {
    switch (type) {
    case DecorationPicture_Small1:
        return Framed(StillLife(KQMenuType::HotDog_Classic), kSkyBlue, kRed);
    case DecorationPicture_Small2:
        return Framed(StillLife(KQMenuType::Taco_Supreme), kMint, kOrange);
    case DecorationPicture_Small3:
        return Framed(StillLife(KQMenuType::Burger_Cheese), kCream, kNavy);
    case DecorationPicture_Small4: return Framed(Mountains(), kSkyBlue, kWood);
    case DecorationPicture_Small5: return Framed(SailingBoat(), kPeach, kWhite);
    case DecorationPicture_Small6: return Framed(NightSky(), kNavy, kGold);
    case DecorationShelf_Book: return Shelved(Books());
    case DecorationShelf_Plant:
        // The scale applies to the spacing too: 0.48 becomes 0.264, and with a pot radius of 0.083
        // the outer plants end at 0.347, within the board's half width of 0.4.
        return Shelved(
            (PlantShape(0).At(-0.48f, 0, 0) + PlantShape(3) + PlantShape(1).At(0.48f, 0, 0))
                .Scaled(0.55f));
    // Plants are numbered by their distance from DecorationPlant_Small1, so the plant types must
    // stay consecutive and in the order of PlantShape.
    default: return PlantShape(ToInt(type) - ToInt(DecorationPlant_Small1));
    }
}

}  // namespace

const Model& Decoration(KQType type) { return Shared<DecorationShape>(type); }

}  // namespace models
