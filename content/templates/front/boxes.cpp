/*
 * Builds the templates for the cartons goods come in, the gift box and the shelf that stores
 * boxes. A carton's type decides its model, the kind of space inside and the poses of its slots;
 * the rest is the same for all cartons. Parts that move or show something are looked up by name in
 * the model, so those names tie the models to this code. The registration at the end goes through
 * the carton types and builds one template per pool id.
 */
#include "content/models/front/boxes.h"

#include "content/models/food/ingredients.h"
#include "content/screens/kit/kit.h"
#include "content/templates/kitchen/fittings.h"
#include "content/templates/kitchen/interactables.h"
#include "content/templates/pooled.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/add_model.h"
#include "game/catalog/pool_id_list.h"
#include "game/core/pool_ids.h"
#include "game/core/util/component_finder.h"
#include "game/kitchen/boxes/ad_container_box.h"
#include "game/kitchen/boxes/box_shelf.h"
#include "game/kitchen/boxes/container_box.h"
#include "game/kitchen/slot_pattern.h"
#include "game/store/doors/doors.h"
#include "game/ui/hud/sign_under_hud.h"

namespace {

using namespace models;
using enum KQContainerSpaceType;

constexpr float kFlapDuration = 0.35f;

// Its origin is in the middle of the base, so a carton placed at height 0 stands on the floor.
const Bounds kCartonBox = Bounds::FromCenter({0, kCartonSize.y / 2, 0}, kCartonSize);
/// Metres up to which the aim finds a box on the floor: a player who stands right at it, looking
/// down as far as the neck goes, has the reticle that high over its middle.
constexpr float kAimReachHeight = 0.75f;

// How a carton is filled: the kind of space, and one pose for each slot, relative to the carton's
// contents node.
struct Packing {
    KQContainerSpaceType spaceType;
    std::vector<Pose> slots;
};

// The cases go from special to general. Furniture and small items get a single slot, cartons
// without an ingredient get the standard 3 by 3 poses, and for ingredients the poses are worked
// out from the food's whole form.
Packing PackingOf(KQType boxType) {
    // A piece of furniture keeps its size: from the moment its box opens it is being placed.
    if (boxType == KQType::ContainerBox_BoxFurnitureSmall)
        return {Space1x1, {Pose{}}};
    if (boxType == KQType::ContainerBox_BoxItemSmall)
        return {
            // One item, shrunk to 0.4, tilted by 50 degrees and lifted 4 centimetres.
            Space1x1,
            {Pose{.position = {0, 0.04f, 0}, .rotation = Euler(50, 0, 0), .scale = Vec3{0.4f}}}};
    const KQType ingredient = IngredientInBox(boxType);
    if (ingredient == KQType::None)
        return {Space3x3Narrow, SlotPosesOf(Space3x3Narrow)};
    const auto type =
        IsInteractableKindIngredientSauce(ingredient) ? SpaceIngredientLiquid : SpaceIngredient8Set;
    // The 0.04 taken off the floor's width and depth leaves 2 centimetres free along each wall.
    // The count comes from the space type, so there are as many poses as the space is meant to
    // hold.
    return {type,
            PackedSlots(ingredient, FoodForm::Whole, Vec2{kCartonSize.x, kCartonSize.z} - 0.04f,
                        ContainableCountOf(type))};
}

void BuildBox(Node& root, KQType type) {
    Node& model = AddModel(root, "Model", Carton(type)).GetNode();
    auto& box = AddInteractable<KQPfContainerBox>(root, {.type = type,
                                                         .box = kCartonBox,
                                                         .interactable = false,
                                                         .solid = true,
                                                         .outlined = true,
                                                         .layer = TagName::LayerContainerBox});
    for (const std::string_view flap : kCartonFlaps)
        box._door.emplace_back(
            AddHinge(PieceOf(model, flap), kCartonFlapOpenAngles, kFlapDuration));
    box._hideContentsOnClose = true;
    // Only the aim's rays see it: nothing meets it, the box's own landing not either.
    Node& reach = root.AddChild("AimReach", {{0, kAimReachHeight / 2, 0}});
    // The collider is centred at half its height, so it spans from the floor up to 0.75 metres. It
    // is a trigger that ignores every layer, which keeps it out of all contacts.
    reach.SetLayer(Physics::kIgnoreRaycastLayer);
    box._colliderAimReach =
        reach.Add<BoxCollider>(Vec3{kCartonSize.x, kAimReachHeight, kCartonSize.z});
    box._colliderAimReach->SetTrigger(true);
    box._colliderAimReach->SetIgnoredLayers(~LayerMask{0});
    // Leads a hit on this child back to the box, whose component sits on the root.
    reach.Add<UtilComponentFinder>().Delegator = root;
    box._centerPoint = root.AddChild("Middle", {kCartonBox.Center()});
    box._pointIndicator = root.AddChild("Indicator", {{0, kCartonSize.y + 0.2f, 0}});
    box._localOffsetPosInFrontOfCamera = {0, -0.56f, 0.98f};
    box._localOffsetRotateInFrontOfCamera = {-14, 0, 0};

    box._boxEffect = model.Add<KQPfContainerBoxEffect>();
    box._boxEffect->_endAngle = {14, 0, 0};
    box._boxEffect->_curveAngle = Curve({{0, 0}, {1, 1}});

    auto& space = root.Add<KQPfContainerBoxSpace>();
    const Packing packing = PackingOf(type);
    space._spaceType = packing.spaceType;
    // The contents hang under the model and not under the root, so they follow when the effect on
    // the model tilts it.
    space._pivot = model.AddChild("Contents");
    space._localOffset = {0, kCartonFloor, 0};
    for (const Pose& slot : packing.slots)
        space._spacePoints.emplace_back(space._pivot->AddChild("Slot", slot));
}

void BuildGiftBox(Node& root) {
    MeshRenderer& model = AddModel(root, "Model", GiftBox());
    auto& gift = AddInteractable<KQPfADContainerBox>(
        root, {.type = KQType::ADContainerBox,
               .box = {{-0.32f, 0, -0.32f}, {0.32f, 1.2f, 0.32f}},
               .solid = true,
               .outlined = true});
    gift._pivot = model.GetNode();
    gift._frameAD = PieceOf(model, "Sign");
    gift._textRemainedSecond = PieceOf(model, "Countdown").Add<Text3D>();
    gift._textRemainedSecond->SetFontSize(0.17f);
    auto& sign = root.Add<SignUnderTheHud>();
    // The sign is the same piece that the gift shows its countdown frame on, so hiding or moving
    // it affects both components.
    sign._sign = gift._frameAD;
    sign._box = models::kGiftSignBox;
}

KQPfBoxStorageBase& AddShelfSlot(Node& node) {
    using namespace kit;
    auto& slot =
        AddInteractable<KQPfBoxStorageBase>(node, {.type = KQType::Storage_Box, .box = kCartonBox});
    slot._parentBox = node.AddChild("Box");
    // The canvas maps 360 units to 0.36 metres, so one unit is a millimetre and the panel is 9
    // centimetres high. It hangs just in front of the slot, facing whoever stands at the shelf.
    Node& panel = AddWorldCanvas(node, {360, 90}, 0.36f, {{0, -0.05f, -0.256f}});
    AddBox(panel, at::Fill(), color::kCard, 14);
    slot._rootCanvas = panel;
    slot._iconContents = AddIcon(panel, at::Left({80, 80}, {8, 0}));
    // The icon ends at 88 units (8 + 80), so a left inset of 96 leaves a gap of 8 before the text.
    slot._textContents = AddLabel(panel, at::Fill({.left = 96}), style::kText.Left());
    return slot;
}

void BuildShelf(Node& root) {
    MeshRenderer& model = AddModel(root, "Model", BoxShelf());
    // Only its back, so that the aim reaches the slots.
    auto& shelf = AddInteractable<KQPfBoxStorageContainer>(
        root, {.type = KQType(ToInt(KQType::StorageContainerBox_Begin) + 1),
               .box = {{-0.65f, 0, 0.21f}, {0.65f, 1.6f, 0.26f}},
               .solid = true});
    // The children of the model's "Slots" piece decide how many storages there are and where.
    // Their order becomes the order of the list.
    for (Node* slot : PieceOf(model, "Slots").Children())
        shelf._storages.emplace_back(AddShelfSlot(*slot));
    // One point serves both for visiting and for stocking. It lies 0.7 metres in front, on the
    // side away from the solid back.
    shelf._pointStaffVisiting = shelf._staffStockPlacePoint =
        root.AddChild("Staff", {{0, 0, -0.7f}});
}

const ContentModule kBoxes([](Resources& resources) {
    // A few types share a template; it is built for the first of them.
    OrderedSet<PoolId> built;
    // Add tells whether the pool id is new, so later types with the same id are skipped. The type
    // is captured by value, because the builder runs after the loop has moved on.
    for (const KQType type : KQInteractableType::GetAllContainerBoxTypes())
        if (built.Add(PoolIdOf(type)))
            AddPooled(resources, PoolIdOf(type), [type](Node& root) { BuildBox(root, type); });
    AddPooled(resources, PoolId::KQPfADContainerBoxItem, BuildGiftBox);
    AddPooled(resources, PoolId::KQPfBoxStorageContainer, BuildShelf);
});

}  // namespace
