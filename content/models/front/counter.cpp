/*
 * Builds the models at a food truck's windows, along with a tip jar, an ordering kiosk and a menu
 * tag, by adding up coloured primitive shapes. The counter and the serving table share one
 * cupboard builder and take their colours from the kitchen look of the truck kind. Small fittings
 * are modelled about their own origins and then moved into place, and the named points are added
 * to the finished model for other code to attach things to. Several points derive from the same
 * constants as the shapes they belong to, so the two move together.
 */
#include "content/models/front/counter.h"

#include "content/models/kitchen/furniture.h"

namespace models {
namespace {

using namespace palette;
using namespace shapes;
using truck_plan::kWorktop;

// From the cashier's eyes the till lies left of the customer, and the mat and the reader below
// them: the checkout panel covers all that is further right.
constexpr Vec3 kTill{-0.43f, kWorktop, -0.04f};
// The mat's shape and the "Change" point both start from here, so moving this one value moves
// both.
constexpr Vec3 kMat{0.04f, kWorktop, -0.04f};
constexpr Vec3 kReader{0.16f, kWorktop, 0.24f};
// Degrees by which the reader's pad is tilted towards the cashier. The "CardSlot" point has angles
// of its own and doesn't follow this value.
constexpr float kReaderSlope = 24;

// The middle of the till's glass. The monitor is placed with this pose and the "Screen" point
// hands it out, so whatever is put at the point keeps the monitor's tilt.
Pose ScreenPose() { return {kTill + Vec3{0, 0.245f, -0.05f}, Euler(18, 0, 0)}; }

/// A cupboard under a wooden top with a painted edge. It is a little wider than its footprint, so
/// that the two in the windows meet.
Shape WindowCupboard(const truck_plan::Footprint& footprint, const KitchenLook& look) {
    constexpr int kBoards = 5;
    // Only the width grows, by 0.1 on either side. The depth stays that of the footprint, since
    // the boards below divide it.
    const Vec3 size = footprint.size + Vec3{0.2f, 0, 0};
    const float board = size.z / kBoards;
    Shape top = Box({size.x, 0.06f, 0.035f}, look.accent).At(0, kWorktop - 0.022f, -size.z / 2);
    for (int i = 0; i < kBoards; ++i) {
        // The boards alternate between two mixes of wood. Their middles are measured from the -z
        // edge: with five boards the first lies at -0.4 of the depth and the last at +0.4, so
        // together they fill it exactly.
        top += Box({size.x, 0.02f, board}, Lerp(kLightWood, kWood, i % 2 ? 0.42f : 0.18f), 0.003f)
                   .At(0, kWorktop - 0.007f, board * (float(i) + 0.5f) - size.z / 2);
    }
    return Cupboard({size}, look.paint) + top;
}

Shape Till(const KitchenLook& look) {
    Shape drawer = Block({0.5f, 0.066f, 0.34f}, kCharcoal, 0.012f);
    drawer += Box({0.44f, 0.04f, 0.02f}, look.paint, 0.007f).At(0, 0.031f, -0.17f);
    drawer += Box({0.12f, 0.014f, 0.02f}, kChrome, 0.005f).At(0, 0.031f, -0.185f);
    drawer += Block({0.12f, 0.14f, 0.06f}, kSlate, 0.012f).At(0, 0.06f, 0.02f);

    // The frame is 0.05 larger than the screen both ways, 0.52 by 0.379. The black sheet is 0.034
    // smaller than that, 0.486 by 0.345, which leaves a dark margin of 0.008 around the glass.
    const Vec2 frame = kTillScreenSize + 0.05f;
    Shape monitor = Extrude(RoundedRectangle(frame.x, frame.y, 0.035f), 0.04f, look.paint, 0.01f)
                        .At(0, 0, 0.024f);
    monitor +=
        Decal(RoundedRectangle(frame.x - 0.034f, frame.y - 0.034f, 0.02f), kBlack).At(0, 0, 0.002f);
    // The customers' side.
    monitor += (Lettering("Order", 0.085f, kWhite).At(0, 0.09f, 0) +
                Lettering("here", 0.085f, look.accent).At(0, -0.03f, 0))
                   .TurnedY(180)
                   .At(0, 0, 0.047f);
    // The drawer is moved without turning, while the monitor was modelled about the middle of its
    // glass and so takes the tilted pose.
    return drawer.At(kTill) + monitor.Placed(ScreenPose());
}

/// A wedge with a display and keys, and the slot along its far edge.
Shape CardReader() {
    // The display and the keys are laid out flat, with y = 0 as the pad's upper surface. The pad,
    // 0.035 thick, is therefore sunk by half of that before the whole is tilted.
    Shape face = Patch(Rectangle(0.11f, 0.04f), kMint).At(0, 0.001f, 0.045f);
    face += Block({0.028f, 0.007f, 0.016f}, kLightGrey)
                .Row(3, {0.038f, 0, 0})
                .Row(3, {0, 0, 0.024f})
                .At(0, 0, -0.018f);
    const Color actions[] = {kRed, kYellow, kGreen};
    for (int i = 0; i < 3; ++i)
        face += Block({0.028f, 0.007f, 0.016f}, actions[i]).At(0.038f * float(i - 1), 0, -0.066f);
    const Shape pad = Box({0.15f, 0.035f, 0.19f}, kCharcoal, 0.01f).At(0, -0.0175f, 0) + face;
    // The pad is tilted before it is lifted, so it turns about the middle of its upper surface.
    // The upright block with the slot is added afterwards and stays level.
    return (pad.TurnedX(-kReaderSlope).At(0, 0.07f, 0) +
            Block({0.16f, 0.085f, 0.05f}, kSlate, 0.01f).At(0, 0, 0.105f))
        .At(kReader);
}

Shape ChangeMat(const KitchenLook& look) {
    // The cream sheet lies 0.002 above the 0.012 thick mat, so that the two surfaces don't
    // coincide and flicker. The "Change" point is higher still, at 0.018.
    return (Prism(RoundedRectangle(0.38f, 0.28f, 0.05f), 0.012f, look.paint, 0.004f) +
            Patch(RoundedRectangle(0.345f, 0.245f, 0.036f), kCream).At(0, 0.014f, 0))
        .At(kMat);
}

Shape Bell() {
    // Stacked from the bottom up with small overlaps: the dome ends at 0.064 and the stem starts
    // at 0.06, so no gap shows between them.
    return Cylinder(0.055f, 0.016f, kCharcoal, 12, 0.005f) + Dome(0.048f, kGold).At(0, 0.016f, 0) +
           Cylinder(0.005f, 0.018f, kChrome, 6).At(0, 0.06f, 0) +
           Cylinder(0.013f, 0.007f, kChrome, 8).At(0, 0.076f, 0);
}

Shape NapkinHolder(Color paint) {
    return Block({0.13f, 0.085f, 0.075f}, paint, 0.01f) + Box({0.1f, 0.07f, 0.008f}, kWhite)
                                                              .TurnedZ(5)
                                                              .Row(3, {0.002f, 0, 0.018f})
                                                              .At(0, 0.09f, 0);
}

Model BuildCounter(KQFoodTruckKind kind) {
    const KitchenLook& look = KitchenLookOf(kind);
    Shape fittings = Till(look) + CardReader();
    fittings += Bell().At(0.42f, kWorktop, -0.08f);
    fittings += NapkinHolder(look.paint).TurnedY(15).At(0.66f, kWorktop, -0.02f);

    // The cupboard and the mat are added after the fittings have been shaded, so these shading
    // values touch the small things alone.
    Model model = FurnitureModel(WindowCupboard(truck_plan::kCounter, look) + ChangeMat(look) +
                                 fittings.Shaded(0.25f, 0.06f));
    model.AddPoint("Screen", ScreenPose());
    model.AddPoint("CardSlot", {kReader + Vec3{0, 0.12f, 0.11f}, Euler(-12, 180, 90), Vec3{0.75f}});
    model.AddPoint("Drawer", {kTill + Vec3{0.1f, 0.09f, -0.2f}});
    model.AddPoint("Change", {kMat + Vec3{0, 0.018f, 0}});
    // The tray and the tip jar have no shape here to derive from. These two positions have to be
    // checked by hand when the fittings move.
    model.AddPoint("Tray", {{0.1f, kWorktop, 0.55f}});
    model.AddPoint("TipJar", {{0.5f, kWorktop, 0.22f}, Yaw(20)});
    return model;
}

Model BuildTipJar() {
    constexpr float kRadius = 0.088f;
    constexpr float kHeapHeight = 0.17f;
    constexpr float kFoot = 0.014f;
    constexpr float kNeck = 0.225f;

    const Shape label = Extrude(RoundedRectangle(0.115f, 0.06f, 0.014f), 0.004f, kYellow) +
                        Lettering("Tips", 0.032f, kBrown).At(0, 0, -0.004f);
    Model model(Cylinder(kRadius, kFoot, Lerp(kGlass, kWhite, 0.4f), 14, 0.004f) +
                Torus(0.07f, 0.011f, kRed, 14).At(0, kNeck, 0) +
                label.At(0, 0.135f, -kRadius - 0.003f).Ring(2));

    // The heap is modelled downwards from its own origin, which its pose puts at 0.184, the height
    // of a full heap above the foot. Lowering the piece thus sinks the money, with y = 0 as its
    // surface.
    Shape heap;
    constexpr int kLayers = 10;
    for (int i = 0; i < kLayers; ++i) {
        const Color color = i % 3 == 0 ? kGold : i % 3 == 1 ? kGreen : kMint;
        // Layers are 0.017 high. The first starts at -0.1695, half a millimetre clear of the foot,
        // and the last, a gold one, ends at 0.0005. Turning the seven-sided discs by 23 degrees
        // more each time keeps their corners from lining up.
        heap += Cylinder(0.074f + 0.004f * Scatter(i), kHeapHeight / kLayers, color, 7)
                    .TurnedY(23 * float(i))
                    .At(0, kHeapHeight * (float(i) / kLayers - 1) + 0.0005f, 0);
    }
    const MaterialPtr filled = Material::Make(Shading::Filled);
    filled->doubleSided = true;
    model.AddPiece("Money", heap, {.pose = {{0, kFoot + kHeapHeight, 0}}, .material = filled});
    // The glass is a piece of its own because it needs another surface than the opaque body. It is
    // two-sided so that the far wall is also seen, through the near one.
    model.AddPiece("Glass",
                   Lathe({{kRadius, kFoot}, {kRadius, 0.185f}, {0.068f, 0.21f}, {0.068f, kNeck}},
                         kGlass.WithAlpha(0.38f), 14)
                       .TwoSided(),
                   {.surface = Surface::Glass});
    model.AddPoint("Mouth", {{0, kNeck - 0.02f, 0}, Euler(0, 0, 90)});
    return model.SeenWithin(kFurnitureDrawDistance);
}

Model BuildServeTable(KQFoodTruckKind kind) {
    const KitchenLook& look = KitchenLookOf(kind);
    Shape body = WindowCupboard(truck_plan::kServeTable, look);
    std::vector<Pose> trays;
    // The order of these loops fixes the numbers of the points: "Trays0" to "Trays2" lie at the
    // window, in the order middle, -x, +x, and "Trays3" to "Trays5" repeat that behind them.
    for (const float z : {0.18f, -0.165f})
        for (const float x : {0.f, -0.52f, 0.52f})
            trays.push_back({{x, kWorktop + 0.004f, z}});
    // On the ledge, for the customers.
    body += (NapkinHolder(look.paint).At(-0.6f, kWorktop, 0.58f) + Bell().At(0.6f, kWorktop, 0.58f))
                .Shaded(0.25f, 0.06f);
    return FurnitureModel(body).AddPoints("Trays", trays);
}

Model BuildKiosk() {
    Shape head = Box({0.6f, 0.85f, 0.1f}, kRed, 0.03f) +
                 Lettering("Order", 0.08f, kWhite).At(0, 0.34f, -0.055f);
    head += Box({0.16f, 0.1f, 0.06f}, kCharcoal, 0.012f).At(0.15f, -0.34f, -0.06f);
    Shape screen = Panel(0.5f, 0.52f, kCream);
    const Color tiles[] = {kOrange, kYellow, kLime, kCoral};
    for (int i = 0; i < 4; ++i) {
        // Bit by bit, i picks the column and the row: 0 is at (-0.115, -0.12), 1 at (0.115,
        // -0.12), 2 at (-0.115, 0.12) and 3 at (0.115, 0.12).
        screen += Decal(RoundedRectangle(0.2f, 0.2f, 0.03f), tiles[i])
                      .At(i % 2 ? 0.115f : -0.115f, i / 2 ? 0.12f : -0.12f, -0.003f);
    }
    const Pose headPose{{0, 1.3f, 0}, Euler(10, 0, 0)};
    Model model((Block({0.55f, 0.06f, 0.45f}, kCharcoal, 0.02f) +
                 Block({0.24f, 1.1f, 0.1f}, kSteel, 0.02f).At(0, 0, 0.04f) + head.Placed(headPose))
                    .Shaded());
    // The screen has the same pose as the head, so it tilts with it. Its offset of -0.054 puts it
    // just in front of the head's face at -0.05.
    return model.AddPiece("Screen", screen.At(0, 0, -0.054f),
                          {.pose = headPose, .surface = Surface::Bright});
}

Model BuildMenuTag() {
    const Pose face{{0, 0.2f, -0.012f}, Euler(8, 0, 0)};
    const Shape board =
        Box({kMenuTagSize.x + 0.03f, kMenuTagSize.y + 0.03f, 0.02f}, kWood, 0.006f) +
        Panel(kMenuTagSize.x, kMenuTagSize.y, kCream, 0.012f);
    // The board is set back by 0.014 before it is tilted, so that the "Face" point lies slightly
    // in front of it and things put there aren't buried in the wood.
    return Model(Block({0.2f, 0.04f, 0.1f}, kDarkWood, 0.01f) + board.At(0, 0, 0.014f).Placed(face))
        .AddPoint("Face", face);
}

}  // namespace

// The builders return models by value, while these hand out references to the results that Shared
// holds.
const Model& Counter(KQFoodTruckKind kind) { return Shared<BuildCounter>(kind); }
const Model& TipJar() { return Shared<BuildTipJar>(); }
const Model& ServeTable(KQFoodTruckKind kind) { return Shared<BuildServeTable>(kind); }
const Model& Kiosk() { return Shared<BuildKiosk>(); }
const Model& MenuTag() { return Shared<BuildMenuTag>(); }

}  // namespace models
