/*
 * Builds the inside of a truck's kitchen as meshes: walls with hood, cupboards and sinks, then
 * ceiling, lamps and floor. Small helpers shape a piece in its own space, and the functions after
 * the anonymous namespace turn and shift it into the truck. The front of the aisle stays put while
 * RearWall(level) sets the length, so the level decides how many panels, tiles and lamps fit.
 * TruckFloor and TruckFloorLight must agree on PlaceInMap and kMapArea, or the baked shadows would
 * land in the wrong place.
 */
#include "content/models/palette.h"
#include "content/models/store/truck_looks.h"
#include "content/models/town/trimmings.h"
#include "engine/mesh/light_baker.h"

namespace models {
namespace {

using namespace palette;
using namespace shapes;
using namespace truck_plan;

constexpr float kHoodBottom = 2.1f;

/// The floors lie side by side in the light map, this far apart.
constexpr float kMapStride = 4;
// Starts half a stride left of the origin because level 1's floor is centred on x = 0: its strip
// runs from -2 to 2, the next from 2 to 6. A floor wider than the stride would run into its
// neighbour's light.
constexpr Rect kMapArea{{-kMapStride / 2, -5}, {kMapStride * kLevelCount, 8.5f}};

// Levels count from 1, so level 1 stays at the origin and level 3 moves to x = 8.
Vec3 PlaceInMap(int level) { return {kMapStride * float(level - 1), 0, 0}; }

/// Steel panels up to the worktops, which show where no facility has been bought yet.
Shape Wainscot(float length) {
    // Panels are about 0.7 wide, stretched or squeezed so that a whole number fills the wall: a
    // length of 5 gives 7 panels, 0.714 apart. The length must be large enough to round to at
    // least one panel, since the step divides by the count.
    const int count = RoundToInt(length / 0.7f);
    const float step = length / float(count);
    // The raised panels are 0.06 narrower than their step, so the darker backing shows between
    // them as seams.
    return Panel(length, kSill, kSteel).Graded(kDarkSteel, kSteel).At(0, kSill / 2, 0) +
           Panel(step - 0.06f, kSill - 0.3f, kChrome, 0.004f)
               .Graded(kSteel, kChrome)
               .Row(count, {step, 0, 0})
               .At(0, kSill / 2 + 0.04f, 0);
}

/// Tiles in a wall's own space: centred in x, from y = 0 up.
Shape TiledWall(float length, Color trim) {
    constexpr int kRows = 4;
    constexpr float kTile = 0.3f;
    // Only the width adapts to the wall; the height stays at kTile, so the four rows reach 1.2
    // above the sill whatever the length.
    const int columns = RoundToInt(length / kTile);
    const float width = length / float(columns);
    Shape wall = Wainscot(length);
    for (int i = 0; i < kRows * columns; ++i) {
        const int row = i / columns;
        const int column = i % columns;
        const bool odd = (row + column) % 2 != 0;
        // A chequerboard in which even tiles are white and odd ones pale blue, except that odd
        // tiles of the top row take the trim. In row 3, column 0 adds up to 3 and gets the trim,
        // while column 1 adds up to 4 and stays white.
        const Color color = row == kRows - 1 && odd ? trim
                            : odd                   ? Lerp(kWhite, kSkyBlue, 0.22f)
                                                    : kWhite;
        wall += Panel(width, kTile, color)
                    .At(width * (float(column) + 0.5f) - length / 2,
                        kSill + kTile * (float(row) + 0.5f), 0);
    }
    return wall;
}

/// Repeats a fitting, given in the hood's cross-section, along all of the hood.
Shape AlongHood(const Shape& fitting, float rear, float spacing = 0.9f) {
    // Rounding down keeps fittings at least `spacing` apart: a hood 5 long takes 5 of them, 1
    // apart. A hood shorter than the spacing still gets one.
    const float length = kAisleFront - rear;
    const int count = std::max(1, FloorToInt(length / spacing));
    return fitting.Row(count, {0, 0, length / float(count)})
        .At(-kInnerHalfWidth, kHoodBottom, rear + length / 2);
}

Shape Hood(float rear) {
    const float length = kAisleFront - rear;
    // Here x is the distance out from the kitchen wall and y the height above kHoodBottom. The
    // underside rises by 0.06 over its 0.62 reach.
    const Outline section{{0, 0},
                          {0.62f, 0.06f},
                          {0.62f, 0.2f},
                          {0.4f, kCeiling - kHoodBottom},
                          {0, kCeiling - kHoodBottom}};
    // Passing the full length as the spacing makes the count 1, so the extruded hood is placed
    // once. The dark plates repeat at the default spacing, and their tilt of 5.5 degrees follows
    // the underside, whose slope is atan(0.06 / 0.62).
    return AlongHood(Extrude(section, length, kChrome).Faceted(), rear, length) +
           AlongHood(Box({0.3f, 0.02f, 0.56f}, kDarkSteel).TurnedZ(5.5f).At(0.24f, 0.02f, 0), rear);
}

/// In a facility's space.
Shape Sink(Color trim) {
    Shape sink = Block({0.94f, 0.1f, 0.56f}, kIron).At(0, 0, 0.05f);
    sink += Block({0.98f, 0.66f, 0.66f}, kSteel, 0.02f).At(0, 0.1f, 0.02f);
    // A door and its handle are built together and then paired. At 0.44 wide and centred on 0.235,
    // a door starts 0.015 from the middle, which leaves a gap of 0.03 between the two.
    sink += (Box({0.44f, 0.56f, 0.03f}, trim, 0.012f) +
             Box({0.03f, 0.16f, 0.04f}, kChrome).At(-0.16f, 0.12f, -0.02f))
                .At(0.235f, 0.43f, -0.32f)
                .PairX();
    sink += Tub({1.0f, 0.14f, 0.7f}, 0.07f, kChrome).At(0, 0.76f, 0);
    // The water fits inside the 0.07 rim of the tub: 1.0 - 2 * 0.07 is 0.86, and 0.7 - 2 * 0.07 is
    // 0.56.
    sink += Patch(Rectangle(0.86f, 0.56f), kSkyBlue).At(0, 0.86f, 0);
    sink +=
        Tube(Spline({{0, 0.9f, 0.31f}, {0, 1.16f, 0.29f}, {0, 1.22f, 0.16f}, {0, 1.1f, 0.07f}}, 2),
             0.022f, kDarkSteel);
    sink += Cylinder(0.035f, 0.06f, kRed, 6).At(-0.13f, 0.9f, 0.31f) +
            Cylinder(0.035f, 0.06f, kBlue, 6).At(0.13f, 0.9f, 0.31f);
    for (int i = 0; i < 4; ++i)
        sink += Lump(0.07f + 0.02f * Scatter(i), kWhite)
                    .Smoothed()
                    .At(0.24f + 0.1f * Scatter(i, 1), 0.87f, 0.16f * Scatter(i, 2));
    return sink + Lathe({{0.04f, 0}, {0.04f, 0.13f}, {0.012f, 0.17f}, {0, 0.22f}}, kLime, 6)
                      .At(-0.4f, 0.9f, 0.31f);
}

/// The cupboards on both sides of the storage, and the wall behind it.
Shape Bulkhead(Color trim) {
    const float storageTop = kFloor + kStorage.size.y;
    Shape wall = Panel(2 * kInnerHalfWidth, kCeiling, kSteel)
                     .At(0, kCeiling / 2, kAisleFront + kStorage.size.z);
    wall += Span({kAisleLeft, storageTop, kAisleFront}, {kAisleRight, kCeiling, kCabBack}, trim);
    // On a yellow trim the letters turn navy, as white would hardly show. The small step towards
    // -z keeps them in front of the wall they lie on.
    wall += Lettering("Pantry", 0.19f, trim == kYellow ? kNavy : kWhite)
                .At(kAisleMiddle, (storageTop + kCeiling) / 2, kAisleFront - 0.005f);
    // These blocks fill the same space as the two boxes beside the storage in
    // truck_plan::Colliders, so what is seen and what blocks the way must change together.
    for (const auto& [from, to] :
         {std::pair{-kInnerHalfWidth, kAisleLeft}, std::pair{kAisleRight, kInnerHalfWidth}}) {
        wall += Span({from, 0, kAisleFront}, {to, kCeiling, kCabBack}, kKitchenWall);
    }
    // Each layer lies a little nearer to the viewer at -z, so that the faces don't fight for the
    // same depth. The second hand is moved off centre before it is turned, which makes it pivot
    // about the middle of the dial.
    const Shape clock = Decal(Circle(0.2f, 14), trim) +
                        Decal(Circle(0.165f, 14), kWhite).At(0, 0, -0.004f) +
                        Panel(0.02f, 0.13f, kBlack, 0.008f).At(0, 0.055f, 0) +
                        Panel(0.025f, 0.1f, kBlack, 0.008f).At(0, 0.04f, 0).TurnedZ(-120);
    // On the kitchen side, where neither window's view catches half of it under the HUD.
    return wall + clock.At((kAisleLeft - kInnerHalfWidth) / 2, 1.95f, kAisleFront - 0.005f);
}

/// One in each bay of the ceiling or, with `extra` -1, between each two.
Shape AlongCeiling(const Shape& fitting, int level, int extra) {
    // Level 1 has 3 bays. With `extra` 0 the row puts one fitting in the middle of each; with -1
    // the same step and centre leave 2 fittings, which fall on the borders between bays.
    const int bays = level + 2;
    const float length = kAisleFront - RearWall(level);
    return fitting.Without(axis::kUp)
        .Row(bays + extra, {0, 0, length / float(bays)})
        .At(0, kCeiling - 0.01f, kAisleFront - length / 2);
}

}  // namespace

Shape TruckLining(const TruckLook& look, int level) {
    const float rear = RearWall(level);
    // The tiled wall is on the kitchen side. The window side gets only the wainscot, because the
    // windows open above it.
    Shape lining = FacingRight(TiledWall(kAisleFront - rear, look.stripe),
                               {-kInnerHalfWidth, 0, (kAisleFront + rear) / 2});
    lining += Hood(rear) + Bulkhead(look.stripe);
    lining +=
        FacingLeft(Wainscot(kAisleFront - rear), {kInnerHalfWidth, 0, (kAisleFront + rear) / 2});
    for (const Place& sink : SinkPlaces(level))
        lining += Sink(look.stripe).Placed(sink.GetPose());
    return lining;
}

// Takes no level: it is placed against the rear wall of level 1.
Shape TruckRearLining() {
    // Wall pieces are made to be seen from -z, so half a turn makes them face forward into the
    // kitchen. After it, a negative z in the piece's own space stands out from the wall.
    const auto beside = [](const Shape& shape, float x) {
        return shape.TurnedY(180).At(x, 0, RearWall(1) + 0.008f);
    };
    // The wall left over on either side of the doorway. The two differ when the aisle is off
    // centre.
    constexpr float kLeftWidth = kInnerHalfWidth + kAisleMiddle - kDoorWidth / 2;
    constexpr float kRightWidth = kInnerHalfWidth - kAisleMiddle - kDoorWidth / 2;
    Shape extinguisher =
        Capsule(0.08f, 0.46f, kRed) + Block({0.1f, 0.07f, 0.04f}, kIron).At(0.02f, 0.22f, 0);
    extinguisher += Cylinder(0.084f, 0.1f, kWhite, 8).At(0, -0.04f, 0);
    // The cross sits at 0.053, just proud of the box, whose front is 0.05 from its centre.
    const Shape firstAid = Box({0.36f, 0.36f, 0.1f}, kGreen, 0.02f) +
                           Panel(0.22f, 0.07f, kWhite, 0.053f) +
                           Panel(0.07f, 0.22f, kWhite, 0.053f);
    return beside(Wainscot(kLeftWidth) + extinguisher.At(0, 1.5f, -0.08f),
                  kLeftWidth / 2 - kInnerHalfWidth) +
           beside(Wainscot(kRightWidth) + firstAid.At(0, 1.7f, -0.05f),
                  kInnerHalfWidth - kRightWidth / 2);
}

Shape TruckCeiling(const TruckLook& look, int level) {
    // The housing ends 0.05 below its mount, and the lamp from TruckLamps reaches down to 0.075
    // inside its outline, so the housing frames it. Both use the same bays.
    const Shape ceiling =
        AlongCeiling(Box({0.46f, 0.05f, 0.86f}, kChrome).At(kAisleMiddle, -0.025f, 0), level, 0);
    return ceiling +
           AlongCeiling(Box({2 * kInnerHalfWidth, 0.06f, 0.1f}, look.stripe).At(0, -0.03f, 0),
                        level, -1);
}

Shape TruckLamps(int level) {
    const float length = kAisleFront - RearWall(level);
    // The ceiling is unlit too: it is brightest along the lamps, and falls off towards the walls.
    const Shape ceiling = Sheet(
                              2, 1,
                              [&](float u, float v) {
                                  // Two columns put a line of corners at x = 0. With one, both
                                  // edges would be equally far from the middle and the shading
                                  // below would come out flat.
                                  return Vec3(kInnerHalfWidth * (1 - 2 * u), kCeiling - 0.01f,
                                              kAisleFront - length * (1 - v));
                              },
                              kWhite)
                              .PaintedCorners([](const Shape::Corner& corner) {
                                  // The factor is 0.93 in the middle and drops to 0.83 one metre
                                  // to either side.
                                  return kWhite.Shaded(0.93f - 0.1f * std::abs(corner.position.x));
                              });
    const Shape hoodLamps =
        AlongHood(Box({0.07f, 0.02f, 0.4f}, kLamplight).At(0.52f, 0.045f, 0), RearWall(level));
    return ceiling + hoodLamps +
           AlongCeiling(Box({0.36f, 0.04f, 0.76f}, Color::White()).At(kAisleMiddle, -0.055f, 0),
                        level, 0);
}

Shape TruckFloor(const TruckLook& look, int level) {
    constexpr int kColumns = 8;
    const Bounds slab = FloorSlab(level);
    // Keeps the tiles nearly square: a slab 2 wide and 5 long gets 20 rows for its 8 columns.
    const int rows = RoundToInt(slab.Size().z / slab.Size().x * kColumns);
    const Vec2 tile{slab.Size().x / kColumns, slab.Size().z / float(rows)};
    Shape floor;
    for (int i = 0; i < rows * kColumns; ++i) {
        const int row = i / kColumns;
        const int column = i % kColumns;
        floor += Patch(Rectangle(tile.x, tile.y),
                       (row + column) % 2 ? Lerp(kLightGrey, look.skirt, 0.62f) : kWhite)
                     .At(slab.min.x + tile.x * (float(column) + 0.5f), kFloor,
                         slab.min.z + tile.y * (float(row) + 0.5f));
    }
    // The light map coordinates come from where the floor lies at that moment, so it is moved to
    // its strip, mapped, and only then moved back.
    return floor.At(PlaceInMap(level)).MappedFromAbove(kMapArea).At(-PlaceInMap(level));
}

const TexturePtr& TruckFloorLight() {
    // Static, so that the lambda can read it without a capture whenever the bake runs.
    static const BakeSettings settings{.area = kMapArea,
                                       .texelsPerMetre = 16,
                                       .contactReach = 0.3f,
                                       .contactStrength = 0.3f,
                                       .coverStrength = 0};
    static const TexturePtr light = Texture::MakeLazy(settings.MapSize(), [] {
        Shape things;
        for (int level = 1; level <= kLevelCount; ++level) {
            // The walls come from the same boxes that block movement, so a change to Colliders
            // also changes the baked light.
            std::vector<Bounds> boxes = Colliders(level);
            // Only what every truck has, since the other facilities may not have been bought.
            for (const Place& place :
                 {kCounterPlace, kServeTablePlace, kStoragePlace, kMainStationPlaces[0]})
                boxes.push_back(place.GetBounds());
            for (const Bounds& box : boxes)
                things += Span(box.min, box.max, kWhite).At(PlaceInMap(level));
        }
        return BakeGroundLight(things, settings);
    });
    return light;
}

}  // namespace models
