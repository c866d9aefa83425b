/*
 * Builds what food is kept in and carried on: free-standing racks, the small racks on station
 * shelves, the ingredient storage with its bins, and the carry tray. The table kRackKinds ties a
 * kind of menu to its rack and storage types; AddRack and AddStationRack each look up a row in it
 * and share AddShelf, so a shelf behaves alike in both places. The ingredient storage takes a path
 * of its own and gets one bin for each entry of its model. Racks are also registered with the
 * pool, one per table row.
 */
#include "content/templates/kitchen/equipment.h"
#include "content/templates/kitchen/fittings.h"
#include "content/templates/kitchen/interactables.h"
#include "content/templates/kitchen/racks.h"
#include "content/templates/pooled.h"
#include "engine/render/add_model.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/label.h"
#include "game/core/pool_ids.h"
#include "game/effects/outline.h"
#include "game/kitchen/storage/carry_tray.h"
#include "game/kitchen/storage/ingredient_storage.h"
#include "game/kitchen/storage/storage_rack.h"
#include "game/store/doors/doors.h"

namespace {

using namespace models;
using enum KQType;

// One row: the menus that a rack accepts, the type of the rack itself, and the type given to each
// storage on its shelves.
struct RackKind {
    KQMenuKind menus;
    KQType rack;
    KQType storage;
};

// No menu kind and no rack type occurs twice, so a search by either column has one answer. A kind
// without a row ends in the fault branch of RackKindWith.
constexpr RackKind kRackKinds[] = {
    {KQMenuKind::HotDog, StorageRackMain_HotDog, Storage_HotDog},
    {KQMenuKind::HotDogSide, StorageRackSide_HotDog, Storage_HotDogSide},
    {KQMenuKind::Taco, StorageRackMain_Taco, Storage_Taco},
    {KQMenuKind::TacoSide, StorageRackSide_Taco, Storage_TacoSide},
    {KQMenuKind::Burger, StorageRackMain_Burger, Storage_Burger},
    {KQMenuKind::BurgerSide, StorageRackSide_Burger, Storage_BurgerSide},
};

/// The carry tray hangs down like this while it is put away.
constexpr Vec3 kCarryTrayAwayAngles{80, 0, 0};
constexpr float kCarryTraySwing = 0.25f;

// The member pointer chooses the column to search. With &RackKind::rack and StorageRackSide_Taco
// it returns the fourth row, which holds the taco side menus.
template <class Key>
const RackKind& RackKindWith(Key RackKind::* field, Key key) {
    const auto found = std::ranges::find(kRackKinds, key, field);
    if (found != std::end(kRackKinds))
        return *found;
    // Callers need a reference to a real row, so after the report they get the first one, the hot
    // dog rack.
    ReportFault("there is no rack for {}", EnumName(key));
    return kRackKinds[0];
}

void AddShelf(KQPfStorageRack& rack, Node& point, const ShelfPlan& shelf, const RackKind& kind) {
    auto& space = point.Add<KQPfStorageSpace>();
    space._root = point;
    // The dimensions count places, while width, height and depth below are the distances between
    // neighbouring places.
    space._dimensionWidth = shelf.columns;
    space._dimensionDepth = shelf.rows;
    space._width = shelf.spacing.x;
    space._height = shelf.spacing.y;
    space._depth = shelf.spacing.z;
    // What is piled on a full shelf comes down when a menu is taken from under it.
    space._shiftMode = KQPfStorageSpace::_KQShiftMode::ShiftYDown;

    // The storage sits on the same node as its space, and its collider starts switched off, which
    // leaves the aim to the rack around it.
    auto& storage = AddInteractable<KQPfStorageBase>(
        point, {.type = kind.storage, .box = shelf.GetBounds(), .interactable = false});
    storage._ignoreInteractableTarget = true;
    storage._storageSpace = space;
    storage._acceptableMenuKinds = {kind.menus};
    rack._storages.emplace_back(storage);
}

KQPfStorageRack& BuildRack(Node& root, const RackKind& kind) {
    const RackModel& model = Rack(kind.menus);
    // The model has to be added before the shelves, because their points are pieces looked up by
    // name under the root.
    AddModel(root, "Body", model.model);
    auto& rack = AddInteractable<KQPfStorageRack>(
        root, {.type = kind.rack,
               .box = BoxOf(truck_plan::kRack, truck_plan::kRack.size.y),
               .solid = true});
    rack._staffStockPlacePoint = root.AddChild("StaffPlace", truck_plan::kRack.Working().GetPose());
    for (const ShelfPlan& shelf : model.shelves)
        AddShelf(rack, PieceOf(root, shelf.point), shelf, kind);
    return rack;
}

KQPfStorageIngredientsStorage& AddBin(Node& storageRoot, const StorageBin& plan) {
    Node& crate =
        AddModel(storageRoot, std::string(EnumName(plan.ingredient)), plan.model, plan.pose)
            .GetNode();
    // The outline takes in what is under the crate at this moment, so the stock units added
    // further down are not part of it.
    auto& bin = AddInteractable<KQPfStorageIngredientsStorage>(
        crate, {.type = Storage_Ingredient,
                .box = kBinBounds,
                .outlined = true,
                .hint = std::string(EnumName(plan.ingredient))});
    bin._ingredientType = plan.ingredient;
    bin._globalPickUpPoint = PieceOf(crate, "PickUp");
    // The icon gets its size but no sprite here, and the two plates below get no text.
    bin._iconContents = PieceOf(crate, "Icon").Add<SpriteRenderer>();
    bin._iconContents->size = Vec2{kBinIconSize};
    bin._iconContents->drawDistance = kMenuDrawDistance;
    bin._textIngredientName = AddPlateText(PieceOf(crate, "Name"), kBinNameSize);
    bin._textContents = AddPlateText(PieceOf(crate, "Count"), kBinCountSize);
    bin._ingredientPoints = crate.Add<KQPfPointSpace>();
    // A slot of the plan becomes one point with one visible unit under it, so the bin can show as
    // many units as the plan has slots, in the plan's order.
    for (const Pose& slot : plan.slots) {
        Node& point = crate.AddChild("Slot", slot);
        AddModel(point, "Unit", StockUnit(plan.ingredient));
        bin._ingredientPoints->_points.emplace_back(point);
    }
    return bin;
}

const ContentModule kRacks([](Resources& resources) {
    // Capturing by reference is sound here: the rows are in a constexpr array at namespace scope,
    // which outlives the loop and the builders.
    for (const RackKind& kind : kRackKinds)
        AddPooled(resources, PoolIdOf(kind.rack), [&kind](Node& root) { BuildRack(root, kind); });
});

}  // namespace

