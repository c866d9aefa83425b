/*
 * Builds the meshes for the game's sign and turns two pictures into sprites. NameSign is an
 * ordinary shape that Logo reuses, while Logo and AppIcon hand MakeIcon a builder for their pieces
 * and a straight-on camera from Frontal. The viewer looks from -z, so a smaller z lies nearer and
 * the layers are ordered by it.
 */
#include "content/models/logo.h"

#include "content/models/palette.h"
#include "content/models/store/trucks.h"
#include "content/models/town/trimmings.h"
#include "engine/render/icon.h"

namespace models {
namespace {

using namespace palette;
using namespace shapes;

/// Seen a little from ahead and above, with its windows towards -z.
IconPiece Mascot(Vec3 position, float scale) {
    const Pose pose{position, Euler(-7, 0, 0) * Yaw(116), Vec3(scale)};
    return {WholeTruck(KQFoodTruckType::FoodTruck_HotDog1).GetMesh(), pose.Matrix()};
}

IconSettings Frontal(int size, float rimWidth) {
    return {.size = size, .yaw = 180, .pitch = 0, .rimWidth = rimWidth};
}

}  // namespace

Shape NameSign() {
    Shape sign = Extrude(RoundedRectangle(6, 1.6f, 0.55f, 8), 0.2f, kRed, 0.05f);
    sign += Decal(RoundedRectangle(5.7f, 1.3f, 0.42f, 8), kWine).At(0, 0, -0.11f);
    const Shape letters =
        RaisedLettering("Curbside", 0.92f, kYellow, 0.23f).Graded(kYellow, kCream);
    // Dividing by the measured width makes the lettering 5.25 wide whatever the text, inside the
    // 5.7 wide wine panel.
    sign +=
        letters.Scaled(5.25f / letters.GetBounds().Size().x, 1, 0.8f).Glowing().At(0, 0, -0.16f);
    return sign + Valance(5.0f, 11, kWhite, kRed).At(0, -0.78f, 0);
}

const SpritePtr& Logo() {
    static const SpritePtr logo = MakeIcon(
        [] {
            // The white disc is 0.15 larger and 0.1 further back, so it shows as a rim. At z 5 the
            // sun stays behind the truck at 2.2.
            const Shape sun = (Decal(Circle(2.6f, 64), kWhite).At(0, 0, 0.1f) +
                               Decal(Circle(2.45f, 64), kSkyBlue).Graded(kWhite, kBlue))
                                  .At(0, 1.9f, 5);
            return std::vector<IconPiece>{{ToMesh(NameSign() + sun)},
                                          Mascot({-0.55f, 1.02f, 2.2f}, 0.55f)};
        },
        Frontal(1024, 0.008f));
    return logo;
}

const SpritePtr& AppIcon() {
    static const SpritePtr icon = MakeIcon(
        [] {
            const Shape tile = Decal(RoundedRectangle(9.6f, 9.6f, 2.1f, 6), kSkyBlue)
                                   .Graded(kWhite, kYellow)
                                   .At(0, 0, 8);
            const Shape ground =
                tile.Clipped({0, -1.9f, 0}, -axis::kUp).Painted(kTeal).At(0, 0, -0.1f);
            return std::vector<IconPiece>{{ToMesh(tile + ground)}, Mascot({-1.25f, -2.75f, 0}, 1)};
        },
        Frontal(256, 0));
    return icon;
}

}  // namespace models
