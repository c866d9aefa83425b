#include "content/templates/player/hands.h"

#include "content/templates/kitchen/equipment.h"
#include "engine/scene/node.h"

namespace {
// Low in the view and tipped towards the eye, so that the units show and the reticle stays free.
const Pose kTrayPose{.position = {0, -0.36f, 0.4f}, .rotation = Euler(-14, 0, 0)};
}  // namespace

PlayerHands AddPlayerHands(Node& camera) {
    return {.hand = camera.AddChild("Hand"), .tray = AddCarryTray(camera, kTrayPose)};
}