// Builds a new rack under the parent, whereas kRacks registers the same builder for use through
// the pool.
KQPfStorageRack& AddRack(Node& parent, KQType type, const Pose& pose) {
    return BuildRack(parent.AddChild(std::string(EnumName(type)), pose),
                     RackKindWith(&RackKind::rack, type));
}

KQPfStorageRack& AddStationRack(Node& body, const ShelfPlan& shelf, KQMenuKind kind) {
    const RackKind& rackKind = RackKindWith(&RackKind::menus, kind);
    Node& point = PieceOf(body, shelf.point);
    auto& rack = AddInteractable<KQPfStorageRack>(
        point, {.type = rackKind.rack, .box = shelf.GetBounds(), .interactable = false});
    // The storage goes on a child node because the rack already has its collider on the point;
    // sharing the node would mix up two boxes that are switched separately.
    AddShelf(rack, point.AddChild("Storage"), shelf, rackKind);
    return rack;
}

KQPfStorageIngredients& AddIngredientStorage(Node& parent, KQFoodTruckKind kind, const Pose& pose) {
    constexpr truck_plan::Footprint kFootprint = truck_plan::kStorage;
    const IngredientStorageModel& model = IngredientStorage(kind);
    Node& root = parent.AddChild("IngredientStorage", pose);
    auto& storage = AddInteractable<KQPfStorageIngredients>(
        root,
        {.type = IngredientsStorage, .box = BoxOf(kFootprint, kFootprint.size.y), .solid = true});
    // The outline is given the body alone; the bins bring outlines of their own from AddBin.
    root.Add<KQOutlineMesh>()._rootRenderers = {AddModel(root, "Body", model.model).GetNode()};
    storage._pointStaffVisiting = root.AddChild("StaffVisiting", kFootprint.Working().GetPose());
    // Staff stock the storage from the spot where they visit it, so both fields share one node.
    storage._staffStockPlacePoint = storage._pointStaffVisiting;
    storage._pointIndicator = root.AddChild("Indicator", {{0, 1.75f, -kFootprint.size.z / 2}});
    for (const StorageBin& bin : model.bins) {
        KQPfStorageIngredientsStorage& added = AddBin(root, bin);
        // A bin's indicator floats just above its crate, apart from the storage's own at 1.75.
        added._pointIndicator = added.GetNode().AddChild("Indicator", {{0, 0.12f, -0.05f}});
        storage._storages.emplace_back(added);
    }
    return storage;
}

KQPfTrayToMoveIngredients& AddCarryTray(Node& parent, const Pose& pose) {
    Node& root = parent.AddChild("CarryTray", pose);
    Node& hinge = root.AddChild("Hinge");
    auto& tray = root.Add<KQPfTrayToMoveIngredients>();
    tray._rotator = AddHinge(hinge, {}, kCarryTraySwing);
    // Closed stands for put away. The model and its Places hang under the hinge, so they all turn
    // with it.
    tray._rotator->_angleClosed = kCarryTrayAwayAngles;
    tray._showVisual = AddModel(hinge, "Model", CarryTray()).GetNode();
    tray._pointSpace = root.Add<KQPfPointSpace>();
    tray._pointSpace->_points = ChildrenOf(PieceOf(hinge, "Places"));
    return tray;
}
