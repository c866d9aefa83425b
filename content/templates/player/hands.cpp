#include "content/templates/player/hands.h"

#include "content/templates/kitchen/equipment.h"
#include "engine/scene/node.h"

namespace {
// Low in the view and tipped towards the eye, so that the units show and the reticle stays free.
// Small and near, it looks the same and reaches less far into what the player stands before.
const Pose kTrayPose{{0, -0.215f, 0.36f}, Euler(-20, 0, 0), Vec3{0.65f}};
}  // namespace

PlayerHands AddPlayerHands(Node& camera) {
    return {.hand = camera.AddChild("Hand"), .tray = AddCarryTray(camera, kTrayPose)};
}
