/*
 * Builds what food is served on and cleared away with: the serving tray, the to-go bag, the
 * customer's cup and tray, the tray of leftovers and the trash can. The module registers the
 * pooled ones, while AddServeTray and AddTrashCan can also be called directly by other templates.
 * Each builder adds a model first and then wires named pieces of it into the game component, so
 * the piece names here must match those in the models. Both kinds of tray share the same three
 * places, which keeps a dish in the same spot on either.
 */
#include "content/templates/front/serving.h"

#include "content/models/food/extras.h"
#include "content/models/front/serving.h"
#include "content/models/kitchen/furniture.h"
#include "content/templates/front/facilities.h"
#include "content/templates/kitchen/fittings.h"
#include "content/templates/kitchen/interactables.h"
#include "content/templates/pooled.h"
#include "content/templates/store/places.h"
#include "engine/navigation/nav_mesh_components.h"
#include "engine/render/add_model.h"
#include "game/catalog/menu_type_list.h"
#include "game/catalog/pool_id_list.h"
#include "game/kitchen/front/customer_cup.h"
#include "game/kitchen/front/customer_tray.h"
#include "game/kitchen/front/tray_trash.h"
#include "game/player/input_handler_3d_click.h"
#include "game/store/doors/doors.h"
#include "game/tables/terms.h"

namespace {

using namespace models;

/// A main dish lies across the tray's near right, so that a burger's box opens over the edge.
constexpr Vec3 kMainPlace{0.085f, kTrayFloor, -0.035f};
constexpr Vec3 kSidePlace{-0.145f, kTrayFloor, 0};
constexpr Vec3 kDrinkPlace{0.17f, kTrayFloor, 0.105f};

void BuildBag(Node& root) {
    MeshRenderer& model = AddModel(root, "Model", ToGoBag());
    auto& bag = root.Add<KQPfDeliveryBag>();
    bag._rendererTray = model;
    // So that being picked up does not cut its pop-in short.
    bag._rootLocalPopup = model.GetNode();
}

void BuildTrash(Node& root) {
    MeshRenderer& model = AddModel(root, "Model", TrashTray());
    auto& trash = AddInteractable<KQPfCustomerTrayTrash>(
        root,
        {.type = KQType::CustomerTrayTrash,
         .box = Bounds::FromCenter({0, 0.12f, 0}, {kTraySize.x + 0.1f, 0.24f, kTraySize.y + 0.04f}),
         .interactable = false,
         .outlined = true,
         .hint = std::string(terms::WhatToDoTapToClearTable)});
    trash._trashMainFood = PieceOf(model, "Scraps");
    trash._trashDrinkCup = PieceOf(model, "Cup");
    trash._rootCash = PieceOf(model, "Tip");
    trash._pointIndicator = root.AddChild("Indicator", {{0, 0.3f, 0}});
}

void BuildCup(Node& root) {
    MeshRenderer& model = AddModel(root, "Model", DrinkCup());
    auto& cup = AddInteractable<KQPfCustomerCup>(
        root,
        {.type = KQType::CustomerCupJuice, .box = DrinkCup().GetBounds(), .interactable = false});
    cup._lid = PieceOf(model, "Lid");
    cup._posTop = PieceOf(model, "Top");
    cup._posPouring = PieceOf(model, "Pouring");
    // One liquid surface for each drink. A new drink needs both an entry here and a piece of that
    // name in the cup's model.
    cup._coffeeSurfaces = {{KQMenuType::DrinkCola, PieceOf(model, "Cola")},
                           {KQMenuType::DrinkLemonLime, PieceOf(model, "LemonLime")}};
}

void BuildCustomerTray(Node& root) {
    root.Add<KQInputHandler3DClick>();
    auto& tray = root.Add<KQPfCustomerTray>();
    tray._pivot = AddModel(root, "Model", ServeTray()).GetNode();
    // The places hang from the model's node, so dishes follow when the pivot moves. Their order is
    // main, side, drink.
    for (const Vec3& place : {kMainPlace, kSidePlace, kDrinkPlace})
        tray._placePoints.emplace_back(tray._pivot->AddChild("Place", {place}));
}

const ContentModule kServing([](Resources& resources) {
    AddPooled(resources, PoolId::KQPfMenuServeTableTray, AddServeTray);
    AddPooled(resources, PoolId::KQPfDeliveryBag, BuildBag);
    AddPooled(resources, PoolId::KQPfCustomerTrayTrash, BuildTrash);
    AddPooled(resources, PoolId::KQPfCustomerCup, BuildCup);
    AddPooled(resources, PoolId::KQPfCustomerTray, BuildCustomerTray);
});

}  // namespace

// The menu kinds of mains and sides differ by truck, so the tray gets an entry for each kind of
// truck. All mains share one point and all sides another, so a single pooled tray serves every
// truck in kTruckKinds.
KQPfMenuServeTableTray& AddServeTray(Node& node) {
    auto& tray = node.Add<KQPfMenuServeTableTray>();
    tray._rendererTray = AddModel(node, "Model", ServeTray());
    tray._objTrayMesh = tray._rendererTray->GetNode();
    tray._pointCenter = node.AddChild("Middle", {{0, kTrayFloor, 0}});

    const auto addPlace = [&](KQMenuKind kind, Node& point) {
        // The same point is used on the serving table and on the customer's, so food keeps its
        // place when the tray is carried over.
        tray._pointsForMenu.push_back(
            {.MenuKind = kind, .PointOnServing = point, .PointOnCustomerTable = point});
    };
    Node& main = node.AddChild("Main", {kMainPlace});
    Node& side = node.AddChild("Side", {kSidePlace, Yaw(-70)});
    for (const KQFoodTruckKind kind : kTruckKinds) {
        addPlace(KitchenLookOf(kind).mains, main);
        addPlace(KitchenLookOf(kind).sides, side);
    }
    addPlace(KQMenuKind::Drink, node.AddChild("Drink", {kDrinkPlace}));
    return tray;
}

// The can has two volumes: a body that is solid and blocks walking, and a much roomier box for
// interaction.
KQPfTrashCan& AddTrashCan(Node& parent, const Pose& pose) {
    // It catches what is thrown a little wide or high.
    constexpr Bounds kCatchingRoom{{-0.6f, 0, -0.6f}, {0.6f, 1.5f, 0.6f}};
    constexpr float kLidDuration = 0.25f;

    Node& node = parent.AddChild("TrashCan", pose);
    MeshRenderer& model = AddModel(node, "Model", TrashCan());
    const Bounds body = Bounds::FromCenter({0, kTrashCanSize.y / 2, 0}, kTrashCanSize);
    // The collider and the hole in the navigation mesh use the same body box and not the catching
    // room, so people can walk close to the can.
    AddColliders(node, "Body", std::array{body}, TagName::LayerDefault);
    node.Add<NavMeshObstacle>(body.Size(), body.Center());

    auto& can = AddInteractable<KQPfTrashCan>(
        node, {.type = KQType::TrashCan_TrashCan, .box = kCatchingRoom, .outlined = true});
    can._lid = AddHinge(PieceOf(model, "Lid"), kTrashLidOpenAngles, kLidDuration);
    can._pointIndicator = PieceOf(model, "Mouth");
    // Staff stand 0.8 out on the +z side, turned by 180 to face the can. Getting ready and working
    // share this one point.
    can._posStaffWorking = can._posStaffReady = AddPoint(node, "StaffWorking", {{0, 0, 0.8f}, 180});
    return can;
}
