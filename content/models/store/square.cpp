/*
 * Lays out the lot that the branches have in common and collects its geometry, colliders, lamps
 * and traffic until `Finish` packs them into a `Branch`. The constructor does the common part in a
 * fixed order, and the caller may then add to it. Shapes go into separate heaps: the near one is
 * drawn with shadows and shades the baked ground, while the distant one does neither. Planting,
 * furniture and lamps along the square give way to the plan's kept-clear rectangles, so a plan can
 * leave some of them out.
 */
#include "content/models/store/square.h"

#include "content/models/palette.h"
#include "content/models/town/street_furniture.h"
#include "content/models/town/trimmings.h"

namespace models {

using namespace branch_plan;
using namespace palette;
using namespace shapes;

namespace {

// This spans x = -32 to 32 and z = -28 to 32. The ground's mapping, the bake and the stones' scale
// all use it, so they stay in register when it changes.
constexpr Rect kLightMapArea{{-32, -28}, {64, 60}};
/// The line of trees and lamps between the square and the lanes along the shops.
constexpr float kTreeLine = 14.4f;
constexpr float kNorthTreeLine = 12.2f;
constexpr float kRoadLevel = -0.12f;
// The road is 7.5 m wide, from z = -15.5 to -23. The pavement beyond it ends at the far fronts, z
// = -25.5.
constexpr float kFarKerb = kKerb - 7.5f;
constexpr float kFarFronts = kFarKerb - 2.5f;
constexpr float kStreetHalfLength = 51;
/// The middle of the side street that leaves the road southwards at each end, and where it ends.
constexpr float kSideStreet = kStreetHalfLength - 3.75f;
constexpr float kSideStreetEnd = kFarFronts - 16;
/// Paint lies this far above the paving, so that the two never flicker.
constexpr float kPaint = 0.008f;
/// Obstacles are measured up to this height: people pass under what is above it.
constexpr float kHeadroom = 1.9f;

/// Courses of stones with soft joints, for ground that is mapped like the light map.
MaterialPtr StoneMaterial(Vec2 stone) {
    constexpr IVec2 kSize{512, 512};
    constexpr float kStonesAcross = 8;
    constexpr float kJoint = 0.035f;
    // `stone` is captured by value because the texture is painted later, after this function has
    // returned.
    const auto paint = [stone](Vec2 uv) {
        const int row = FloorToInt(uv.y * kStonesAcross);
        // Odd rows shift by half a stone. With an even number of rows the shift also matches where
        // the texture repeats; an odd `kStonesAcross` would break the bond there.
        const Vec2 place{Repeat(uv.x * kStonesAcross + 0.5f * float(row), kStonesAcross),
                         uv.y * kStonesAcross};
        // This is the distance in metres to the stone's nearest edges. A tenth of the way across a
        // stone of 0.9 m it is 0.09, well beyond the joint's 0.035, so `face` is 1 in that
        // direction.
        const Vec2 toEdge = (0.5f - glm::abs(glm::fract(place) - 0.5f)) * stone;
        const float face =
            glm::smoothstep(0.0f, kJoint, toEdge.x) * glm::smoothstep(0.0f, kJoint, toEdge.y);
        const float shade = 0.965f + 0.035f * Scatter(FloorToInt(place.x), row);
        // Only blue is lowered, by up to 0.02, which warms some stones. The swapped arguments keep
        // this tint from simply following the shade.
        return Color{1, 1, 1 - 0.02f * Clamp01(Scatter(row, FloorToInt(place.x)))}.Shaded(
            Lerp(0.8f, shade, face));
    };
    MaterialPtr material = Material::Make();
    material->SetTexture(Texture::MakeLazy(kSize,
                                           [paint, kSize] { return Bitmap::Paint(kSize, paint); },
                                           {.repeats = true, .mipmaps = true}));
    // The mapping runs from 0 to 1 over the whole light map, so the scale is how often the texture
    // fits into it. Stones of 0.9 by 0.6 m make a texture of 7.2 by 4.8 m, which repeats about 8.9
    // by 12.5 times.
    material->SetTextureScale(property::kBaseMap, kLightMapArea.size / (stone * kStonesAcross));
    return material;
}

/// For what lies under the ground and shows only through its cracks.
MaterialPtr BeneathMaterial() {
    MaterialPtr material = Material::Make();
    material->SetFloat(property::kBeneath, 1);
    return material;
}

/// Tied at the origin.
Shape Balloons(const std::vector<Color>& colors) {
    Shape balloons;
    for (size_t i = 0; i < colors.size(); ++i) {
        const Vec3 knot = Yaw(100 * float(i)) * Vec3(0.42f, 1.15f + 0.17f * float(i), 0);
        balloons += Rod(Vec3(0), knot, 0.008f, kWhite, 3) +
                    Sphere(0.24f, colors[i], 8).Scaled(1, 1.2f, 1).At(knot + Vec3(0, 0.26f, 0));
    }
    return balloons;
}

/// Dashes around a rectangle.
Shape DashedOutline(Vec2 size, Color color) {
    const auto side = [&](float length, float offset) {
        // The spacing is stretched to fit a whole number of dashes: 4.2 m gives 5, at 0.84 m. A
        // side must be at least 0.45 m long, or the count is zero and the division fails.
        const int count = RoundToInt(length / 0.9f);
        return Patch(Rectangle(0.55f, 0.1f), color)
            .Row(count, {length / float(count), 0, 0})
            .At(0, kPaint, offset)
            .PairZ();
    };
    return side(size.x, size.y / 2) + side(size.y, size.x / 2).TurnedY(90);
}

Shape GroundLettering(std::string_view text, float height, Color color) {
    return Lettering(text, height, color).TurnedX(90).At(0, kPaint, 0);
}

Shape CompassRose(Color inlay, Color paving) {
    const Color pale = Lerp(paving, kWhite, 0.6f);
    Shape rose = Lathe({{3.1f, 0}, {2.75f, 0}}, inlay, 32) + Lathe({{2.75f, 0}, {0, 0}}, pale, 32);
    // A point is two halves, one darker, so that it looks folded; `Ring` repeats it for the four
    // directions.
    const auto point = [&](float length, Color color) {
        return (Patch({{0, 0}, {0.45f, 0.45f}, {0, length}}, color) +
                Patch({{0, 0}, {-0.45f, 0.45f}, {0, length}}, color.Shaded(0.85f)))
            .Ring(4);
    };
    // The disc, the diagonal points and the long points lie at 8, 12 and 16 mm, so that none
    // flickers against another.
    return (rose + point(1.8f, kMustard).TurnedY(45).At(0, kPaint / 2, 0) +
            point(2.6f, inlay).At(0, kPaint, 0))
        .At(0, kPaint, 0);
}

}  // namespace

Round StreetRound(float share) {
    // The cars turn back down the side streets, where the houses along the road hide them.
    constexpr float kMiddle = (kKerb + kFarKerb) / 2;
    // A quarter of the road's width puts each lane's middle 1.875 m from the centre line, at z =
    // -17.375 and -21.125.
    constexpr float kLane = (kKerb - kFarKerb) / 4;
    Round round = StreetRound({.northLane = kMiddle + kLane,
                               .southLane = kMiddle - kLane,
                               .kerb = kFarKerb,
                               .sideStreet = kSideStreet,
                               .turnBack = kSideStreetEnd + 4},
                              kRoadLevel);
    // `share` is a fraction of the round and `start` a distance along it; vehicles with different
    // shares start apart on the same track.
    round.start = share * round.Length();
    return round;
}

Shape Ground(Vec2 from, Vec2 to, float y, Color color) {
    return Patch({from, {to.x, from.y}, to, {from.x, to.y}}, color).At(0, y, 0);
}

Shape Paving(Vec2 from, Vec2 to, Vec2 tile, Color color) {
    // Tiles are resized to fill the area exactly, with at least one each way. A strip of 38 by 3.5
    // m with tiles of 1.75 gets 22 by 2, each about 1.73 m wide.
    const IVec2 count = glm::max(IVec2(glm::round((to - from) / tile)), 1);
    const Vec2 size = (to - from) / Vec2(count);
    Shape paving;
    for (int row = 0; row < count.y; ++row) {
        for (int column = 0; column < count.x; ++column) {
            // A faint chequer with some scatter on top keeps neighbouring tiles apart in tone.
            const float shade =
                0.965f + ((row + column) % 2 ? 0.018f : -0.018f) + 0.017f * Scatter(column, row);
            paving += Ground(from + size * Vec2(column, row),
                             from + size * Vec2(column + 1, row + 1), 0, color.Shaded(shade));
        }
    }
    return paving;
}

Square::Square(const SquareLook& look, const Plan& plan)
    : _look(look), _plan(plan), _keptClear(plan.KeptClear()) {
    constexpr int kShopsPerSide = 4;
    constexpr float kSideLength = kSquareNorth - kSquareSouth;
    // The sides take their shops before the street does, so the list's order starts here: four to
    // the west, then four to the east, each 6.25 m wide.
    for (const float side : {-1.0f, 1.0f})
        AddShops({{side * kHalfWidth, 0, kSquareSouth + kSideLength / 2}, 90 * side}, kShopsPerSide,
                 kSideLength / kShopsPerSide);
    _Pave();
    _PaintMarkings();
    _BuildStreet();
    _Plant();
    _Furnish();
    _Light();
}

void Square::AddObstacle(const Shape& shape, const Spot& spot) { AddObstacle({&shape}, spot); }

// Each part gets its own box, so people can pass between parts that stand apart. The boxes follow
// the world axes: a part turned by an odd angle gets a box larger than itself.
void Square::AddObstacle(std::initializer_list<const Shape*> parts, const Spot& spot) {
    for (const Shape* part : parts) {
        // Placing comes before clipping, so that the headroom is measured from the ground and not
        // from the part's own origin.
        const Shape placed = part->Placed(spot.GetPose());
        // What is overhead is in nobody's way.
        if (const Shape low = placed.Clipped({0, kHeadroom, 0}, -axis::kUp); !low.IsEmpty())
            _obstacles.push_back(low.GetBounds());
        // The whole part is drawn, including what was cut off for the collider.
        _near += placed;
    }
}

void Square::AddVehicle(Model model, const Round& round, float wheelRadius) {
    _traffic.push_back({std::move(model), round, wheelRadius});
}

void Square::AddLampLight(Vec3 centre, float radius, float strength) {
    _lamps.push_back({centre, radius, strength});
}

void Square::AddShops(const Spot& middle, int count, float width) {
    for (int i = 0; i < count; ++i) {
        // Offsets are centred on `middle`: four shops of 6.25 m stand at -9.375, -3.125, 3.125 and
        // 9.375 along the row.
        const Pose pose =
            middle.GetPose() * Pose{.position = {width * (float(i) - float(count - 1) / 2), 0, 0}};
        // Take the look first: this advances `_buildings`, which the next call passes on as the
        // shop's number.
        const ShopLook& look = _NextShop();
        _near += Shop(look, width, _buildings, i == 0 || i == count - 1).Placed(pose);
        // The box is made in the shop's own space, 0.15 m proud of the front, and then turned with
        // the shop.
        _obstacles.push_back(
            Bounds{{-width / 2, 0, -0.15f}, {width / 2, 4, kBuildingDepth}}.Transformed(
                pose.Matrix()));
        AddLampLight(pose.position, 3.8f, 0.6f);
    }
}

// Far houses get no collider and no lamp, so put them only where nobody can walk. They use up shop
// looks like the near ones.
void Square::AddFarHouses(const Spot& middle, int count, float width) {
    for (int i = 0; i < count; ++i) {
        const ShopLook& look = _NextShop();
        _distant += FarHouse(look, width, _buildings)
                        .At(width * (float(i) - float(count - 1) / 2), 0, 0)
                        .Placed(middle.GetPose());
    }
}

Branch Square::Finish() const {
    Model model(_near);
    model.AddPiece("Ground", _ground.MappedFromAbove(kLightMapArea), {.castsShadow = false});
    model.AddPiece(
        "Paving", _paving.MappedFromAbove(kLightMapArea),
        {.parent = "Ground", .material = StoneMaterial(_look.stone), .castsShadow = false});
    model.AddPiece("Distance", _distant, {.castsShadow = false});
    model.AddPiece("Beneath", _beneath, {.material = BeneathMaterial(), .castsShadow = false});
    const BakeSettings settings{.area = kLightMapArea, .lamps = _lamps};
    // The bake runs when the texture is first needed, by when this `Square` may be gone, so it
    // holds copies of the shapes and settings.
    const auto bake = [things = _near, settings] { return BakeGroundLight(things, settings); };
    return {std::move(model), _obstacles, Texture::MakeLazy(settings.MapSize(), bake), _traffic};
}

bool Square::_IsClear(const Spot& spot, Vec2 half) const {
    // Things round the square are turned a quarter at a time.
    if (std::abs(std::sin(spot.yaw * kDegToRad)) > 0.5f)
        half = {half.y, half.x};
    const Vec2 middle{spot.position.x, spot.position.z};
    const Rect around = Rect::FromCorners(middle - half, middle + half);
    // The comparisons are strict, so a thing may touch the edge of a kept-clear rectangle without
    // counting as in it.
    return std::ranges::none_of(_keptClear, [&](const Rect& clear) {
        return around.min.x < clear.Max().x && clear.min.x < around.Max().x &&
               around.min.y < clear.Max().y && clear.min.y < around.Max().y;
    });
}

const ShopLook& Square::_NextShop() {
    // The count only goes up and wraps by the remainder, so a look must have at least one shop.
    return _look.shops[size_t(_buildings++) % _look.shops.size()];
}

void Square::_Pave() {
    constexpr float kEdge = kTreeLine - 1;
    constexpr float kNorthEdge = kNorthTreeLine - 1;

    // These three pieces share y = 0 and meet without overlapping; an overlap would flicker. They
    // go to `_paving` for the stone texture, unlike the tiles by the road.
    _paving += Ground({-kEdge, kSquareSouth}, {kEdge, kNorthEdge}, 0, _look.paving);
    _paving += Ground({kEdge, kSquareSouth}, {kHalfWidth, kNorthEdge}, 0, _look.border).PairX();
    _paving += Ground({-kHalfWidth, kNorthEdge}, {kHalfWidth, kSquareNorth}, 0, _look.border);
    _ground += Paving({-kHalfWidth, kKerb}, {kHalfWidth, kSquareSouth}, {1.75f, 1.75f}, kPavement);
    _ground +=
        Paving({kHalfWidth, kKerb}, {kStreetHalfLength, kSquareSouth}, {3.5f, 3.5f}, kPavement)
            .PairX();
    // Under the joints, where a crack between two tiles would show the sky.
    _beneath += Ground({-kStreetHalfLength, kKerb}, {kStreetHalfLength, kPromenadeEdge}, -0.1f,
                       _look.paving.Shaded(0.8f));
}

void Square::_PaintMarkings() {
    const Color paint = Lerp(_look.paving, kWhite, 0.8f);
    // The bay is drawn for a truck at the highest level, with 0.4 m to spare at both ends.
    const float rear = truck_plan::RearWall(truck_plan::kLevelCount) - 0.4f;
    const float nose = truck_plan::kNose + 0.4f;
    for (size_t i = 0; i < _plan.sites.size(); ++i) {
        const Shape bay = DashedOutline({4.2f, nose - rear}, paint).At(0, 0, (nose + rear) / 2) +
                          GroundLettering(std::to_string(i + 1), 1.4f, paint).TurnedY(-90);
        _ground += bay.Placed(_plan.sites[i].GetPose());
    }
    const Vec3 half = _plan.deliveryHalfSize;
    // A half size of 0.9 gives a bay 2.7 m square, which leaves 0.45 m around the area where boxes
    // land.
    const Vec2 bay{2 * half.x + 0.9f, 2 * half.z + 0.9f};
    // Only the position is used, not the yaw, because boxes land in an area that follows the world
    // axes.
    _ground += (DashedOutline(bay, kMustard) +
                GroundLettering("Delivery", 0.34f, kMustard).At(0, 0, -bay.y / 2 - 0.4f))
                   .At(Flat(_plan.delivery.position));
    _ground += CompassRose(_look.inlay, _look.paving).At(0, 0, -1.6f);
    for (const Section& section : _plan.sections) {
        const Rect& floor = section.tableFloor;
        _ground +=
            Paving(floor.min, floor.Max(), {floor.size.x, 0.3f}, kLightWood).At(0, kPaint, 0);
        // The darker wood is 12 cm larger all round and half as high as the boards, so it shows as
        // a border and stays hidden beneath them.
        _ground += Ground(floor.min - 0.12f, floor.Max() + 0.12f, kPaint / 2, kWood);
    }
}

void Square::_BuildStreet() {
    constexpr float kEnd = kStreetHalfLength;
    constexpr float kMiddle = (kKerb + kFarKerb) / 2;
    constexpr float kCorner = kSideStreet - 3.75f;
    _ground += Ground({-kEnd, kFarKerb}, {kEnd, kKerb}, kRoadLevel, kAsphalt);
    _ground += Ground({kCorner, kSideStreetEnd}, {kEnd, kFarKerb}, kRoadLevel, kAsphalt).PairX();
    _ground += Paving({-kCorner, kFarFronts}, {kCorner, kFarKerb}, {2.5f, 2.5f}, kPavement);
    const Shape kerb = Span({-kEnd, kRoadLevel, -0.12f}, {kEnd, 0.02f, 0.12f}, kLightGrey);
    _ground += kerb.At(0, 0, kKerb) +
               Span({-kCorner, kRoadLevel, kFarKerb - 0.12f}, {kCorner, 0.02f, kFarKerb + 0.12f},
                    kLightGrey) +
               Span({kCorner - 0.12f, kRoadLevel, kFarFronts}, {kCorner + 0.12f, 0.02f, kFarKerb},
                    kLightGrey)
                   .PairX();
    // The lane's dashes start 5 m from the middle, which leaves room for the crossing: seven
    // stripes over 6.5 m of the road's 7.5.
    Shape paint = Patch(Rectangle(2, 0.16f), kButter).Row(11, {4, 0, 0}).At(26, 0, 0).PairX();
    paint += Patch(Rectangle(3.6f, 0.5f), kWhite).Row(7, {0, 0, 1});
    _ground += paint.At(0, kRoadLevel + 2 * kPaint, kMiddle);

    // Six shops fill x = -21 to 21. The far houses beside them run from 21 to 43.5, just up to the
    // side street's corner.
    AddShops({{0, 0, kFarFronts}, 180}, 6, 7);
    for (const float side : {-1.0f, 1.0f}) {
        AddFarHouses({{side * 32.25f, 0, kFarFronts}, 180}, 3, 7.5f);
        // Down the side street, and across its end.
        AddFarHouses({{side * kCorner, 0, kFarFronts - 12}, -90 * side}, 1, 8);
        // This row and the last one in the loop meet at z = -26.25, so the east and west ends show
        // no gap.
        AddFarHouses({{side * kEnd, 0, kMiddle - 15}, 90 * side}, 2, 8);
        AddFarHouses({{side * kSideStreet, 0, kSideStreetEnd}, 180}, 1, 7.5f);
        AddFarHouses({{side * 39, 0, kSquareSouth}, 0}, 3, 8);
        AddFarHouses({{side * kEnd, 0, kMiddle + 0.5f}, 90 * side}, 2, 7.5f);
    }
    constexpr Color kPaints[] = {kCoral, kSkyBlue, kYellow, kMint, kLilac};
    for (size_t i = 0; i < std::size(kPaints); ++i) {
        // The cars start a fifth of the round apart, shifted a little so that the spacing looks
        // less even.
        const float place = float(i) + 0.15f * Scatter(int(i));
        AddVehicle(Car(kPaints[i]), StreetRound(place / float(std::size(kPaints))),
                   kCarWheelRadius);
    }
}

void Square::_Plant() {
    int seed = 0;
    for (const float side : {-1.0f, 1.0f}) {
        for (const Vec2& place : {Vec2(kTreeLine, -10.4f), Vec2(kTreeLine, -1),
                                  Vec2(kTreeLine, 8.4f), Vec2(9.4f, kNorthTreeLine)}) {
            const Spot spot{{side * place.x, 0, place.y}};
            // The seed advances even when the place is skipped, so a change in what is kept clear
            // leaves the other trees as they were.
            ++seed;
            if (!_IsClear(spot, Vec2(0.85f)))
                continue;
            // Only the bed is an obstacle. The tree goes straight into the drawn shapes, or its
            // trunk and low leaves would add to the colliders.
            AddObstacle(TreeBed(Lerp(_look.border, kWhite, 0.4f), seed), spot);
            _near += _look.tree(seed).At(spot.position);
        }
        const auto planter = [&](float length, const Spot& spot) {
            ++seed;
            if (_IsClear(spot, {length / 2, 0.4f}))
                AddObstacle(Planter(length, _look.planter, seed), spot);
        };
        for (const float x : {4.2f, 7.4f})
            planter(2.8f, {{side * x, 0, kSquareSouth - 0.1f}});
        planter(2.8f, {{side * 1.6f, 0, kNorthTreeLine}});
        planter(2.2f, {{side * kTreeLine, 0, 1.6f}, 90});
    }
}

void Square::_Furnish() {
    const Shape bench = Bench(kWood, _look.ironwork);
    // Benches are left out where they would intrude. The bollards, hydrant and post box below skip
    // this test and always stand by the kerb.
    const auto place = [&](const Shape& shape, const Spot& spot, Vec2 half) {
        if (_IsClear(spot, half))
            AddObstacle(shape, spot);
    };
    for (const float side : {-1.0f, 1.0f}) {
        for (const float z : {-8.2f, 6.2f})
            place(bench, {{side * kTreeLine, 0, z}, 90 * side}, {0.9f, 0.3f});
        place(bench, {{side * 11.6f, 0, kNorthTreeLine}}, {0.9f, 0.3f});
        for (const float x : {2.4f, 4.6f, 16.0f})
            AddObstacle(Bollard(_look.ironwork), {{side * x, 0, kKerb + 0.35f}});
    }
    AddObstacle(Hydrant(), {{-10.2f, 0, kKerb + 0.45f}});
    AddObstacle(PostBox(), {{13.4f, 0, kKerb + 0.55f}, 180});
    const Spot signSpot = _look.sign.value_or(Spot{{-6.4f, 0, kNorthTreeLine + 0.4f}});
    // The test applies to a look's own sign spot too: a sign in a kept-clear area is dropped, not
    // moved.
    if (_IsClear(signSpot, {1, 0.2f})) {
        const SignboardParts sign = Signboard(_look.name, _look.ironwork, _look.signHeight);
        // The board and posts are passed apart, so a board above headroom leaves the way between
        // the posts open.
        AddObstacle({&sign.board, &sign.posts[0], &sign.posts[1]}, signSpot);
    }
}

void Square::_Light() {
    // Around the square, clockwise from the south-west.
    const Path posts{{-9.4f, 0, kSquareSouth - 0.1f},
                     {-kTreeLine, 0, -5.4f},
                     {-kTreeLine, 0, 4},
                     {-4.2f, 0, kNorthTreeLine},
                     {5.2f, 0, kNorthTreeLine},
                     {kTreeLine, 0, 4},
                     {kTreeLine, 0, -5.4f},
                     {9.4f, 0, kSquareSouth - 0.1f},
                     {2.2f, 0, kSquareSouth - 0.1f},
                     {-2.2f, 0, kSquareSouth - 0.1f}};
    // There is one entry for each post, standing or not, because the pairs below refer to posts by
    // index. Adding or reordering posts means changing those pairs.
    std::vector<bool> standing;
    for (const Vec3& post : posts) {
        standing.push_back(_IsClear({post}, Vec2(0.4f)));
        if (!standing.back())
            continue;
        AddObstacle(LampPost(_look.ironwork), {post});
        AddLampLight(post, 5, 0.8f);
    }
    const auto top = [&](int post) { return posts[post] + Vec3(0, kLampPostHeight - 0.1f, 0); };
    // Strings keep clear of the sites, where the dishes on the trucks' roofs are as high as they.
    const auto strung = [&](int from, int to) {
        if (!standing[size_t(from)] || !standing[size_t(to)])
            return false;
        // The line between the posts is sampled at steps of a twentieth, at most about 0.65 m, and
        // each point is taken into the truck's space, where its body is a plain rectangle. One
        // point inside it rules the string out.
        for (const Spot& site : _plan.sites) {
            const Pose pose = site.GetPose();
            const Bounds roof = truck_plan::Exterior(truck_plan::kLevelCount);
            const Rect body = Rect::FromCorners({roof.min.x, roof.min.z}, {roof.max.x, roof.max.z});
            for (float t = 0; t <= 1; t += 0.05f) {
                const Vec3 local =
                    glm::inverse(pose.rotation) * (Lerp(posts[from], posts[to], t) - pose.position);
                if (body.Contains({local.x, local.z}))
                    return false;
            }
        }
        return true;
    };
    // These six pairs and the four for bunting cover the ring of ten posts once each. Only bulbs
    // add a pool of light, half way along.
    for (const auto& [from, to] : {std::pair{0, 9}, {8, 7}, {0, 1}, {6, 7}, {2, 3}, {4, 5}}) {
        if (!strung(from, to))
            continue;
        _distant += StringOfBulbs(top(from), top(to), 0.6f);
        AddLampLight((posts[from] + posts[to]) / 2.0f, 5, 0.55f);
    }
    for (const auto& [from, to] : {std::pair{1, 2}, {5, 6}, {3, 4}, {8, 9}}) {
        if (strung(from, to))
            _distant += Bunting(top(from), top(to), 0.6f, _look.bunting);
    }
    // The two lamps by the promenade's edge are set without the clearance test.
    for (const float x : {-11.0f, 11.0f}) {
        AddObstacle(LampPost(_look.ironwork), {{x, 0, kPromenadeEdge - 0.45f}});
        AddLampLight({x, 0, kPromenadeEdge - 0.45f}, 5, 0.8f);
    }
    // Posts 8 and 9 flank the way in from the road, at x = ±2.2. The balloons are drawn but do not
    // block anyone.
    for (const int post : {8, 9}) {
        if (standing[size_t(post)])
            _near += Balloons(_look.bunting).At(posts[post] + Vec3(0, 1.2f, 0));
    }
    // The point is given in the truck's space, so the light stays beside the truck however its
    // site is turned.
    for (const Spot& site : _plan.sites)
        AddLampLight(site.GetPose().TransformPoint({3.2f, 0, 0.6f}), 5.5f, 0.7f);
    for (const Section& section : _plan.sections)
        AddLampLight({section.tableFloor.Center().x, 0, section.tableFloor.Center().y}, 6, 0.5f);
    // A wide, faint pool centred on the compass rose; its z repeats the one in `_PaintMarkings`.
    AddLampLight({0, 0, -1.6f}, 9, 0.35f);
}

}  // namespace models
