/*
 * Assembles the cooking stations and the drink machine as node trees: a body model with its
 * collider, staff points and camera, plus the trays, grill, fryer baskets and drink outlets that
 * belong to it. BuildStation picks the main or the side builder by type, and both go through
 * MakeStation, which has to run MakeMachine first because the trays hang under a node created
 * there. Parts are tied to the models by piece names such as "Slots" or "Desk", so a renamed piece
 * has to be renamed here as well. The same builders serve the pool entries registered by kStations
 * and AddStation, which builds directly under a given parent.
 */
#include "content/models/kitchen/stations.h"

#include "content/models/food/extras.h"
#include "content/models/food/menus.h"
#include "content/models/palette.h"
#include "content/templates/kitchen/equipment.h"
#include "content/templates/kitchen/fittings.h"
#include "content/templates/kitchen/interactables.h"
#include "content/templates/kitchen/racks.h"
#include "content/templates/pooled.h"
#include "engine/mesh/shapes.h"
#include "engine/physics/collider.h"
#include "engine/render/add_model.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/label.h"
#include "game/catalog/menu_type_list.h"
#include "game/catalog/pool_id_list.h"
#include "game/core/pool_ids.h"
#include "game/core/util/component_finder.h"
#include "game/effects/cooking_effects.h"
#include "game/effects/liquid_drip.h"
#include "game/effects/outline.h"
#include "game/kitchen/ingredient_space.h"
#include "game/kitchen/machines/drink_machine.h"
#include "game/kitchen/machines/grill.h"
#include "game/kitchen/machines/main_station.h"
#include "game/kitchen/machines/side_station.h"
#include "game/kitchen/machines/special_trays.h"
#include "game/kitchen/machines/working_desk.h"
#include "game/kitchen/storage/storage_rack.h"
#include "game/player/input_handler_3d_click.h"

