/*
 * Builds the garage scene: the hall with its camera and daylight, then one controller node wired
 * to the views, the HUD and the menu app. The map comes first, because the truck, staff and branch
 * views are placed under it.
 */
#include "content/models/garage/garage.h"
#include "content/models/store/trucks.h"
#include "content/screens/garage/garage_app.h"
#include "content/screens/garage/hud.h"
#include "content/templates/garage/views.h"
#include "engine/camera/camera_brain.h"
#include "engine/render/add_model.h"
#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/scene/resources.h"
#include "game/flow/cameras/camera_manager.h"
#include "game/flow/scene_manager.h"
#include "game/garage/branch_boards.h"
#include "game/garage/controller_garage.h"
#include "game/garage/controller_ui_garage.h"
#include "game/garage/garage_menu_app.h"
#include "game/ui/hud/menu_garage_main.h"

namespace {

/// Seconds that the camera takes from one view to the next.
constexpr float kBlendTime = 0.8f;

void AddHall(Node& scene, Node& map) {
    // The camera starts at the truck's view, with its eye, target and field of view, so the scene
    // opens without a blend from elsewhere.
    Node& eye = scene.AddChild("Camera", {garage_plan::kTruckView.eye});
    eye.LookAt(garage_plan::kTruckView.target);
    eye.Add<Camera>().fieldOfView = garage_plan::kTruckView.fieldOfView;
    eye.Add<CameraBrain>().defaultBlend = {BlendStyle::EaseInOut, kBlendTime};

    Node& light = scene.AddChild("Daylight", {.rotation = Euler(garage_plan::kSunAngles)});
    light.Add<Sun>();
    // A map's place in this list is its index: 0 is the garage floor, as set below, and 1 the
    // truck's. Reordering them would swap the light on the floors.
    light.Add<Environment>().lightMaps = {{.color = models::GarageFloorLight()},
                                          {.color = models::TruckFloorLight()}};
    SetLightMapIndex(PieceOf(AddScenery(map, "Garage", models::Garage()), "Floor"), 0);
}

void BuildGarageScene(Node& scene) {
    Node& map = scene.AddChild("Map");
    AddHall(scene, map);
    Node& controller = scene.AddChild("Controller");
    // The node stays inactive while its components are added and their fields filled in, so that
    // they don't run half wired. New fields belong before it is switched on again.
    controller.SetActive(false);
    controller.Add<ControllerCameraManager>();
    auto& ui = controller.Add<ControllerUIGarage>();
    ui._menuMain = AddGarageHud(scene);
    auto& garage = controller.Add<ControllerGameGarage>();
    garage._mapRoot = map;
    garage.ParentHand = controller.AddChild("Hand");
    garage._garageElementFoodTruck = garage_views::AddTruckView(map);
    garage._garageElementStaff = garage_views::AddStaffView(map);
    garage._garageElementBranch = garage_views::AddBranchView(map);
    garage._menuApp = garage_app::AddGarageApp(scene);
    controller.SetActive(true);
}

const ContentModule kGarageScene([](Resources& resources) {
    resources.AddScene(std::string(KQSceneManager::kGarage), BuildGarageScene);
});

}  // namespace
