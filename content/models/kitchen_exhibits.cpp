/*
 * Registers scenes in which the kitchens, their food and their icons can be looked at. The module
 * at the end only names the exhibits and gives each its way of being built; the build functions
 * then fill an empty root node. A kitchen is staged from the outside in: the truck, its stations
 * and storages, and on their named points the menus and units. Each part is added as a child of
 * the one whose space its pose is given in, so those nesting levels have to be kept.
 */
#include "content/models/food/extras.h"
#include "content/models/kitchen/furniture.h"
#include "content/models/kitchen/stations.h"
#include "content/models/store/trucks.h"
#include "engine/camera/camera_brain.h"
#include "engine/render/add_model.h"
#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/render/sprite_renderer.h"

namespace {

using namespace models;
using namespace truck_plan;

// The name becomes part of the exhibits' paths, so it has to differ from kitchen to kitchen.
struct Kitchen {
    std::string_view name;
    KQFoodTruckType truck;
};

constexpr Kitchen kKitchens[] = {{"HotDog", KQFoodTruckType::FoodTruck_HotDog1},
                                 {"Taco", KQFoodTruckType::FoodTruck_Taco1},
                                 {"Burger", KQFoodTruckType::FoodTruck_Burger1}};

/// Shows an ingredient's own model in a form, as its component would.
void AddUnit(Node& parent, KQType type, FoodForm form, const Pose& pose = {}) {
    const IngredientModel& unit = Ingredient(type);
    MeshRenderer& body = AddModel(parent, "Unit", unit.model, pose);
    // Shows one piece in place of another. The pieces are looked up only if the swap applies, so a
    // model needs them only if it has the trait in question.
    const auto swap = [&](bool swaps, std::string_view hidden, std::string_view shown) {
        if (!swaps)
            return;
        PieceOf(body, hidden).SetActive(false);
        PieceOf(body, shown).SetActive(true);
    };
    const bool served = form == FoodForm::Served;
    // The comparisons rest on the order of the forms, in which `Served` comes after `Cooked` and
    // that after `Prepared`. A served unit that is sliced and cooked thus goes through both swaps.
    swap(unit.isSliced && form >= FoodForm::Prepared, "RawWhole", "RawSliced");
    swap(unit.isCooked && form >= FoodForm::Cooked, "Raw", "Cooked");
    swap(unit.spreading == Spreading::Melting && served, "Normal", "Spread");
    swap(unit.spreading == Spreading::Squeezing && served, "Bottle", "Sauce");
    // The sauce has no counterpart to hide, so it is switched on or off outright in every form.
    if (unit.spreading == Spreading::Ladling)
        PieceOf(body, "Sauce").SetActive(served);
    // The blend shape holds the form before serving: at its full weight of 100 the unit is still
    // whole, and at 0 it has spread.
    if (unit.spreading == Spreading::BlendShape)
        PieceOf(body, "Blend").Get<SkinnedMeshRenderer>()->SetBlendShapeWeight(0, served ? 0 : 100);
    if (unit.spreading == Spreading::Hinges && served) {
        PieceOf(body, "BunBottom").SetLocalEulerAngles(kBunBottomOpenAngles);
        PieceOf(body, "BunTop").SetLocalEulerAngles(kBunTopOpenAngles);
    }
}

void AddOpenMenu(Node& parent, KQMenuType menu) {
    // A side has no wrapper and no layers, so its dish is all that there is to show.
    if (IsMenuTypeSide(menu)) {
        AddModel(parent, "Side", SideDish(menu));
        return;
    }
    MeshRenderer& box = AddModel(parent, "Wrapper", Wrapper(menu));
    PieceOf(box, "Lid").SetLocalEulerAngles(kWrapperOpenAngles);
    // The layers' poses are in the space of the wrapper's "Food" piece, hence the units go there
    // and not on the wrapper itself.
    for (const Layer& layer : LayersOf(menu))
        AddUnit(PieceOf(box, "Food"), layer.ingredient, FoodForm::Served, layer.pose);
}

void Fill(Node& places, KQType type, FoodForm form) {
    // One unit for each child. They are added below the children, not beside them, so the count
    // does not grow during the loop.
    for (int i = 0; i < places.ChildCount(); ++i)
        AddUnit(places.Child(i), type, form);
}

void FillShelf(MeshRenderer& furniture, const ShelfPlan& shelf, KQMenuKind kind) {
    const std::vector<KQMenuType>& menus = GetAllMenuTypesFor(kind);
    // Fills the lowest layer only, and starts over when the menus run out: four menus on six
    // places give 0, 1, 2, 3, 0, 1. The kind must have at least one menu, as the remainder is
    // taken by their number.
    for (int i = 0; i < shelf.columns * shelf.rows; ++i) {
        const KQMenuType menu = menus[size_t(i) % menus.size()];
        AddModel(PieceOf(furniture, shelf.point), "Menu",
                 IsMenuTypeSide(menu) ? SideDish(menu) : Wrapper(menu), {shelf.PlaceOf(i)});
    }
}

// Adds what main and side stations have in common, and returns the station's node, in whose space
// the callers then place the grill or the baskets.
Node& AddStation(Node& truck, const Station& station, const Place& place, KQMenuKind kind) {
    MeshRenderer& body = AddModel(truck, "Station", station.model, place.GetPose());
    for (const PrepTray& tray : station.trays) {
        Fill(PieceOf(AddModel(body.GetNode(), "Tray", tray.model, tray.pose), "Slots"),
             tray.ingredient,
             tray.status == KQCookingStatus::Cooked ? FoodForm::Cooked : FoodForm::Prepared);
    }
    FillShelf(body, station.shelf, kind);
    // The last menu of the kind lies open on the desk, so here too the list must not be empty.
    AddOpenMenu(PieceOf(body, "Desk"), GetAllMenuTypesFor(kind).back());
    return body.GetNode();
}

void AddMainStation(Node& truck, const KitchenLook& look, const Place& place) {
    const MainStationModel& station = MainStation(look.kind);
    Node& node = AddStation(truck, station, place, look.mains);
    Node& places =
        PieceOf(AddModel(node, "Grill", station.grill.model, station.grill.pose), "Places");
    // What goes on the grill is read off the trays: an ingredient that has a tray for its cooked
    // form is one that is grilled here.
    std::vector<KQType> grilled;
    for (const PrepTray& tray : station.trays) {
        if (tray.status == KQCookingStatus::Cooked)
            grilled.push_back(tray.ingredient);
    }
    // The ingredients take turns, and the first three places are done while the rest are still
    // raw. With two ingredients, places 0 to 2 show the first, the second and the first, all
    // cooked, and place 3 the second, uncooked. At least one tray must hold something cooked, or
    // the remainder would be taken by zero.
    for (int i = 0; i < places.ChildCount(); ++i)
        AddUnit(places.Child(i), grilled[size_t(i) % grilled.size()],
                i < 3 ? FoodForm::Cooked : FoodForm::Prepared);
}

void AddSideStation(Node& truck, const KitchenLook& look, const Place& place) {
    const SideStationModel& station = SideStation(look.kind);
    Node& node = AddStation(truck, station, place, look.sides);
    for (const FryerBasket& basket : station.baskets) {
        // Compared by address, which works because the loop refers to the vector's own elements;
        // with a copy no basket would ever match. So the first basket is down with uncooked food,
        // and the others are up with food that is done.
        const bool frying = &basket == &station.baskets.front();
        // The dip is on the left of the product, so it goes straight down in the station's space,
        // however the basket itself is turned.
        MeshRenderer& body = AddModel(node, "Basket", basket.model,
                                      Pose{{0, frying ? kBasketDip : 0, 0}} * basket.pose);
        Fill(PieceOf(body, "Places"), basket.ingredient,
             frying ? FoodForm::Prepared : FoodForm::Cooked);
    }
}

void AddStorages(Node& truck, const KitchenLook& look) {
    // Each menu kind is paired with the place of its rack, and both racks are then filled in the
    // same way, each shelf with menus of that kind.
    for (const auto& [kind, place] :
         {std::pair{look.mains, kMainRackPlace}, {look.sides, kSideRackPlace}}) {
        MeshRenderer& rack = AddModel(truck, "Rack", Rack(kind).model, place.GetPose());
        for (const ShelfPlan& shelf : Rack(kind).shelves)
            FillShelf(rack, shelf, kind);
    }
    const IngredientStorageModel& storage = IngredientStorage(look.kind);
    Node& node = AddModel(truck, "Storage", storage.model, kStoragePlace.GetPose()).GetNode();
    for (const StorageBin& bin : storage.bins) {
        // The bin's pose is in the storage's space and the slots are in the crate's, so the units
        // have to be children of the crate to tilt with it.
        Node& crate = AddModel(node, "Bin", bin.model, bin.pose).GetNode();
        for (const Pose& slot : bin.slots)
            AddModel(crate, "Unit", StockUnit(bin.ingredient), slot);
    }
}

/// A truck of the top level, with every tray, bin and shelf full.
void StageKitchen(Node& root, KQFoodTruckType type) {
    AddModel(root, "Front", TruckFront(type));
    AddModel(root, "Body", TruckBody(type, kLevelCount));
    // The rear end is moved along z by the shift for the top level, the same level for which the
    // body and the room's light are made.
    AddModel(root, "End", TruckRearEnd(type), {{0, 0, RearShift(kLevelCount)}});
    root.Add<RoomLight>().room = Room(kLevelCount);

    const KitchenLook& look = KitchenLookOf(FoodTruckKindOf(type));
    for (const Place& place : kMainStationPlaces)
        AddMainStation(root, look, place);
    for (const Place& place : kSideStationPlaces)
        AddSideStation(root, look, place);
    AddStorages(root, look);
}

void AddStationView(Resources& resources, const Kitchen& kitchen, bool isMain) {
    // Captured by value, since the function outlives this call.
    const auto build = [kitchen, isMain](Node& root) {
        StageKitchen(root, kitchen.truck);
        const KQFoodTruckKind kind = FoodTruckKindOf(kitchen.truck);
        // The camera point is given in the station's space, so the station's place in the truck is
        // applied before it. Only the first station of either sort is viewed.
        const Pose view =
            isMain ? kMainStationPlaces[0].GetPose() * MainStation(kind).model.PoseOf("Camera")
                   : kSideStationPlaces[0].GetPose() * SideStation(kind).model.PoseOf("Camera");
        // The rig carries the lens and the view, and a separate camera with a brain takes them
        // over from it. The exhibit therefore gets no viewpoint of its own.
        root.AddChild("Rig", view).Add<VirtualCamera>().lens = kStationLens;
        Node& camera = root.AddChild("Camera");
        camera.Add<Camera>();
        camera.Add<CameraBrain>();
    };
    AddExhibit(resources, fmt::format("Kitchens/{}/{}", kitchen.name, isMain ? "Main" : "Side"),
               {.build = build, .seconds = 0.1f});
}

void AddKitchenExhibits(Resources& resources, const Kitchen& kitchen) {
    constexpr float kEyes = 1.55f;
    // Each has a point at eye height, then one that is looked at. "Storage" uses the same x for
    // both, which makes it look straight along the aisle.
    constexpr std::pair<std::string_view, Viewpoint> kViews[] = {
        {"Aisle", {{0.3f, kEyes, -4.2f}, {-0.1f, 1.2f, 0}}},
        {"Storage", {{kAisleMiddle, kEyes, 0.7f}, {kAisleMiddle, 1.25f, kAisleFront}}},
        {"Racks", {{-0.5f, kEyes, -2.0f}, {1.2f, 1.15f, -2.3f}}},
        {"Stations", {{0.85f, kEyes, -0.9f}, {-1, 1.15f, 0.6f}}}};
    AddStationView(resources, kitchen, true);
    AddStationView(resources, kitchen, false);
    // With the two station views this makes six exhibits for a kitchen. Each stages the whole
    // truck anew and differs from the others only in its viewpoint.
    for (const auto& [name, view] : kViews) {
        AddExhibit(
            resources, fmt::format("Kitchens/{}/{}", kitchen.name, name),
            {.build = [kitchen](Node& root) { StageKitchen(root, kitchen.truck); }, .view = view});
    }
}

void AddFoodExhibits(Resources& resources) {
    for (const KQMenuType menu : KQInteractableType::GetAllMenuTypes()) {
        if (!IsMenuTypeDrink(menu)) {
            AddExhibit(resources, fmt::format("Food/Menus/{}", EnumName(menu)),
                       {.build = [menu](Node& root) { AddOpenMenu(root, menu); },
                        .yaw = 200,
                        .pitch = 35});
        }
    }
    for (const KQType type : AllIngredients()) {
        const auto build = [type](Node& root) {
            // The shape shown for the form before, to tell whether this form looks any different.
            const Shape* last = nullptr;
            float z = 0;
            for (const FoodForm form :
                 {FoodForm::Whole, FoodForm::Prepared, FoodForm::Cooked, FoodForm::Served}) {
                const Shape& shape = IngredientShape(type, form);
                // Forms that share one shape are recognised by its address and shown once. The
                // exchange is the left operand, so it is done for every form, even for one that is
                // then skipped as empty. Only neighbours are compared.
                if (std::exchange(last, &shape) == &shape || shape.IsEmpty())
                    continue;
                const Bounds bounds = shape.GetBounds();
                // Sets the unit's lowest point on y = 0 and its far side at z. A unit 0.1 deep at
                // z = 0 reaches to -0.1, and the next one begins at -0.12, whatever their origins
                // are.
                AddUnit(root, type, form, {{0, -bounds.min.y, z - bounds.max.z}});
                z -= bounds.Size().z + 0.02f;
            }
        };
        AddExhibit(resources, fmt::format("Food/Ingredients/{}", EnumName(type)),
                   {.build = build, .yaw = 205, .pitch = 40});
    }
}

void AddExtraExhibits(Resources& resources) {
    // Plain function pointers, so a model that needs an argument is wrapped in a lambda. Such a
    // lambda must not capture anything, or it would not convert.
    const std::pair<std::string_view, const Model& (*)()> extras[] = {
        {"SqueezeBottle", []() -> const Model& { return SqueezeBottle(palette::kYellow); }},
        {"SauceJar", []() -> const Model& { return SauceJar(KQType::Ingredient_Taco_Salsa); }},
        {"DrinkCup", DrinkCup},
        {"DrinkMachine", DrinkMachine},
        {"DrinkLever", DrinkLever},
        {"ShotCup", ShotCup},
        {"Pizza", Pizza},
        {"PizzaDough", PizzaDough},
        {"PizzaBoard", PizzaBoard},
        {"PizzaKnife", PizzaKnife}};
    constexpr float kYaw = 215;
    for (const auto& [name, model] : extras)
        AddModelExhibit(resources, fmt::format("Food/Extras/{}", name), model, {.yaw = kYaw});
    const auto carry = [](Node& root) {
        Fill(PieceOf(AddModel(root, "Tray", CarryTray()), "Places"), KQType::Ingredient_HotDog_Bun,
             FoodForm::Whole);
    };
    AddExhibit(resources, "Food/Extras/CarryTray", {.build = carry, .yaw = kYaw, .pitch = 40});
}

void AddIconSheet(Resources& resources, std::string name, std::string prefix, int columns) {
    const auto build = [prefix, columns](Node& root) {
        int index = 0;
        // Listed when the sheet is built and not when it is registered, so the order in which
        // modules add their icons does not matter.
        for (const std::string& path : GetResources().List<SpritePtr>(prefix)) {
            // Fills a row along x and then goes on one unit higher, from y = 1. With 7 columns,
            // index 9 is at x = 2 and y = 2.
            Node& icon = root.AddChild("Icon", {{index % columns, 1 + index / columns, 0}});
            icon.Add<SpriteRenderer>().sprite = *GetResources().Load<SpritePtr>(path);
            ++index;
        }
    };
    AddExhibit(resources, std::move(name), {.build = build, .yaw = 180, .pitch = 0});
}

const ContentModule kKitchenExhibits([](Resources& resources) {
    for (const Kitchen& kitchen : kKitchens)
        AddKitchenExhibits(resources, kitchen);
    AddFoodExhibits(resources);
    AddExtraExhibits(resources);
    // The slash at the end matters: without it, the paths in "Icons/MenusSmall/" would begin with
    // the same prefix.
    AddIconSheet(resources, "Food/Icons/Menus", "Icons/Menus/", 7);
    AddIconSheet(resources, "Food/Icons/MenusSmall", "Icons/MenusSmall/", 7);
    AddIconSheet(resources, "Food/Icons/Items", "Icons/Items/", 11);
});

}  // namespace