namespace {

using models::Fitting;
using models::PrepTray;
using models::Spreading;
using truck_plan::Footprint;

// One past the DrinkMachine_Begin marker, so the value follows the marker if the enum is
// renumbered.
constexpr KQType kDrinkMachine{ToInt(KQType::DrinkMachine_Begin) + 1};
constexpr float kSignalSize = 0.15f;
constexpr float kBottleHeight = 0.15f;

/// A part that is tapped while the player works at its station.
Node& AddFitting(Node& parent, std::string name, const Fitting& fitting) {
    return AddModel(parent, std::move(name), fitting.model, fitting.pose).GetNode();
}

// The collider starts switched off and is not solid, so the part neither catches the aim nor stops
// a body until something switches it on. The tap area comes from the plan, not from the model's
// shape.
void MakeTappable(KQPfInteractableObjectBase& part, KQType type, const Fitting& fitting) {
    MakeInteractable(part, {.type = type, .box = fitting.tapArea, .interactable = false});
    part._ignoreInteractableTarget = true;
}

/// A pale picture of what belongs in the tray on a white badge, with a warning mark. The badge
/// keeps the picture from reading as food left in the tray, dark trays above all.
KQPfPrepTrayEmptySignal& AddEmptySignal(Node& point) {
    auto& signal = point.Add<KQPfPrepTrayEmptySignal>();
    // The badge lies 0.004 behind the icon and the mark 0.01 in front of it, which keeps the three
    // flat pictures from fighting for the same depth. An icon of 0.15 gives a badge of 0.1725, so
    // a rim of about 0.011 shows around it.
    auto& badge = point.AddChild("Badge", {{0, 0, 0.004f}}).Add<SpriteRenderer>();
    badge.sprite = Sprite::Make(particle_textures::Disc());
    badge.size = Vec2{kSignalSize * 1.15f};
    badge.color = Color::White().WithAlpha(0.9f);
    badge.drawDistance = models::kFoodDrawDistance;
    // Size, tint and draw distance are set here, but no sprite: this function is not told which
    // ingredient the tray holds.
    signal._icon = point.AddChild("Icon").Add<SpriteRenderer>();
    signal._icon->size = Vec2{kSignalSize};
    signal._icon->color = Color::White().WithAlpha(0.6f);
    signal._icon->drawDistance = models::kFoodDrawDistance;
    Label& mark = AddPlateText(point.AddChild("Mark", {{0.085f, 0.02f, -0.01f}}), {0.06f, 0.12f});
    mark.SetText("!");
    mark.SetColor(palette::kRed);
    mark.backings = {{.color = Color::White(), .grow = 0.12f}};
    return signal;
}

// The sauce surface has two marker pieces for its travel: Begin takes the empty level and End the
// full one. The tray model must therefore have the pieces Sauce, SauceEmpty, SauceFull and Ladle.
KQPfPrepTrayBase& AddSauceTray(Node& node) {
    auto& tray = node.Add<KQPfPrepTraySauce>();
    tray._saucePlane = PieceOf(node, "Sauce");
    tray._saucePosBegin = PieceOf(node, "SauceEmpty");
    tray._saucePosEnd = PieceOf(node, "SauceFull");
    tray._sauceLadle = PieceOf(node, "Ladle").Add<KQPfSauceLadle>();
    tray._sauceLadleMoveTargetPattern = Curve::Arc(0.12f);
    // Keys are time and angle: the ladle is tilted to 25 by 0.3 of the stroke, keeps that until
    // 0.8, and is level again at the end.
    tray._sauceLadleRotateZOnSpread = Curve({{0, 0}, {0.3f, 25}, {0.8f, 25}, {1, 0}});
    return tray;
}

// Returns the base type so that AddTray can fill the shared fields without knowing the kind; what
// is special to the sauce and ketchup trays is set before returning.
KQPfPrepTrayBase& AddTrayOfKind(Node& node, Spreading spreading) {
    if (spreading == Spreading::Ladling)
        return AddSauceTray(node);
    // Whatever is neither ladled nor squeezed gets a covered tray, so a new Spreading value ends
    // up here unless it is given a branch of its own.
    if (spreading != Spreading::Squeezing)
        return node.Add<KQPfPrepTrayWithCover>();
    auto& tray = node.Add<KQPfPrepTrayKetchup>();
    // Spreading would hide the bottle on its way in.
    tray._spreadIngredientOnPush = false;
    return tray;
}

// Builds one tray from its plan. The component has to exist before MakeTappable, which gives it
// its type and its node the collider.
void AddTray(Node& trays, const PrepTray& plan) {
    Node& node = AddFitting(
        trays, fmt::format("{}_{}", EnumName(plan.ingredient), EnumName(plan.status)), plan);
    // The way of spreading is looked up by ingredient and is not part of the plan, so an
    // ingredient gets the same kind of tray in whichever station it appears.
    KQPfPrepTrayBase& tray = AddTrayOfKind(node, models::Ingredient(plan.ingredient).spreading);
    MakeTappable(tray, KQType::PreparationTray, plan);
    tray._stockType = plan.ingredient;
    tray._acceptableCookingStatus = plan.status;
    // The cast tests the real type of the tray, so the Cover piece is looked up just for trays
    // that have a cover to move.
    if (auto* covered = As<KQPfPrepTrayWithCover>(&tray)) {
        covered->_cover = PieceOf(node, "Cover");
        covered->_hideAtLock = false;
    }
    // The children of Slots become the places for food, so the model alone decides how many
    // portions have a place and in which order the places are listed.
    tray._ingredientSpace = node.Add<KQPfIngredientSpace>();
    tray._ingredientSpace->_pivot = PieceOf(node, "Slots");
    tray._ingredientSpace->_spacePoints = ChildrenOf(PieceOf(node, "Slots"));
    tray._textIngredientName = AddPlateText(PieceOf(node, "Label"), models::kTrayLabelSize);
    tray._emptySignal = AddEmptySignal(PieceOf(node, "Signal"));
}

// Shared by the grill of a main station and the baskets of a fryer, which differ here in the type
// they are given. The cooking places are the children of the model's Places piece.
void MakeGrill(KQPfMachineGrillBase& grill, KQType type, const Fitting& plan) {
    MakeTappable(grill, type, plan);
    grill._spaces = grill.GetNode().Add<KQPfPointSpace>();
    grill._spaces->_points = ChildrenOf(PieceOf(grill.GetNode(), "Places"));
}

/// Returns the body. Without aim boxes the aim finds it anywhere in its footprint.
Node& MakeMachine(KQPfMachineBase& machine, KQType type, const Model& model,
                  const Footprint& footprint, std::span<const Bounds> aimBoxes = {}) {
    Node& root = machine.GetNode();
    Node& body = AddModel(root, "Body", model).GetNode();
    // Without aim boxes the collider fills the footprint up to its full height. With them, the
    // first one becomes the solid collider, so a plan must list the box that bodies should bump
    // into first.
    MakeInteractable(
        machine, {.type = type,
                  .box = aimBoxes.empty() ? BoxOf(footprint, footprint.size.y) : aimBoxes.front(),
                  .solid = true});
    // The rest only catch the aim; the body is what bumps.
    for (const Bounds& box : aimBoxes.subspan(std::min<size_t>(1, aimBoxes.size()))) {
        // The subspan's offset is capped at the span's size, because an offset of 1 into an empty
        // span is undefined. No boxes or one box give no pass here, three boxes give two.
        Node& node = root.AddChild("Aim", {box.Center()});
        // The root has its layer from MakeInteractable, so this copy must come after that call, or
        // rays meant for the machine would not find the box.
        node.SetLayer(root.Layer());
        Collider& collider = node.Add<BoxCollider>(box.Size());
        collider.SetTrigger(true);
        // The mask has all its bits set, so the trigger ignores bodies of every layer and is left
        // for the aim's rays.
        collider.SetIgnoredLayers(~LayerMask{0});
        // The box sits on a child without a machine component, so a hit on it is passed on to the
        // root, where the machine is.
        node.Add<UtilComponentFinder>().Delegator = root;
        machine._collidersMore.emplace_back(collider);
    }
    // The body alone is named for the outline; trays, grill and baskets hang under other nodes of
    // the root.
    root.Add<KQOutlineMesh>()._rootRenderers = {body};
    root.Add<KQInputHandler3DClick>();
    AddStaffPoints(machine, footprint);
    machine._rootPrepTray = root.AddChild("Trays");
    machine._pointIndicator = root.AddChild("Indicator", {{0, 1.35f, -footprint.size.z / 2}});
    return body;
}

/// Returns the desk.
Node& MakeStation(CookingStation& station, KQType type, const models::Station& plan,
                  const Footprint& footprint) {
    Node& body = MakeMachine(station, type, plan.model, footprint, plan.aimBoxes);
    // Poses of the model can serve as points in the station's space because MakeMachine adds the
    // body to the root without a pose of its own.
    AddFacilityCamera(station, plan.model.PoseOf("Camera").position,
                      plan.model.PoseOf("CameraTarget").position, models::kStationLens);
    for (const PrepTray& tray : plan.trays)
        AddTray(*station._rootPrepTray, tray);
    station._defaultCompletedMenuStorageRack =
        AddStationRack(body, plan.shelf, GetMenuKindCookableInMachine(type));
    // The main station puts its working desk component on this piece, and the side station uses it
    // as the spawn point of finished menus.
    return PieceOf(body, "Desk");
}

// Goes from the station to the kind of menu it cooks and from there to the truck, so a new station
// type needs no entry here once those two lookups know it.
KQFoodTruckKind TruckKindOf(KQType station) {
    return FoodTruckKindForMenu(GetMenuKindCookableInMachine(station));
}

// Hot dogs are the fallback: a type that is neither a taco nor a burger machine gets the hot dog
// station.
KQPfCookingMachineMainBase& AddMainStationOfKind(Node& root, KQType type) {
    if (IsInteractableKindTacoMachine(type))
        return root.Add<KQPfCookingMachineTacoMain>();
    if (IsInteractableKindBurgerMachine(type))
        return root.Add<KQPfCookingMachineBurgerMain>();
    return root.Add<KQPfCookingMachineHotDogMain>();
}

KQPfMachineBase& BuildMainStation(Node& root, KQType type) {
    const models::MainStationModel& plan = models::MainStation(TruckKindOf(type));
    // The component comes first, because MakeStation reaches the root node through it and fills in
    // its fields.
    KQPfCookingMachineMainBase& station = AddMainStationOfKind(root, type);
    station._workingDesk = MakeStation(station, type, plan, truck_plan::kMainStation)
                               .Add<KQPfMachineWorkingDeskBase>();
    station._grill = AddFitting(root, "Grill", plan.grill).Add<PointGrill>();
    MakeGrill(*station._grill, KQType::Grill_GrillInMainStation, plan.grill);
    return station;
}

FryerBasket& AddBasket(Node& root, const models::FryerBasket& plan) {
    Node& node = AddFitting(root, fmt::format("Basket_{}", EnumName(plan.ingredient)), plan);
    auto& basket = node.Add<FryerBasket>();
    MakeGrill(basket, KQType::Grill_FryerInSideStation, plan);
    // The flag and the list work as a pair: the basket is limited to the one ingredient its plan
    // names.
    basket._acceptSpecificIngredientOnly = true;
    basket._acceptableIngredientTypes = {plan.ingredient};
    basket._workingEffectPivot = PieceOf(node, "Basket");
    // The basket first lifts by 0.02 and then moves to kBasketDip, where the curve ends. The tilt
    // below does return to 0, so a basket at work is dipped but level.
    basket._workingEffectMovePatternY = Curve({{0, 0}, {0.3f, 0.02f}, {1, models::kBasketDip}});
    basket._workingEffectRotateX = Curve({{0, 0}, {0.4f, 6}, {1, 0}});
    basket._posHeatDistortionEffect = PieceOf(node, "Heat");
    return basket;
}

/// It hangs upside down from its nozzle, and draws a zigzag.
KQPfVisualEffectMakeFoodSaucePouring& AddToppingBottle(Node& root, KQMenuType menu) {
    auto& bottle = root.AddChild("Bottle").Add<KQPfVisualEffectMakeFoodSaucePouring>();
    bottle._pivotMove = bottle.GetNode().AddChild("Pivot");
    // The half turn about z puts the bottle on its head, and the offset brings the nozzle back to
    // the pivot: a point 0.15 up the upright bottle turns to -0.15 and is raised to 0. Swings of
    // the pivot therefore turn the bottle about its nozzle.
    MeshRenderer& model =
        AddModel(*bottle._pivotMove, "Model", models::SqueezeBottle(models::ToppingColor(menu)),
                 {{0, kBottleHeight, 0}, Euler(0, 0, 180)});
    PieceOf(model, "Cap").SetLocalEulerAngles(models::kCapOpenAngles);
    bottle._localScalePattern = Curve({{0, 0}, {0.7f, 1.15f}, {1, 1}});
    // Shift and tilt share their key times, so the bottle leans the way it moves: -0.06 with -20
    // at 0.2, then 0.06 with 20 at 0.6, and back to the middle at the end.
    bottle._localMovePatternX = Curve({{0, 0}, {0.2f, -0.06f}, {0.6f, 0.06f}, {1, 0}});
    bottle._localRotatePatternZ = Curve({{0, 0}, {0.2f, -20}, {0.6f, 20}, {1, 0}});
    return bottle;
}

KQPfMachineFryerBase& AddSideStationOfKind(Node& root, KQType type) {
    if (IsInteractableKindBurgerSideMachine(type))
        return root.Add<KQPfMachineBurgerFryer>();
    auto& station = root.Add<PouringSideStation>();
    // A bottle takes its colour from the topping of one menu, so there is one for each menu type
    // of the station's kind, found again by that menu.
    for (const KQMenuType menu : GetAllMenuTypesFor(GetMenuKindCookableInMachine(type)))
        station._visualMakingSide.Add(menu, AddToppingBottle(root, menu));
    return station;
}

KQPfMachineBase& BuildSideStation(Node& root, KQType type) {
    const models::SideStationModel& plan = models::SideStation(TruckKindOf(type));
    KQPfMachineFryerBase& station = AddSideStationOfKind(root, type);
    Node& desk = MakeStation(station, type, plan, truck_plan::kSideStation);
    for (const models::FryerBasket& basket : plan.baskets) {
        station._fryerFryers.emplace_back(AddBasket(root, basket));
        // Whichever basket a menu comes from, it appears on the same desk.
        station._completedMenuSpawnPointInfo.Add(basket.menu, desk);
    }
    return station;
}

// Meant for main and side stations. A type that is not a side machine is taken for a main station,
// so the drink machine has its own builder and does not pass through here.
KQPfMachineBase& BuildStation(Node& root, KQType type) {
    return IsInteractableKindSideMachine(type) ? BuildSideStation(root, type)
                                               : BuildMainStation(root, type);
}

// One unit long and hanging down from its origin, so that a y scale is the length of the stream. A
// spout at 0.5 over a cup at 0.2 gives 0.3, and the stream ends at the cup.
Model BuildStream(Color drink) { return shapes::Cylinder(0.007f, 1, drink).At(0, -1, 0); }

KQPfMachineDrinkOutlet& AddOutlet(Node& spout, Node& cup, Color drink) {
    auto& stream = spout.Add<KQPfEffectLiquidDrip>();
    stream._pivot = spout.AddChild("Stream");
    stream._rendererLiquid = AddModel(*stream._pivot, "Model", Shared<BuildStream>(drink),
                                      {.scale = {1, spout.Position().y - cup.Position().y, 1}});
    stream._liquidMaterial = Material::Make(Shading::Liquid);
    auto& outlet = spout.Add<KQPfMachineDrinkOutlet>();
    outlet._pointCup = cup;
    outlet._effectLiquidDrip = stream;
    return outlet;
}

// Takes the floor space of a side station but skips MakeStation, as it has no trays and no shelf.
// No aim boxes are passed, so the whole footprint answers to the aim.
void BuildDrinkMachine(Node& root) {
    auto& machine = root.Add<KQPfMachineDrink>();
    Node& body =
        MakeMachine(machine, kDrinkMachine, models::DrinkMachine(), truck_plan::kSideStation);
    const Pose camera = models::DrinkMachine().PoseOf("Camera");
    // The model gives a single pose with a direction, while the rig wants two points, so the
    // target is the point one unit ahead of the eye.
    AddFacilityCamera(machine, camera.position, camera.TransformPoint(axis::kForward));
    const Node& spouts = PieceOf(body, "Spouts");
    const Node& cups = PieceOf(body, "Cups");
    // Spouts and cups are paired by their order in the model: child 0 of both is cola, child 1
    // lemon-lime. Reordering one list would pour a drink into the other cup.
    machine._outletInfo = {
        {KQMenuType::DrinkCola, AddOutlet(spouts.Child(0), cups.Child(0), palette::kDarkWood)},
        {KQMenuType::DrinkLemonLime, AddOutlet(spouts.Child(1), cups.Child(1), palette::kLime)}};
}

const ContentModule kStations([](Resources& resources) {
    using enum KQType;
    // The builder captures the type by value, since the loop variable ends with its pass while the
    // builder can be called later.
    for (const KQType type : {HotDogMachine_HotDogMachine_1, HotDogFryerMachine_Fryer_1,
                              TacoMachine_TacoMachine_1, TacoSideMachine_SideStation_1,
                              BurgerMachine_BurgerMachine_1, BurgerSideMachine_SideStation_1})
        AddPooled(resources, PoolIdOf(type), [type](Node& root) { BuildStation(root, type); });
    AddPooled(resources, PoolId::KQPfMachineDrink, BuildDrinkMachine);
});

}  // namespace

// Builds a new station under the parent without going through the pool, and names its node after
// the type.
KQPfMachineBase& AddStation(Node& parent, KQType type, const Pose& pose) {
    return BuildStation(parent.AddChild(std::string(EnumName(type)), pose), type);
}
