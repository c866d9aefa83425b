/*
 * Turns looks into meshes: whole people at a chosen level of detail, busts for the staff icons,
 * and the promoter's sign. Person and Picket go through Shared, while the portraits are registered
 * as resources whose callbacks build a bust from the same head and body.
 */
#include "content/models/people/people.h"

#include "content/models/palette.h"
#include "content/models/people/rig.h"
#include "engine/mesh/shapes.h"
#include "engine/render/icon.h"
#include "engine/scene/resources.h"

namespace models {
namespace {

using namespace palette;
using namespace shapes;
using loft::Detail;

MeshPtr BuildPerson(const PersonLook* look, Detail detail) {
    return ToMesh(PersonHead(*look, detail) + PersonBody(*look, detail));
}

Shape BuildPicket() {
    const Shape face = Decal(RoundedRectangle(0.6f, 0.38f, 0.05f), kYellow).At(0, 0, -0.026f) +
                       Lettering("Eat", 0.14f, kRed).At(0, 0.085f, -0.032f) +
                       Lettering("here!", 0.11f, kRed).At(0, -0.085f, -0.032f);
    // The panel lies at 0.026 and the lettering at 0.032, both clear of the board's half thickness
    // of 0.02.
    const Shape board =
        Extrude(RoundedRectangle(0.66f, 0.44f, 0.07f), 0.04f, kRed) + face + face.TurnedY(180);
    return Rod({0, -0.18f, 0}, {0, 0.75f, 0}, 0.016f, kLightWood) + board.At(0, 0.95f, 0);
}

/// Head and shoulders, beaming.
MeshPtr BuildBust(const PersonLook& look) {
    constexpr float kCut = 1.1f;
    Shape whole = PersonHead(look, Detail::Near) + PersonBody(look, Detail::Near);
    // At rest all three mouths are there at one joint, so two must go to leave the grin.
    std::erase_if(whole.corners, [](const Shape::Corner& corner) {
        return corner.bone == rig::Smile || corner.bone == rig::Frown;
    });
    return ToMesh(whole.Clipped({0, kCut, 0}, axis::kUp));
}

const ContentModule kPortraits([](Resources& resources) {
    for (const KQStaffType type : DescriptorElement::GetAllStaffTypes()) {
        resources.Add<SpritePtr>(fmt::format("Icons/Staff/{}", EnumName(type)), [type] {
            // `look` refers to a row of the static table, so it outlives this callback.
            return MakeIcon([&look = LookOf(type)] { return BuildBust(look); },
                            {.size = 256, .yaw = 14, .pitch = 0});
        });
    }
});

}  // namespace

const MeshPtr& Person(const PersonLook& look, Detail detail) {
    return Shared<BuildPerson>(&look, detail);
}

const Model& Picket() { return Shared<BuildPicket>(); }

}  // namespace models
