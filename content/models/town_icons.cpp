/*
 * Registers the sprites for the logo, the app icon, the food trucks and the cities. Trucks and
 * cities are rendered from models: each sprite has a function that hands `MakeIcon` a mesh builder
 * and a view. A city's model is an emblem, a few landmarks on an `Island` whose top is the ground
 * they stand on.
 */
#include "content/models/logo.h"
#include "content/models/palette.h"
#include "content/models/store/trucks.h"
#include "content/models/town/buildings.h"
#include "content/models/town/landmarks.h"
#include "content/models/town/street_furniture.h"
#include "engine/render/icon.h"
#include "engine/scene/resources.h"
#include "game/catalog/business_types.h"

namespace {

using namespace models;
using namespace palette;
using namespace shapes;
using DescriptorElement::KQCityType;

Shape Island(float radius, Color color) {
    // Lowered by its own thickness so that the top lies at y = 0: a radius of 7 gives a disc from
    // -1 to 0.
    return Cylinder(radius, radius / 7, color, 24, radius / 30).At(0, -radius / 7, 0);
}

Shape ParkEmblem() {
    return Island(7, kGrass) + Bandstand().At(0.8f, 0, -2) +
           RoundTree(kOrange, 1).Scaled(1.7f).At(-3.6f, 0, 2) +
           RoundTree(kLeaf, 2).Scaled(1.8f).At(3.2f, 0, 3.4f) +
           Bush(1, kDarkLeaf, 3).At(-4.2f, 0, -3);
}

Shape HarbourEmblem() {
    // The lighthouse is cut at the water's surface, as the disc is only about 1.6 thick and a
    // deeper foot would show beneath it.
    return Island(11, kWater) + Lighthouse().Clipped(Vec3(0), axis::kUp).At(3.2f, 0, 2.5f) +
           SailingBoat(kNavy, kYellow).Scaled(1.3f).At(-4.6f, 0.2f, -4);
}

Shape DowntownEmblem() {
    return Island(14, kPavement) + Tower({8, 24, 8}, kDenim, 1).At(-5.5f, 0, 6) +
           Tower({8, 20, 8}, kTerracotta, 2).At(5.5f, 0, 6) + Cinema().At(0, 0, -7);
}

const ContentModule kTownIcons([](Resources& resources) {
    resources.Add<SpritePtr>("Logo", Logo);
    resources.Add<SpritePtr>("AppIcon", AppIcon);
    for (const KQFoodTruckType type : KQInteractableType::GetAllFoodTruckTypes()) {
        // Both functions hold their own copy of `type`, so neither refers to the loop's variable.
        resources.Add<SpritePtr>(fmt::format("Icons/Trucks/{}", EnumName(type)), [type] {
            return MakeIcon([type] { return WholeTruck(type).GetMesh(); },
                            {.size = 256, .yaw = 58, .pitch = 12});
        });
    }
    // The first entry spells out `std::pair` to give the list its type; the braced ones can't do
    // that themselves.
    for (const auto& [city, emblem] : {std::pair{KQCityType::City1, &ParkEmblem},
                                       {KQCityType::City2, &HarbourEmblem},
                                       {KQCityType::City3, &DowntownEmblem}}) {
        resources.Add<SpritePtr>(fmt::format("Icons/Cities/{}", EnumName(city)), [emblem] {
            return MakeIcon([emblem] { return ToMesh(emblem()); },
                            {.size = 256, .yaw = 190, .pitch = 18});
        });
    }
});

}  // namespace
