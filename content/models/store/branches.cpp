/*
 * Builds the scenery of a branch from a look, a plan and whatever is peculiar to its city. Each
 * builder first makes a `Square`, whose constructor lays the common lot, then adds its own
 * promenade, background and traffic, and ends with `Finish`, which returns the `Branch`. Near
 * buildings and far houses draw on one list of shop looks by a running count, so the order of the
 * calls decides which look lands where. `BranchOf` shares the results, while `BuildBranch` repeats
 * the whole work.
 */
#include "content/models/store/branches.h"

#include "content/models/palette.h"
#include "content/models/store/square.h"
#include "content/models/town/landmarks.h"
#include "content/models/town/street_furniture.h"
#include "content/models/town/trimmings.h"

namespace models {
namespace {

using namespace branch_plan;
using namespace palette;
using namespace shapes;
using enum RoofStyle;

/// Beyond this the haze hides everything.
constexpr float kHorizon = 220;
// The promenade runs 16 m past the shop fronts on either side, since those stand at x = ±19.
constexpr float kPromenadeHalfLength = 35;

// `Square` deals these out in order and starts again at the top, to far houses as well as shops.
// Inserting or moving an entry therefore changes the buildings that follow it.
constexpr ShopLook kParkShops[] = {
    {"Bakery", kButter, kRed, kBrick, Gable, 1},
    {"Books", kBrick, kBottleGreen, kSlate, Mansard, 1},
    {"Flowers", kMint, kCoral, kTerracotta, Gable, 1},
    {"Toys", kPeach, kBlue, kWhite, Flat, 2},
    {"Cafe", kCream, kTeal, kDenim, Mansard, 1},
    {"Barber", kSkyBlue, kNavy, kBrick, Gable, 2},
    {"Sweets", kPink, kPurple, kSlate, Mansard, 1},
    {"Grocer", kCoral, kGreen, kWhite, Flat, 1},
    {"Pets", kLilac, kOrange, kDenim, Gable, 1},
    {"Music", kSandstone, kWine, kSlate, Mansard, 2},
    {"Bikes", kWhite, kRed, kTerracotta, Gable, 1},
};

constexpr ShopLook kHarbourShops[] = {
    {"Fish", kWhite, kBlue, kDenim, Gable, 1},
    {"Ice cream", kPink, kTeal, kTerracotta, Gable, 1},
    {"Bait", kSkyBlue, kNavy, kSlate, Gable, 1},
    {"Sails", kRed, kNavy, kWhite, Gable, 2},
    {"Shells", kButter, kCoral, kTerracotta, Gable, 1},
    {"The Anchor", kDenim, kOrange, kSlate, Gable, 2},
    {"Surf", kMint, kBlue, kWhite, Flat, 1},
    {"Boat hire", kWhite, kRed, kBrick, Gable, 1},
    {"Postcards", kPeach, kTeal, kDenim, Gable, 1},
};

constexpr ShopLook kDowntownShops[] = {
    {"Deli", kBrick, kBottleGreen, kWhite, Flat, 3},
    {"Records", kSlate, kOrange, kYellow, Flat, 2},
    {"Bank", kSandstone, kNavy, kTeal, Mansard, 3},
    {"Shoes", kTerracotta, kPurple, kWhite, Flat, 2},
    {"Coffee", kCream, kBrown, kSlate, Mansard, 2},
    {"Arcade", kDenim, kRed, kWhite, Flat, 3},
    {"Hotel", kPeach, kWine, kSlate, Mansard, 3},
    {"News", kWine, kBlue, kCream, Flat, 2},
    {"Gym", kLightGrey, kTeal, kRed, Flat, 3},
};

// `Paving` fits whole tiles to the 70 by 4 m strip: a tile of {2, 2} gives 35 by 2 slabs, and
// {0.5f, 4} gives 140 planks that reach right across.
Shape Promenade(Vec2 tile, Color color) {
    return Paving({-kPromenadeHalfLength, kSquareNorth}, {kPromenadeHalfLength, kPromenadeEdge},
                  tile, color);
}

/// Houses across both ends of the promenade.
void ClosePromenade(Square& square, int houses) {
    constexpr float kWidth = 8;
    for (const float side : {-1.0f, 1.0f}) {
        // The offset keeps the first house at z = 9 to 17, across the promenade's end, however
        // many there are; more houses extend the row north. Two have their middle at z = 17 and
        // reach from 9 to 25.
        square.AddFarHouses(
            {{side * kPromenadeHalfLength, 0, kSquareNorth + kWidth * (float(houses) / 2 - 0.5f)},
             90 * side},
            houses, kWidth);
        // This one stands on the south side, at x = 27 to 35 (and mirrored), with its front turned
        // north to the promenade.
        square.AddFarHouses({{side * (kPromenadeHalfLength - kWidth / 2), 0, kSquareNorth}, 180}, 1,
                            kWidth);
    }
}

Shape ParkTree(int seed) {
    constexpr Color kLeaves[] = {kLeaf, kOrange,  kGrass, Lerp(kRed, kOrange, 0.4f),
                                 kLeaf, kMustard, kGrass};
    // Repeated colours come up more often. The remainder keeps any seed inside the table: seed 23
    // takes entry 2.
    return RoundTree(kLeaves[size_t(seed) % std::size(kLeaves)], seed);
}

/// Woods in an arc to the north, and hills behind them.
Shape Woods() {
    constexpr Color kLeaves[] = {kLeaf, kDarkLeaf, kGrass, kLeaf, kOrange, kDarkLeaf, kMustard};
    Shape woods;
    for (int i = 0; i < 64; ++i) {
        const Shape tree =
            i % 4 == 1 ? FarFir(kDarkLeaf) : FarTree(kLeaves[size_t(i) % std::size(kLeaves)], i);
        // Odd trees stand about 7 m farther out than even ones, which makes two staggered rows.
        // The firs, at i = 1, 5, 9 and so on, are thus in the back row.
        const float distance = 37 + 7 * float(i % 2) + 2 * Scatter(i, 1);
        // The tree is moved out before it is turned, so the turn swings it along the arc. The last
        // move brings the arc's centre to the promenade's edge.
        woods += tree.Scaled(1.25f + 0.3f * Scatter(i, 2))
                     .At(0, 0, distance)
                     .TurnedY(-88 + 176 * float(i) / 63)
                     .At(0, 0, kPromenadeEdge);
    }
    // Seven hills, 25 degrees apart from -75 to 75, alternately 100 and 112 m out.
    for (int i = 0; i < 7; ++i)
        woods += Hill(34, 17 + 6 * Scatter(i, 3), i % 2 ? kGrass : kLeaf, i)
                     .At(0, 0, 100 + 12 * float(i % 2))
                     .TurnedY(-75 + 25 * float(i));
    return woods;
}

Branch BuildPark() {
    Square square({"Maple Park",
                   kSandstone,
                   Lerp(kTerracotta, kSandstone, 0.5f),
                   kTerracotta,
                   kBottleGreen,
                   kTerracotta,
                   {0.9f, 0.6f},
                   {kRed, kYellow, kTeal, kWhite},
                   ParkTree,
                   kParkShops},
                  PlanOf(DescriptorElement::KQCityType::City1));
    square.AddGround(Promenade({2, 2}, kPavement));
    // The grass lies 2 cm low so that the path, which crosses it at y = 0, does not flicker
    // against it.
    square.AddGround(Ground({-kHorizon, kPromenadeEdge}, {kHorizon, kHorizon}, -0.02f, kGrass));
    square.AddGround(Ground({-1.4f, kPromenadeEdge}, {1.4f, 50}, 0, kSandstone));
    ClosePromenade(square, 1);
    // The railing covers x = 1.6 to 35 and is mirrored, which leaves a gap of 3.2 m for the path
    // of 2.8 m.
    square.Add(Railing(kPromenadeHalfLength - 1.6f, kWhite, 1.7f)
                   .At(kPromenadeHalfLength / 2 + 0.8f, 0, kPromenadeEdge + 0.1f)
                   .PairX());

    const Shape pond =
        Prism(Circle(5.6f, 12), 0.12f, kStone) + Patch(Circle(5.2f, 12), kWater).At(0, 0.14f, 0);
    square.AddDistant(pond.Scaled(1.5f, 1, 0.9f).At(13, 0, 27));
    square.Add(Bandstand().At(-12, 0, 27));
    square.AddLampLight({-12, 0, 26}, 6, 0.7f);
    // `Square` uses seeds 1 to 16 for its own planting. These trees take 21 to 27, seven in a row,
    // so each gets a different entry of the leaf table.
    int seed = 20;
    for (const Vec2& place : {Vec2(-21, 21), Vec2(-4.5f, 22), Vec2(5, 20.5f), Vec2(22, 21),
                              Vec2(-24, 32), Vec2(4, 35), Vec2(24, 36)})
        square.Add(ParkTree(++seed).Scaled(1.25f).At(place.x, 0, place.y));
    for (int i = 0; i < 24; ++i) {
        // Bushes alternate west and east, starting about 3 m from the middle to leave the path
        // open, and reach out to about 29 m.
        const float x = (i % 2 ? 1.0f : -1.0f) * (3 + 1.15f * float(i) + Scatter(i));
        square.AddDistant(Bush(0.7f + 0.2f * Scatter(i, 1), i % 3 ? kLeaf : kDarkLeaf, i)
                              .At(x, 0, kPromenadeEdge + 1.4f));
    }
    square.AddDistant(Woods() + FerrisWheel().TurnedY(22).At(27, 0, 62));
    return square.Finish();
}

// Water, boats, buoys, islands, the lighthouse and the jetty's piles are placed by this height, so
// they move together if it changes.
constexpr float kSeaLevel = -0.7f;

Shape Sea() {
    const Shape water = Sheet(
        1, 6,
        [](float u, float v) {
            // Squaring v packs the strips close to the quay, where the colour changes fastest: the
            // first of the six ends about 6 m out, the third at 55 m and the last at 220 m.
            return Vec3(kHorizon * (2 * u - 1), kSeaLevel, kPromenadeEdge + kHorizon * v * v);
        },
        kWater);
    Shape sea = water.PaintedCorners([](const Shape::Corner& corner) {
        return Lerp(kWater, kDeepWater, (corner.position.z - kPromenadeEdge) / 40);
    });
    for (int i = 0; i < 150; ++i) {
        // Ripples run from 4 to 71 m out, growing and spreading wider on the way so that the far
        // water is not left bare.
        const float distance = 4 + 0.45f * float(i);
        const Shape ripple = Decal({{-1, 0}, {0.2f, 0.1f}, {1, 0}}, Lerp(kWater, kWhite, 0.7f))
                                 .Scaled(0.5f + distance / 45);
        sea += ripple.At((30 + distance) * Scatter(i), kSeaLevel, kPromenadeEdge + distance);
    }
    return sea;
}

Shape Jetty() {
    constexpr float kLength = 16;
    // The beams under the planks stop 2 cm below them, so the two surfaces never coincide.
    return Paving({-1.3f, 0}, {1.3f, kLength}, {2.6f, 0.8f}, kWood) +
           Span({-1.3f, -0.25f, 0}, {1.3f, -0.02f, kLength}, kDarkWood) +
           Cylinder(0.17f, 1.5f, kDarkWood, 5)
               .Row(5, {0, 0, 3.6f})
               .At(1.35f, kSeaLevel, kLength / 2 + 0.6f)
               .PairX();
}

Branch BuildHarbour() {
    Square square({"Gull Harbour",
                   Lerp(kPavement, kCream, 0.55f),
                   Lerp(kSkyBlue, kStone, 0.6f),
                   kBlue,
                   kNavy,
                   kWhite,
                   {0.75f, 0.75f},
                   {kBlue, kWhite, kRed, kWhite},
                   PalmTree,
                   kHarbourShops,
                   // High, so that it shows between and over the trucks from the start and
                   // from the road.
                   Spot{{-6.6f, 0, 14.2f}, 4},
                   3.1f},
                  PlanOf(DescriptorElement::KQCityType::City2));
    square.AddGround(Promenade({0.5f, 4}, kLightWood));
    ClosePromenade(square, 1);
    // The quay goes on beyond the houses at the ends. It starts half a metre inside the promenade
    // and 1 cm lower, so the planks cover the overlap.
    square.AddDistant(Span({-kPromenadeHalfLength + 0.5f, kSeaLevel, kSquareNorth},
                           {-60, -0.01f, kPromenadeEdge + 5}, kStone)
                          .PairX());
    square.Add(Railing(2 * kPromenadeHalfLength, kWhite, 2.2f).At(0, 0, kPromenadeEdge - 0.08f));
    square.Add(LifeRing().Row(3, {13.2f, 0, 0}).At(0, 0.62f, kPromenadeEdge - 0.2f));
    // Shade and a seat in the middle of the square, looking at the trucks.
    for (const float side : {-1.0f, 1.0f}) {
        const Vec3 place{side * 6.5f, 0, -2.6f};
        // `AddObstacle` does not ask whether a place is kept clear, as `Square` does for its own
        // trees and benches. Check these places against the plan when either moves.
        square.AddObstacle(TreeBed(kWhite, 40 + int(side)), {place});
        // The palm is added apart from its bed, so that only the bed becomes a collider.
        square.Add(PalmTree(41 + int(side)).At(place));
        square.AddObstacle(Bench(kLightWood, kNavy), {place - Vec3(0, 0, 1.7f), 180});
        square.AddObstacle(LampPost(kNavy), {{side * 4.2f, 0, -4.4f}});
        square.AddLampLight({side * 4.2f, 0, -4.4f}, 5, 0.8f);
    }
    // The lamps along the sides make way for the trucks, so bulbs hang across the middle.
    const Vec3 lampTop{4.2f, kLampPostHeight - 0.1f, -4.4f};
    // The ends repeat the x and z of the two lamp posts in the loop above; move them together.
    square.AddDistant(StringOfBulbs(lampTop * Vec3(-1, 1, 1), lampTop, 0.6f));
    square.AddLampLight({0, 0, -4.4f}, 5, 0.55f);
    // Joined into one shape, the barrels and the crate share a single bounding box, with no gaps
    // to get caught in.
    square.AddObstacle(
        Barrel() + Barrel().At(0.78f, 0, 0.1f) + Crate(0.8f).TurnedY(12).At(-0.95f, 0, 0),
        {{15, 0, kPromenadeEdge - 0.7f}});
    square.AddObstacle(
        Crate(0.9f) + Crate(0.65f).TurnedY(25).At(0, 0.9f, 0) + Barrel().At(0.95f, 0, 0),
        {{-15.5f, 0, kPromenadeEdge - 0.7f}});

    Shape offshore = Sea() + Jetty().At(-6, 0, kPromenadeEdge) + Lighthouse().At(17, kSeaLevel, 52);
    const auto afloat = [&](const Shape& boat, float x, float z, float yaw) {
        offshore += boat.TurnedY(yaw).At(x, kSeaLevel, z);
    };
    // Two lie at their moorings by the quay; the rest sail about, well clear of the jetty.
    afloat(FishingBoat(kRed), 15, 22, 175);
    afloat(SailingBoat(kNavy, kYellow), -12.5f, 23, 10);
    afloat(SailingBoat(kCoral, kBlue), 48, 60, 30);
    const auto sailing = [&](const Shape& boat, Vec3 middle, Vec2 radii, float speed, float start) {
        Round round = SeaRound(middle + Vec3(0, kSeaLevel, 0), radii);
        round.speed = speed;
        // `start` is a distance along the round, so the share can be turned into it only once the
        // round exists.
        round.start = start * round.Length();
        round.swell = 0.06f;
        square.AddVehicle(Model(boat.TurnedY(-90)), round);
    };
    sailing(SailingBoat(kWhite, kRed), {-30, 0, 50}, {20, 7}, 2.4f, 0.6f);
    // This round covers x = 19 to 45 and z = 30 to 42, east of the buoy at x = 14 and north of the
    // boat moored at z = 22.
    sailing(FishingBoat(kTeal), {32, 0, 36}, {13, 6}, 1.8f, 0.3f);
    sailing(SailingBoat(kMustard, kTeal), {5, 0, 85}, {45, 10}, 2.8f, 0.45f);
    afloat(Buoy(), 14, 36, 0);
    afloat(Buoy(), -14, 46, 0);
    for (int i = 0; i < 7; ++i)
        offshore += Gull()
                        .Turned(25 * Scatter(i, 4), 90 + 50 * Scatter(i, 1), 0)
                        .At(20 * Scatter(i, 2), 11 + 3 * Scatter(i, 3), 24 + 6 * Scatter(i));
    // An island's x is also its seed, so moving it east or west may change its shape.
    for (const Vec2& island :
         {Vec2(-78, 72), Vec2(-52, 112), Vec2(88, 84), Vec2(-90, 30), Vec2(92, 34)})
        offshore += Hill(30, 13, kGrass, int(island.x)).At(island.x, kSeaLevel, island.y);
    square.AddDistant(offshore);
    return square.Finish();
}

Shape Skyline() {
    constexpr Color kWalls[] = {kLightGrey,  kDenim, kSandstone, kSkyBlue,
                                kTerracotta, kWhite, kSlate};
    constexpr int kTowers = 16;
    Shape skyline;
    for (int i = 0; i < kTowers; ++i) {
        // Towers stand 22.5 degrees apart, at 62 and 76 m by turns. The extra 8 degrees keep them
        // off both axes, so neither x nor z is zero where they serve as directions below.
        const Vec3 place = Yaw(360 * float(i) / kTowers + 8) * Vec3(0, 0, 62 + 14 * float(i % 2));
        const Vec3 size{14 + 2 * Scatter(i), 37 + 9 * float(i % 2) + 9 * Scatter(i, 1), 14};
        // Only the sides that look towards the square are ever seen.
        const Shape tower = Tower(size, kWalls[size_t(i) % std::size(kWalls)], i);
        // The signs of x and z pick the two outward sides to drop. The first tower, at about (8.6,
        // 61.4), loses its +x and +z sides.
        skyline += tower.Without({place.x, 0, 0}).Without({0, 0, place.z}).At(place);
    }
    return skyline;
}

Branch BuildDowntown() {
    Square square({"Downtown",
                   Lerp(kBrick, kSandstone, 0.62f),
                   kStone,
                   kNavy,
                   kCharcoal,
                   kSlate,
                   {0.7f, 0.4f},
                   {kYellow, kPink, kTeal, kPurple},
                   [](int seed) { return RoundTree(seed % 3 ? kLeaf : kPink, seed); },
                   kDowntownShops},
                  PlanOf(DescriptorElement::KQCityType::City3));
    constexpr float kFronts = kPromenadeEdge + 1.5f;
    square.AddGround(Promenade({2, 2}, kPavement));
    square.AddGround(Paving({-kPromenadeHalfLength, kPromenadeEdge},
                            {kPromenadeHalfLength, kFronts}, {2, 2}, kStone));
    ClosePromenade(square, 2);
    square.Add(Cinema().At(7, 0, kFronts));
    square.AddLampLight({7, 0, kFronts - 1}, 7, 0.9f);
    // With the cinema's place at x = 0 to 14, the row is closed from end to end: shops at -21 to 0
    // and 14 to 21, and far houses from 21 to 35 on both sides.
    square.AddShops({{-10.5f, 0, kFronts}}, 3, 7);
    square.AddShops({{17.5f, 0, kFronts}}, 1, 7);
    for (const float side : {-1.0f, 1.0f})
        square.AddFarHouses({{side * 28, 0, kFronts}}, 2, 7);
    // Half way round falls between the third and fourth of the five cars, which start near 0.4 and
    // 0.6.
    square.AddVehicle(Bus(), StreetRound(0.5f), kBusWheelRadius);
    // The tank stands above the second shop of the west side, whose middle is at z = -2.6. Its
    // height is fixed here and does not follow that shop's roof.
    square.AddDistant(Skyline() + WaterTank().At(-kHalfWidth - 2.5f, 9.5f, -2.6f));
    return square.Finish();
}

}  // namespace

// The colours are multiplied in place, so call this once for a sun and sky: a second call would
// take the sun to about 0.85 instead of 0.92.
void SetUpBranchDaylight(Sun& sun, Environment& environment) {
    sun.GetNode().SetEulerAngles(kSunAngles);
    sun.color = sun.color.Shaded(0.92f);
    sun.shadowCenter = Vec3(0);
    // Half of the shop fronts are in the shade, among them all that a cashier looks at.
    environment.tintFromAbove = environment.tintFromAbove.Shaded(1.07f);
    environment.tintFromBelow = environment.tintFromBelow.Shaded(1.2f);
    // The haze is complete 30 m before the ground and sea end, which hides their edge.
    environment.hazeEnd = kHorizon - 30;
}

Branch BuildBranch(DescriptorElement::KQCityType city) {
    using enum DescriptorElement::KQCityType;
    return city == City2 ? BuildHarbour() : city == City3 ? BuildDowntown() : BuildPark();
}

const Branch& BranchOf(DescriptorElement::KQCityType city) {
    using enum DescriptorElement::KQCityType;
    // One for each, whatever other unknown cities there are.
    const auto known = city == City2 || city == City3 ? city : City1;
    return Shared<BuildBranch>(known);
}

}  // namespace models
