#include "content/templates/player/hands.h"

#include "content/templates/kitchen/equipment.h"
#include "engine/scene/node.h"
#include "game/kitchen/storage/carry_tray.h"

namespace {
// Low in the view and tipped towards the eye, so that the units show and the reticle stays free.
// Small and near, it looks the same and reaches less far into what the player stands before.
const Pose kTrayPose{{0, -0.215f, 0.36f}, Euler(-20, 0, 0), Vec3{0.65f}};
/// While the player aims, the tray sinks below what the reticle is on, such as the bin it fills.
constexpr Vec3 kTrayLowered{0, -0.09f, 0};
}  // namespace

PlayerHands AddPlayerHands(Node& camera) {
    KQPfTrayToMoveIngredients& tray = AddCarryTray(camera, kTrayPose);
    tray._loweredOffset = kTrayLowered;
    return {.hand = camera.AddChild("Hand"), .tray = tray};
}
