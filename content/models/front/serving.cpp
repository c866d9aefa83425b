/*
 * Models trays, a paper bag and a trash can from simple solids, with y = 0 as the ground under
 * each. Both trays begin with TrayShape; the used one adds its contents as named pieces, so that
 * they can be addressed apart from the tray. The can likewise keeps its lid as a piece of its own,
 * placed at the hinge. Trays and bag share one draw distance, and the can sets none.
 */
#include "content/models/front/serving.h"

#include "content/models/front/money.h"
#include "content/models/kitchen/furniture.h"

namespace models {
namespace {

using namespace palette;
using namespace shapes;

/// Trash has to be found from across the square.
constexpr float kTrayDrawDistance = 24;

/// With a liner of checked paper.
Shape TrayShape() {
    constexpr Color kPlastic = kTeal;
    Shape tray = Tub({kTraySize.x - 0.02f, 0.028f, kTraySize.y - 0.02f}, 0.008f, kPlastic, 0.01f);
    const Vec2 liner = kTraySize - 0.075f;
    tray += Patch(Rectangle(liner.x, liner.y), kCream.Shaded(0.94f)).At(0, kTrayFloor - 0.002f, 0);
    // The liner is 15 checks wide: 0.415 / 15 gives squares of about 0.028, and eight of them at
    // twice that pitch leave seven gaps and end flush with both edges. PairZ repeats the row along
    // the other long side. The liner lies 2 mm below the checks so that the two don't share a
    // plane.
    const Shape check = Patch(Rectangle(liner.x / 15, liner.x / 15), kCoral);
    return tray + check.Row(8, {liner.x / 7.5f, 0, 0})
                      .At(0, kTrayFloor, (liner.y - liner.x / 15) / 2)
                      .PairZ();
}

Model BuildServeTray() { return Model(TrayShape()).SeenWithin(kTrayDrawDistance); }

Model BuildToGoBag() {
    constexpr Vec3 kSize{0.22f, 0.21f, 0.13f};
    Shape bag = Block(kSize, kCardboard, 0.008f).Graded(kCardboard.Shaded(0.88f), kLightWood);
    bag += Patch(Rectangle(kSize.x - 0.02f, kSize.z - 0.02f), kBrown).At(0, kSize.y + 0.002f, 0);
    bag += Box({0.08f, 0.08f, 0.012f}, kWhite).TurnedZ(40).At(0.03f, kSize.y, 0);
    const Shape badge =
        Decal(Circle(0.062f, 14), kRed) + Decal(Star(0.044f, 0.02f), kCream).At(0, 0, -0.002f);
    const Shape handle = Tube(Spline({{-0.05f, 0.18f, 0},
                                      {-0.04f, 0.25f, 0.025f},
                                      {0, 0.27f, 0.05f},
                                      {0.04f, 0.25f, 0.025f},
                                      {0.05f, 0.18f, 0}},
                                     1),
                              0.006f, kBrown, 4);
    // Ring(2) puts badge and handle on the front and, by a half turn, on the back. The handle's
    // curve bends towards +z, which is inwards from the front face, so the two handles lean
    // together over the opening.
    bag += (badge.At(0, 0.095f, 0) + handle).At(0, 0, -kSize.z / 2 - 0.002f).Ring(2);
    return Model(bag).SeenWithin(kTrayDrawDistance);
}

Shape Scraps() {
    Shape scraps = Tub({0.19f, 0.04f, 0.12f}, 0.005f, kRed, 0.012f).TurnedY(18).At(-0.1f, 0, 0.04f);
    scraps += Lump(0.045f, kWhite, true).Roughened(0.014f, 1).At(-0.11f, 0.05f, 0.04f);
    scraps += Lump(0.04f, kButter, true).Roughened(0.012f, 2).At(0.04f, 0.032f, 0.06f);
    scraps += Patch(Star(0.03f, 0.02f, 6), kKetchup).At(-0.14f, 0.002f, -0.07f);
    // Steps of 70 degrees turn the four sticks to 0, 70, 140 and 210, so no two are parallel.
    for (int i = 0; i < 4; ++i) {
        scraps += Block({0.04f, 0.01f, 0.01f}, kFried)
                      .TurnedY(70 * float(i))
                      .At(-0.06f + 0.04f * Scatter(i), 0, -0.075f + 0.025f * Scatter(i, 1));
    }
    return scraps;
}

// PlainBill stands upright, hence the quarter turn about x that lays it flat. The upper bill is
// tilted by 9 degrees, which lowers its end by 0.0855 * sin 9 = 0.013; from a height of 0.022 it
// still clears the lower bill at 0.004.
Shape Tip() {
    const Shape bill = PlainBill(kGreen).Scaled(0.9f).TurnedX(90);
    return bill.TurnedY(-25).At(0.11f, 0.004f, -0.05f) +
           bill.TurnedZ(9).TurnedY(20).At(0.12f, 0.022f, -0.05f) +
           Cylinder(0.026f, 0.024f, kGold, 8).At(0.04f, 0, -0.1f);
}

Model BuildTrashTray() {
    // The contents are modelled with the tray's floor as y = 0, and this pose lifts them onto it.
    // The pieces share it, and their places on the tray are part of their meshes.
    const PieceOptions onTray{.pose = {{0, kTrayFloor, 0}}};
    const Shape cup = Cone(0.03f, 0.042f, 0.11f, kRed, 8) +
                      Cylinder(0.045f, 0.01f, kWhite, 8).At(0, 0.11f, 0) +
                      Rod({0, 0.11f, 0}, {0.02f, 0.17f, 0}, 0.005f, kYellow, 4);
    Model model(TrayShape());
    model.AddPiece("Scraps", Scraps(), onTray);
    // The cup starts hidden, so whoever uses the model has to show it.
    model.AddPiece("Cup", cup.At(0.16f, 0, 0.08f), {.pose = onTray.pose, .hidden = true});
    model.AddPiece("Tip", Tip(), onTray);
    return model.SeenWithin(kTrayDrawDistance);
}

Model BuildTrashCan() {
    constexpr float kRim = 0.86f;
    constexpr float kRadius = 0.31f;
    Shape can = Lathe({{0.25f, 0.05f}, {kRadius, kRim}}, kGreen, 14).Graded(kBottleGreen, kGreen);
    can += Lathe({{0.28f, 0}, {0.28f, 0.07f}, {0.25f, 0.09f}}, kCharcoal, 14);
    // The profile climbs the outside of the rim, crosses it and runs down to a closed bottom at
    // 0.6, so the open can looks 0.26 deep.
    can += Lathe({{kRadius - 0.01f, kRim - 0.07f},
                  {kRadius + 0.02f, kRim - 0.06f},
                  {kRadius + 0.02f, kRim},
                  {kRadius - 0.03f, kRim},
                  {0.24f, 0.6f},
                  {0, 0.6f}},
                 kCharcoal, 14);
    // The wall widens by 0.06 over a height of 0.81, a slope of about 4.2 degrees that the ribs
    // and the plate follow. Starting at 22.5 degrees, the eight ribs leave the front free for
    // pedal and plate and the back for the hinge.
    can += Box({0.035f, 0.58f, 0.03f}, kBottleGreen)
               .TurnedX(4.2f)
               .At(0, 0.44f, 0.275f)
               .TurnedY(22.5f)
               .Ring(8);
    can += Box({0.2f, 0.03f, 0.14f}, kSteel, 0.01f).TurnedX(-10).At(0, 0.06f, 0.32f);
    can += Box({0.16f, 0.07f, 0.07f}, kCharcoal).At(0, kRim, -kRadius - 0.01f);
    const Shape plate = Extrude(RoundedRectangle(0.36f, 0.17f, 0.04f), 0.03f, kCream) +
                        Lettering("Trash", 0.075f, kBottleGreen).At(0, 0, -0.02f);
    can += plate.TurnedX(-4.2f).TurnedY(180).At(0, 0.58f, 0.3f);

    const Shape lid =
        Lathe({{0, 0}, {0.335f, 0}, {0.335f, 0.04f}, {0.26f, 0.1f}, {0.12f, 0.135f}, {0, 0.14f}},
              kGreen, 14) +
        Tube({{-0.08f, 0.12f, 0}, {-0.06f, 0.19f, 0}, {0.06f, 0.19f, 0}, {0.08f, 0.12f, 0}}, 0.016f,
             kYellow, 5);
    Model model(can);
    // The lid's mesh is moved forward by kRadius and its pose back by the same, so it sits centred
    // when shut but turns about the rear edge of the rim. Change both together.
    model.AddPiece("Lid", lid.At(0, 0, kRadius), {.pose = {{0, kRim, -kRadius}}});
    return model.AddPoint("Mouth", {{0, kRim, 0}});
}

}  // namespace

const Model& ServeTray() { return Shared<BuildServeTray>(); }
const Model& ToGoBag() { return Shared<BuildToGoBag>(); }
const Model& TrashTray() { return Shared<BuildTrashTray>(); }
const Model& TrashCan() { return Shared<BuildTrashCan>(); }

}  // namespace models
