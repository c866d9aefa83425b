/*
 * Builds the hall in which the truck and the branch boards stand, and the light map for its floor.
 * Fittings holds the furniture and is used twice: as the main mesh of the garage and as what casts
 * shade in the baked light, so a change to it alters both. Walls, ceiling and floor are separate
 * pieces because they need other surface or shadow settings. kFloorArea ties the floor's texture
 * coordinates to the baked area. The hall has a back wall and two side walls and is open towards
 * -z.
 */
#include "content/models/garage/garage.h"

#include "content/models/logo.h"
#include "content/models/palette.h"
#include "content/models/town/street_furniture.h"
#include "content/models/town/trimmings.h"
#include "engine/mesh/light_baker.h"

namespace models {
namespace {

using namespace garage_plan;
using namespace palette;
using namespace shapes;

// Corner and size of the ground in x and z. Floor mapping and bake must both use it, or the light
// shifts against the furniture.
constexpr Rect kFloorArea{{kHall.min.x, kHall.min.z},
                          {kHall.max.x - kHall.min.x, kHall.max.z - kHall.min.z}};
constexpr float kBack = kHall.max.z;
constexpr float kDado = 1.5f;
constexpr Color kWallPaint = Lerp(kCream, kPeach, 0.35f);

Shape HighWindow() {
    return Panel(3.3f, 1.9f, kWhite, 0.02f) + Panel(0.96f, 0.78f, kGlass, 0.04f)
                                                  .Row(3, {1.04f, 0, 0})
                                                  .Row(2, {0, 0.86f, 0})
                                                  .Graded(kWhite, kSkyBlue);
}

/// Seen from -z, centred, from the floor up.
Shape Wall(float length, int seed) {
    const float height = kHall.max.y;
    Shape wall = Panel(length, height, kWallPaint)
                     .Graded(kWallPaint, kWallPaint.Shaded(0.88f))
                     .At(0, height / 2, 0);
    wall +=
        Panel(length, kDado, kTeal, 0.02f).Graded(kTeal.Shaded(0.75f), kTeal).At(0, kDado / 2, 0) +
        Box({length, 0.14f, 0.1f}, kWhite).At(0, kDado, 0);
    // There are about 1.2 patches of brick to a metre, spread evenly along the wall. Stepping by 5
    // modulo 13 visits all 13 heights from 2.2 to 8.2 before one recurs: with seed 0 the first are
    // 2.2, 4.7, 7.2 and 3.2. The seed shifts the pattern so that back and side walls differ.
    for (int i = 0; i < RoundToInt(length * 1.2f); ++i) {
        const Shape bricks = Panel(0.5f, 0.2f, Lerp(kWallPaint, kBrick, 0.25f), 0.01f);
        wall += (bricks.Row(2, {0.56f, 0, 0}) + bricks.At(0, 0.25f, 0))
                    .At(length * ((float(i) + 0.5f) / (length * 1.2f) - 0.5f),
                        2.2f + 0.5f * float((i * 5 + seed) % 13), 0);
    }
    return wall;
}

Shape Hall() {
    const Vec3 size = kHall.Size();
    const Vec3 middle = Flat(kHall.Center());
    Shape hall = Wall(size.x, 0).At(0, 0, size.z / 2) +
                 Wall(size.z, 4).TurnedY(90).At(size.x / 2, 0, 0).PairX();

    // The walls were placed and mirrored about the hall's own middle, so this move has to follow
    // PairX. What is added after it uses the coordinates of the room.
    hall = hall.At(middle);
    // Brick piers against the back wall, each with a beam that runs the depth of the hall.
    // Windows, bunting and bulbs below are placed to fit between these x values. The piers' fronts
    // are at kBack - 0.45, and the bunting hangs 5 cm before them.
    for (const float x : {-19.5f, -8.5f, 8.5f, 23.5f})
        hall += Block({0.6f, size.y, 0.5f}, kBrick).At(x, 0, kBack - 0.2f) +
                Box({0.4f, 0.6f, size.z}, kWood).At(x, size.y - 0.3f, middle.z);
    for (const float x : {-16.2f, -11.8f, 11.6f, 16.0f, 20.4f})
        hall += HighWindow().At(x, 6.2f, kBack - 0.02f);
    hall += NameSign().Scaled(0.9f).At(-5.2f, 6.3f, kBack - 0.2f);
    hall += Bunting({-19.5f, 5, kBack - 0.5f}, {-8.5f, 5, kBack - 0.5f}, 0.7f,
                    {kRed, kYellow, kTeal, kWhite});
    hall += StringOfBulbs({8.5f, 5, kBack - 0.5f}, {16, 5, kBack - 0.1f}, 0.6f) +
            StringOfBulbs({16, 5, kBack - 0.1f}, {23.5f, 5, kBack - 0.5f}, 0.6f);
    // Centred over the board with index 1, so the sign follows if that board moves sideways.
    hall += (Extrude(RoundedRectangle(5.2f, 1.0f, 0.4f), 0.1f, kNavy, 0.02f) +
             Lettering("Our branches", 0.48f, kWhite).At(0, 0, -0.06f))
                .At(kBoards[1].position.x, 3.4f, kBack - 0.06f);
    // The shade is an open shell that is seen from below, hence both sides. Its cord reaches 2.4
    // up from a height of 1.6 below the ceiling, so its end is out of sight.
    const Shape lamp =
        Lathe({{0.7f, 0}, {0.55f, 0.3f}, {0.12f, 0.5f}, {0.03f, 0.6f}, {0.03f, 2.4f}}, kRed)
            .TwoSided() +
        Sphere(0.22f, kLamplight, 8).Glowing();
    return hall + lamp.At(5, size.y - 1.6f, 3).PairX();
}

/// Boards with a row of skylights. It is unlit, since no light of the scene shines upwards.
Shape Ceiling() {
    // Everything here is modelled as seen from above and then turned inside out to face the room.
    // A lower layer is therefore nearer to the viewer: the boards are at -0.01, the skylights at
    // -0.02 and their panes at -0.03. The skylights are spaced about x = 0 and don't move with the
    // hall's middle.
    const Vec3 size = kHall.Size();
    Shape ceiling = Patch(Rectangle(size.x, size.z), Lerp(kPaper, kLightWood, 0.3f));
    ceiling += Patch(Rectangle(0.08f, size.z), kLightWood)
                   .Row(RoundToInt(size.x), {1, 0, 0})
                   .At(0, -0.01f, 0);
    const Shape skylight =
        Patch(Rectangle(4.4f, 4.4f), kWhite) +
        Patch(Rectangle(1.3f, 4), kSkyBlue).Row(3, {1.4f, 0, 0}).At(0, -0.01f, 0);
    return (ceiling.At(Flat(kHall.Center())) + skylight.Row(3, {14, 0, 0}).At(0, -0.02f, 2.6f))
        .InsideOut()
        .At(0, size.y, 0);
}

// Eleven slats of 0.4, centred at 2.2, close the opening from the ground to 4.4. The housing
// begins at 4.375 and so covers the upper edge.
Shape RollerDoor() {
    Shape door = Box({5.6f, 0.4f, 0.12f}, kSkyBlue, 0.05f).Row(11, {0, 0.4f, 0}).At(0, 2.2f, 0);
    door += Block({0.25f, 4.5f, 0.3f}, kYellow).At(2.9f, 0, 0).PairX() +
            Box({6.2f, 0.55f, 0.6f}, kDenim, 0.1f).At(0, 4.65f, -0.1f);
    return door + Decal(RoundedRectangle(0.9f, 0.26f, 0.1f, 2), kWhite)
                      .Row(4, {1.25f, 0, 0})
                      .At(0, 3.0f, -0.07f);
}

Shape Shelving(int seed) {
    constexpr Color kTins[] = {kRed, kYellow, kTeal, kWhite};
    Shape rack = Block({0.09f, 3.1f, 0.09f}, kOrange).At(1.35f, 0, 0.4f).PairX().PairZ();
    for (int shelf = 0; shelf < 3; ++shelf) {
        const float y = 0.25f + float(shelf);
        rack += Block({2.8f, 0.08f, 0.9f}, kDenim).At(0, y, 0);
        for (int i = 0; i < 3; ++i) {
            // Stepping by 4 for three places shifts the pattern from shelf to shelf. With seed 1
            // the picks are 1 2 3, 5 6 7 and 9 10 11; the multiples of 3 become pairs of tins,
            // which so run diagonally across the rack, and the rest become cartons.
            const int pick = seed + shelf * 4 + i;
            const float size = 0.62f + 0.1f * Scatter(pick);
            const Color tin = kTins[size_t(pick) % std::size(kTins)];
            const Shape goods =
                pick % 3 ? Block(Vec3(size), kCardboard, 0.02f) +
                               Panel(0.26f, 0.18f, tin, size / 2 + 0.01f).At(0, size / 2, 0)
                         : (Cylinder(0.17f, 0.46f, kChrome, 8) +
                            Cylinder(0.18f, 0.26f, tin, 8).At(0, 0.1f, 0))
                               .Row(2, {0.38f, 0, 0});
            rack += goods.TurnedY(10 * Scatter(pick, 1)).At(0.85f * float(i - 1), y + 0.08f, 0);
        }
    }
    return rack;
}

// Row spreads the tyres about the middle, so the stack is lifted by half its height. The lowest
// tyre then has its centre at 0.135 for any count: with four, 0.54 - 1.5 * 0.27. The small step in
// x makes the stack lean.
Shape TyreStack(int count) {
    return Torus(0.36f, 0.15f, kRubber, 12, 6)
        .Row(count, {0.02f, 0.27f, 0})
        .At(0, 0.135f * float(count), 0);
}

Shape ToolChest() {
    Shape chest = Block({1.3f, 1.0f, 0.65f}, kRed, 0.04f).At(0, 0.14f, 0) +
                  Block({1.36f, 0.06f, 0.7f}, kCharcoal).At(0, 1.14f, 0);
    // Four drawers at a pitch of 0.22 about 0.64 reach from 0.22 to 1.06, within the body that
    // spans 0.14 to 1.14.
    chest += (Panel(1.14f, 0.18f, kRed.Shaded(0.85f), 0.33f) +
              Box({0.7f, 0.04f, 0.06f}, kChrome).At(0, 0, -0.35f))
                 .Row(4, {0, 0.22f, 0})
                 .At(0, 0.64f, 0);
    return chest +
           Cylinder(0.08f, 0.06f, kRubber, 8).TurnedX(90).At(0.5f, 0.08f, 0.2f).PairX().PairZ();
}

// The white band has to stay just outside the cone. At its foot, 0.25 up, the cone's radius is
// 0.116 against 0.125, and at its top, 0.4 up, 0.084 against 0.092.
Shape TrafficCone() {
    return Block({0.44f, 0.05f, 0.44f}, kOrange) + Cone(0.17f, 0.03f, 0.65f, kOrange, 10) +
           Cone(0.125f, 0.092f, 0.15f, kWhite, 10).At(0, 0.25f, 0);
}

// The front is at -z: the backrest stands at +z, and the seats are set forward to meet it.
Shape Sofa() {
    Shape sofa = Block({2.5f, 0.3f, 0.95f}, kMustard.Shaded(0.9f), 0.06f).At(0, 0.1f, 0) +
                 Block({0.28f, 0.7f, 1.0f}, kMustard, 0.1f).At(1.25f, 0.1f, 0).PairX();
    sofa += (Block({1.1f, 0.2f, 0.85f}, kMustard, 0.07f).At(0, 0.38f, -0.08f) +
             Block({1.1f, 0.7f, 0.28f}, kMustard, 0.1f).TurnedX(8).At(0, 0.48f, 0.3f))
                .At(0.56f, 0, 0)
                .PairX();
    sofa += Block({0.45f, 0.45f, 0.16f}, kCoral, 0.07f).Turned(18, 15, 0).At(0.75f, 0.58f, 0.02f);
    return sofa + Block({0.1f, 0.1f, 0.1f}, kDarkWood).At(1.2f, 0, 0.35f).PairX().PairZ();
}

// The row starts at x = 0 and grows to the right, so whoever places it gives the middle of the
// first locker. A further paint adds a locker with the next number.
Shape Lockers() {
    Shape lockers;
    int index = 0;
    for (const Color paint : {kRed, kBlue, kYellow, kGreen}) {
        Shape locker = Block({0.62f, 2.1f, 0.55f}, kSteel, 0.02f) +
                       Box({0.54f, 1.9f, 0.04f}, paint, 0.015f).At(0, 1.08f, -0.28f);
        locker +=
            Panel(0.3f, 0.03f, paint.Shaded(0.6f), 0.305f).Row(3, {0, 0.07f, 0}).At(0, 1.8f, 0) +
            Box({0.04f, 0.18f, 0.05f}, kChrome).At(0.19f, 1.05f, -0.31f);
        lockers +=
            (locker + Lettering(std::to_string(index + 1), 0.18f, kWhite).At(0, 1.45f, -0.305f))
                .At(0.63f * float(index), 0, 0);
        ++index;
    }
    return lockers;
}

Shape NoticeBoard() {
    constexpr Color kSkins[] = {kSkinTan, kSkinDark, kSkinFair, kSkinBrown};
    constexpr Color kGrounds[] = {kSkyBlue, kMint, kPink, kButter};
    Shape board = Box({2.8f, 1.5f, 0.08f}, kWood, 0.03f) + Panel(2.6f, 1.3f, kCardboard, 0.045f) +
                  Lettering("Our crew", 0.26f, kWhite).At(0, 0.42f, -0.055f);
    // A photo is built of layers 4 mm apart towards the viewer: paper, ground, head, then cap and
    // face. The loop's four steps index kSkins and kGrounds, so both need an entry for each photo.
    for (int i = 0; i < 4; ++i) {
        Shape photo =
            Panel(0.5f, 0.64f, kWhite) + Panel(0.42f, 0.44f, kGrounds[i], 0.004f).At(0, 0.06f, 0);
        photo += Decal(Circle(0.14f), kSkins[i]).At(0, 0.02f, -0.008f) +
                 Decal(Arc(0.15f, 0, 180, 6, {0, 0.08f}), kRed).At(0, 0, -0.012f);
        photo += (Decal(Circle(0.016f, 6), kBlack).At(0.05f, 0.035f, 0).PairX() +
                  Decal(Arc(0.055f, 180, 360, 4, {0, -0.02f}), kWhite))
                     .At(0, 0, -0.012f);
        board += photo.TurnedZ(7 * Scatter(i, 2)).At(0.62f * (float(i) - 1.5f), -0.2f, -0.055f);
    }
    return board;
}

// The profile ends on the axis at 0.58, which closes the pot with a lid of earth. The tree starts
// at 0.5 and so grows out of it.
Shape PottedPlant(int seed) {
    return Lathe({{0.26f, 0}, {0.36f, 0.5f}, {0.4f, 0.5f}, {0.4f, 0.62f}, {0, 0.58f}}, kTerracotta,
                 10) +
           RoundTree(kLeaf, seed).Scaled(0.3f).At(0, 0.5f, 0);
}

/// With the wall behind it at z = 0.
Shape CrewCorner() {
    // The furniture stands at negative z, in front of the wall. The lockers run from -3.6 to the
    // right and end before the sofa begins.
    Shape corner = Sofa().At(0.6f, 0, -0.65f) + Lockers().At(-3.6f, 0, -0.35f) +
                   NoticeBoard().At(0.6f, 2.6f, -0.05f) + PottedPlant(3).At(3.7f, 0, -0.8f);
    Shape table = Cylinder(0.6f, 0.06f, kLightWood, 16, 0.02f).At(0, 0.42f, 0) +
                  Rod({0.45f, 0, 0}, {0.35f, 0.42f, 0}, 0.03f, kDarkWood).Ring(3);
    table += Cylinder(0.06f, 0.12f, kWhite, 8).At(-0.2f, 0.48f, -0.1f) +
             Cylinder(0.06f, 0.12f, kRed, 8).At(0.25f, 0.48f, 0.1f);
    Shape cooler = Block({0.45f, 1.1f, 0.45f}, kWhite, 0.04f) +
                   Panel(0.28f, 0.3f, kSlate, 0.23f).At(0, 0.8f, 0);
    cooler += Cylinder(0.2f, 0.5f, kSkyBlue, 10, 0.07f).At(0, 1.1f, 0);
    return corner + table.At(0.6f, 0, -2.3f) + cooler.At(2.6f, 0, -0.4f);
}

Shape Fittings() {
    Shape fittings =
        CrewCorner().Placed(kCrewCorner.GetPose()) + RollerDoor().At(4.8f, 0, kBack - 0.1f);
    fittings += Shelving(1).At(-6.5f, 0, kBack - 0.6f) + Shelving(5).At(-3.4f, 0, kBack - 0.6f);
    fittings += TyreStack(4).At(7.9f, 0, 3.6f) + TyreStack(2).At(7.2f, 0, 2.6f) +
                ToolChest().TurnedY(-20).At(-7.6f, 0, 2.4f);
    // The small crate stands on the large one, so its height of 0.9 has to follow the other's
    // size.
    fittings += Crate(0.9f).TurnedY(15).At(-9.2f, 0, 4.4f) + Crate(0.65f).At(-9.2f, 0.9f, 4.4f);
    fittings += TrafficCone().At(6.6f, 0, -2.2f) + TrafficCone().TurnedY(30).At(-6.7f, 0, -1.2f);
    return fittings + PottedPlant(5).At(13.75f, 0, kBack - 0.8f) +
           PottedPlant(6).At(18.25f, 0, kBack - 0.8f);
}

Shape Floor() {
    constexpr float kTile = 1;
    // Whole tiles of 1 m are laid from the hall's lower corner, with two shades that alternate by
    // the parity of row plus column.
    const IVec2 count{kFloorArea.size / kTile};
    Shape floor;
    for (int row = 0; row < count.y; ++row) {
        for (int column = 0; column < count.x; ++column) {
            const Vec2 middle = kFloorArea.min + (Vec2(column, row) + 0.5f) * kTile;
            floor += Patch(Rectangle(kTile, kTile),
                           (row + column) % 2 ? kLightGrey : Lerp(kLightGrey, kDenim, 0.16f))
                         .At(middle.x, 0, middle.y);
        }
    }
    // The ring has 48 sides of 7.5 degrees, and the yaw of a side's middle tells which one it is.
    // A middle at 11.25 gives 1.5 + 48, rounded down to 49, which is odd and so yellow; its
    // neighbours are charcoal.
    const Shape kerb = Lathe({{6.2f, 0}, {5.85f, 0}}, kYellow, 48).PaintedFaces([](Vec3 middle) {
        return FloorToInt(YawOf(middle) / 7.5f + 48) % 2 ? kYellow : kCharcoal;
    });
    // Disc and kerb meet at a radius of 5.85. They are raised by 6 mm so that they don't share a
    // plane with the tiles.
    floor += (kerb + Lathe({{5.85f, 0}, {0, 0}}, Lerp(kSlate, kSteel, 0.45f), 48))
                 .At(kTruck.position + Vec3(0, 0.006f, 0));
    const Shape rug = Patch(RoundedRectangle(4.2f, 2.8f, 0.5f), kCoral) +
                      Patch(RoundedRectangle(3.7f, 2.3f, 0.35f), kCream).At(0, 0.004f, 0);
    // The rug takes just the position of kCrewCorner, while the furniture takes its whole pose. If
    // the corner is ever turned, the rug has to be turned too.
    return floor + rug.At(kCrewCorner.position + Vec3(0.6f, 0.006f, -2));
}

Model BuildGarage() {
    Model garage(Fittings());
    // The shell casts no shadows, which leaves that to the fittings in the main mesh.
    garage.AddPiece("Hall", Hall(), {.castsShadow = false});
    garage.AddPiece("Ceiling", Ceiling(), {.surface = Surface::Bright, .castsShadow = false});
    garage.AddPiece("Floor", Floor().MappedFromAbove(kFloorArea), {.castsShadow = false});
    return garage;
}

}  // namespace

const Model& Garage() { return Shared<BuildGarage>(); }

const TexturePtr& GarageFloorLight() {
    // Both statics are made on the first call and live to the program's end. The bake may run
    // after this function has returned, and it can still use settings then because it is static.
    static const BakeSettings settings{.area = kFloorArea};
    static const TexturePtr light = Texture::MakeLazy(settings.MapSize(), [] {
        const Vec3 size = kHall.Size();
        // A plain tub, a little smaller than the hall, replaces the detailed walls. Without its
        // upward and downward faces just the sides remain, so nothing covers the floor or shuts
        // out what comes from above.
        Shape things = Fittings() + Tub(size - 0.2f, 0.1f, kWhite)
                                        .Without(axis::kUp)
                                        .Without(-axis::kUp)
                                        .At(Flat(kHall.Center()));
        // The boards are no part of the garage's model, but their shade belongs on the floor, so a
        // slab at table height takes the place of each. It follows kBoards, and the truck has no
        // such slab.
        for (const Spot& board : kBoards)
            things += Block({3.2f, 0.1f, 2.4f}, kWhite).At(0, 0.8f, 0).Placed(board.GetPose());
        return BakeGroundLight(things, settings);
    });
    return light;
}

}  // namespace models
