/*
 * Registers the play scene and, apart from it, the template of a store level. The scene has the
 * camera with the player's hands, the daylight, the screens and one node that carries the
 * controllers; `ControllerGame` comes last and is given the sun, the hands and the node for the
 * map. The level nests a day's task in a stage and the stage in the level.
 */
#include "content/models/store/branches.h"
#include "content/screens/hud/store_hud.h"
#include "content/screens/level_mode/menus.h"
#include "content/templates/player/hands.h"
#include "engine/camera/camera_brain.h"
#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/scene/resources.h"
#include "game/flow/cameras/camera_changer.h"
#include "game/flow/cameras/camera_manager.h"
#include "game/flow/controller_game.h"
#include "game/flow/controller_ui.h"
#include "game/flow/framework/stage_base.h"
#include "game/flow/scene_manager.h"
#include "game/flow/store_day/store_day.h"
#include "game/flow/store_level.h"
#include "game/kitchen/storage/carry_tray.h"
#include "game/level_mode/menus.h"
#include "game/ui/hud/menu_playing.h"

namespace {

/// It has no walkable data of its own: each city brings that.
void BuildStoreLevel(Node& root) {
    auto& level = root.Add<KQLevelMapMyGame>();
    level._mapRoot = root.AddChild("Map");
    auto& stage = root.AddChild("Stage").Add<KQStageMyGame>();
    // Both lists hold a single entry: one stage, with one task for the day.
    level._stages = {stage};
    stage._taskList = {stage.GetNode().AddChild("Day").Add<KQTaskMyGameMain>()};
}

void AddScreens(ControllerUI& ui, Node& parent) {
    ui._menuMain = AddMainMenu(parent);
    ui._menuPlaying = AddStoreHud(parent);
    ui._menuPlayResultSuccess = AddSuccessScreen(parent);
    ui._menuPlayResultFail = AddFailScreen(parent);
}

void BuildPlayScene(Node& scene) {
    Node& camera = scene.AddChild("Camera");
    camera.Add<Camera>();
    camera.Add<CameraBrain>().defaultBlend = {BlendStyle::Linear, 1};
    // The hands are built under the camera, so they move with the view.
    const PlayerHands hands = AddPlayerHands(camera);

    Node& daylight = scene.AddChild("Daylight");
    auto& sun = daylight.Add<Sun>();
    models::SetUpBranchDaylight(sun, daylight.Add<Environment>());

    Node& screens = scene.AddChild("Screens");
    Node& node = scene.AddChild("Controller");
    auto& changer = node.Add<ControllerCameraChanger>();
    changer._virtualCameraLookAtParent = scene.AddChild("CameraAnchor");
    // The look-at object is a child of the anchor, so moving the anchor takes it along.
    changer._virtualCameraLookAtObject = changer._virtualCameraLookAtParent->AddChild("LookAt");
    node.Add<ControllerCameraManager>();
    node.Add<ControllerInput>();
    auto& ui = node.Add<ControllerUI>();
    ui._showMainMenuAtCreation = false;
    AddScreens(ui, screens);
    auto& controller = node.Add<ControllerGame>();
    controller._directionalLight = sun;
    // An empty node at this point; the scene puts no level in it.
    controller._mapRoot = scene.AddChild("Level");
    controller._parentHand = hands.hand;
    controller._trayToMoveIngredients = hands.tray;
}

// The template is registered under its own name, so the scene function never calls
// `BuildStoreLevel` itself.
const ContentModule kPlayScene([](Resources& resources) {
    resources.AddTemplate("Levels/Level1", BuildStoreLevel);
    resources.AddScene(std::string(KQSceneManager::kPlay), BuildPlayScene);
});

}  // namespace
