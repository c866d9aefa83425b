/*
 * Supplies the looks and shapes that kitchen stations are assembled from: a table of truck colours
 * and menus, cupboards, signs and knobs. The shape functions return plain geometry, which a caller
 * moves and adds into one body before handing it to FurnitureModel. That last step sorts the
 * finished body's triangles by size, so that small ones can be dropped at a distance while large
 * ones stay.
 */
#include "content/models/kitchen/furniture.h"

namespace models {
namespace {

using namespace palette;
using namespace shapes;
using enum KQFoodTruckKind;

// The first row is also the answer for a kind that is not found, so the hot-dog row must stay on
// top.
constexpr KitchenLook kLooks[] = {
    {FoodTruck_HotDog, KQMenuKind::HotDog, KQMenuKind::HotDogSide, "Hot dogs", kRed, kYellow},
    {FoodTruck_Taco, KQMenuKind::Taco, KQMenuKind::TacoSide, "Tacos", kTeal, kOrange},
    {FoodTruck_Burger, KQMenuKind::Burger, KQMenuKind::BurgerSide, "Burgers", kDenim, kYellow},
};

}  // namespace

const KitchenLook& KitchenLookOf(KQFoodTruckKind kind) {
    const auto* look = std::ranges::find(kLooks, kind, &KitchenLook::kind);
    return look == std::end(kLooks) ? kLooks[0] : *look;
}

Shape Cupboard(const truck_plan::Footprint& footprint, Color paint) {
    constexpr float kTop = 0.045f;
    const float width = footprint.size.x - 0.02f;
    const float depth = footprint.size.z;
    const float front = 0.05f - depth / 2;
    // Doors are about 0.55 m wide: a width of 1.7 gives 3.09, so 3 doors at a pitch of 0.54. The
    // width must be large enough to round to at least one door, as the pitch is divided by this
    // count.
    const int doors = RoundToInt(width / 0.55f);
    const float pitch = (width - 0.08f) / float(doors);
    const Shape door = Box({pitch - 0.03f, 0.52f, 0.03f}, paint, 0.012f) +
                       Box({0.18f, 0.025f, 0.03f}, kChrome).At(0, 0.19f, -0.025f);
    return Span({0.05f - width / 2, 0, front + 0.06f}, {width / 2 - 0.05f, 0.1f, depth / 2},
                kIron) +
           Span({0.01f - width / 2, 0.1f, front},
                {width / 2 - 0.01f, truck_plan::kWorktop - kTop, depth / 2}, kSteel)
               .Graded(kDarkSteel, kSteel) +
           door.At(0, 0.41f, front).Row(doors, {pitch, 0, 0}) +
           Block({width, kTop, depth}, kSteel, 0.014f).At(0, truck_plan::kWorktop - kTop, 0);
}

Shape Sign(std::string_view text, Vec2 size, const KitchenLook& look) {
    const float border = size.y * 0.11f;
    const Shape words = FittedLettering(text, size.x - 0.12f, size.y * 0.5f, kWhite);
    const Shape star = Decal(Star(size.y * 0.22f, size.y * 0.1f), look.accent);
    // The stars stand half a sign's height beyond the words, and are left out where they would
    // come too near the border. With size.y 0.1 and words ending at 0.5, the test is 0.55 + 0.04
    // against half the width.
    const float starX = words.GetBounds().max.x + size.y * 0.5f;
    return Box({size.x, size.y, 0.03f}, look.accent, border * 0.6f) +
           Panel(size.x - 2 * border, size.y - 2 * border, look.paint, 0.018f) +
           (starX + size.y * 0.4f < size.x / 2 ? words + star.At(starX, 0, 0).PairX() : words)
               .At(0, 0, -0.022f);
}

Model FurnitureModel(const Shape& shape) {
    // A face smaller than this covers under a pixel beyond the detail distance.
    constexpr float kDetailArea = 0.0004f;
    Shape details;
    Shape coarse;
    // Corners come in threes, one triangle each, and an empty shape skips the loop. Legs of 2 and
    // 3 cm give 0.0003, a detail; two legs of 3 cm give 0.00045, which is coarse.
    for (size_t i = 0; i + 2 < shape.corners.size(); i += 3) {
        const Vec3 a = shape.corners[i].position;
        const float area = Length(glm::cross(shape.corners[i + 1].position - a,
                                             shape.corners[i + 2].position - a)) /
                           2;
        Shape& into = area < kDetailArea ? details : coarse;
        into.corners.insert(into.corners.end(), shape.corners.begin() + ptrdiff_t(i),
                            shape.corners.begin() + ptrdiff_t(i + 3));
    }
    Model model(details);
    model.SeenWithin(kFurnitureDetailDistance);
    return model.AddPiece("Coarse", coarse, {.castsShadow = false});
}

Shape Knob(Color paint) {
    // The hidden base is removed while it still faces down; after the turn it would face the
    // cupboard and the direction would no longer match.
    return Cone(0.034f, 0.028f, 0.03f, paint, 8).Without(-axis::kUp).TurnedX(-90) +
           Panel(0.008f, 0.024f, kWhite, 0.032f).At(0, 0.012f, 0);
}

}  // namespace models
