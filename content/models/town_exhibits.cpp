/*
 * Registers exhibits of the town's content: single trucks, whole branches, the garage and the
 * icons. Each exhibit pairs a name with a function that builds its scene under a given root, and
 * with either a `Viewpoint` or a yaw and pitch. `AddOpenTruck` is shared by the truck, branch and
 * garage scenes. The branch and garage scenes create their `Environment` before `ApplyLightMap`,
 * which adds to the current one. `kCities` and `kTrucks` supply both the things shown and the
 * names they go by.
 */
#include "content/models/garage/garage.h"
#include "content/models/logo.h"
#include "content/models/store/branches.h"
#include "content/models/store/trucks.h"
#include "engine/render/add_model.h"
#include "engine/render/lighting.h"
#include "engine/render/sprite_renderer.h"

namespace {

using DescriptorElement::KQCityType;
using enum KQFoodTruckType;

constexpr float kEyes = 1.55f;

struct NamedView {
    std::string_view name;
    Viewpoint view;
};

// The position matters as well as the pair: `StageBranch` takes it as the index that sets how many
// trucks stand there and their level, and `StageGarage` matches it with `kBoards` and a column of
// `kTrucks`.
constexpr std::pair<std::string_view, KQCityType> kCities[] = {
    {"Park", KQCityType::City1}, {"Harbour", KQCityType::City2}, {"Downtown", KQCityType::City3}};

// A row is a kind of dish and a column is its paint, 0 to 2.
constexpr KQFoodTruckType kTrucks[][3] = {
    {FoodTruck_HotDog1, FoodTruck_HotDog2, FoodTruck_HotDog3},
    {FoodTruck_Taco1, FoodTruck_Taco2, FoodTruck_Taco3},
    {FoodTruck_Burger1, FoodTruck_Burger2, FoodTruck_Burger3}};

/// From the player's start, from inside the first truck, and round the lot.
std::vector<NamedView> BranchViews(const branch_plan::Plan& plan) {
    const Pose start = plan.playerStart.GetPose();
    // The plan must have at least one site, as the views from inside a truck are measured from it.
    const Pose first = plan.sites[0].GetPose();
    // In the first truck's space, with the eye's height.
    const auto inTruck = [&](Vec2 eye, Vec2 target, float targetHeight) {
        // A `Vec2` here is x and z on the truck's floor; the height goes in between. The pose then
        // carries the point into the world, so these views follow the first truck wherever a city
        // puts it.
        return Viewpoint{first.TransformPoint({eye.x, kEyes, eye.y}),
                         first.TransformPoint({target.x, targetHeight, target.y})};
    };
    return {
        {"Start", {start.TransformPoint({0, kEyes, 0}), start.TransformPoint({0, 1.6f, 8})}},
        {"FromStreet", {{0, kEyes, -11}, {0, 2.4f, 8}}},
        {"West", {{4, kEyes, -6}, {-12, 2.4f, -1}}},
        {"South", {{3, kEyes, 3}, {-2, 2.4f, -20}}},
        {"Promenade", {{-17, kEyes, 14}, {6, 3, 26}}},
        {"Street", {{-17, kEyes, -14}, {10, 2.6f, -15}}},
        {"Door", inTruck({2.5f, -6.5f}, {0, -3}, 1.7f)},
        {"Aisle", inTruck({0.1f, -2.3f}, {0.1f, 2}, 1.3f)},
        {"Back", inTruck({0.1f, 1.8f}, {0.3f, -3}, 1.3f)},
        {"Corner", {{18, kEyes, 16}, {-6, 3, 20}}},
        {"Lane", {{-17, kEyes, 0}, {-21, 3, 20}}},
        {"Window", inTruck({0.3f, 1.3f}, {8, 0.6f}, 1.4f)},
    };
}

void ApplyLightMap(Node& piece, const TexturePtr& light) {
    std::vector<LightMap>& maps = Environment::Current().lightMaps;
    // The index is the list's size before the new map is added: with two maps already there the
    // piece gets 2, which is where the push puts it. Swapping the two lines would make the index
    // one too high.
    SetLightMapIndex(piece, static_cast<int>(maps.size()));
    maps.push_back({.color = light});
}

// Puts the three parts of a truck under one node and opens both flaps. `level` must be the same
// for the body, the shift of the rear end and the lit room, or they no longer fit one another.
Node& AddOpenTruck(Node& parent, KQFoodTruckType type, int level, const Pose& pose = {}) {
    Node& truck = parent.AddChild("Truck", pose);
    AddModel(truck, "Front", models::TruckFront(type));
    AddScenery(truck, "Body", models::TruckBody(type, level));
    AddScenery(truck, "End", models::TruckRearEnd(type),
               {.position = {0, 0, truck_plan::RearShift(level)}});
    for (const std::string_view flap : {"OrderFlap", "PickUpFlap"})
        PieceOf(truck, flap).SetLocalEulerAngles(models::kFlapOpenAngles);
    truck.Add<RoomLight>().room = truck_plan::Room(level);
    return truck;
}

/// The first city as on a new player's first day; the others fuller.
void StageBranch(Node& root, int index) {
    // The sky has to exist before the first `ApplyLightMap` below, which writes to the current
    // environment.
    models::SetUpBranchDaylight(CreateNode("Sun").Add<Sun>(), CreateNode("Sky").Add<Environment>());
    const models::Branch& branch = models::BranchOf(kCities[index].second);
    ApplyLightMap(PieceOf(AddScenery(root, "Branch", branch.model), "Ground"), branch.groundLight);
    models::AddTraffic(root, branch.traffic);
    // City `index` gets `index` + 1 trucks, all of level `index` + 1 and in their first paint. For
    // `index` 2 the rows are 2, 0 and 1: burger, hot dog, taco. The plan needs as many sites.
    for (int site = 0; site <= index; ++site) {
        Node& truck =
            AddOpenTruck(root, kTrucks[(index + site) % 3][0], index + 1,
                         branch_plan::PlanOf(kCities[index].second).sites[site].GetPose());
        ApplyLightMap(PieceOf(truck, "Floor"), models::TruckFloorLight());
    }
}

// With `cutOut` the truck is of level 3 and its tops are lifted off to show the inside; otherwise
// it is of level 1 and they stay at zero.
void StageGarage(Node& root, bool cutOut) {
    CreateNode("Sky").Add<Environment>();
    root.AddChild("Sun", {.rotation = Euler(garage_plan::kSunAngles)}).Add<Sun>();
    ApplyLightMap(PieceOf(AddScenery(root, "Garage", models::Garage()), "Floor"),
                  models::GarageFloorLight());
    Node& truck =
        AddOpenTruck(root, FoodTruck_HotDog1, cutOut ? 3 : 1, garage_plan::kTruck.GetPose());
    // `Find` is dereferenced at once, so both the front and the body must keep a piece named
    // "Top".
    for (const std::string_view top : {"Front/Top", "Body/Top"})
        truck.Find(top)->SetLocalPosition(cutOut ? garage_plan::kCutOutLift : Vec3(0));
    for (size_t i = 0; i < std::size(kCities); ++i) {
        MeshRenderer& board = AddModel(root, "Board", models::BranchBoard(kCities[i].second),
                                       garage_plan::kBoards[i].GetPose());
        PieceOf(board, "Highlight").SetActive(i == 0);
        // The boards hold 3, 2 and 1 toy trucks, each with a busser in the slot of the same
        // number. Board 1 shows the second paint of the hot dog and taco trucks.
        for (int site = 0; site < 3 - int(i); ++site) {
            AddModel(PieceOf(board, "Trucks").Child(site), "Toy",
                     models::ToyTruck(kTrucks[site][i]));
            AddModel(PieceOf(board, "Bussers").Child(site), "Toy", models::ToyBusser());
        }
    }
}

void AddTruckExhibits(Resources& resources) {
    const auto closed = [](Node& root) {
        Node& truck = AddOpenTruck(root, FoodTruck_HotDog1, 1);
        // `AddOpenTruck` has already swung the flaps open, so closing is a matter of setting them,
        // and the two leaves, back to zero.
        for (const std::string_view piece : {"OrderFlap", "PickUpFlap", "LeftLeaf", "RightLeaf"})
            PieceOf(truck, piece).SetLocalEulerAngles(Vec3(0));
    };
    AddExhibit(resources, "Trucks/Closed", {.build = closed, .yaw = 125, .pitch = 8});
    for (const auto& kind : kTrucks) {
        for (int paint = 0; paint < 3; ++paint) {
            // The type and paint are captured by value, so the function doesn't depend on the
            // loop's variables. Paint 0 is shown at level 1, paint 2 at level 3.
            const auto build = [type = kind[paint], paint](Node& root) {
                AddOpenTruck(root, type, paint + 1);
            };
            AddExhibit(resources, fmt::format("Trucks/{}", EnumName(kind[paint])),
                       {.build = build, .yaw = paint == 2 ? 130.0f : 60.0f, .pitch = 10});
        }
    }
}

void AddBranchExhibits(Resources& resources) {
    for (int city = 0; city < 3; ++city) {
        // Twelve views of three cities make 36 exhibits, such as "Branches/Park/Door". Each builds
        // its branch afresh, and only the viewpoint differs within a city.
        for (const auto& [name, view] : BranchViews(branch_plan::PlanOf(kCities[city].second))) {
            AddExhibit(resources, fmt::format("Branches/{}/{}", kCities[city].first, name),
                       {.build = [city](Node& root) { StageBranch(root, city); }, .view = view});
        }
    }
}

void AddGarageExhibits(Resources& resources) {
    using namespace garage_plan;
    // `kBoardView` is relative to a board, so its eye and target are both moved by the first
    // board's position; the other views are used as they stand.
    const Vec3 board = kBoards[0].position;
    const NamedView views[] = {
        {"Truck", kTruckView},
        {"Upgrade", kUpgradeView},
        {"Crew", kCrewView},
        {"Staff", kStaffView},
        {"Boards", kAllBoardsView},
        {"Board", {board + kBoardView.eye, board + kBoardView.target, kBoardView.fieldOfView}}};
    for (const auto& [name, view] : views) {
        // The name is compared here, once, and the function keeps only the answer. "Upgrade" is
        // the one view that gets the cut-out truck.
        AddExhibit(
            resources, fmt::format("Garage/{}", name),
            {.build = [cutOut = name == "Upgrade"](Node& root) { StageGarage(root, cutOut); },
             .view = view});
    }
}

void AddIconExhibit(Resources& resources, std::string_view name, std::string path) {
    // `path` is copied into the function because callers pass temporary strings. The sprite is
    // loaded when the exhibit is built, not when it is registered, so the icons may be registered
    // later than this.
    const auto build = [path](Node& root) {
        root.Add<SpriteRenderer>().sprite = *GetResources().Load<SpritePtr>(path);
    };
    AddExhibit(resources, fmt::format("TownIcons/{}", name),
               {.build = build, .yaw = 180, .pitch = 0});
}

void AddIconExhibits(Resources& resources) {
    for (const char* name : {"Logo", "AppIcon"})
        AddIconExhibit(resources, name, name);
    // These paths have to match, letter for letter, the keys under which the icons are registered;
    // the exhibit itself goes by the city's plain name.
    for (const auto& [name, city] : kCities)
        AddIconExhibit(resources, name, fmt::format("Icons/Cities/{}", EnumName(city)));
    for (const auto& kind : kTrucks)
        AddIconExhibit(resources, EnumName(kind[0]),
                       fmt::format("Icons/Trucks/{}", EnumName(kind[0])));
}

const ContentModule kTownExhibits([](Resources& resources) {
    AddTruckExhibits(resources);
    AddBranchExhibits(resources);
    AddGarageExhibits(resources);
    AddIconExhibits(resources);
});

}  // namespace
