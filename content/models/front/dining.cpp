/*
 * Builds dining tables with their chairs, and the seat data that tells where a guest sits, enters
 * and has a tray, and where the table is cleaned. Seats are described for the -z side and turned
 * half way round the origin for the other, and the chairs are then placed at the same sitting
 * spots, so that geometry and data agree. A separate function draws a frame on the ground for a
 * footprint of any size.
 */
#include "content/models/front/dining.h"

#include "content/models/palette.h"
#include "content/models/town/trimmings.h"

namespace models {
namespace {

using namespace palette;
using namespace shapes;

constexpr float kSeatHeight = 0.45f;
constexpr float kHalfDepth = 0.42f;
constexpr float kSeatDistance = kHalfDepth + 0.3f;
// A chair's middle is 0.72 from the table's, and 0.24 is allowed behind that, which makes 1.92 in
// all.
constexpr float kFootprintDepth = 2 * (kSeatDistance + 0.24f);
constexpr float kLongWidth = 1.34f;
constexpr float kLongSeatX = 0.36f;

/// The seat on the -z side at this x, which is reached from that `side` (1 or -1) of a table.
Seat NearSeat(float x, float side, float width) {
    // Just outside the footprint: 0.83 for a width of 0.9 and 1.05 for 1.34. The yaw of -90 * side
    // turns whoever stands there back towards the table.
    const float beside = side * (width / 2 + 0.38f);
    return {.sitting = {{x, 0, -kSeatDistance}},
            .tray = {{x, kTableHeight, -0.19f}},
            .entering = {{beside, 0, -kSeatDistance}, -90 * side},
            .cleaning = {{beside, 0, -0.2f}, -90 * side}};
}

// The seat is a copy, so the caller's stays as it is. A half turn negates x and z: sitting at
// (0.36, -0.72) becomes (-0.36, 0.72), facing the other way. Yaws aren't wrapped and may reach
// 270. A spot added to Seat must be listed here as well.
Seat Opposite(Seat seat) {
    for (truck_plan::Spot* spot : {&seat.sitting, &seat.tray, &seat.entering, &seat.cleaning})
        *spot = {Yaw(180) * spot->position, spot->yaw + 180};
    return seat;
}

/// Four legs of four sides each, splayed a little, from the floor up to `height`.
Shape Legs(Vec2 spread, float height, float radius, Color color) {
    // One leg is made in the +x +z corner and mirrored twice. The foot stands 15 percent further
    // out than the top, so a spread of 0.13 takes 0.15 on the floor.
    return Rod({spread.x * 1.15f, 0, spread.y * 1.15f}, {spread.x, height, spread.y}, radius, color,
               4)
        .PairX()
        .PairZ();
}

// Chairs face +z.

Shape BistroChair() {
    // The seat's upper side comes to kSeatHeight, and the legs end 0.01 above its underside, so
    // that no gap shows. The other chairs are joined in the same way.
    Shape chair = Cylinder(0.21f, 0.05f, kRed, 10, 0.015f).At(0, kSeatHeight - 0.05f, 0);
    chair += Legs({0.13f, 0.13f}, kSeatHeight - 0.04f, 0.02f, kWhite);
    chair += Rod({0.13f, 0.42f, -0.16f}, {0.15f, 0.8f, -0.215f}, 0.018f, kWhite, 4).PairX();
    return chair +
           Extrude(RoundedRectangle(0.4f, 0.17f, 0.07f, 2), 0.035f, kRed).At(0, 0.79f, -0.2f);
}

Shape SlattedChair(Color paint) {
    Shape chair = Box({0.42f, 0.05f, 0.4f}, paint, 0.015f).At(0, kSeatHeight - 0.025f, 0);
    chair += Legs({0.16f, 0.15f}, kSeatHeight - 0.04f, 0.03f, kDarkWood);
    chair += Rod({0.17f, 0.42f, -0.19f}, {0.17f, 0.86f, -0.225f}, 0.028f, kDarkWood, 4).PairX();
    // The step of -0.012 in z for 0.15 in height follows the slant of the posts, which go back
    // 0.035 over 0.44. Change one and the slats leave the posts.
    return chair +
           Box({0.44f, 0.1f, 0.03f}, paint).Row(2, {0, 0.15f, -0.012f}).At(0, 0.74f, -0.19f);
}

Shape CushionedChair() {
    Shape chair = Box({0.44f, 0.09f, 0.42f}, kYellow, 0.03f).At(0, kSeatHeight - 0.045f, 0);
    chair += Legs({0.17f, 0.15f}, kSeatHeight - 0.08f, 0.022f, kWhite);
    chair += Rod({0.17f, 0.38f, -0.2f}, {0.17f, 0.7f, -0.235f}, 0.02f, kWhite, 4).PairX();
    // The tilt of 6 degrees matches the posts, which go back 0.035 over 0.32.
    return chair + Box({0.44f, 0.3f, 0.07f}, kYellow, 0.03f).TurnedX(-6).At(0, 0.72f, -0.21f);
}

Shape BistroTable() {
    // This makes the table 0.9 across, the width that BuildDiningTable gives for it.
    constexpr float kRadius = kHalfDepth + 0.03f;
    return Cylinder(kRadius, 0.05f, kRed, 16, 0.012f).At(0, kTableHeight - 0.055f, 0) +
           Patch(Circle(kRadius - 0.04f, 16), kCream).At(0, kTableHeight, 0) +
           Lathe({{0.27f, 0}, {0.26f, 0.03f}, {0.045f, 0.08f}, {0.04f, 0.62f}, {0.12f, 0.7f}},
                 kWhite, 8);
}

Shape PlankTable() {
    constexpr int kPlanks = 4;
    constexpr float kPlank = 2 * kHalfDepth / kPlanks;
    Shape table = Legs({0.5f, 0.27f}, kTableHeight - 0.05f, 0.05f, kDarkWood) +
                  Block({1.1f, 0.08f, 0.62f}, kDarkWood).At(0, kTableHeight - 0.13f, 0);
    for (int i = 0; i < kPlanks; ++i) {
        // Planks are 0.21 deep, with their middles at -0.315, -0.105, 0.105 and 0.315, so they
        // cover the full depth of 0.84.
        table += Block({kLongWidth, 0.055f, kPlank}, Lerp(kLightWood, kWood, i % 2 ? 0.4f : 0.1f),
                       0.012f)
                     .At(0, kTableHeight - 0.055f, kPlank * (float(i) + 0.5f) - kHalfDepth);
    }
    const Shape bottle =
        Lathe({{0.028f, 0}, {0.028f, 0.1f}, {0.008f, 0.12f}, {0, 0.16f}}, kKetchup, 6);
    return table + bottle.At(0, kTableHeight, 0.04f) +
           bottle.Painted(kYellow).At(0, kTableHeight, -0.04f);
}

Shape Parasol() {
    constexpr int kPanels = 8;
    constexpr float kReach = 1.15f;
    constexpr float kEave = 2.1f;
    const Vec3 tip{0, 2.5f, 0};
    Shape parasol = Cylinder(0.025f, tip.y, kWhite, 6) + Lump(0.05f, kYellow).At(tip);
    for (int i = 0; i < kPanels; ++i) {
        const Color cloth = i % 2 ? kWhite : kTeal;
        // A panel spans 45 degrees, so its corners lie 22.5 degrees to either side of +z, at about
        // x = -0.44 and 0.44, z = 1.06. Turned copies then share their corners with their
        // neighbours. An even number of panels is needed for the two colours to alternate all the
        // way round.
        const Vec3 left = Yaw(-180.f / kPanels) * Vec3{0, kEave, kReach};
        const Vec3 right{-left.x, left.y, left.z};
        const Vec3 drop{0, -0.07f, 0};
        const Shape panel = Face({tip, left, right}, cloth) +
                            Face({right, left, left + drop, Vec3{-0.25f, kEave - 0.14f, left.z},
                                  Vec3{0.25f, kEave - 0.14f, left.z}, right + drop},
                                 cloth);
        parasol += panel.TwoSided().TurnedY(360.f / kPanels * float(i));
    }
    return parasol;
}

Shape ParasolTable() {
    const Outline top = RoundedRectangle(kLongWidth, 2 * kHalfDepth, 0.18f);
    // The pole starts at the floor and passes through the table top. The canopy reaches 1.15 from
    // it, further than the footprint, which counts just the table and chairs.
    return Prism(top, 0.05f, kTeal, 0.012f).At(0, kTableHeight - 0.055f, 0) +
           Patch(top, kWhite).Scaled(0.95f, 1, 0.92f).At(0, kTableHeight, 0) +
           Legs({0.48f, 0.26f}, kTableHeight - 0.05f, 0.032f, kWhite) +
           Cone(0.2f, 0.14f, 0.09f, kSlate, 8) + Parasol();
}

DiningSet Furnished(Shape table, const Shape& chair, float width, const std::vector<Seat>& near) {
    std::vector<Seat> seats;
    for (const Seat& seat : near)
        seats.insert(seats.end(), {seat, Opposite(seat)});
    for (const Seat& seat : seats)
        table += chair.Placed(seat.sitting.GetPose());
    return {Model(table), {width, kFootprintDepth}, seats};
}

DiningSet BuildDiningTable(KQType type) {
    if (type == KQType::Table_TableAnd2Chair_1) {
        constexpr float kWidth = 0.9f;
        return Furnished(BistroTable(), BistroChair(), kWidth, {NearSeat(0, 1, kWidth)});
    }
    // The seat at +x is reached from +x and the one at -x from -x, so nobody has to pass another
    // chair. Opposite keeps this true on the far side, as it negates x for both the seat and the
    // way in.
    const std::vector near{NearSeat(kLongSeatX, 1, kLongWidth),
                           NearSeat(-kLongSeatX, -1, kLongWidth)};
    if (type == KQType::Table_TableAnd4Chair_1)
        return Furnished(PlankTable(), SlattedChair(kBlue), kLongWidth, near);
    // Any type other than the two tested above ends up here.
    return Furnished(ParasolTable(), CushionedChair(), kLongWidth, near);
}

}  // namespace

const DiningSet& DiningTable(KQType type) { return Shared<BuildDiningTable>(type); }

// The side strips are shortened by a line width at both ends, so they meet the other two without
// overlapping at the corners. For 0.9 by 1.92 they are 1.78 long. Both sizes should exceed 0.14,
// or the strips would run into each other. The frame floats 0.02 above the ground to stay visible.
Shape FootprintMark(Vec2 size) {
    constexpr float kLine = 0.07f;
    return (Patch(Rectangle(size.x, kLine), kWhite).At(0, 0, (size.y - kLine) / 2).PairZ() +
            Patch(Rectangle(kLine, size.y - 2 * kLine), kWhite)
                .At((size.x - kLine) / 2, 0, 0)
                .PairX())
        .At(0, 0.02f, 0);
}

}  // namespace models
