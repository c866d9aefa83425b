/*
 * Builds the pooled templates for dining tables and decorations, one for each type in the two
 * lists at the end. A table takes its shape from its DiningSet: one footprint sizes the collision
 * box, the navigation obstacle, the install area and the gangways, so these stay in step when the
 * set changes. Decorations get only a model and an outlined box.
 */
#include "content/models/front/dining.h"
#include "content/templates/kitchen/interactables.h"
#include "content/templates/pooled.h"
#include "content/templates/store/places.h"
#include "engine/navigation/nav_mesh_components.h"
#include "engine/physics/collider.h"
#include "engine/render/add_model.h"
#include "game/core/pool_ids.h"
#include "game/kitchen/front/table_base.h"
#include "game/store/city/install_areas.h"

namespace {

using namespace models;

/// Metres that no other table may take on the two sides from which chairs are reached.
constexpr float kGangway = 0.75f;

// All four points are children of the table and not of the chair, so a Seat gives its poses in the
// table's space.
KQPfTableBase::_KQChairPair AddChair(Node& table, const Seat& seat) {
    Node& node = AddPoint(table, "Chair", seat.sitting);
    auto& chair = node.Add<KQPfTableChairBase>();
    chair._sittingPoint = node;
    chair._enteringTablePoint = AddPoint(table, "Entering", seat.entering);
    chair._cleaningPoint = AddPoint(table, "Cleaning", seat.cleaning);
    return {.FoodPoint = AddPoint(table, "Food", seat.tray), .Chair = chair};
}

KQPfInstallArea& AddFootprint(Node& table, Vec2 size) {
    Node& node = AddModel(table, "Footprint", Shared<FootprintMark>(size)).GetNode();
    auto& area = node.Add<KQPfInstallArea>();
    // The corners are added as (-x, -z), (-x, +z), (+x, -z), (+x, +z). That is not an order that
    // walks round the edge.
    for (const float x : {-size.x / 2, size.x / 2})
        for (const float z : {-size.y / 2, size.y / 2})
            area._areaEdges.emplace_back(node.AddChild("Corner", {{x, 0, z}, Euler(-90, 0, 0)}));
    return area;
}

void BuildTable(Node& root, KQType type) {
    const DiningSet& set = DiningTable(type);
    // The box is centred at half the table's height, so it stands on the floor.
    const Bounds box = Bounds::FromCenter({0, kTableHeight / 2, 0},
                                          {set.footprint.x, kTableHeight, set.footprint.y});
    AddModel(root, "Model", set.model);
    auto& table = AddInteractable<KQPfTableBase>(
        root, {.type = type, .box = box, .interactable = false, .solid = true, .outlined = true});
    table._isRotatable = true;
    // Just clear of the trays and leftovers on the top.
    table._pointIndicator = root.AddChild("Indicator", {{0, kTableHeight + 0.22f, 0}});
    for (const Seat& seat : set.seats)
        table._allChairs.push_back(AddChair(root, seat));
    table._installArea = AddFootprint(root, set.footprint);

    table._rootNavMeshObstacles = root.AddChild("Obstacle");
    table._rootNavMeshObstacles->Add<NavMeshObstacle>(box.Size(), box.Center());

    Node& gangways = root.AddChild("Gangways");
    gangways.SetLayer(TagName::LayerDefault);
    // Only x is widened, by a gangway on each side: a footprint 1.2 wide keeps 2.7 free. Along z,
    // other tables may stand right up against this one.
    gangways.Add<BoxCollider>(Vec3{set.footprint.x + 2 * kGangway, 0.02f, set.footprint.y});
    gangways.Add<KQPfUnInstallableArea>();
    table._rootUninstallableArea = gangways;
}

void BuildDecoration(Node& root, KQType type) {
    AddModel(root, "Model", Decoration(type));
    // The box comes from the model's own bounds. Unlike a table, a decoration is not marked solid
    // and cuts no navigation mesh.
    AddInteractable<KQPfInventoryItemBase>(root, {.type = type,
                                                  .box = Decoration(type).GetBounds(),
                                                  .interactable = false,
                                                  .outlined = true});
}

const ContentModule kFurniture([](Resources& resources) {
    for (const KQType type : kTableTypes)
        AddPooled(resources, PoolIdOf(type), [type](Node& root) { BuildTable(root, type); });
    for (const KQType type : KQInteractableType::GetAllInventoryTypeDecoration())
        AddPooled(resources, PoolIdOf(type), [type](Node& root) { BuildDecoration(root, type); });
});

}  // namespace
