/*
 * Builds the food truck's meshes from the shared floor plan: small functions each shape one part
 * in the truck's space, and the builders at the end join the parts into models. Parts for the
 * customers' side are drawn facing -z and then turned onto +x, so within them local x runs along
 * the truck's z. Body parts take a level and stretch back to that level's rear wall; the cab takes
 * none, and the rear end is modelled at level 1 and shifted as a block. Layers on one surface sit
 * slightly apart in depth, because faces in the same plane would flicker.
 */
#include "content/models/store/trucks.h"

#include "content/models/palette.h"
#include "content/models/store/menu_board.h"
#include "content/models/store/truck_looks.h"
#include "content/models/town/trimmings.h"

namespace models {
namespace {

using namespace palette;
using namespace shapes;
using namespace truck_plan;

constexpr float kSide = kOuterHalfWidth;
/// The outer skin starts just clear of the lining.
constexpr float kSkin = kInnerHalfWidth + 0.01f;
constexpr float kSkirtBottom = 0.05f;
// Liveried cuts here and at the sill, so the accent belt runs from 0.76 to 0.96.
constexpr float kBeltBottom = kSill - 0.2f;
constexpr float kEaves = 2.8f;
/// Stands in for the light of the truck's own bulbs on its paint.
constexpr float kPaintGlow = 0.16f;
constexpr float kWheelRadius = 0.46f;
// At 2.76, well above the windows' top at 2.3, so a closed flap covers the opening from above.
constexpr float kFlapHinge = kEaves - 0.04f;

// Taken from the counter but used for both windows, so the counter and the serve table must keep
// the same width.
constexpr float kWindowHalfWidth = kCounter.size.x / 2;
// The openings follow the facilities in the plan: the order window runs over z from 0.7 to 2.3 and
// the pick-up window from -1.1 to 0.5, which leaves 0.2 for the post between them. Flaps, plates
// and ledge move along if the plan changes.
constexpr float kOrderWindow = kCounterPlace.spot.position.z;
constexpr float kPickUpWindow = kServeTablePlace.spot.position.z;
// The pick-up window is the rearward one, so the pair is measured from its rear edge to the front
// edge of the order window. Swapping the two in the plan would turn this span inside out.
constexpr float kWindowsFrom = kPickUpWindow - kWindowHalfWidth;
constexpr float kWindowsTo = kOrderWindow + kWindowHalfWidth;
constexpr float kWindowsMiddle = (kWindowsFrom + kWindowsTo) / 2;

/// Splits a shape at the belt and gives each band its colour.
Shape Liveried(const Shape& shape, const TruckLook& look) {
    // The cuts are at heights in the truck, so a shape must already stand at its final height when
    // it is passed in; DoorLeaf lifts its block first for this reason. The bands are repainted
    // whole, so parts with colours of their own, such as wheels and lettering, are joined on
    // afterwards.
    const auto above = [](const Shape& whole, float y) {
        return whole.Clipped({0, y, 0}, axis::kUp);
    };
    const auto below = [](const Shape& whole, float y) {
        return whole.Clipped({0, y, 0}, -axis::kUp);
    };
    const Shape painted = below(shape, kBeltBottom).Graded(look.skirt.Shaded(0.8f), look.skirt) +
                          below(above(shape, kBeltBottom), kSill).Painted(look.accent) +
                          above(shape, kSill).Painted(look.paint);
    return painted.Glowing(kPaintGlow);
}

/// On the +x side.
Shape WheelInArch(const TruckLook& look, float z, float side) {
    // Leaves 0.08 of dark gap round the tyre.
    constexpr float kArch = kWheelRadius + 0.08f;
    const Vec2 axle{0, kWheelRadius};
    Outline well = Arc(kArch, 0, 180, 7, axle);
    well.insert(well.end(), {{-kArch, 0.2f}, {kArch, 0.2f}});
    // The fender is one closed ring: the outer arc runs from -12 to 192 degrees and the inner arc
    // comes back from 192 to -12. With both arcs in the same direction the outline would cross
    // itself.
    Outline fender = Arc(kArch + 0.11f, -12, 192, 8, axle);
    for (const Vec2& point : Arc(kArch, 192, -12, 8, axle))
        fender.push_back(point);
    const Shape wheel = Decal(well, kBlack).At(0, 0, -0.01f) +
                        Extrude(fender, 0.24f, kCream).At(0, 0, -0.1f) +
                        Wheel(kWheelRadius, 0.2f, look.stripe, 14).At(0, kWheelRadius, -0.09f);
    // `side` is the x of the wall that carries the wheel, 1.64 on the cab and 1.7 on the body.
    // Callers mirror the result for the other side.
    return FacingRight(wheel, {side, 0, z});
}

Shape Pane(const Outline& outline) { return Decal(outline, kDarkGlass).Graded(kDarkGlass, kGlass); }

Shape CabFace(const TruckLook& look) {
    // The face is drawn looking along -z with the nose at z = 0, so a smaller z here ends up
    // further out in front once the whole is turned round and moved to the nose.
    Shape face = Box({3.3f, 0.3f, 0.34f}, kChrome, 0.09f).At(0, 0.36f, -0.04f);
    face += Extrude(RoundedRectangle(1.5f, 0.56f, 0.22f, 2), 0.1f, kChrome).At(0, 0.92f, -0.02f);
    face += Panel(1.2f, 0.07f, kCharcoal, 0.075f).Row(3, {0, 0.14f, 0}).At(0, 0.92f, 0);
    // Built standing up, with the lamp's dome on top of the rim, and then tipped forward as one.
    const Shape headlamp = Cylinder(0.27f, 0.12f, kChrome) +
                           Dome(0.21f, kLamplight).Scaled(1, 0.4f, 1).Glowing().At(0, 0.12f, 0);
    face += headlamp.TurnedX(-90).At(1.14f, 0.95f, 0.03f).PairX();
    // The plate is lifted by 0.215, so its lettering goes to 0.22, just in front of it.
    face += Panel(0.62f, 0.16f, look.accent, 0.215f).At(0, 0.36f, 0) +
            Lettering("Yum", 0.11f, kBlack).At(0, 0.36f, -0.22f);
    return face.TurnedY(180).At(0, 0, kNose);
}

Shape Cab(const TruckLook& look) {
    // The cab is 0.06 narrower on each side than the body behind it.
    constexpr float kHalfWidth = kSide - 0.06f;
    constexpr Vec2 kScreenBottom{4.5f, 1.5f};
    constexpr Vec2 kScreenTop{4.1f, 2.75f};
    // The side view of the cab: x in this outline is the truck's z, and the extrusion becomes the
    // width. It starts 0.09 behind the cab's back, so that it overlaps the body and no gap shows
    // at the joint.
    const Outline profile = Rounded({{kCabBack - 0.09f, kSkirtBottom},
                                     {kNose, 0.12f},
                                     {kNose, 1.38f},
                                     kScreenBottom,
                                     kScreenTop,
                                     {kCabBack - 0.09f, 2.8f}},
                                    0.2f, 2);
    Shape cab =
        Liveried(FacingRight(Extrude(profile, 2 * kHalfWidth, look.paint, 0.1f), {0, 0, 0}), look);

    // The windscreen leans as the profile does between these two points: 0.4 back over 1.25 of
    // height, about 18 degrees. It is leaned before it is turned to face forwards; in the other
    // order the same angle would lean it the wrong way.
    const Vec2 rake = kScreenTop - kScreenBottom;
    const Vec2 screenMiddle = (kScreenTop + kScreenBottom) / 2.0f;
    const Shape windscreen =
        Decal(RoundedRectangle(2.9f, 0.94f, 0.2f, 2), kCream).At(0, 0, -0.01f) +
        Pane(RoundedRectangle(1.33f, 0.8f, 0.14f, 2)).At(0.7f, 0, -0.02f).PairX();
    cab += windscreen.TurnedX(std::atan2(-rake.x, rake.y) * kRadToDeg)
               .TurnedY(180)
               .At(0, screenMiddle.y, screenMiddle.x);

    // Again x is the truck's z. The front edge slopes back from 4.34 to 4.0, following the
    // windscreen.
    Shape door =
        Decal(Rounded({{3.14f, 1.5f}, {4.34f, 1.5f}, {4.0f, 2.56f}, {3.14f, 2.56f}}, 0.18f, 2),
              kCream)
            .At(0, 0, -0.01f);
    door +=
        Pane(Rounded({{3.21f, 1.57f}, {4.24f, 1.57f}, {3.95f, 2.49f}, {3.21f, 2.49f}}, 0.13f, 2))
            .At(0, 0, -0.02f);
    door += Box({0.26f, 0.06f, 0.08f}, kChrome).At(3.35f, 1.3f, 0);
    door += Box({0.06f, 0.05f, 0.3f}, kIron).At(4.36f, 1.62f, -0.08f) +
            Box({0.1f, 0.4f, 0.24f}, kChrome, 0.04f).At(4.36f, 1.78f, -0.26f);
    // Door, mirror and wheel are built for the +x side only and mirrored together.
    cab += (FacingRight(door, {kHalfWidth, 0, 0}) + WheelInArch(look, 3.95f, kHalfWidth)).PairX();
    return cab + CabFace(look);
}

Shape RoofSign(const TruckLook& look) {
    constexpr float kWidth = 3.5f;
    constexpr float kHeight = 0.78f;
    // The letters lie on a cream face, so a mustard skirt is swapped for the accent colour on both
    // board and letters.
    const bool pale = look.skirt == kMustard;
    Shape sign = Extrude(RoundedRectangle(kWidth, kHeight, 0.3f), 0.14f,
                         pale ? look.accent : look.skirt, 0.03f);
    sign += Decal(RoundedRectangle(kWidth - 0.26f, kHeight - 0.24f, 0.2f), kCream)
                .Glowing(0.8f)
                .At(0, 0, -0.075f);
    sign += FittedLettering(look.name, kWidth - 0.6f, 0.38f, pale ? look.accent : look.skirt)
                .Glowing(0.6f)
                .At(0, 0, -0.085f);
    // Two rows of ten, 0.65 apart, which puts them on the coloured rim above and below the cream
    // face.
    sign += Bulb(0.045f, kLamplight)
                .Row(10, {0.32f, 0, 0})
                .Row(2, {0, kHeight - 0.13f, 0})
                .At(0, 0, -0.08f);
    // The legs start 0.2 under the roof's top and so sink into it; the roof is already curving
    // down near this edge.
    sign += Block({0.1f, 0.2f, 0.1f}, kIron).At(1.2f, -kHeight / 2 - 0.2f, 0).PairX();
    return FacingRight(sign, {kSide - 0.2f, kRoof + kHeight / 2, kWindowsMiddle});
}

Shape RoofDish(const TruckLook& look) {
    // It leans towards the customers, who see it from below.
    constexpr float kStand = 0.95f;
    // The hot dog is tipped four times as far as the other dishes. The comparison is with the
    // function that builds the dish, so a new dish gets the slight tilt unless it is added here.
    Shape dish =
        look.dish().Glowing(0.5f).TurnedX(look.dish == GiantHotDog ? -32 : -8).At(0, kStand, 0.15f);
    // The props rise 0.2 past the dish's base height and end inside the dish.
    dish += Cone(0.16f, 0.09f, kStand + 0.2f, kChrome, 6).At(0.55f, 0, 0.12f).PairX();
    return FacingRight(dish, {0.6f, kRoof, kWindowsMiddle});
}

/// Hanging shut from its hinge. Once it is open it is the awning, and its valance hangs straight.
Shape Flap(const TruckLook& look) {
    constexpr int kStripes = 6;
    // As wide as the distance between the windows' middles, 1.8, so the two flaps meet edge to
    // edge at z = 0.6.
    constexpr float kWidth = kOrderWindow - kPickUpWindow;
    // Ends 0.1 above the sill, clear of the ledge. Opened by 70 degrees, this length of 1.7
    // reaches about 1.6 out from the hinge, with its edge at a height of about 2.18.
    constexpr float kLength = kFlapHinge - kSill - 0.1f;
    // The origin is the hinge, and the cloth hangs down from it. The valance is turned back by the
    // opening angle about the same hinge line, so the two turns cancel when the flap is open; a
    // change to the opening angle carries over by itself.
    Shape flap = Stripes(kWidth, kLength, kStripes, look.stripe, kWhite).Glowing(0.4f);
    // Shallow, so that from across the square its first scallop keeps off the menu board's prices.
    flap += Valance(kWidth, kStripes, look.stripe, kWhite)
                .Scaled(1, 0.5f, 1)
                .TurnedX(-kFlapOpenAngles.z)
                .At(0, -kLength, 0);
    flap += Rod({-kWidth / 2, 0, 0}, {kWidth / 2, 0, 0}, 0.035f, kChrome);
    // On the truck's side of the cloth, so they are underneath once the flap is open.
    flap += Bulb(0.05f, kLamplight)
                .Row(kStripes, {kWidth / kStripes, 0, 0})
                .At(0, 0.12f - kLength, 0.06f);
    return FacingRight(flap, {0, 0, 0});
}

// Clear of the window frame, which stands out by 0.03. There is no turn in this pose because Flap
// has already turned its shape to face +x, and the opening angles apply in that turned space.
Pose FlapHinge(float z) { return {.position = {kSide + 0.06f, kFlapHinge, z}}; }

/// How far the blackboard stands out from the back of the menu board.
constexpr float kMenuBoardFaceDepth = -0.035f;
/// On the side wall beside the pick-up window, facing out.
const Pose kMenuBoard{{kSide + 0.02f, 1.75f, kWindowsFrom - 0.8f}, Yaw(-90)};

// Drawn round the board's own middle and placed last, so the sizes here are those that
// `menu_board` lays out.
Shape MenuBoard(const TruckLook& look) {
    const Vec2 face = menu_board::kFace;
    Shape board = Box({face.x + 0.12f, face.y + 0.12f, 0.06f}, kLightWood, 0.025f) +
                  Panel(face.x, face.y, kCharcoal, 0.035f);
    // A navy stripe would be too dark on the charcoal board even when lightened, so it gets
    // yellow.
    const Color title = look.stripe == kNavy ? kYellow : Lerp(look.stripe, kWhite, 0.4f);
    board += Lettering("Menu", 0.17f, title)
                 .Glowing(0.5f)
                 .At(0, face.y / 2 - menu_board::kTitle / 2, kMenuBoardFaceDepth - 0.005f);
    return board.Placed(kMenuBoard);
}

/// Chalked lines in place of the menus, where the board has no signs of its own on it.
Shape MenuChalk() {
    Shape chalk;
    constexpr int kLines = menu_board::kFullRows;
    for (int line = 0; line < kLines; ++line) {
        // The length varies by line but the left edge does not: the middle is at half the length
        // less 0.36, so a line of 0.5 runs from -0.36 to 0.14. The short butter dash at the right
        // stands in the prices' column.
        const float length = 0.46f + 0.08f * Scatter(line, 3);
        const float y = menu_board::RowMiddle(line, kLines);
        chalk += Panel(length, 0.045f, kWhite).At(length / 2 - 0.36f, y, 0) +
                 Panel(0.12f, 0.045f, kButter).At(0.3f, y, 0);
    }
    return chalk.Glowing(0.5f).At(0, 0, kMenuBoardFaceDepth - 0.005f).Placed(kMenuBoard);
}

/// A round plate with one star for each level.
Shape LevelBadge(const TruckLook& look, int level) {
    // Meant for level 2 and up, since the arc is cut into level - 1 steps. Level 2 takes one step
    // from 0 to 180 degrees, for two stars side by side; level 3 takes two from 90 to 330, for
    // stars at 90, 210 and 330. The plate grows with the level, from a radius of 0.4 to 0.6.
    const float radius = 0.2f * float(level);
    Shape badge = Decal(Circle(radius + 0.05f, 18), look.accent).At(0, 0, -0.005f) +
                  Decal(Circle(radius, 18), kWhite).At(0, 0, -0.012f);
    for (const Vec2& place :
         Arc(radius * 0.47f, level == 2 ? 0 : 90, level == 2 ? 180 : 330, level - 1))
        badge += Decal(Star(radius * 0.44f, radius * 0.21f), kGold).At(Vec3(place, -0.02f));
    return badge;
}

Shape WindowWallAboveSill(const TruckLook& look, int level) {
    const float rear = RearWall(level);
    // One stretch of wall: the outer skin without its inner face, and a separate panel that shows
    // the kitchen's colour on the inside. The panel stops at the ceiling, while the skin goes on
    // up to the eaves.
    const auto wall = [&](float fromZ, float toZ, float fromY) {
        return Span({kSkin, fromY, fromZ}, {kSide, kEaves, toZ}, look.paint)
                   .Without(-axis::kRight)
                   .Glowing(kPaintGlow) +
               FacingLeft(Panel(toZ - fromZ, kCeiling - fromY, kKitchenWall),
                          {kInnerHalfWidth, (kCeiling + fromY) / 2, (fromZ + toZ) / 2});
    };
    // Behind the windows, in front of them, and the strip above them; what is left open is the
    // windows.
    Shape shape = wall(rear, kWindowsFrom, kSill) + wall(kWindowsTo, kCabBack, kSill) +
                  wall(kWindowsFrom, kWindowsTo, kWindowTop);
    const auto frame = [&](const Bounds& box) {
        return Span(box.min, box.max, look.accent, 0.015f);
    };
    for (const Bounds& post : WindowPosts())
        shape += frame(post);
    shape += frame({{kInnerHalfWidth - 0.005f, kWindowTop - 0.02f, kWindowsFrom - 0.08f},
                    {kSide + 0.03f, kWindowTop + 0.08f, kWindowsTo + 0.08f}});
    shape += MenuBoard(look);
    // In the middle of the length that the upgrades have added. At level 2 that is about 1.03,
    // which the badge of 0.9 nearly fills; level 1 has no added length to put one on.
    if (level > 1)
        shape += FacingRight(LevelBadge(look, level), {kSide, 1.85f, (rear + RearWall(1)) / 2});
    return shape;
}

Shape Roof(int level) {
    const float from = RearWall(level) - kWall - 0.06f;
    const float to = kCabBack + 0.12f;
    // The rounded right-hand eave, a quarter circle of radius 0.3 from the eaves up to the roof's
    // top.
    Outline section = Arc(kRoof - kEaves, 0, 90, 3, {kSide + 0.04f - (kRoof - kEaves), kEaves});
    // Mirrors those points in reverse order, so that the outline carries on across the top and
    // down the left side. The loop walks a reversed copy, because appending to the outline while
    // walking it would invalidate the iterators.
    for (const Vec2& point : Outline(section.rbegin(), section.rend()))
        section.emplace_back(-point.x, point.y);
    Shape roof = Extrude(section, to - from, kWhite, 0.05f).At(0, 0, (from + to) / 2);
    const Shape vent =
        Cylinder(0.16f, 0.3f, kSteel, 8) + Cone(0.3f, 0.06f, 0.16f, kChrome, 8).At(0, 0.3f, 0);
    // One vent for each level reached, 0.7 in front of that level's rear wall, so those already
    // there keep their place after an upgrade.
    for (int i = 0; i < level; ++i)
        roof += vent.At(-0.9f, kRoof, RearWall(i + 1) + 0.7f);
    return roof;
}

Shape Ledge() {
    Shape ledge = Span({kInnerHalfWidth - 0.015f, kSill - 0.07f, kWindowsFrom - 0.1f},
                       {kLedgeEdge, kSill, kWindowsTo + 0.1f}, kLightWood, 0.02f);
    // Three brackets 1.7 apart, under both ends of the windows and under the middle post.
    ledge += Extrude({{0, 0}, {0.24f, 0}, {0, -0.24f}}, 0.05f, kChrome)
                 .At(kSide, kSill - 0.07f, kWindowsMiddle)
                 .Row(3, {0, 0, 1.7f});
    for (const auto& [text, z] :
         {std::pair{"Order", kOrderWindow}, std::pair{"Pick up", kPickUpWindow}}) {
        const Shape plate = Decal(RoundedRectangle(1.26f, 0.36f, 0.16f), kCream) +
                            Lettering(text, 0.2f, kCharcoal).At(0, 0, -0.008f);
        ledge += FacingRight(plate.Glowing(0.3f), {kSide + 0.008f, 0.48f, z});
    }
    return ledge;
}

/// All of the body that stays when the top is lifted off.
Shape Hull(const TruckLook& look, int level) {
    const float rear = RearWall(level);
    Shape hull = Span({-kSide, kSkirtBottom, rear}, {-kSkin, kEaves, kCabBack}, look.paint);
    // Only up to the sill, since WindowWallAboveSill supplies the rest and is lifted off with the
    // roof. It ends 0.005 short so that the two do not share a plane.
    hull += Span({kSkin, kSkirtBottom, rear}, {kSide, kSill - 0.005f, kCabBack}, look.paint);
    // Closes the end towards the cab and is turned to face forwards. The other end stays open
    // here, because the rear wall is a model of its own.
    hull += Panel(2 * kSkin, kEaves - kSkirtBottom, look.paint)
                .InsideOut()
                .At(0, (kEaves + kSkirtBottom) / 2, kCabBack + 0.002f);
    // The ledge joins after the livery so that it keeps its wood colour, and so do the wheels and
    // the lettering below.
    hull = Liveried(hull, look) + Ledge();
    // The longest truck gets a second axle 1.32 in front of the first. Both are measured from the
    // rear wall, so the wheels move back with it.
    for (int axle = 0; axle < (level == kLevelCount ? 2 : 1); ++axle)
        hull += WheelInArch(look, rear + 0.62f + 1.32f * float(axle), kSide).PairX();

    // The name fills the kitchen wall's side except for 0.5 at each end, so it grows with the
    // truck: at level 1 the side is 5.4 long and the name may take 4.4.
    const float length = kCabBack - rear;
    Shape name =
        FittedLettering(look.name, length - 1, 0.7f, look.accent == kOrange ? kWhite : look.accent)
            .At(0, 0.15f, 0);
    name += Decal(Star(0.16f, 0.08f), kWhite).Row(level, {0.42f, 0, 0}).At(0, -0.52f, 0);
    return hull + FacingLeft(name, {-kSide - 0.008f, 1.9f, rear + length / 2});
}

/// Darkens the ground under the truck, fading out around it.
Shape GroundShade(int level) {
    constexpr float kSpread = 0.7f;
    const float rear = RearWall(level) - kWall;
    const Vec2 size{2 * kSide - 0.1f, kNose - rear - 0.1f};
    // Both outlines must have the same number of corner steps, because the loop below joins them
    // point by point into a ring of quads.
    const Outline inner = RoundedRectangle(size.x, size.y, 0.1f, 2);
    const Outline outer = RoundedRectangle(size.x + 2 * kSpread, size.y + 2 * kSpread, kSpread, 2);
    const auto flat = [](Vec2 point) { return Vec3(point.x, 0, point.y); };
    Shape shade = Patch(inner, kBlack);
    for (size_t i = 0; i < inner.size(); ++i) {
        const size_t next = (i + 1) % inner.size();
        shade +=
            Face({flat(inner[i]), flat(inner[next]), flat(outer[next]), flat(outer[i])}, kBlack);
    }
    return shade
        .PaintedCorners([&](const Shape::Corner& corner) {
            // Tells the outer outline's points from the inner by position: each outer point lies
            // beyond the inner rectangle in x or in z. This holds only while the shape is still
            // centred on the origin, so it is moved into place afterwards.
            const bool rim = std::abs(corner.position.x) > size.x / 2 + 0.01f ||
                             std::abs(corner.position.z) > size.y / 2 + 0.01f;
            return kBlack.WithAlpha(rim ? 0 : 0.5f);
        })
        .At(0, 0.02f, (kNose + rear) / 2);
}

// The rear end is drawn where it stands at level 1, with its outer face at z = -2.5; RearShift
// does the rest for longer trucks.
constexpr float kRearFace = RearWall(1) - kWall;
constexpr float kDoorLeft = kAisleMiddle - kDoorWidth / 2;
constexpr float kDoorRight = kAisleMiddle + kDoorWidth / 2;

Shape RearWallShape(const TruckLook& look) {
    const float inner = RearWall(1);
    Shape outside;
    Shape inside;
    const auto add = [&](float fromX, float toX, float fromY) {
        outside += Span({fromX, fromY, kRearFace}, {toX, kEaves, inner}, look.paint);
        // The outer wall reaches the truck's corners at 1.7, but the kitchen's side must stop at
        // the side walls' inner faces. The piece from -1.7 to -0.65 is therefore lined from -1.6
        // only.
        const float from = std::max(fromX, -kInnerHalfWidth);
        const float to = std::min(toX, kInnerHalfWidth);
        inside += Panel(to - from, kCeiling - fromY, kKitchenWall)
                      .InsideOut()
                      .At((from + to) / 2, (kCeiling + fromY) / 2, inner + 0.004f);
    };
    // Left of the doorway, right of it, and over it.
    add(-kSide, kDoorLeft, kSkirtBottom);
    add(kDoorRight, kSide, kSkirtBottom);
    add(kDoorLeft, kDoorRight, kDoorTop);
    Shape wall = Liveried(outside, look) + inside;

    // The trim is drawn round the middle of the doorway, with z = 0 halfway through the wall, and
    // moved into place as one.
    Shape trim = Block({0.08f, kDoorTop, 0.16f}, look.accent, 0.02f)
                     .At(kDoorWidth / 2 + 0.02f, 0, 0)
                     .PairX();
    trim +=
        Block({kDoorWidth + 0.16f, 0.09f, 0.17f}, look.accent, 0.02f).At(0, kDoorTop - 0.02f, 0);
    // A ramp from the ground up to the kitchen floor: a wedge 0.45 long and 0.06 high, turned so
    // that its thin end points away from the truck.
    trim += Extrude({{0, 0}, {0.45f, 0}, {0, kFloor}}, kDoorWidth, kDarkSteel)
                .TurnedY(90)
                .At(0, 0, -kWall / 2);
    trim += (Decal(RoundedRectangle(1.1f, 0.28f, 0.12f), kCream) +
             Lettering("Kitchen", 0.15f, kCharcoal).At(0, 0, -0.008f))
                .Glowing(0.7f)
                .At(0, kDoorTop + 0.28f, -0.06f);
    wall += trim.At(kAisleMiddle, 0, kRearFace + kWall / 2);

    const Shape tailLamp = Box({0.2f, 0.2f, 0.08f}, kKetchup, 0.03f).Glowing() +
                           Box({0.2f, 0.2f, 0.08f}, kOrange, 0.03f).Glowing().At(-0.24f, 0, 0);
    wall += (tailLamp.At(1.5f, 2.55f, 0) +
             Box({0.8f, 0.2f, 0.26f}, kChrome, 0.06f).At(1.36f, 0.16f, -0.04f))
                .PairX()
                .At(0, 0, kRearFace);
    return wall + TruckRearLining();
}

/// Shut, with its hinge at the origin and its edge at +x.
Shape DoorLeaf(const TruckLook& look) {
    constexpr float kWidth = kDoorWidth / 2;
    const Shape porthole =
        Decal(Circle(0.23f), kChrome).At(0, 0, -0.03f) + Pane(Circle(0.18f)).At(0, 0, -0.035f);
    // Raised to its place in the truck before it is painted, so that its belt lines up with the
    // wall's. Its foot at 0.28 also clears the bumper, whose top is at 0.26, when the leaf is
    // folded back.
    Shape leaf = Liveried(
        Block({kWidth, kDoorTop - 0.3f, kDoorLeafThickness}, look.paint, 0.015f).At(0, 0.28f, 0),
        look);
    leaf +=
        porthole.At(0, 1.7f, 0).PairZ() + Box({0.05f, 0.26f, 0.12f}, kChrome).At(0.28f, 1.15f, 0);
    // Moves the hinge edge to the origin, so a yaw swings the leaf about its hinge and not about
    // its middle.
    return leaf.At(kWidth / 2, 0, 0);
}

// The leaf's handle reaches 0.06 from its middle plane, so the hinge's 0.07 just keeps it off the
// wall when the leaf is folded back.
Pose LeafHinge(float x, float yaw) { return {{x, 0, kRearFace - kDoorLeafHingeOut}, Yaw(yaw)}; }

Model BuildFront(KQFoodTruckType type) {
    const TruckLook& look = LookOf(type);
    Model front(Cab(look));
    // The body has a "Top" as well. Whoever lifts the roof must move both, or the sign, the dish
    // and the flaps stay hanging in the air.
    front.AddPiece("Top", RoofSign(look) + RoofDish(look));
    front.AddPiece("OrderFlap", Flap(look), {.pose = FlapHinge(kOrderWindow), .parent = "Top"});
    front.AddPiece("PickUpFlap", Flap(look), {.pose = FlapHinge(kPickUpWindow), .parent = "Top"});
    return front;
}

Model BuildBody(KQFoodTruckType type, int level) {
    const TruckLook& look = LookOf(type);
    Model body(Hull(look, level) + TruckLining(look, level));
    body.AddPiece("Top",
                  Roof(level) + WindowWallAboveSill(look, level) + TruckCeiling(look, level));
    body.AddPiece("MenuChalk", MenuChalk(), {.parent = "Top"});
    // The board's pose followed by the depth of its face, so the point lies on the blackboard
    // itself and follows the top when that moves.
    body.AddPoint("MenuBoard", kMenuBoard * Pose{{0, 0, kMenuBoardFaceDepth}}, "Top");
    body.AddPiece("Lamps", TruckLamps(level),
                  {.parent = "Top", .surface = Surface::Bright, .castsShadow = false});
    body.AddPiece("Floor", TruckFloor(look, level), {.castsShadow = false});
    // Its corners fade from half opaque to clear, so it needs a surface that blends.
    body.AddPiece("GroundShade", GroundShade(level),
                  {.surface = Surface::Veil, .castsShadow = false});
    return body;
}

Model BuildRearEnd(KQFoodTruckType type) {
    const TruckLook& look = LookOf(type);
    Model end(RearWallShape(look));
    end.AddPiece("LeftLeaf", DoorLeaf(look), {.pose = LeafHinge(kDoorLeft, kDoorLeafOpenYaw)});
    // The left leaf mirrored, so its free edge points to -x. Yaws of 180 and -180 are the same
    // pose, but counted from shut they swing the two leaves outwards in opposite turns. Open, the
    // leaves cover x from -1.4 to -0.65 and from 0.85 to 1.6; shut, they meet at 0.1.
    end.AddPiece("RightLeaf", DoorLeaf(look).Scaled(-1, 1, 1),
                 {.pose = LeafHinge(kDoorRight, -kDoorLeafOpenYaw)});
    return end;
}

Shape BuildWhole(KQFoodTruckType type, int level) {
    const TruckLook& look = LookOf(type);
    // Joins the same parts without pieces, so what would move is fixed here: flaps open, doors
    // shut. The ceiling, the lamps and the ground shade are left out.
    Shape truck = Cab(look) + RoofSign(look) + RoofDish(look) + Hull(look, level) + Roof(level);
    truck += WindowWallAboveSill(look, level) + MenuChalk() + TruckLining(look, level) +
             TruckFloor(look, level);
    for (const float z : {kOrderWindow, kPickUpWindow})
        truck += Flap(look).Turned(Euler(kFlapOpenAngles)).Placed(FlapHinge(z));
    Shape end = RearWallShape(look) + DoorLeaf(look).Placed(LeafHinge(kDoorLeft, kDoorLeafShutYaw));
    end += DoorLeaf(look).Scaled(-1, 1, 1).Placed(LeafHinge(kDoorRight, kDoorLeafShutYaw));
    // The rear end's parts are at level 1 up to here and are shifted together.
    return truck + end.At(0, 0, RearShift(level));
}

Shape BuildToy(KQFoodTruckType type) {
    const TruckLook& look = LookOf(type);
    // Sized directly in metres and not scaled down from the real truck. Body and cab overlap by
    // 0.06 and together run from z = -0.5 to 0.5.
    Shape toy = Block({0.46f, 0.42f, 0.72f}, look.paint, 0.04f).At(0, 0.06f, -0.14f);
    toy += Block({0.43f, 0.33f, 0.34f}, look.skirt, 0.06f).At(0, 0.06f, 0.33f);
    toy += Block({0.48f, 0.05f, 0.74f}, kWhite, 0.02f).At(0, 0.45f, -0.14f);
    toy += Block({0.436f, 0.11f, 0.16f}, kGlass).At(0, 0.22f, 0.34f) +
           Block({0.3f, 0.11f, 0.02f}, kGlass).At(0, 0.22f, 0.495f);
    Shape side = Panel(0.5f, 0.17f, kCharcoal, 0.002f).At(-0.12f, 0.31f, 0);
    side += Stripes(0.56f, 0.15f, 6, look.stripe, kWhite).TurnedX(55).At(-0.12f, 0.44f, 0);
    side += Wheel(0.09f, 0.05f, look.stripe, 8).Row(2, {0.6f, 0, 0}).At(0, 0.09f, 0);
    toy += FacingRight(side, {0.23f, 0, 0}).PairX();
    return toy + FacingRight(look.dish().Scaled(0.18f), {0, 0.5f, -0.14f});
}

}  // namespace

const Model& TruckFront(KQFoodTruckType type) { return Shared<BuildFront>(type); }
const Model& TruckBody(KQFoodTruckType type, int level) {
    // Clamped before the lookup, so level 0 asks for the same model as level 1, and the builders
    // can count on a level from 1 to 3.
    return Shared<BuildBody>(type, Clamp(level, 1, kLevelCount));
}
const Model& TruckRearEnd(KQFoodTruckType type) { return Shared<BuildRearEnd>(type); }
Model WholeTruck(KQFoodTruckType type, int level) {
    return BuildWhole(type, Clamp(level, 1, kLevelCount));
}
const Model& ToyTruck(KQFoodTruckType type) { return Shared<BuildToy>(type); }

}  // namespace models
