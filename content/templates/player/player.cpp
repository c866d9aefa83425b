#include "content/screens/hud/player_controls.h"
#include "content/screens/kit/kit.h"
#include "content/templates/pooled.h"
#include "engine/camera/virtual_camera.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "game/catalog/pool_id_list.h"
#include "game/core/tag_name.h"
#include "game/player/character_player.h"
#include "game/player/input_simulator.h"
#include "game/store/doors/store_door.h"
#include "game/ui/hud/aim.h"
#include "game/ui/hud/interactable_actions.h"

namespace {

using namespace kit;

/// Wider than the camera's near plane reaches, so that no wall ever cuts into the view.
constexpr float kRadius = 0.26f;
constexpr float kHeight = 1.75f;
constexpr float kEyeHeight = 1.55f;
constexpr float kWaistHeight = 0.9f;
constexpr float kLookDistance = 10;
/// Metres from the eye that passers-by and customers on their way keep to where they have room:
/// nearer, a head takes up more than half the view.
constexpr float kBerth = 1.2f;

void AddHead(KQPfCharacterPlayer& player) {
    Node& head = player.GetNode().AddChild("Head", {.position = {0, kEyeHeight, 0}});
    player._posEye = head;
    player._cameraLookAt = head.AddChild("LookAt", {.position = {0, 0, kLookDistance}});

    auto& camera = head.AddChild("Camera").Add<VirtualCamera>();
    camera.lookAt = player._cameraLookAt;
    camera.lens = {.fieldOfView = 62, .keepsWidthOf = 16.0f / 10};
    player._characterCamera = camera;
}

KQPfDoorDetectorCollider& AddDoorDetector(Node& root) {
    Node& node = root.AddChild("DoorDetector");
    auto& sensor = node.Add<SphereCollider>(0.5f, Vec3{0, kWaistHeight, 0});
    sensor.SetTrigger(true);
    auto& detector = node.Add<KQPfDoorDetectorCollider>();
    detector._collider = sensor;
    return detector;
}

KQPfUIInputHandlerSimulator& AddInputSimulator(Node& root) {
    Node& node = root.AddChild("Input");
    AddCanvas(node, order::kControls);
    auto& input = node.Add<KQPfUIInputHandlerSimulator>();
    input._pivot = node;
    input._joystick = AddWalkingStick(node);
    input._invokeTapEvent = true;
    input._holdingDuration = 1;
    return input;
}

void BuildPlayer(Node& root) {
    root.SetTag(TagName::TagPlayer);
    root.SetLayer(Physics::kIgnoreRaycastLayer);
    root.Add<CharacterController>(kRadius, kHeight);
    auto& bystander = root.Add<NavMeshBystander>();
    bystander.radius = kRadius;
    bystander.berth = kBerth;

    auto& player = root.Add<KQPfCharacterPlayer>();
    AddHead(player);
    player._posWaist = root.AddChild("Waist", {.position = {0, kWaistHeight, 0}});
    player._doorDetectorCollider = AddDoorDetector(root);
    player._inputSimulator = AddInputSimulator(root);
    player._aim = AddAim(root);
    player._uiInteractableAction = AddActionButtons(root);

    player._moveByNavMesh = false;
    player._moveSpeed = 4.4f;
    player._minVerticalAngle = -56;
    // A drag across the whole screen turns about 240 degrees, and pitches as fast near the level.
    player._horizontalRotateSensitiveness = 5.5f;
    player._verticalRotateSensitiveness = 4;
    player._lookEasing = 60;
    player._furnitureDefaultDistance = 2.5f;
}

const ContentModule kPlayer([](Resources& resources) {
    AddPooled(resources, PoolId::KQPfMainCharacter1, BuildPlayer);
});

}  // namespace
