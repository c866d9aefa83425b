/*
 * Builds the garage's three 3D views as trees of nodes and stores the parts that the game works
 * with in the fields of each view's component. For the trucks, each row of kKitchens goes through
 * AddTruck, which makes the front and the lid, then has AddLevels hang a body and a roof for each
 * level and AddFacilities set out the kitchen. All cameras come from AddCamera, which turns a
 * planned view into one that leaves room for the phone. The truck and branch views stay switched
 * off until their fields are filled.
 */
#include "content/templates/garage/views.h"

#include "content/models/front/counter.h"
#include "content/models/garage/garage.h"
#include "content/models/kitchen/stations.h"
#include "content/models/kitchen/storages.h"
#include "content/models/store/trucks.h"
#include "content/templates/people/figure.h"
#include "engine/camera/virtual_camera.h"
#include "engine/render/add_model.h"
#include "engine/render/lighting.h"
#include "engine/ui/label.h"
#include "game/garage/branch_boards.h"
#include "game/garage/garage_elements.h"

namespace garage_views {
namespace {

using namespace garage_plan;
using enum KQType;
using Kind = KQFoodTruckKind;

/// The scene's second light map, after the hall's floor.
constexpr int kTruckFloorLightMap = 1;
/// What lifts first when the roof comes off: the truck's sign, which no level changes.
constexpr std::string_view kFrontTop = "Top";

// `kind` picks the kitchen's models, `paint` the look of the front, the bodies and the rear end. A
// station's index in its array is also the index of its place in the truck, so swapping two
// entries swaps where they stand.
struct Kitchen {
    Kind kind;
    KQFoodTruckType paint;
    std::array<KQType, 2> mainStations;
    std::array<KQType, 2> sideStations;
    // The rack types are the keys under which the racks are recorded, while their models come from
    // the two menu kinds below. A rack and its menu therefore have to be changed together.
    KQType mainRack;
    KQType sideRack;
    KQMenuKind mainMenu;
    KQMenuKind sideMenu;
};

constexpr Kitchen kKitchens[] = {
    {Kind::FoodTruck_HotDog,
     KQFoodTruckType::FoodTruck_HotDog1,
     {HotDogMachine_HotDogMachine_1, HotDogMachine_HotDogMachine_2},
     {HotDogFryerMachine_Fryer_1, HotDogFryerMachine_Fryer_2},
     StorageRackMain_HotDog,
     StorageRackSide_HotDog,
     KQMenuKind::HotDog,
     KQMenuKind::HotDogSide},
    {Kind::FoodTruck_Taco,
     KQFoodTruckType::FoodTruck_Taco1,
     {TacoMachine_TacoMachine_1, TacoMachine_TacoMachine_2},
     {TacoSideMachine_SideStation_1, TacoSideMachine_SideStation_2},
     StorageRackMain_Taco,
     StorageRackSide_Taco,
     KQMenuKind::Taco,
     KQMenuKind::TacoSide},
    {Kind::FoodTruck_Burger,
     KQFoodTruckType::FoodTruck_Burger1,
     {BurgerMachine_BurgerMachine_1, BurgerMachine_BurgerMachine_2},
     {BurgerSideMachine_SideStation_1, BurgerSideMachine_SideStation_2},
     StorageRackMain_Burger,
     StorageRackSide_Burger,
     KQMenuKind::Burger,
     KQMenuKind::BurgerSide},
};

/// The plan frames each subject in the middle half of the picture; the phone leaves it the left
/// 36%. So the eye backs off until the subject fits there, and eye and target move right until it
/// stands in the middle of it.
Viewpoint BesideThePhone(const Viewpoint& view) {
    // The factor is close to 0.5 / 0.36, the planned share of the width over the share that is
    // left. A planned eye 5 m from its target ends up 6.9 m away, and both points then move 6.9 *
    // 0.435, about 3 m, to the right. The field of view plays no part in either number.
    constexpr float kBackOff = 1.38f;
    constexpr float kSideways = 0.435f;
    const Vec3 back = (view.eye - view.target) * kBackOff;
    // Up crossed with the direction of view points to the right. For a view straight up or down
    // that product is zero and can't be normalised, so a plan must not look along the vertical.
    const Vec3 right = glm::normalize(glm::cross(axis::kUp, -back));
    const Vec3 shift = right * (glm::length(back) * kSideways);
    return {view.target + back + shift, view.target + shift, view.fieldOfView};
}

/// Above the others, so that the garage opens on the truck until the controller picks a view.
constexpr int kFirstCameraPriority = 1;

// Takes the view as planned. One that has already been through BesideThePhone would be backed off
// and shifted twice. A camera given no priority gets 0, which is below kFirstCameraPriority.
VirtualCamera& AddCamera(Node& parent, std::string name, const Viewpoint& plan, int priority = 0) {
    const Viewpoint view = BesideThePhone(plan);
    Node& node = parent.AddChild(std::move(name), {view.eye});
    node.LookAt(view.target);
    auto& camera = node.Add<VirtualCamera>(priority);
    // On a narrower screen the phone takes as much of the width, so the view keeps its width too.
    camera.lens = {.fieldOfView = view.fieldOfView, .keepsWidthOf = 16.0f / 9};
    return camera;
}

/// Kitchens are modelled to be seen from within a truck; the garage looks at them from across the
/// hall.
void SeenFromAfar(Node& node) {
    // This reaches the renderers that exist now, hidden ones included, so it has to be called
    // after the models have been added.
    for (Renderer* renderer : node.GetAllInChildren<Renderer>(Inactive::Include))
        renderer->drawDistance = kInfinity;
}

// The place holds the pose within the truck, and the model hangs one node lower, under the pivot,
// so the pivot can be moved without losing the place. The type is stored with the facility so that
// it can be found again in the truck's list.
void AddFacility(KQPfGarageFoodTruck& truck, KQType type, const Model& model, const Pose& pose) {
    Node& place = truck.GetNode().AddChild(std::string(EnumName(type)), pose);
    auto& facility = place.Add<KQPfGarageElementFoodTruck_Facility>();
    facility._pivot = place.AddChild("Pivot");
    SeenFromAfar(AddModel(*facility._pivot, "Model", model).GetNode());
    truck._facilityInfos.push_back({type, facility});
}

void AddFacilities(KQPfGarageFoodTruck& truck, const Kitchen& kitchen) {
    using namespace truck_plan;
    // Station i goes to place i, so there must be at least as many places as stations. The two
    // stations of a pair share one model. With the racks and the ingredient storage, a truck ends
    // up with seven facilities.
    for (size_t i = 0; i < kitchen.mainStations.size(); ++i)
        AddFacility(truck, kitchen.mainStations[i], models::MainStation(kitchen.kind).model,
                    kMainStationPlaces[i].GetPose());
    for (size_t i = 0; i < kitchen.sideStations.size(); ++i)
        AddFacility(truck, kitchen.sideStations[i], models::SideStation(kitchen.kind).model,
                    kSideStationPlaces[i].GetPose());
    AddFacility(truck, kitchen.mainRack, models::Rack(kitchen.mainMenu).model,
                kMainRackPlace.GetPose());
    AddFacility(truck, kitchen.sideRack, models::Rack(kitchen.sideMenu).model,
                kSideRackPlace.GetPose());
    AddFacility(truck, IngredientsStorage, models::IngredientStorage(kitchen.kind).model,
                kStoragePlace.GetPose());
    // The counter and the serving table have no facility type and stay out of the truck's list.
    // Their draw distance is set through the shared node once both are in.
    Node& builtIn = truck.GetNode().AddChild("BuiltIn");
    AddModel(builtIn, "Counter", models::Counter(kitchen.kind), kCounterPlace.GetPose());
    AddModel(builtIn, "ServeTable", models::ServeTable(kitchen.kind), kServeTablePlace.GetPose());
    SeenFromAfar(builtIn);
}

/// The roof of each level lifts with the sign; only the shown level's part of it shows.
void AddLevels(KQPfGarageFoodTruck& truck, const Kitchen& kitchen, Node& lid) {
    Node& root = truck.GetNode();
    // Levels count from 1, and each has its own body, rear end and room light. The rear end is the
    // same model every time, moved along z to suit the length of that level.
    for (int level = 1; level <= truck_plan::kLevelCount; ++level) {
        Node& levelRoot = root.AddChild(fmt::format("Level{}", level));
        MeshRenderer& body = AddModel(levelRoot, "Body", models::TruckBody(kitchen.paint, level));
        SetLightMapIndex(PieceOf(body, "Floor"), kTruckFloorLightMap);
        AddModel(levelRoot, "End", models::TruckRearEnd(kitchen.paint),
                 {.position = {0, 0, truck_plan::RearShift(level)}});
        levelRoot.Add<RoomLight>().room = truck_plan::Room(level);
        // The roof hangs from the lid and not from its level's node, so hiding levelRoot leaves
        // the roof showing. The two nodes have to be switched together, which is why both are
        // recorded for the level.
        Node& levelLid = lid.AddChild(fmt::format("Level{}", level));
        // The first level shows until the view is told the truck's own.
        levelRoot.SetActive(level == 1);
        levelLid.SetActive(level == 1);
        PieceOf(body, "Top").SetParent(&levelLid);
        truck._upgradeLevels.push_back({level, levelRoot, levelLid});
    }
}

KQPfGarageFoodTruck& AddTruck(Node& parent, const Kitchen& kitchen) {
    Node& root = parent.AddChild(std::string(EnumName(kitchen.kind)), kTruck.GetPose());
    auto& truck = root.Add<KQPfGarageFoodTruck>();
    MeshRenderer& front = AddModel(root, "Front", models::TruckFront(kitchen.paint));
    for (const std::string_view flap : {"OrderFlap", "PickUpFlap"})
        PieceOf(front, flap).SetLocalEulerAngles(models::kFlapOpenAngles);
    // Two empty nodes mark the ends of the lid's travel. The first has no offset from the root,
    // and neither has the lid, so the lid starts out closed.
    truck._cutOutPosNone = root.AddChild("CutOutNone");
    truck._cutOutPosFull = root.AddChild("CutOutFull", {kCutOutLift});
    // The lid has to be there before AddLevels runs, as that hangs a roof node for each level
    // under it.
    Node& lid = root.AddChild("Lid");
    truck._cutOutTarget = lid;
    PieceOf(front, kFrontTop).SetParent(&lid);
    AddLevels(truck, kitchen, lid);
    AddFacilities(truck, kitchen);
    return truck;
}

// The node for the figures starts switched off. The points are added in the order of kCrewSpots,
// so child i of "Points" is spot i.
KQPfGarageElementFoodTruck_Crews& AddCrewPlaces(Node& parent) {
    Node& root = parent.AddChild("Crew");
    auto& crews = root.Add<KQPfGarageElementFoodTruck_Crews>();
    crews._rootCrew = root.AddChild("Figures");
    crews._rootCrew->SetActive(false);
    crews._rootCrewPoints = root.AddChild("Points");
    for (size_t i = 0; i < kCrewSpots.size(); ++i)
        crews._rootCrewPoints->AddChild(fmt::format("Point{}", i), kCrewSpots[i].GetPose());
    return crews;
}

}  // namespace

KQPfGarageElementFoodTruck& AddTruckView(Node& parent) {
    Node& root = parent.AddChild("TruckView");
    // The view is off while it is put together and goes on at the end, when its fields are filled.
    // A return added in between would leave it off.
    root.SetActive(false);
    auto& view = root.Add<KQPfGarageElementFoodTruck>();
    // All three trucks stand at the same pose, and nothing here chooses between them.
    for (const Kitchen& kitchen : kKitchens)
        view._allFoodTrucks.push_back({kitchen.kind, AddTruck(root, kitchen)});
    view._foodTruckCrewHandler = AddCrewPlaces(root);
    // The default and the normal camera share one planned view, so a change from one to the other
    // leaves the picture as it is.
    view._cmDefaultFreeLook = AddCamera(root, "CameraDefault", kTruckView, kFirstCameraPriority);
    view._camNormal = AddCamera(root, "CameraNormal", kTruckView);
    view._camUpgradeTruck = AddCamera(root, "CameraUpgrade", kUpgradeView);
    view._camShowCrew = AddCamera(root, "CameraCrew", kCrewView);
    root.SetActive(true);
    return view;
}

KQPfGarageElementStaff& AddStaffView(Node& parent) {
    Node& root = parent.AddChild("StaffView", kCrewCorner.GetPose());
    auto& view = root.Add<KQPfGarageElementStaff>();
    // The camera hangs from `parent`, because `root` stands at the crew's corner and would carry
    // the camera along with its own pose.
    view._cmDefaultFreeLook = AddCamera(parent, "CameraStaff", kStaffView);
    // These positions are measured from the corner, as the figures are children of `root`.
    constexpr std::array<std::pair<KQStaffType, Spot>, 4> kWaiting{{
        {KQStaffType::FoodTruckCrew_1, {{-2.3f, 0, -1.6f}, 200}},
        {KQStaffType::FoodTruckCrew_2, {{-0.9f, 0, -2.4f}, 182}},
        {KQStaffType::Busser1, {{1.3f, 0, -2.3f}, 168}},
        {KQStaffType::FoodTruckCrew_3, {{2.6f, 0, -1.5f}, 152}},
    }};
    for (const auto& [type, spot] : kWaiting)
        AddFigure(root.AddChild(std::string(EnumName(type)), spot.GetPose()), type);
    return view;
}

KQPfGarageElementBranch& AddBranchView(Node& parent) {
    Node& root = parent.AddChild("BranchView");
    root.SetActive(false);
    auto& view = root.Add<KQPfGarageElementBranch>();
    view._cmDefaultFreeLook = AddCamera(root, "CameraBoards", kAllBoardsView);
    const auto& cities = DescriptorElement::GetAllCityTypes();
    // Board i belongs to city i, so the order of the city list decides which board a city gets.
    // The shorter list ends the loop: with three boards and five cities, the last two cities get
    // neither a board nor a camera.
    for (size_t i = 0; i < kBoards.size() && i < cities.size(); ++i) {
        const KQCityType city = cities[i];
        Node& node = root.AddChild(std::string(EnumName(city)), kBoards[i].GetPose());
        auto& board = node.Add<KQPfGarage_Branch>();
        MeshRenderer& model = AddModel(node, "Board", models::BranchBoard(city));
        board._branchType = city;
        board._branchMesh = PieceOf(model, "Highlight");
        board._rootPointTruck = PieceOf(model, "Trucks");
        board._rootPointCrew = PieceOf(model, "Bussers");
        board._rootSymbols = node.AddChild("Symbols");
        auto& name = PieceOf(model, "Name").AddChild("Text").Add<Text3D>();
        name.GetRect().SetSize(models::kBoardNameSize);
        // The smallest lettering is half the usual size: on a plate 0.5 m high, 0.4 and 0.2.
        name.format = {.fontSize = models::kBoardNameSize.y * 0.8f,
                       .minFontSize = models::kBoardNameSize.y * 0.4f};
        board._textBranchName = name;
        // The board's position goes into the view but its turn does not, so kBoardView is an
        // offset along the axes of `root`, whichever way the board faces.
        const Vec3 at = kBoards[i].position;
        // Farther back and looking a little lower than the plan, so that the board's name stands
        // clear of the buttons for the day.
        constexpr Vec3 kEyeBack{0, 0.5f, -1.4f};
        constexpr Vec3 kTargetDown{0, -0.5f, 0};
        // Together the two offsets add (0, 1, -1.4) to the line from target to eye. AddCamera then
        // stretches that line by 1.38, so along z the eye gains about 1.93 m and not 1.4.
        board._cmForBranch =
            AddCamera(root, fmt::format("Camera{}", EnumName(city)),
                      {at + kBoardView.eye + kEyeBack, at + kBoardView.target + kTargetDown,
                       kBoardView.fieldOfView});
        view._allBranches.push_back({city, board});
    }
    root.SetActive(true);
    return view;
}

}  // namespace garage_views
