/*
 * Builds a table that carries a small copy of a branch, and the figure for its bussers. The city
 * chooses the scenery, while the branch plan supplies truck sites and table sections, which
 * OnBoard maps from the lot to the board. Scenery is modelled with the table top as y = 0 and
 * lifted by kTop in BuildBoard; what comes from OnBoard is at that height already. The near side
 * is -z, where the road and the name plate are. Trucks and bussers are left as points for others
 * to fill.
 */
#include "content/models/garage/garage.h"
#include "content/models/palette.h"
#include "content/models/store/branch_plan.h"
#include "content/models/town/buildings.h"
#include "content/models/town/landmarks.h"
#include "content/models/town/street_furniture.h"

namespace models {
namespace {

using namespace palette;
using namespace shapes;
using DescriptorElement::KQCityType;

constexpr Vec2 kSize{3.6f, 3.0f};
constexpr float kTop = 0.95f;
/// Everything behind this is scenery.
constexpr float kBackdrop = 0.7f;
// Halfway between the backdrop's front edge and the board's far edge: (0.7 + 1.5) / 2 = 1.1.
constexpr float kBackdropMiddle = (kBackdrop + kSize.y / 2) / 2;
constexpr float kToyScale = 0.085f;

// Three strips from front to back: road from z = -1.5 to -1.1, paving to 0.7 and backdrop to 1.5.
// They end at different heights, which gives the kerb a step, but all reach down to -0.05, 1 cm
// into the table's top at kTop - 0.04. Nine dashes at a pitch of 0.4 fill the width of 3.6.
Shape Land(Color paving, Color backdrop) {
    const auto strip = [](float from, float to, float height, Color color) {
        return Span({-kSize.x / 2, -0.05f, from}, {kSize.x / 2, height, to}, color);
    };
    constexpr float kKerb = 0.4f - kSize.y / 2;
    return strip(-kSize.y / 2, kKerb, -0.02f, kAsphalt) + strip(kKerb, kBackdrop, 0, paving) +
           strip(kBackdrop, kSize.y / 2, -0.01f, backdrop) +
           Patch(Rectangle(0.2f, 0.03f), kWhite).Row(9, {0.4f, 0, 0}).At(0, -0.016f, kKerb - 0.2f);
}

/// Where a point of the branch's lot lies on its board: the lot from the road to the promenade
/// fills the land in front of the backdrop.
Vec3 OnBoard(Vec3 lot) {
    // This must equal kKerb in Land, or trucks and bays slip off the paving. Width and depth have
    // scales of their own: x = kHalfWidth lands on 1.8, kerb and kSquareNorth on -1.1 and 0.7. The
    // height of the lot's point is dropped.
    constexpr float kKerbOnBoard = 0.4f - kSize.y / 2;
    constexpr float kAcross = kSize.x / (2 * branch_plan::kHalfWidth);
    constexpr float kAlong =
        (kBackdrop - kKerbOnBoard) / (branch_plan::kSquareNorth - branch_plan::kKerb);
    return {lot.x * kAcross, kTop, kKerbOnBoard + (lot.z - branch_plan::kKerb) * kAlong};
}

Shape Toy(const Shape& shape, float x, float z = kBackdropMiddle, float scale = 1) {
    // Scaling comes first, so x and z are metres on the board. At -0.01 a toy stands level with
    // the backdrop strip.
    return shape.Scaled(kToyScale * scale).At(x, -0.01f, z);
}

Shape ParkScenery() {
    Shape park = Land(kSandstone, kGrass) + Toy(FerrisWheel(), 1.15f, 1.2f, 0.55f) +
                 Toy(Bandstand(), -1.0f, kBackdropMiddle, 1.1f);
    int seed = 0;
    for (const auto& [x, leaves] :
         {std::pair{-1.55f, kLeaf}, {-0.4f, kOrange}, {0.0f, kLeaf}, {0.4f, kMustard}})
        park += Toy(RoundTree(leaves, ++seed), x, kBackdropMiddle, 1.2f);
    return park;
}

// The palms take just x and z from OnBoard. Its height already holds kTop, which BuildBoard adds
// to the whole scenery.
Shape HarbourScenery() {
    return Land(kPaper, kWater) + Toy(Lighthouse(), 1.35f, kBackdropMiddle, 0.7f) +
           Toy(SailingBoat(kNavy, kYellow), -1.2f) + Toy(FishingBoat(kRed), 0.1f) +
           Toy(PalmTree(1), OnBoard({6.5f, 0, -2.6f}).x, OnBoard({6.5f, 0, -2.6f}).z, 1.2f).PairX();
}

Shape DowntownScenery() {
    Shape town =
        Land(Lerp(kBrick, kSandstone, 0.62f), kStone) + Toy(Cinema(), 0, kBackdrop + 0.15f, 0.8f);
    town += Toy(FarHouse({"", kBrick, kGreen, kWhite, RoofStyle::Flat, 2}, 7, 1), -0.74f,
                kBackdrop + 0.15f, 0.8f);
    town += Toy(FarHouse({"", kPeach, kWine, kSlate, RoofStyle::Mansard, 2}, 7, 2), 0.74f,
                kBackdrop + 0.15f, 0.8f);
    // The towers stand behind the row of houses and rise above the board by 30 and 34 * 0.085 *
    // 0.45, about 1.15 and 1.3 m.
    return town + Toy(Tower({16, 30, 14}, kDenim, 1), -1.38f, kBackdropMiddle, 0.45f) +
           Toy(Tower({16, 34, 14}, kLightGrey, 2), 1.38f, kBackdropMiddle, 0.45f);
}

Shape Table() {
    Shape table =
        Block({kSize.x + 0.2f, 0.18f, kSize.y + 0.2f}, kWood, 0.04f).At(0, kTop - 0.22f, 0);
    // The legs are 0.75 high and the top begins at 0.73, so they end inside it without a gap.
    return table + Cone(0.07f, 0.11f, kTop - 0.2f, kDarkWood, 8)
                       .At(kSize.x / 2 - 0.2f, 0, kSize.y / 2 - 0.2f)
                       .PairX()
                       .PairZ();
}

Model BuildBoard(KQCityType city) {
    // Any city besides City2 and City3 gets the park, though its trucks and bussers still follow
    // its own plan.
    const Shape scenery = city == KQCityType::City2   ? HarbourScenery()
                          : city == KQCityType::City3 ? DowntownScenery()
                                                      : ParkScenery();
    const Pose plate{{0, kTop - 0.2f, -kSize.y / 2 - 0.42f}, Euler(38, 0, 0)};
    const Vec2 plateSize = kBoardNameSize + Vec2(0.3f, 0.12f);
    const Shape namePlate =
        Extrude(RoundedRectangle(plateSize.x, plateSize.y, 0.14f), 0.06f, kNavy, 0.015f);

    // The trucks stand as at the branch's sites, and two bussers by each section's tables.
    const branch_plan::Plan& plan = branch_plan::PlanOf(city);
    std::vector<Pose> trucks;
    for (const branch_plan::Spot& site : plan.sites)
        trucks.push_back({OnBoard(site.position), Yaw(site.yaw)});
    Shape bays;
    // OnBoard gives the height of the paving, so the bay is raised by 4 mm to lie visibly on top.
    for (const Pose& truck : trucks)
        bays += Patch(RoundedRectangle(0.6f, 1.1f, 0.1f), kWhite).At(0, 0.004f, 0).Placed(truck);
    std::vector<Pose> bussers;
    // Bussers are stored in pairs in the order of the sections: section 1 has points 2 and 3, at
    // 0.17 to either side of its tables' middle. The toy's face is at +z, and the half turn makes
    // it look towards the near side.
    for (const branch_plan::Section& section : plan.sections) {
        const Vec2 tables = section.tableFloor.Center();
        for (const float side : {-1.0f, 1.0f})
            bussers.push_back(
                {OnBoard({tables.x, 0, tables.y}) + Vec3(0.17f * side, 0, 0), Yaw(180)});
    }

    Model board(Table() + scenery.At(0, kTop, 0) + bays + namePlate.Placed(plate) +
                Span({-0.6f, kTop - 0.26f, plate.position.z + 0.04f},
                     {0.6f, kTop - 0.2f, -kSize.y / 2}, kDarkWood));
    const Shape rim =
        Prism(RoundedRectangle(kSize.x + 0.42f, kSize.y + 0.42f, 0.2f), 0.08f, kYellow)
            .At(0, kTop - 0.16f, 0);
    // The halo is 0.06 larger than the plate on each side and lies in its middle plane, so the
    // plate covers all but a border. As a piece apart from the board, it can be switched together
    // with the rim.
    const Shape halo =
        Decal(RoundedRectangle(plateSize.x + 0.12f, plateSize.y + 0.12f, 0.19f), kYellow)
            .Placed(plate);
    board.AddPiece("Highlight", rim + halo, {.surface = Surface::Bright, .castsShadow = false});
    // The offset is in the plate's own axes, so the text follows its tilt and floats in front of
    // its 6 cm thickness.
    board.AddPoint("Name", plate * Pose{.position = {0, 0, -0.04f}});
    board.AddPoints("Trucks", trucks).AddPoints("Bussers", bussers);
    return board;
}

// The body is a stack of profiles given as radius and height, where the shirt starts at 0.1, the
// height at which the legs end. Eyes and cap peak make +z the front.
Shape BuildToyBusser() {
    Shape toy = Lathe({{0.1f, 0}, {0.1f, 0.03f}, {0.07f, 0.04f}, {0.07f, 0.1f}}, kDenim, 10);
    toy += Lathe({{0.078f, 0.1f}, {0.072f, 0.2f}, {0.03f, 0.24f}}, kOrange, 10) +
           Cylinder(0.079f, 0.022f, kWhite, 10).At(0, 0.14f, 0);
    toy += Sphere(0.075f, kSkinTan).At(0, 0.3f, 0) +
           Sphere(0.011f, kBlack, 6).At(0.027f, 0.3f, 0.067f).PairX();
    return toy + Dome(0.077f, kGreen).At(0, 0.32f, 0) +
           Block({0.1f, 0.01f, 0.06f}, kGreen).At(0, 0.32f, 0.08f);
}

}  // namespace

const Model& BranchBoard(KQCityType city) { return Shared<BuildBoard>(city); }

const Model& ToyBusser() { return Shared<BuildToyBusser>(); }

}  // namespace models
