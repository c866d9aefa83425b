/*
 * Registers the sprites for tables, decorations, cash and the tip jar. For each path, Resources
 * receives a function that makes the sprite, and the models are asked for inside that function and
 * not while the module registers. Tables and decorations go through AddIcon; cash and the tip jar
 * need steps of their own, a crop and a list of placed meshes.
 */
#include "content/models/front/counter.h"
#include "content/models/front/dining.h"
#include "content/models/front/money.h"
#include "content/models/palette.h"
#include "engine/mesh/shapes.h"
#include "engine/render/icon.h"
#include "engine/scene/resources.h"

namespace {

using namespace models;
using namespace palette;

void AddIcon(Resources& resources, std::string path, std::function<MeshPtr()> mesh,
             IconSettings view) {
    // The capture has to be by value, since mesh and view are gone once AddIcon returns.
    resources.Add<SpritePtr>(std::move(path), [=] { return MakeIcon(mesh, view); });
}

/// Seen straight on, and cut to its own height so that it fills a wide button.
SpritePtr CashIcon(KQCashType type) {
    const SpritePtr square = MakeIcon([type] { return ToMesh(CashShape(type)); },
                                      {.size = 256, .yaw = 180, .pitch = 0, .rimWidth = 0.01f});
    // Coins keep the whole square; this relies on their enumerators coming before Bill_Begin.
    if (type < KQCashType::Bill_Begin)
        return square;
    // The crop assumes that a bill spans the picture's width. Its height is then 0.09 / 0.19 =
    // 0.474 of the square, and 0.03 is added as a margin for the rim. The strip of 0.504 starts at
    // v = 0.248, and the sprite shares the square's texture.
    const float height = kBillSize.y / kBillSize.x + 0.03f;
    return std::make_shared<Sprite>(
        Sprite{.texture = square->texture, .uv = {{0, (1 - height) / 2}, {1, height}}});
}

/// An icon shows no glass, so the jar is painted on.
std::vector<IconPiece> TipJarPieces() {
    const Model& jar = TipJar();
    const Shape glass = shapes::Lathe(
        {{0.088f, 0}, {0.088f, 0.185f}, {0.068f, 0.21f}, {0.068f, 0.225f}}, kGlass, 14);
    // Turned inside out, the glass shows its far wall behind the money and leaves the front open.
    // The fan is centred at 0.23, just above the neck's end at 0.225, so its lower half stands in
    // the jar.
    return {{.mesh = jar.GetMesh()},
            {.mesh = jar.GetMesh("Money"), .placement = jar.PoseOf("Money").Matrix()},
            {.mesh = ToMesh(glass.InsideOut())},
            {.mesh = FanOfBills().GetMesh(),
             .placement = Pose{.position = {0, 0.23f, 0}, .scale = Vec3{0.7f}}.Matrix()}};
}

const ContentModule kFrontIcons([](Resources& resources) {
    // Tables and decorations share this folder, so a name may occur in just one of the two lists.
    const auto itemPath = [](KQType type) { return fmt::format("Icons/Items/{}", EnumName(type)); };
    for (const KQType type : kTableTypes)
        AddIcon(resources, itemPath(type), [type] { return DiningTable(type).model.GetMesh(); },
                {.yaw = 60, .pitch = 20});
    for (const KQType type : KQInteractableType::GetAllInventoryTypeDecoration())
        AddIcon(resources, itemPath(type), [type] { return Decoration(type).GetMesh(); },
                {.yaw = 195, .pitch = 12});
    for (const KQCashType type : kCashTypes)
        resources.Add<SpritePtr>(fmt::format("Icons/Cash/{}", EnumName(type)),
                                 [type] { return CashIcon(type); });
    resources.Add<SpritePtr>("Icons/TipBox",
                             [] { return MakeIcon(TipJarPieces, {.yaw = 185, .pitch = 14}); });
});

}  // namespace
