/*
 * Builds the furniture that holds finished menus and stock, and works out where things go on it.
 * The builders put a body together from simple shapes and, alongside it, the named points or poses
 * at which callers place menus, units and labels, so a change in a shape's measures has to be
 * carried over to those. The functions at the end hand out the results by reference through
 * `Shared`, by menu kind or truck kind where there is a choice. `ShelfPlan` turns an index into a
 * place on a shelf, in the space of the point that the rack's builder adds for that shelf.
 */
#include "content/models/kitchen/storages.h"

#include "content/models/food/looks.h"
#include "content/models/kitchen/furniture.h"

namespace models {
namespace {

using namespace palette;
using namespace shapes;

RackModel BuildRack(KQMenuKind kind) {
    constexpr Vec3 kSize = truck_plan::kRack.size;
    constexpr float kFront = 0.06f - kSize.z / 2;
    constexpr float kBack = kSize.z / 2;
    constexpr float kSide = kSize.x / 2 - 0.03f;
    constexpr float kTop = 1.68f;
    // The look comes from the truck that the menu kind belongs to, so a truck's main and side
    // racks share their colours and differ in the sign.
    const KitchenLook& look = KitchenLookOf(FoodTruckKindForMenu(kind));

    Shape body = Span({-kSide, 0.06f, kFront}, {kSide, 0.5f, kBack}, look.paint, 0.015f);
    body += Span({0.04f - kSide, 0, kFront + 0.05f}, {kSide - 0.04f, 0.06f, kBack}, kIron);
    body += Panel(0.6f, 0.025f, look.paint.Shaded(0.6f), 0.005f)
                .At(0, 0.26f, kFront)
                .Row(4, {0, 0.06f, 0});
    body +=
        Span({-kSide, 0.5f, kBack - 0.02f}, {kSide, kTop, kBack}, kCream).Graded(kDarkWood, kWood);
    for (const float z : {kFront + 0.02f, kBack - 0.025f})
        body += Block({0.035f, kTop - 0.49f, 0.035f}, kChrome).At(kSide - 0.012f, 0.49f, z).PairX();
    body += Span({-kSide - 0.015f, kTop, kFront}, {kSide + 0.015f, kTop + 0.06f, kBack}, look.paint,
                 0.015f);
    body += Box({0.7f, 0.02f, 0.08f}, kLamplight).Glowing().At(0, kTop - 0.01f, 0);
    body += Sign(kind == look.mains ? look.dishes : "Sides", {0.8f, 0.19f}, look)
                .At(0, kTop + 0.11f, kFront - 0.005f);

    RackModel rack;
    std::vector<Pose> points;
    // Each height is that of a board's upper face, on which the menus stand. The order from top to
    // bottom is also the order of filling.
    for (const float y : {1.27f, 0.9f, 0.52f}) {
        body += Span({-kSide, y - 0.025f, kFront + 0.005f}, {kSide, y, kBack - 0.005f}, kLightWood);
        body += Box({2 * kSide - 0.06f, 0.045f, 0.016f}, look.accent).At(0, y - 0.012f, kFront);
        // The name is made before the point is pushed, so the count is this shelf's own index: the
        // top one is "Shelves0", the lowest "Shelves2". It has to match the name that `AddPoints`
        // gives, as the shelf is looked up by it.
        rack.shelves.push_back(
            {fmt::format("Shelves{}", points.size()), 3, 2, {0.29f, 0.15f, 0.24f}});
        // The middle of the front row, 0.14 behind the front. With a spacing of 0.24, the second
        // row stands 0.38 behind it.
        points.push_back({{0, y, kFront + 0.14f}});
    }
    rack.model = FurnitureModel(body).AddPoints("Shelves", points);
    return rack;
}

constexpr Vec3 kCrateSize{0.47f, 0.075f, 0.35f};
// Shared by the crate and the storage: the bin is turned back by this angle, and the tag's own
// turn makes up for it.
constexpr float kCrateTilt = 36;

Model BuildCrate() {
    constexpr Vec2 kTagSize{0.45f, 0.125f};
    // In the storage the crate is turned by -36 degrees about x and the tag by 44 within it, which
    // leaves the tag only 8 degrees off upright.
    const Pose tag{{0, -0.005f, -kCrateSize.z / 2 - 0.05f}, Euler(kCrateTilt + 8, 0, 0)};
    const Shape card = Box({kTagSize.x + 0.02f, kTagSize.y + 0.02f, 0.012f}, kWood) +
                       Panel(kTagSize.x, kTagSize.y, kWhite, 0.008f);
    // Lowered by the thickness of its floor, so that y = 0 is the surface on which the units lie.
    // The fleck is a hair above that, or the two faces would coincide.
    Model crate(Tub(kCrateSize, 0.014f, kLightWood).Graded(kWood, kLightWood).At(0, -0.014f, 0) +
                Fleck(kCrateSize.x - 0.03f, kCrateSize.z - 0.03f, kSlate).At(0, 0.001f, 0) +
                card.Placed(tag));
    // Takes a place on the tag's face to the crate's space. The -0.011 brings it out in front of
    // the card, which is only 0.006 deep on that side.
    const auto onTag = [&](float x, float y) { return tag * Pose{{x, y, -0.011f}}; };
    // These fit the sizes in the header: the icon covers x from -0.215 to -0.115 and the texts
    // from -0.097 to 0.213, on a tag that ends at 0.225 on either side.
    crate.AddPoint("Icon", onTag(-0.165f, 0))
        .AddPoint("Name", onTag(0.058f, 0.029f))
        .AddPoint("Count", onTag(0.058f, -0.028f));
    return crate.AddPoint("PickUp", {{0, 0.05f, 0}}).SeenWithin(kFurnitureDrawDistance);
}

std::vector<Pose> BinSlots(KQType ingredient) {
    constexpr int kUnitsShown = 8;
    constexpr Pose kShrunk{.position = {0, 0.002f, 0}, .scale = Vec3{0.95f}};
    std::vector<Pose> slots =
        PackedSlots(ingredient, FoodForm::Whole, {0.46f, 0.335f}, kUnitsShown);
    // The shrinking pose stands on the left, so it draws the places towards the crate's middle
    // along with the units: one at x = 0.2 goes to 0.19. The lift of 0.002 keeps the units above
    // the fleck.
    for (Pose& slot : slots)
        slot = kShrunk * slot;
    return slots;
}

Shape Sack(Color print) {
    const Outline profile{{0.08f, 0},      {0.115f, 0.05f}, {0.1f, 0.19f},
                          {0.035f, 0.25f}, {0.06f, 0.3f},   {0, 0.28f}};
    // The printed band is a second surface about 0.003 outside the sack's own: at a height of 0.09
    // the sack's radius is some 0.111 and the band's 0.114. A change in the profile has to be
    // followed there.
    return Lathe(profile, kPaper, 8).Smoothed(80).Graded(kCardboard, kPaper) +
           Lathe({{0.114f, 0.09f}, {0.108f, 0.145f}}, print, 8);
}

IngredientStorageModel BuildStorage(KQFoodTruckKind kind) {
    constexpr Vec3 kSize = truck_plan::kStorage.size;
    constexpr float kSide = kSize.x / 2 - 0.045f;
    constexpr float kFront = 0.06f - kSize.z / 2;
    constexpr float kBack = kSize.z / 2 - 0.005f;
    constexpr float kRows[] = {1.47f, 1.04f, 0.61f};
    // From a crate's place down to its board. The tilt lowers the crate's front, and the middle of
    // its tag hangs about 0.14 below that place.
    constexpr float kUnderCrate = 0.205f;
    constexpr float kLoft = 1.8f;
    const KitchenLook& look = KitchenLookOf(kind);

    Shape body = Span({kSide, 0, kFront - 0.02f}, {kSide + 0.04f, kSize.y - 0.005f, kBack},
                      look.paint, 0.01f)
                     .PairX();
    body += Panel(2 * kSide, kSize.y, kCream)
                .Graded(kCardboard, kCream)
                .At(0, kSize.y / 2, kBack - 0.01f);
    body += Span({-kSide, 0, kFront}, {kSide, 0.38f, kBack}, kSteel);
    body += (Box({0.47f, 0.26f, 0.03f}, look.paint, 0.012f) +
             Box({0.16f, 0.025f, 0.03f}, kChrome).At(0, 0.06f, -0.025f))
                .At(0, 0.21f, kFront)
                .Row(3, {0.5f, 0, 0});
    for (const float y :
         {kRows[0] - kUnderCrate, kRows[1] - kUnderCrate, kRows[2] - kUnderCrate, kLoft})
        body += Span({-kSide, y - 0.03f, kFront + 0.03f}, {kSide, y, kBack}, kDarkWood);
    body += Sack(look.paint).At(-0.56f, kLoft, 0.03f) +
            Sack(look.accent).Scaled(0.85f).At(-0.33f, kLoft, 0);
    body += Block({0.3f, 0.2f, 0.26f}, kCardboard).TurnedY(7).At(0.53f, kLoft, 0.03f) +
            Block({0.22f, 0.13f, 0.2f}, kLightWood).TurnedY(-9).At(0.52f, kLoft + 0.2f, 0.03f);
    body += (Cylinder(0.06f, 0.16f, kChrome, 8) +
             Lathe({{0.062f, 0.03f}, {0.062f, 0.13f}}, look.accent, 8))
                .At(0.08f, kLoft, -0.02f)
                .Row(3, {0.14f, 0, 0});

    IngredientStorageModel storage;
    const std::vector<KQType> ingredients = IngredientsOf(kind);
    // Nine places, row by row from the top: index 4 is the middle of the second row, at x = 0 and
    // y = 1.04. Places beyond the last ingredient get two sacks that stand on the board instead of
    // a crate.
    for (size_t i = 0; i < 3 * std::size(kRows); ++i) {
        const Vec3 place{0.495f * (float(i % 3) - 1), kRows[i / 3], 0.045f};
        if (i < ingredients.size())
            storage.bins.push_back({ingredients[i],
                                    Shared<BuildCrate>(),
                                    {place, Euler(-kCrateTilt, 0, 0)},
                                    BinSlots(ingredients[i])});
        else
            body += Sack(look.paint).At(place - Vec3{0, kUnderCrate, 0}).Row(2, {0.23f, 0, 0});
    }
    // Comes after the loop, since the sacks in the empty places are still added to the body there.
    storage.model = FurnitureModel(body);
    return storage;
}

Model BuildCarryTray() {
    constexpr Vec3 kSize{0.48f, 0.03f, 0.38f};
    constexpr float kFloor = 0.012f;
    const Shape tray = Tub(kSize, kFloor, kWood, 0.012f) +
                       Fleck(kSize.x - 0.06f, kSize.z - 0.06f, kPaper).At(0, kFloor + 0.001f, 0) +
                       Box({0.025f, 0.016f, 0.14f}, kDarkWood).At(kSize.x / 2, kSize.y, 0).PairX();
    std::vector<Pose> places;
    for (int i = 0; i < 8; ++i) {
        // Four places in the far row, then four in the near one, at x from -0.159 to 0.159. Each
        // lies 0.0006 higher than the one before, so that units that overlap do not share a plane.
        places.push_back({{0.106f * (float(i % 4) - 1.5f), kFloor + 0.002f + 0.0006f * float(i),
                           i < 4 ? 0.275f : 0.105f},
                          Yaw(90),
                          Vec3{0.7f}});
    }
    // The tray is built around its middle and moved by half its depth, which puts the near edge at
    // the origin. The places are already given in that moved space.
    return Model(tray.At(0, 0, kSize.z / 2))
        .SeenWithin(kMenuDrawDistance)
        .AddPoints("Places", places);
}

}  // namespace

// Columns fill first, then rows, then layers. With 3 columns, 2 rows and a spacing of {0.29, 0.15,
// 0.24}, index 5 is at {0.29, 0, 0.24}, and index 7 is in the second layer, at {0, 0.15, 0}.
// Neither columns nor rows may be zero, as both are divided by.
Vec3 ShelfPlan::PlaceOf(int index) const {
    return spacing * Vec3{float(index % columns) - float(columns - 1) / 2, index / (columns * rows),
                          index / columns % rows};
}

// Spans the first and the last place of the lowest layer, which are opposite corners as long as
// the spacing is positive. It is one menu high, however many layers are piled up.
Bounds ShelfPlan::GetBounds() const {
    const Vec3 reach = Flat(kMenuRoom) / 2.0f;
    return {PlaceOf(0) - reach, PlaceOf(columns * rows - 1) + reach + Vec3{0, kMenuRoom.y, 0}};
}

const RackModel& Rack(KQMenuKind kind) { return Shared<BuildRack>(kind); }
const IngredientStorageModel& IngredientStorage(KQFoodTruckKind kind) {
    return Shared<BuildStorage>(kind);
}
const Model& CarryTray() { return Shared<BuildCarryTray>(); }

}  // namespace models
