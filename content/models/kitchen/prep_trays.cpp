/*
 * Builds the pans that are part of a station's fixed body, and the trays with food slots, labels
 * and sauce that lie in them. Both take the same PanPlace, but Pan and CoveredPan return shapes
 * already moved into the station's space, while BuildPrepTray keeps its model in the pan's own
 * space and returns the pose beside it. Parts that must not follow the pan's slope, such as
 * plates, the signal and the ladle, are turned by the tilt so that the pan's own turn cancels it.
 */
#include "content/models/kitchen/prep_trays.h"

#include "content/models/food/looks.h"
#include "content/models/kitchen/furniture.h"

namespace models {
namespace {

using namespace palette;
using namespace shapes;

constexpr float kWall = 0.01f;
// Here y holds the room along the pan's z: 0.355 by 0.27 m.
constexpr Vec2 kInside{kPanSize.x - 2 * kWall, kPanSize.z - 2 * kWall};
constexpr int kUnitCount = 8;
constexpr int kSauceCount = 12;
/// Degrees by which name plates lean back, which is how far the camera looks down.
constexpr float kPlateLean = 30;
/// A ladle is sent to the desk itself, so its bowl is this far off its origin to clear the food.
constexpr Vec3 kLadleBowl{0, 0.12f, 0.05f};

Pose PlatePose(const PanPlace& place) {
    // The tilt is added because the pan's pose takes it off again: at a tilt of 22 the plate is
    // turned 52 here and ends at 30, as do the plates of all other rows.
    const Pose rim{{0, kPanSize.y, -kPanSize.z / 2 - 0.004f}, Euler(kPlateLean + place.tilt, 0, 0)};
    // Multiplying on the right moves the plate down along its own lean, so that its label hangs
    // from the rim instead of being centred on it.
    return rim * Pose{{0, -kTrayLabelSize.y / 2 - 0.004f, 0}};
}

Shape Basin(Color color) {
    // The tub is made taller by its floor's thickness and then sunk by as much, so y = 0 is the
    // surface the food lies on and the rim stays at kPanSize.y.
    return Tub(kPanSize + Vec3{0, kWall, 0}, kWall, color, 0.004f)
        .Without(-axis::kUp)
        .Graded(color.Shaded(0.62f), color)
        .At(0, -kWall, 0);
}

Shape Lid() {
    return (Block({kPanSize.x, 0.022f, kPanSize.z}, kChrome)
                .Tapered(0.8f)
                .Without(-axis::kUp)
                .Graded(kDarkSteel, kSteel) +
            Block({0.11f, 0.022f, 0.03f}, kCharcoal).At(0, 0.022f, 0))
        .At(0, kPanSize.y, 0);
}

Shape SauceSurface(KQType sauce) {
    const Color color = SauceColor(sauce);
    const auto pointAt = [](float u, float v) {
        return Vec3{kInside.x * (u - 0.5f), 0.004f * Scatter(RoundToInt(u * 50 + v * 400)),
                    kInside.y * (v - 0.5f)};
    };
    Shape surface = Sheet(5, 4, pointAt, color).PaintedCorners([&](const Shape::Corner& corner) {
        // Height sets the shade, so bumps look lit: 0.92 at y = 0 and 0.92 + 20 * 0.004 = 1 on a 4
        // mm bump.
        return color.Shaded(0.92f + 20 * corner.position.y);
    });
    constexpr Color kChunks[] = {kWhite, kDarkLeaf, kTomato};
    for (int i = 0; i < 30; ++i) {
        // Each fleck lies 0.05 mm above the one before, so flecks that overlap do not flicker; the
        // last is at 0.00645.
        surface +=
            Fleck(0.018f, 0.013f, kChunks[i % 3])
                .TurnedY(90 * Scatter(i))
                .At(0.16f * Scatter(i, 1), 0.005f + 0.00005f * float(i), 0.12f * Scatter(i, 2));
    }
    return surface;
}

Shape Ladle(Color sauce) {
    const Shape bowl =
        Lathe({{0, -0.022f}, {0.028f, -0.014f}, {0.04f, 0.012f}, {0.034f, 0.012f}}, kChrome, 8) +
        Lathe({{0.034f, 0.012f}, {0, 0.008f}}, sauce, 8);
    return (bowl + Rod({0, 0.008f, 0.036f}, {0, 0.05f, 0.11f}, 0.006f, kChrome, 4) +
            Rod({0, 0.05f, 0.11f}, {0, 0.085f, 0.18f}, 0.011f, kCharcoal, 5))
        .At(kLadleBowl);
}

void AddSauce(Model& tray, KQType sauce, const PanPlace& place) {
    const Pose full{{0, kPanSize.y - 0.01f, 0}};
    tray.AddPiece("Sauce", SauceSurface(sauce), {.pose = full});
    tray.AddPoint("SauceEmpty", {{0, 0.003f, 0}}).AddPoint("SauceFull", full);
    // It is held level, and its own -z, along which it spreads, is the length of a taco.
    const Quat level = Euler(place.tilt, 0, 0) * Yaw(90);
    // Taking off the turned bowl offset puts the bowl, not the ladle's origin, at the rim's height
    // just left of the middle.
    tray.AddPoint("LadleRest", {Vec3{-0.03f, kPanSize.y, 0} - level * kLadleBowl, level});
    tray.AddPiece("Ladle", Ladle(SauceColor(sauce)), {.parent = "LadleRest"});
}

}  // namespace

Shape Pan(KQType ingredient, KQCookingStatus status, const PanPlace& place) {
    const bool hot = status == KQCookingStatus::Cooked;
    // Raw is also the status of food that needs no cooking, so the ingredient itself must be
    // asked. Such food gets the plain chrome pan and white plate.
    const bool cold = !hot && Ingredient(ingredient).isCooked;
    const Shape plate =
        Box({kPanSize.x, kTrayLabelSize.y + 0.008f, 0.006f}, hot    ? kPeach
                                                             : cold ? Lerp(kSkyBlue, kWhite, 0.45f)
                                                                    : kWhite);
    return (Basin(hot    ? kSlate
                  : cold ? Lerp(kBlue, kSkyBlue, 0.35f)
                         : kChrome) +
            plate.Placed(PlatePose(place)))
        .Placed(place.GetPose());
}

Shape CoveredPan(const PanPlace& place) { return (Basin(kChrome) + Lid()).Placed(place.GetPose()); }

PrepTray BuildPrepTray(KQType ingredient, KQCookingStatus status, const PanPlace& place) {
    const Spreading spreading = Ingredient(ingredient).spreading;
    const bool isSauce = spreading == Spreading::Ladling || spreading == Spreading::Squeezing;
    const FoodForm form = status == KQCookingStatus::Cooked ? FoodForm::Cooked : FoodForm::Prepared;

    Model model;
    // Both kinds of sauce get 12 slots and other food 8, but a squeezed sauce has no surface or
    // ladle.
    model.AddPoints("Slots",
                    PackedSlots(ingredient, form, kInside, isSauce ? kSauceCount : kUnitCount));
    // The plate is 6 mm thick, so 5 mm from its middle leaves the label 2 mm clear of its face.
    model.AddPoint("Label", PlatePose(place) * Pose{{0, 0, -0.005f}});
    model.AddPoint("Signal", {{0, 0.09f, 0}, Euler(place.tilt, 0, 0)});
    model.AddPoint("Centre", {{0, kPanSize.y, 0}});
    model.AddPiece("Cover", Lid(), {.hidden = true});
    if (spreading == Spreading::Ladling)
        AddSauce(model, ingredient, place);

    // The margin makes the area 0.389 m wide, just under the 0.39 m between pans, so neighbours in
    // a row do not overlap. In front it reaches 3 cm further, over the name plate.
    const Vec3 half = kPanSize / 2.0f + 0.007f;
    const Bounds tapArea{{-half.x, -kWall, -half.z - 0.03f}, {half.x, 0.075f, half.z}};
    return {{model.SeenWithin(kFoodDrawDistance), place.GetPose(), tapArea}, ingredient, status};
}

}  // namespace models
